/*
 * Runs the screen of the coach thread: it takes the stored messages from CoachingMessageManager,
 * sorts them by sending time and hands display copies to MessageSystem, which draws them. A
 * message's index in m_messages is also the number its row carries, so a tap on a placeholder
 * leads back to the record. A rebuild drops the running fetch, clears the thread and then reloads,
 * in that order, because the fetch ends in a callback that holds a row number.
 */
#include "coaching/thread/CoachingMessageWindow.h"

#include "backend/account/ConnectionMonitor.h"
#include "base/Log.h"
#include "coaching/records/CoachingManagers.h"
#include "engine/Waits.h"

#include <QPainter>

CoachingMessageWindow::CoachingMessageWindow()
    : m_thread(new MessageSystem(this))
{
}

QImage CoachingMessageWindow::DefaultImage()
{
    // The integer division gives 750 x 562, a size that SizedForThread then keeps.
    QImage picture(MessageSystem::PictureWidth, MessageSystem::PictureWidth * 3 / 4, QImage::Format_RGB32);
    picture.fill(QColor(0xE6, 0xE9, 0xF2));
    return picture;
}

void CoachingMessageWindow::Start()
{
    UIState::Start();
    // Has to be in place before the first message, since ReceiveMessageOnGrid logs an error and
    // drops the message without a factory.
    m_thread->MessageFactory = std::make_unique<MessageDataFactory>();
    DropRunningFetch();
    m_thread->RefreshMessageVisuals(true, {});
    if (!ConnectionMonitor::IsOnline()) {
        m_offline = true;
        m_backUsable = true;
        m_thread->SetPictureAllowed(false);
        emit changed();
        return;
    }
    ReloadAllCoachingMessages();
    StopAllRoutines();
    UpdateForNewMessage();
}

// Forgets the download of the newest picture, so that GotImage cannot write into a row number that
// a rebuild has given to another message.
void CoachingMessageWindow::DropRunningFetch()
{
    QObject::disconnect(m_fetchReady);
    m_fetching.reset();
    m_fetchingDisplay.reset();
}

// Only adds rows, so callers clear the thread first; otherwise messages would appear twice.
void CoachingMessageWindow::ReloadAllCoachingMessages()
{
    CoachingMessageManager* manager = CoachingMessageManager::Instance;
    if (!manager)
        return;
    // The manager keeps the records it holds, and with them the creation times that their files lack.
    manager->LoadAllFromDisk();
    m_messages = manager->GetAll();
    // Stable, so messages with equal times keep the manager's order.
    std::stable_sort(
        m_messages.begin(), m_messages.end(),
        [](const CoachingMessagePtr& a, const CoachingMessagePtr& b) { return a->SentTime() < b->SentTime(); });
    for (size_t i = 0; i < m_messages.size(); ++i) {
        const CoachingMessagePtr& message = m_messages[i];
        const int number = int(i);
        const QString sender = message->FromCoach() ? "Agent" : "User";
        const DateTime time = message->SentTime();
        if (const QImage picture = message->DownloadedImage(); !picture.isNull()) {
            m_thread->ReceiveMessageOnGrid(
                m_thread->MessageFactory->CreateMessage(number, sender, time, picture, false));
        } else if (message->HasPicture() && !m_fetching && i + 1 == m_messages.size()) {
            // Only the last message gets here: of three, the one with i = 2. An older one whose
            // picture is not at hand falls through to its text, or to the log entry if it has
            // none.
            auto display = m_thread->MessageFactory->CreateMessage(number, sender, time, DefaultImage(), true);
            // Drawn before the request, because drawing is what gives the display its
            // ImageRefreshedCallback.
            m_thread->ReceiveMessageOnGrid(display);
            m_fetching = message;
            m_fetchingDisplay = display;
            // Subscribed before asking, since a picture at hand is ready at once.
            m_fetchReady = connect(message->AttachedImage().get(), &CloudFileReference::fileReady, this,
                                   &CoachingMessageWindow::GotImage, Qt::SingleShotConnection);
            message->AttachedImage()->Request();
        } else if (message->MessageBody().isEmpty()) {
            Log::Error(Log::Ui, "No image or message found to be sent on message #" + QString::number(number) + ".");
        } else {
            m_thread->ReceiveMessageOnGrid(
                m_thread->MessageFactory->CreateMessage(number, sender, time, message->MessageBody()));
        }
    }
    emit changed();
    emit m_thread->scrollToEnd();
}

