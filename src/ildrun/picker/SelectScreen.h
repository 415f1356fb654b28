#pragma once

#include "engine/Routine.h"
#include "model/diary/FastLog.h"
#include "ui/stack/UIState.h"

#include <array>

class FastStarter;
class SavedCustomButton;

/// The fasting edition's home while no fast runs: fasts of a preset length, the favourite fasts, the way to a length of
/// one's own and to the history.
class SelectScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQmlListProperty<SavedCustomButton> buttons READ ButtonList CONSTANT)
    Q_PROPERTY(QList<int> presets READ Presets CONSTANT)
    Q_PROPERTY(QString favoritesTitle READ FavoritesTitle NOTIFY changed)
    Q_PROPERTY(int favoriteCount READ FavoriteCount NOTIFY changed)
    Q_PROPERTY(QString freePlacesText READ FreePlacesText NOTIFY changed)
    Q_PROPERTY(int lastCustomHours READ LastCustomHours NOTIFY changed)
    Q_PROPERTY(bool editionSwitches READ EditionSwitchesShown CONSTANT)
public:
    /// Ten places are kept; the walk stops after the ninth favourite.
    static constexpr int Places = 10;
    static constexpr int ShownFavorites = 9;
    static inline const QString NoFavoritesTitle = "No Favorite Fasts Saved";
    static inline const QString FavoritesHeading = "Favorite Fasts";

    SelectScreen();
    ~SelectScreen() override;

    static QList<int> Presets() { return {13, 16, 18, 20, 24, 36, 48}; }

    /// A preset length in hours.
    Q_INVOKABLE void EnterFast(int fastTime);
    /// Opens the favourite of that place on the custom-length screen; a blank place does nothing.
    Q_INVOKABLE void ActivateSaved(int buttonNumber);
    /// Asks, then takes the mark from the favourite of that place.
    Q_INVOKABLE void RemoveFavorite(int faveNumber);
    Q_INVOKABLE void ActivateCustom();
    Q_INVOKABLE void ActivateLogsWindow();
    Q_INVOKABLE void RefreshSavedFast();

    const std::vector<FastLogPtr>& AllFasts() const { return m_allFasts; }
    const std::array<SavedCustomButton*, Places>& Buttons() const { return m_buttons; }
    const std::array<int, Places>& SavedFastHours() const { return m_savedFastHours; }
    const std::array<int, Places>& SavedFastListing() const { return m_savedFastListing; }
    const QString& FavoritesTitle() const { return m_favoritesTitle; }
    int FavoriteCount() const { return m_favoriteCount; }
    /// How many more favourites the list has room for, as "3 places left for favorites".
    QString FreePlacesText() const;
    /// What the custom-length screen would offer now; -1 for nothing.
    int LastCustomHours() const { return m_lastCustomHours; }
    bool EditionSwitchesShown() const { return m_editionSwitches; }
    FastStarter& Starter() const { return *m_starter; }

protected:
    void Awake() override;
    void Start() override;
    void OnUnsupressed() override;

private:
    void LayOutFavorites();
    void RemoveAnswered(int choice);
    Routine SaveRemoved(FastLogPtr fast);
    QQmlListProperty<SavedCustomButton> ButtonList();

    std::vector<FastLogPtr> m_allFasts;
    std::array<SavedCustomButton*, Places> m_buttons{};
    std::array<int, Places> m_savedFastHours{};
    std::array<int, Places> m_savedFastListing{};
    FastStarter* m_starter = nullptr;
    QString m_favoritesTitle = FavoritesHeading;
    int m_favoriteCount = 0;
    int m_lastCustomHours = -1;
    int m_selectedFave = 0;
    bool m_editionSwitches = false;
};
