/*
 * Holds the thread as a flat list model and sends new messages. Display records arrive through
 * ReceiveMessageOnGrid and collect in m_records; RefreshMessageVisuals turns those not yet shown
 * into rows and adds date and time rows by comparing with the last day and sender. Composing runs
 * from the text popup or the picture choice through SendMessageToGrid to HoldToSendMessage, which
 * registers the message and appends a display copy once that has succeeded. While m_sending is
 * set, a second send is turned away.
 */
#include "coaching/thread/MessageSystem.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/Server.h"
#include "base/Log.h"
#include "coaching/records/CoachingManagers.h"
#include "coaching/thread/CoachingMessageWindow.h"
#include "device/NativeCamera.h"
#include "engine/Waits.h"
#include "pictures/DisplayImagePopup.h"
#include "ui/dialogs/Popup.h"
#include "ui/dialogs/StringPopup.h"
#include "ui/stack/UIManager.h"

#include <cmath>

CoachingMessagePtr MessageDataFactory::CreateMessage(int msgNum, const QString& name, DateTime timestamp,
                                                     const QString& body)
{
    auto message = std::make_shared<CoachingMessage>();
    message->MessageNum = msgNum;
    message->SenderName = name;
    message->SentDate = timestamp;
    message->SetMessageBody(body);
    return message;
}

CoachingMessagePtr MessageDataFactory::CreateMessage(int msgNum, const QString& name, DateTime timestamp,
                                                     const QImage& image, bool defaultImg)
{
    // The body stays empty for a picture. RefreshMessageVisuals chooses the kind of row by whether
    // SentImage is null.
    CoachingMessagePtr message = CreateMessage(msgNum, name, timestamp, QString());
    message->SentImage = image;
    message->UsingDefaultImg = defaultImg;
    return message;
}

MessageSystem::MessageSystem(CoachingMessageWindow* parent)
    : QAbstractListModel(parent)
    , m_window(parent)
{
}

// Fills a line until it is one character over the limit, then moves the word it broke to the next
// line. With a limit of 5, "ab cdef" overflows at "e": "cde" is cut off, i steps back from 5 to 2,
// and the loop goes on at "c", giving "ab \n" and "cdef".
QStringList MessageSystem::SplitIntoLines(const QString& message, int messageLimit)
{
    QStringList lines;
    QString line;
    int wordLength = 0;
    for (qsizetype i = 0; i < message.size(); ++i) {
        const QChar c = message[i];
        wordLength = c == ' ' ? 0 : wordLength + 1;
        if (c == '\n') {
            lines.append(line + c);
            line.clear();
            wordLength = 0;
            continue;
        }
        line += c;
        if (line.size() > messageLimit) {
            // Once messageLimit or more characters of a word are on the line, it is cut where it
            // stands: with a limit of 5, "abcdefgh" becomes "abcdef\n" and "gh". A shorter word is
            // moved, which leaves at least two characters on the line, so the loop always gets
            // ahead. A space at the overflow has a wordLength of 0 and stays at the end of its
            // line.
            if (wordLength >= 1 && wordLength < messageLimit) {
                line.chop(wordLength);
                i -= wordLength;
            }
            lines.append(line + '\n');
            line.clear();
            wordLength = 0;
        }
    }
    // An empty message still counts as one line, while a closing line break adds none.
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}

QString MessageSystem::TrimForSending(const QString& text)
{
    QString trimmed = text;
    const auto trimEnd = [&trimmed](QChar c) {
        while (trimmed.endsWith(c))
            trimmed.chop(1);
    };
    const auto trimStart = [&trimmed](QChar c) {
        while (trimmed.startsWith(c))
            trimmed.remove(0, 1);
    };
    // The order matters: "hi\n " loses its space first, which brings the line break to the end for
    // the second pass.
    trimEnd(' ');
    trimEnd('\n');
    trimStart(' ');
    trimStart('\n');
    return trimmed;
}

