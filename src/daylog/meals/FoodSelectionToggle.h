#pragma once

#include "engine/Routine.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

class BaseFood;
class MealCreatorWindow;

/// A food as a row that can be checked, for a list of foods in place of tiles: a check puts one serving of it in the
/// meal being built. The mark then fades and the box clears by itself, so that the row can be checked again.
class FoodSelectionToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text MEMBER Text NOTIFY changed)
    Q_PROPERTY(QUrl icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(bool selected READ Selected NOTIFY changed)
    Q_PROPERTY(float checkMark READ CheckMark NOTIFY changed)
public:
    /// The row belongs to the meal creator's screen.
    explicit FoodSelectionToggle(MealCreatorWindow* creator);

    QString Text;
    std::shared_ptr<BaseFood> MyFood;

    /// "Cheese [1 oz (28g)]": the name, and one serving by weight.
    void SetFood(const std::shared_ptr<BaseFood>& food);

    bool Selected() const { return m_selected; }
    /// A change of the box; only a check adds the food.
    Q_INVOKABLE void SetSelected(bool selected);
    /// Puts one serving in the meal, and lets the check mark fade.
    void AddFood();
    /// 1 as the box is checked, then a twentieth less each frame.
    float CheckMark() const { return m_checkMark; }

signals:
    void changed();

private:
    Routine FadeCheckMark();

    MealCreatorWindow* m_creator;
    QUrl m_icon;
    Routine m_fade;
    float m_checkMark = 0;
    bool m_selected = false;
};
