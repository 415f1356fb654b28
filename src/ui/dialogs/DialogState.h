#pragma once

#include "ui/stack/UIState.h"

/// What every dialog has: a title and a message.
class DialogState : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(bool richMessage MEMBER m_richMessage NOTIFY changed)
public:
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title) { Set(m_title, title); }

    const QString& Message() const { return m_message; }
    /// The text shows as it stands, tags and all.
    void SetMessage(const QString& message) { Show(message, false); }
    /// For a message with our own bold and colour tags; outside text in it goes through `RichText::Escape`.
    void SetRichMessage(const QString& markup) { Show(markup, true); }

private:
    void Show(const QString& message, bool rich)
    {
        Set(m_richMessage, rich);
        Set(m_message, message);
    }

    QString m_title;
    QString m_message;
    bool m_richMessage = false;
};
