#pragma once

#include "ui/dialogs/Popup.h"

/// Asks for a text. It reports once, as it leaves the stack; the back key delivers the text as "Done" does.
class StringPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY changed)
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY changed)
    Q_PROPERTY(InputKind contentType MEMBER ContentType NOTIFY changed)
    Q_PROPERTY(bool multiLine READ IsMultiLine CONSTANT)
    Q_PROPERTY(QString buttonGlyph MEMBER ButtonGlyph NOTIFY changed)
    Q_PROPERTY(bool canFinish READ CanFinish NOTIFY changed)
public:
    enum class InputKind { Standard, Autocorrected, Name, EmailAddress, Password };
    Q_ENUM(InputKind)
    enum class IOSAutoFillType { None = 0, Username = 1, PasswordChange = 2 };
    enum class KeyboardStatus { Done, Canceled, LostFocus };
    Q_ENUM(KeyboardStatus)
    using StringPopupClosed = Callback<void(QString)>;
    using PopupCancelledCallback = Callback<void()>;

    StringPopup() { Setup("Done", true); }

    // Set by the caller right after the push.
    QString StartingString;
    InputKind ContentType = InputKind::Standard;
    /// A hint for a password manager; the dialog does not act on it.
    IOSAutoFillType AutoFillType = IOSAutoFillType::None;
    StringPopupClosed OnClosedCallback;
    PopupCancelledCallback OnCancelledCallback;
    /// The glyph beside the button's caption; none when empty.
    QString ButtonGlyph;
    /// The button waits for a text that is more than spaces, as a message's Send does.
    bool RequiresText = false;

    /// What the field holds.
    QString Text() const { return m_typed.value_or(StartingString); }
    void SetText(const QString& text) { Set(m_typed, text); }
    const QString& Placeholder() const { return m_placeholder; }
    void SetPlaceholder(const QString& placeholder) { Set(m_placeholder, placeholder); }
    virtual bool IsMultiLine() const { return false; }
    bool CanFinish() const { return !RequiresText || !Text().trimmed().isEmpty(); }

    /// Typing has ended, by the done control or by a click elsewhere. Ignored while the dialog is covered.
    Q_INVOKABLE void KeyboardStatusChanged(StringPopup::KeyboardStatus status);

protected:
    void OnSupression() override;

private:
    std::optional<QString> m_typed;
    QString m_placeholder;
};

/// The text dialog with a field of several lines.
class MultiLineStringPopup : public StringPopup {
    Q_OBJECT
public:
    bool IsMultiLine() const override { return true; }
};
