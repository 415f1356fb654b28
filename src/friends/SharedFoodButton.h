#pragma once

#include "engine/Routine.h"
#include "friends/FriendFoods.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

class CustomFoodPickerWindow;

/// One of a friend's custom foods or meals in the picker: it knows whether the user has a copy, is selected for a
/// batch download, opens the shared nutrition popup, and copies or restores the record.
class SharedFoodButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QUrl picture READ Picture CONSTANT)
    Q_PROPERTY(QString detail READ Detail CONSTANT)
    Q_PROPERTY(bool meal READ IsMeal CONSTANT)
    Q_PROPERTY(bool selected MEMBER IsSelected NOTIFY changed)
    Q_PROPERTY(bool downloaded READ ShouldShowAsDownloaded NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER Shown NOTIFY changed)
public:
    explicit SharedFoodButton(CustomFoodPickerWindow* picker);

    bool IsSelected = false;
    bool IsDownloading = false;
    /// Passes the picker's filter.
    bool Shown = true;
    FriendFoodPtr MyFood;
    FriendMealPtr MyMeal;

    void SetSharedFood(FriendFoodPtr food, bool alreadyDownloaded);
    void SetSharedMeal(FriendMealPtr meal, bool alreadyDownloaded);
    void CheckForAlreadyDownloaded(const QString& id);
    bool ShouldShowAsDownloaded() const { return m_alreadyDownloaded && !m_wasDeleted; }
    bool WasDeleted() const { return m_wasDeleted; }

    QString Name() const;
    QUrl Picture() const;
    QString Detail() const;
    bool IsMeal() const { return MyMeal != nullptr; }
    /// The shown record's name, which the picker's filter looks at.
    QString DisplayName() const { return Name(); }

    Q_INVOKABLE void Tapped();
    Q_INVOKABLE void Select();
    Q_INVOKABLE void ShowFoodInfo();
    /// Starts the copy or restore of a selected button; false when none started.
    bool DownloadFood();

signals:
    void changed();

private:
    Routine Download(Routine copy);

    QPointer<CustomFoodPickerWindow> m_parentWindow;
    bool m_alreadyDownloaded = false;
    bool m_wasDeleted = false;
};
