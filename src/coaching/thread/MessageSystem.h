#pragma once

#include "coaching/records/CoachingRecords.h"
#include "engine/Routine.h"

#include <QAbstractListModel>
#include <QImage>
#include <QPointer>
#include <QQmlEngine>

class CoachingMessageWindow;

/// Makes the display records that the thread view draws, so that the view knows nothing of the server.
class iMessageFactory {
public:
    virtual ~iMessageFactory() = default;
    virtual CoachingMessagePtr CreateMessage(int msgNum, const QString& name, DateTime timestamp,
                                             const QString& body) = 0;
    virtual CoachingMessagePtr CreateMessage(int msgNum, const QString& name, DateTime timestamp, const QImage& image,
                                             bool defaultImg) = 0;
};

/// Display copies of coaching messages, which are never registered or saved.
class MessageDataFactory : public iMessageFactory {
public:
    CoachingMessagePtr CreateMessage(int msgNum, const QString& name, DateTime timestamp, const QString& body) override;
    CoachingMessagePtr CreateMessage(int msgNum, const QString& name, DateTime timestamp, const QImage& image,
                                     bool defaultImg) override;
};

/// The chat-style thread and its compose area: bubbles on each sender's side, a date row for each new day and a time
/// row at each change of sender, and a text or one picture to send.
class MessageSystem : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString composeText READ ComposeText NOTIFY changed)
    Q_PROPERTY(QString sendMessageText READ SendMessageText NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY changed)
    Q_PROPERTY(QVariant previewImage READ PreviewImage NOTIFY changed)
    Q_PROPERTY(bool addPictureUsable READ AddPictureUsable NOTIFY changed)
    Q_PROPERTY(bool sendUsable READ SendUsable NOTIFY changed)
    Q_PROPERTY(bool sending READ Sending NOTIFY changed)
public:
    enum class RowKind { Date, Time, Text, Picture };
    Q_ENUM(RowKind)
    enum Role { KindRole = Qt::UserRole + 1, TextRole, FromUserRole, ImageRole, PlaceholderRole, LinesRole };

    /// One drawn row.
    struct Row {
        RowKind kind = RowKind::Text;
        QString text;
        bool fromUser = false;
        QImage image;
        bool placeholder = false;
        int messageNum = -1;
        DateTime localDate;
        int lines = 1;
    };

    static constexpr int MessageCharLimit = 25;
    static constexpr int PictureWidth = 750;
    static constexpr double SendSeconds = 20;

    explicit MessageSystem(CoachingMessageWindow* parent);

    std::unique_ptr<iMessageFactory> MessageFactory;

    void RefreshMessageVisuals(bool fullRefresh, const QString& msgBody);
    void ReceiveMessageOnGrid(const CoachingMessagePtr& data);

    Q_INVOKABLE void EnterNewMessageInfo();
    void ApplyMessageToSendText(const QString& msg);
    Q_INVOKABLE void SendMessageToGrid();
    Q_INVOKABLE void TappedMessageImageInput();
    void ImageAcquired(QImage img);
    /// A tap on a picture row: the placeholder asks for its picture, a real one opens full size.
    Q_INVOKABLE void TappedImage(int row);
    /// Offline the thread takes no picture.
    void SetPictureAllowed(bool allowed);

    /// Cuts a text into the lines of a bubble, as `SetUpMessage` counts them.
    static QStringList SplitIntoLines(const QString& message, int messageLimit);
    /// Trims trailing spaces, then trailing line breaks, then leading spaces, then leading line breaks.
    static QString TrimForSending(const QString& text);
    /// Width 750, the height in proportion, rounded half to even.
    static QImage SizedForThread(const QImage& picture);

    const std::vector<Row>& Rows() const { return m_rows; }
    const std::vector<CoachingMessagePtr>& DisplayRecords() const { return m_records; }
    const QString& ComposeText() const { return m_composeText; }
    const QImage& ChosenPicture() const { return m_picture; }
    QString SendMessageText() const { return m_sendMessageText; }
    bool HasPicture() const { return !m_picture.isNull(); }
    QVariant PreviewImage() const { return QVariant::fromValue(m_picture); }
    bool AddPictureUsable() const { return m_pictureAllowed && !m_sending && m_picture.isNull(); }
    bool SendUsable() const { return !m_sending; }
    bool Sending() const { return m_sending; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void changed();
    /// The newest row should come into view.
    void scrollToEnd();

private:
    Routine HoldToSendMessage();
    void AddRow(Row row);
    void ClearPicture();
    void ImageRefreshed(int row, const CoachingMessagePtr& data);

    CoachingMessageWindow* m_window;
    std::vector<CoachingMessagePtr> m_records;
    std::vector<Row> m_rows;
    int m_shownMessages = 0;
    QString m_composeText;
    QImage m_picture;
    QString m_lastSender;
    DateTime m_lastDate = DateTime::MinValue();
    QString m_sendMessageText = "Tap to type your message.";
    bool m_sending = false;
    bool m_pictureAllowed = true;
};
