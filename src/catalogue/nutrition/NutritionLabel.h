#pragma once

#include "backend/services/Sprite.h"
#include "model/food/BaseFood.h"
#include "ui/stack/UIManager.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

/// The nutrition facts of one food, with its shares of the user's daily goals, its picture and its favourite star: what
/// a card of the chooser and the top of the nutrition editor show.
class NutritionLabel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasFood READ HasFood NOTIFY changed)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString servingSize READ ServingSize NOTIFY changed)
    Q_PROPERTY(QString category READ Category NOTIFY changed)
    Q_PROPERTY(QString calories READ Calories NOTIFY changed)
    Q_PROPERTY(QString caloriesPercent READ CaloriesPercent NOTIFY changed)
    Q_PROPERTY(QString fat READ Fat NOTIFY changed)
    Q_PROPERTY(QString fatPercent READ FatPercent NOTIFY changed)
    Q_PROPERTY(QString carbs READ Carbs NOTIFY changed)
    Q_PROPERTY(QString carbsPercent READ CarbsPercent NOTIFY changed)
    Q_PROPERTY(QString protein READ Protein NOTIFY changed)
    Q_PROPERTY(QString proteinPercent READ ProteinPercent NOTIFY changed)
    Q_PROPERTY(QString fiber READ Fiber NOTIFY changed)
    Q_PROPERTY(QString sugarAlcohol READ SugarAlcohol NOTIFY changed)
    Q_PROPERTY(QUrl icon READ IconUrl NOTIFY changed)
    Q_PROPERTY(bool favorite READ IsFavorite WRITE SetFavorite NOTIFY changed)
public:
    /// The share shown against a goal of 0, which has none.
    static inline const QString NoShare = QStringLiteral("–");

    /// The manager is the one that the label's pickers and dialogs go on.
    explicit NutritionLabel(QObject* parent = nullptr);

    void SetManager(UIManager* manager) { m_manager = manager; }

    /// Fills the label. With `convertGrams`, a gram serving of more than 14 g reads in ounces for a user of imperial
    /// units. A name that repeats its serving (" - 40 g") loses it, in the record too.
    void SetFood(const FoodPtr& food, bool convertGrams);
    /// Fills the label again from its food, without conversion.
    void Refresh();
    void UpdateImage();
    const FoodPtr& MyFood() const { return m_food; }
    bool HasFood() const { return bool(m_food); }

    QString Name() const { return m_name; }
    QString ServingSize() const { return m_servingSize; }
    QString Category() const { return m_category; }
    QString Calories() const { return m_calories; }
    QString CaloriesPercent() const { return m_caloriesPercent; }
    QString Fat() const { return m_fat; }
    QString FatPercent() const { return m_fatPercent; }
    QString Carbs() const { return m_carbs; }
    QString CarbsPercent() const { return m_carbsPercent; }
    QString Protein() const { return m_protein; }
    QString ProteinPercent() const { return m_proteinPercent; }
    QString Fiber() const { return m_fiber; }
    QString SugarAlcohol() const { return m_sugarAlcohol; }
    QUrl IconUrl() const { return m_icon.Url(); }

    /// The star as shown; the editor settles the user's favourites from it.
    bool IsFavorite() const { return m_favorite; }
    /// Moves the star only; `favoriteToggled` tells the owner.
    void SetFavorite(bool favorite);
    Q_INVOKABLE void ToggleFavorite() { SetFavorite(!m_favorite); }

    /// Lets the user choose a new picture: a built-in icon or a photo.
    Q_INVOKABLE void TakePic();
    /// What the picker chose.
    void PictureChosen(const Sprite& picture);
    /// Stores a photo, scaled to 64 pixels wide, as the food's picture.
    void PicTaken(const QImage& texture);
    /// Asks why, and reports the food's picture.
    Q_INVOKABLE void ReportImage();
    /// Sends the report of the food's picture with the user's note.
    void SubmitReport(const QString& note);

    /// "12%" for 12.5 % (halves go to even); `NoShare` when the goal is not above 0.
    static QString Share(float amount, float goal);

signals:
    void changed();
    /// The user moved the star.
    void favoriteToggled(bool favorite);
    /// The food's picture or icon changed through the label.
    void pictureChanged();

private:
    UIManager* Manager() const;

    FoodPtr m_food;
    QMetaObject::Connection m_updated;
    QPointer<UIManager> m_manager;
    QString m_name;
    QString m_servingSize;
    QString m_category;
    QString m_calories;
    QString m_caloriesPercent;
    QString m_fat;
    QString m_fatPercent;
    QString m_carbs;
    QString m_carbsPercent;
    QString m_protein;
    QString m_proteinPercent;
    QString m_fiber;
    QString m_sugarAlcohol;
    Sprite m_icon;
    bool m_favorite = false;
};
