#pragma once

#include "engine/Routine.h"
#include "model/diary/FastLog.h"
#include "ui/stack/UIState.h"

class FastStarter;

/// Starts a fast of a length set in days and hours, and marks fasts as favourites: the one about to start, and the
/// earlier fast that the picker opened it for.
class CustomTimeScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString dayText READ DayText NOTIFY changed)
    Q_PROPERTY(QString hourText READ HourText NOTIFY changed)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY changed)
    Q_PROPERTY(bool shouldSaveAsFavorite READ ShouldSaveAsFavorite NOTIFY changed)
    Q_PROPERTY(bool earlierFast READ HasEarlierFast NOTIFY changed)
    Q_PROPERTY(bool earlierFavorite READ IsEarlierFavorite NOTIFY changed)
    Q_PROPERTY(QString earlierText READ EarlierText NOTIFY changed)
    Q_PROPERTY(QString faveText READ FaveText NOTIFY changed)
public:
    CustomTimeScreen();
    ~CustomTimeScreen() override;

    /// Steps the days, or after the days dialog sets them; never below 0.
    Q_INVOKABLE void SetDays(int addDays);
    /// Steps the hours within 0 to 23, or after the hours dialog sets the whole length.
    Q_INVOKABLE void SetHours(int addHours);
    /// Asks for the hours (true) or the days (false).
    Q_INVOKABLE void TimeSetTapped(bool hours);
    Q_INVOKABLE void EnterFastTime();
    /// The favourite mark of the fast about to start.
    Q_INVOKABLE void ToggleFavorite();
    /// The favourite mark of the earlier fast; no more than ten fasts keep one.
    Q_INVOKABLE void SetLastCustomAsFavorite();

    int FastDays() const { return m_fastDays; }
    int FastHours() const { return m_fastHours; }
    QString DayText() const;
    QString HourText() const;
    /// Whether the length is still nought days and nought hours, which cannot be fasted.
    bool IsEmpty() const;
    bool ShouldSaveAsFavorite() const { return m_shouldSaveAsFavorite; }
    /// Null when the screen was not opened for an earlier fast.
    FastLogPtr EarlierFast() const;
    bool HasEarlierFast() const { return EarlierFast() != nullptr; }
    bool IsEarlierFavorite() const;
    QString EarlierText() const;
    /// The caption of the new fast's star.
    const QString& FaveText() const { return m_faveText; }
    const std::vector<FastLogPtr>& AllFasts() const { return m_allFasts; }
    /// Takes the list of all fasts again, in the order the picker has them.
    void TakeFasts();
    FastStarter& Starter() const { return *m_starter; }

    static constexpr int Favorites = 10;
    static constexpr double MarkSeconds = 0.5;
    static constexpr double SettleSeconds = 0.25;
    static constexpr int UploadFrames = 200;
    static constexpr int MaxStoredHours = 99999;

protected:
    void Awake() override;
    void Start() override;

private:
    void TypedDays(int days);
    void TypedHours(int hours);
    void ShowEarlierState();
    Routine SaveEarlier(FastLogPtr fast);

    FastStarter* m_starter = nullptr;
    std::vector<FastLogPtr> m_allFasts;
    int m_fastDays = 0;
    int m_fastHours = 0;
    bool m_typeInput = false;
    int m_savedCustom = -1;
    int m_savedFast = -1;
    bool m_shouldSaveAsFavorite = false;
    QString m_faveText = "Set As Favorite";
};
