#pragma once

#include "coaching/records/CoachingRecords.h"
#include "coaching/thread/MessageSystem.h"
#include "ui/stack/UIState.h"

/// The thread with the coach: the stored messages in order, the newest picture fetched, and one look at the server
/// for new messages each time it opens.
class CoachingMessageWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(MessageSystem* thread READ Thread CONSTANT)
    Q_PROPERTY(bool offline READ Offline NOTIFY changed)
    Q_PROPERTY(bool backUsable READ BackUsable NOTIFY changed)
    Q_PROPERTY(bool empty READ Empty NOTIFY changed)
public:
    /// A placeholder's picture download, or the refresh, gives up after this long.
    static constexpr double FetchSeconds = 20;

    CoachingMessageWindow();

    MessageSystem* Thread() const { return m_thread; }
    bool Offline() const { return m_offline; }
    bool BackUsable() const { return m_backUsable; }
    void SetBackUsable(bool usable) { Set(m_backUsable, usable); }
    bool Empty() const { return m_messages.empty(); }
    const std::vector<CoachingMessagePtr>& Messages() const { return m_messages; }
    bool UpdateChecked() const { return m_updateChecked; }

    void ReloadAllCoachingMessages();
    void DownloadOlderImage(int msgNum);
    Q_INVOKABLE void BackToMenu() { PopFromStack(); }

    /// The picture shown while a message's picture downloads.
    static QImage DefaultImage();

signals:
    void fetchEnded();

protected:
    void Start() override;

private:
    Routine UpdateForNewMessage();
    Routine AwaitOlderImage(CoachingMessagePtr message);
    void QuickUpdate();
    void GotImage();
    void DropRunningFetch();

    MessageSystem* m_thread;
    std::vector<CoachingMessagePtr> m_messages;
    CoachingMessagePtr m_fetching;
    CoachingMessagePtr m_fetchingDisplay;
    QMetaObject::Connection m_fetchReady;
    bool m_updateChecked = false;
    bool m_offline = false;
    bool m_backUsable = true;
};