QImage MessageSystem::SizedForThread(const QImage& picture)
{
    if (picture.isNull() || picture.width() <= 0)
        return picture;
    // 1500 x 1125 gives 562.5 and so 562 in the default rounding mode. 3000 x 1 gives 0.25, which
    // is raised from 0 to 1 because scaling to a height of 0 yields a null image.
    const double height = double(PictureWidth) / picture.width() * picture.height();
    const int rounded = std::max(1, int(std::nearbyint(height)));
    return picture.scaled(PictureWidth, rounded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A full refresh empties everything, m_records included, so the caller has to supply the messages
// again; msgBody is used only then. A partial one draws the records from m_shownMessages on. The
// last day and sender carry over between partial calls, so a message that arrives alone gets the
// same heading rows as it would in a full run.
void MessageSystem::RefreshMessageVisuals(bool fullRefresh, const QString& msgBody)
{
    if (fullRefresh) {
        m_lastSender.clear();
        m_composeText = msgBody;
        m_lastDate = DateTime::MinValue();
        m_records.clear();
        beginResetModel();
        m_rows.clear();
        m_shownMessages = 0;
        endResetModel();
    }
    for (size_t i = size_t(m_shownMessages); i < m_records.size(); ++i) {
        const CoachingMessagePtr& record = m_records[i];
        const DateTime local = record->SentDate.ToLocalTime();
        const bool fromUser = record->SenderName == "User";
        // Days are compared in local time. In a fresh thread, two texts from "User" at 9:00 and
        // 9:05 and one from "Agent" at 9:06 give the rows date, time, text, text, time, text. A
        // new day with the same sender adds a date row but no time row.
        if (local.ToQDate() > m_lastDate.ToQDate()) {
            AddRow({RowKind::Date, "----- " + local.ToLongDateString() + " -----", fromUser, {}, false, -1, local});
            m_lastDate = local;
        }
        if (record->SenderName != m_lastSender) {
            AddRow({RowKind::Time, local.ToShortTimeString(), fromUser, {}, false, -1, local});
            m_lastSender = record->SenderName;
        }
        if (!record->SentImage.isNull()) {
            const int row = int(m_rows.size());
            AddRow({RowKind::Picture,
                    {},
                    fromUser,
                    SizedForThread(record->SentImage),
                    record->UsingDefaultImg,
                    record->MessageNum,
                    local});
            // The row number holds until the next full refresh, since rows are only appended in
            // between.
            record->ImageRefreshedCallback = [this, row](const CoachingMessagePtr& data) { ImageRefreshed(row, data); };
        } else {
            // Counted for short texts too, because line breaks alone can give several lines. A
            // body within the limit is shown as it was written.
            const QStringList lines = SplitIntoLines(record->MessageBody(), MessageCharLimit);
            const QString shown =
                record->MessageBody().size() > MessageCharLimit ? lines.join(QString()) : record->MessageBody();
            AddRow({RowKind::Text, shown, fromUser, {}, false, record->MessageNum, local, int(lines.size())});
        }
        ++m_shownMessages;
    }
    emit changed();
    emit scrollToEnd();
}

void MessageSystem::AddRow(Row row)
{
    // Views learn of the new row through this pair of calls, so m_rows must not grow outside it.
    // First and last are equal because one row is added at a time.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows.push_back(std::move(row));
    endInsertRows();
}

void MessageSystem::ImageRefreshed(int row, const CoachingMessagePtr& data)
{
    // A null picture leaves the placeholder as it is, so it can still be tapped to ask again.
    if (row < 0 || row >= int(m_rows.size()) || data->SentImage.isNull())
        return;
    m_rows[size_t(row)].image = SizedForThread(data->SentImage);
    m_rows[size_t(row)].placeholder = false;
    emit dataChanged(index(row), index(row));
}

void MessageSystem::ReceiveMessageOnGrid(const CoachingMessagePtr& data)
{
    if (!MessageFactory) {
        Log::Error(Log::Ui, "PROGRAMMING ERROR: You must setup a Message Data Factory!");
        return;
    }
    m_records.push_back(data);
    RefreshMessageVisuals(false, {});
}

void MessageSystem::EnterNewMessageInfo()
{
    if (m_sending)
        return;
    auto* popup = qobject_cast<StringPopup*>(m_window->Manager()->Push("MultiLineStringPopup"));
    if (!popup)
        return;
    popup->StartingString = m_composeText;
    // Closing it with a text sends the message, so its button says so, and wakes as soon as there is one.
    popup->SetTitle("Message Your Coach");
    popup->Setup("Send", true);
    popup->ButtonGlyph = "send";
    popup->RequiresText = true;
    popup->OnClosedCallback = {this, [this](const QString& text) { ApplyMessageToSendText(text); }};
}

void MessageSystem::ApplyMessageToSendText(const QString& msg)
{
    m_composeText = msg;
    emit changed();
    SendMessageToGrid();
}

void MessageSystem::SendMessageToGrid()
{
    if (m_sending)
        return;
    m_composeText = TrimForSending(m_composeText);
    if (!m_composeText.isEmpty() || HasPicture()) {
        HoldToSendMessage();
        return;
    }
    m_window->Manager()->ShowMessage("You must write a non-blank message in order for it to be sent to your coach.",
                                     "OK", {});
    // Draws nothing new, since records are drawn as soon as they are added. It tells the view
    // about the trimmed compose text.
    RefreshMessageVisuals(false, {});
}

void MessageSystem::TappedMessageImageInput()
{
    // A picture can be chosen only while no text is composed. If one is already set, the tap
    // offers to remove it instead.
    if (!m_composeText.isEmpty() || m_sending)
        return;
    UIManager* manager = m_window->Manager();
    if (m_picture.isNull()) {
        if (!m_pictureAllowed)
            return;
        manager->ShowThreeChoiceDialog(
            "How would you like to take your photo?",
            {this,
             [this](int button) {
                 const OrbiskNative::ImageDataReceived received{this, [this](QImage img) { ImageAcquired(img); }};
                 // Yes stands for the gallery and Third for the camera; any other answer changes
                 // nothing.
                 if (button == Popup::Yes)
                     OrbiskNative::Camera::LoadFromGallery(received);
                 else if (button == Popup::Third)
                     OrbiskNative::Camera::TakePicture(received);
             }},
            "Cancel", "Load from Gallery", "Take a Picture", "Message");
        return;
    }
    manager->ShowYesNoDialog("Would you like to remove the image you've set for this message?",
                             {this,
                              [this](int answer) {
                                  if (answer == Popup::Yes) {
                                      ClearPicture();
                                      m_composeText.clear();
                                      emit changed();
                                  }
                              }},
                             "Remove Photo");
}

void MessageSystem::ImageAcquired(QImage img)
{
    if (img.isNull()) {
        Log::Error(Log::Ui, "Image from user in Coaching System came back as null.");
        return;
    }
    m_picture = SizedForThread(img);
    m_sendMessageText = "Image ready to send.";
    m_composeText.clear();
    emit changed();
}

void MessageSystem::ClearPicture()
{
    m_picture = QImage();
    m_sendMessageText = "Tap to type your message.";
}

void MessageSystem::SetPictureAllowed(bool allowed)
{
    m_pictureAllowed = allowed;
    emit changed();
}

void MessageSystem::TappedImage(int row)
{
    if (row < 0 || row >= int(m_rows.size()) || m_rows[size_t(row)].kind != RowKind::Picture)
        return;
    const Row& picture = m_rows[size_t(row)];
    if (picture.placeholder) {
        // The number is the index that DownloadOlderImage looks up in the window's messages, which
        // is why a row carries it.
        m_window->DownloadOlderImage(picture.messageNum);
        return;
    }
    auto* popup = m_window->Manager()->Push<DisplayImagePopup>();
    popup->SetUpDisplay("Sent Image Message", "Sent On: " + picture.localDate.ToShortDateString(), picture.image);
}

Routine MessageSystem::HoldToSendMessage()
{
    // Raised before the first wait, so that a second tap meanwhile finds it set. Both outcomes run
    // on to the end of the routine, where it is lowered and the back button is given back.
    m_sending = true;
    m_sendMessageText = "Sending your message...";
    m_window->SetBackUsable(false);
    emit changed();

    // Copied because the members may change while the routine waits; ImageAcquired, for one, does
    // not look at m_sending.
    const QImage picture = m_picture;
    const QString text = m_composeText;
    CoachingMessagePtr message;
    if (ConnectionMonitor::CheckingStatus())
        co_await ConnectionMonitor::UntilChecked();
    // Offline or without a manager, message stays null and the failure branch below takes over.
    if (ConnectionMonitor::IsOnline() && CoachingMessageManager::Instance) {
        message = CoachingMessageManager::Instance->MessageToSend(text, picture);
        CoachingMessageManager::Instance->AddWhileSending(message, true);
        if (!message->Registered() && !message->Syncing())
            message->Register();
        // Waits for at most SendSeconds. What counts afterwards is whether the message is
        // registered, not how the wait ended.
        co_await Server::UntilSynced(message, SendSeconds);
    }

    if (message && message->Registered()) {
        CoachingMessageManager::Instance->SendSucceeded(*message);
        // Counted from zero like the numbers in CoachingMessageWindow: with 5 messages held, the
        // new one is number 4.
        const int number = CoachingMessageManager::Instance->GetMessageCount() - 1;
        // The time is in UTC because RefreshMessageVisuals converts it to local time itself. The
        // name "User" is what marks the row as the user's own.
        m_records.push_back(picture.isNull()
                                ? MessageFactory->CreateMessage(number, "User", DateTime::UtcNow(), text)
                                : MessageFactory->CreateMessage(number, "User", DateTime::UtcNow(), picture, false));
        // A text typed while the picture was chosen stays, to be sent next.
        if (picture.isNull())
            m_composeText.clear();
        ClearPicture();
        RefreshMessageVisuals(false, {});
    } else {
        // The coach must not get it later through the next load, and a retry must not give it twice. A failed upload
        // has seen to that already.
        CoachingMessageManager* manager = CoachingMessageManager::Instance;
        if (message && manager && manager->GetObject(message->UniqueID()) == message)
            manager->SendFailed(message);
        // The compose text and the picture are kept, so another try sends the same content.
        RefreshMessageVisuals(false, {});
        m_window->Manager()->ShowMessage(
            "Your message to your coach failed to send, please check your connection and try again.", "OK",
            "FAILED TO SEND");
    }
    m_sending = false;
    if (!HasPicture())
        m_sendMessageText = "Tap to type your message.";
    m_window->SetBackUsable(true);
    emit changed();
}

// The list is flat, so a valid parent has no children.
int MessageSystem::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MessageSystem::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row& row = m_rows[size_t(index.row())];
    switch (role) {
    case KindRole:
        return int(row.kind);
    case TextRole:
        return row.text;
    case FromUserRole:
        return row.fromUser;
    case ImageRole:
        return QVariant::fromValue(row.image);
    case PlaceholderRole:
        return row.placeholder;
    case LinesRole:
        return row.lines;
    default:
        return {};
    }
}

// QML delegates bind to these names, so renaming one here breaks them without a compile error.
// ImageRole goes by "picture", not "image".
QHash<int, QByteArray> MessageSystem::roleNames() const
{
    return {{KindRole, "kind"},
            {TextRole, "text"},
            {FromUserRole, "fromUser"},
            {ImageRole, "picture"},
            {PlaceholderRole, "placeholder"},
            {LinesRole, "lines"}};
}
