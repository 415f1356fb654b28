#pragma once

#include "friends/FriendCard.h"
#include "friends/FriendPicture.h"
#include "friends/ObjectRows.h"
#include "friends/SharedFoodButton.h"
#include "ui/stack/UIState.h"

/// One friend's profile with the custom foods and meals that they share: filter them, select several and save them
/// all into "My Foods", or open one in the shared nutrition popup.
class CustomFoodPickerWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString friendName READ FriendNameText NOTIFY changed)
    Q_PROPERTY(QString friendEmail MEMBER FriendEmailText NOTIFY changed)
    Q_PROPERTY(QUrl friendPicture READ FriendPictureUrl NOTIFY changed)
    Q_PROPERTY(bool official READ IsOfficial NOTIFY changed)
    Q_PROPERTY(QString foodCount MEMBER FriendFoodNumberText NOTIFY changed)
    Q_PROPERTY(QString mealCount MEMBER FriendMealNumberText NOTIFY changed)
    Q_PROPERTY(QString filter MEMBER m_filter NOTIFY changed)
    Q_PROPERTY(bool addAllShown READ AddAllShown NOTIFY changed)
    Q_PROPERTY(int shownCount READ ShownCount NOTIFY changed)
    Q_PROPERTY(ObjectRows* buttons MEMBER m_buttons CONSTANT)
public:
    QString FriendEmailText;
    QString FriendFoodNumberText;
    QString FriendMealNumberText;

    /// Shows the friend and rebuilds the buttons; without a card, redraws the friend already shown.
    void RefreshProfileDisplay(const FriendCardPtr& card);
    void RefreshFoodButtons();
    Q_INVOKABLE void ChangeFilter(const QString& text);
    void FilterFoodButtons();
    Q_INVOKABLE void CancelFilter();
    void FoodSelect(SharedFoodButton* button, bool selected);
    Q_INVOKABLE void AddAllSelectedFoods();
    /// The friend's foods of which the user holds no record, by unique id; the first of several with one id.
    UnDownloadedFoods GetAllUnDownloadedCustomFoods() const;

    QString FriendNameText() const { return m_friendName; }
    QUrl FriendPictureUrl() const { return m_picture.Url(); }
    bool IsOfficial() const { return m_currentFriend && m_currentFriend->IsOfficial(); }
    bool AddAllShown() const { return !m_selectedButtons.empty(); }
    int ShownCount() const;
    const std::vector<QPointer<SharedFoodButton>>& SelectedButtons() const { return m_selectedButtons; }
    /// The buttons that pass the filter, in grid order.
    std::vector<SharedFoodButton*> Buttons() const { return m_buttons->Shown<SharedFoodButton>(); }
    const FriendCardPtr& CurrentFriend() const { return m_currentFriend; }

protected:
    void OnUnsupressed() override;

private:
    Routine DownloadSelected();

    QString m_friendName;
    QString m_filter;
    FriendCardPtr m_currentFriend;
    std::vector<FriendFoodPtr> m_sharedFoods;
    std::vector<FriendMealPtr> m_sharedMeals;
    ObjectRows* m_buttons = new ObjectRows("button", this);
    std::vector<SharedFoodButton*> m_shareButtons;
    std::vector<QPointer<SharedFoodButton>> m_selectedButtons;
    Sprite m_picture;
    FriendPicture* m_icon = nullptr;
};