void CoachingMessageWindow::GotImage()
{
    if (!m_fetching || !m_fetchingDisplay)
        return;
    const CoachingMessagePtr message = m_fetching;
    const CoachingMessagePtr display = m_fetchingDisplay;
    m_fetching.reset();
    m_fetchingDisplay.reset();
    // ImageRefreshed reads the picture from SentImage, so that is filled in first.
    message->SentImage = message->DownloadedImage();
    if (display->ImageRefreshedCallback)
        display->ImageRefreshedCallback(message);
}

void CoachingMessageWindow::DownloadOlderImage(int msgNum)
{
    // Until the server check is over the thread may still be rebuilt, so earlier taps are ignored,
    // as are those during another download.
    if (msgNum < 0 || msgNum >= int(m_messages.size()) || !m_updateChecked || IsLoading())
        return;
    const CoachingMessagePtr message = m_messages[size_t(msgNum)];
    if (!message->DownloadedImage().isNull() || !ConnectionMonitor::IsOnline())
        return;
    LoadingMessage = "Getting your image...";
    SetIsLoading(true);
    AwaitOlderImage(message);
}

// The message comes by value, so the routine owns it while it waits. An outcome still empty after
// FetchSeconds counts as a failure.
Routine CoachingMessageWindow::AwaitOlderImage(CoachingMessagePtr message)
{
    const CloudFilePtr file = message->AttachedImage();
    // Shared with the connections, which a stopped routine leaves behind.
    const auto outcome = std::make_shared<std::optional<bool>>();
    const auto ready = connect(file.get(), &CloudFileReference::fileReady, this, [this, outcome] {
        *outcome = true;
        emit fetchEnded();
    });
    const auto failed = connect(file.get(), &CloudFileReference::fileFailed, this, [this, outcome] {
        *outcome = false;
        emit fetchEnded();
    });
    file->Request();
    if (!outcome->has_value())
        co_await Until(
            this, &CoachingMessageWindow::fetchEnded, [&outcome] { return outcome->has_value(); }, FetchSeconds);
    QObject::disconnect(ready);
    QObject::disconnect(failed);
    if (outcome->value_or(false))
        QuickUpdate();
    SetIsLoading(false);
}

void CoachingMessageWindow::QuickUpdate()
{
    DropRunningFetch();
    // A full refresh replaces the compose text, so the current one is handed back in.
    m_thread->RefreshMessageVisuals(true, m_thread->ComposeText());
    ReloadAllCoachingMessages();
}

Routine CoachingMessageWindow::UpdateForNewMessage()
{
    CoachingMessageManager* manager = CoachingMessageManager::Instance;
    if (!manager)
        co_return;
    const auto ended = std::make_shared<bool>(false);
    // Connected before the request, so that an answer that comes at once is not missed.
    const auto loaded = connect(manager, &SaveableManagerBase::serverLoadEnded, this, [ended] { *ended = true; });
    manager->RefreshMessages();
    // At least the second that the check always took, and at most until the answer is in.
    co_await Seconds(1);
    if (!*ended)
        co_await Until(
            manager, &SaveableManagerBase::serverLoadEnded, [&ended] { return *ended; }, FetchSeconds);
    QObject::disconnect(loaded);
    // Set after a timeout too, so pictures can be asked for even if the server did not answer.
    m_updateChecked = true;
    // Only a higher count leads to a rebuild: 4 shown and 5 held redraws, 5 and 5 does not.
    if (int(m_messages.size()) < manager->GetMessageCount()) {
        DropRunningFetch();
        m_thread->RefreshMessageVisuals(true, m_thread->ComposeText());
        co_await NextFrame();
        ReloadAllCoachingMessages();
    }
}
