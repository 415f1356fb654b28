#pragma once

#include "ui/dialogs/DialogState.h"

/// A message with up to three option buttons. The answer is the button's position from 1, or -1 for a cancel.
class Popup : public DialogState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList options READ OptionCaptions NOTIFY changed)
    Q_PROPERTY(bool cancelShown READ IsCancelShown NOTIFY changed)
    Q_PROPERTY(bool destructive MEMBER m_destructive NOTIFY changed)
    Q_PROPERTY(int current MEMBER m_current NOTIFY changed)
public:
    using DialogSelection = Callback<void(int)>;
    static constexpr int Cancelled = -1;
    /// The answers of a yes/no dialog.
    static constexpr int No = 1;
    static constexpr int Yes = 2;

    DialogSelection SelectionCallback;

    /// Leaves the callback as it was.
    void Setup(const QString& okayMessage, bool showCancel);
    void Setup(const QString& button1, const QString& button2, DialogSelection callback, bool showCancel);
    void Setup(const QString& button1, const QString& button2, const QString& button3, DialogSelection callback,
               bool showCancel);

    /// The second of two options loses something: it is drawn as a warning, and Enter takes the first.
    void MarkDestructive() { Set(m_destructive, true); }
    /// The option, by its position from 1, that is the one in force now; 0 for none.
    void MarkCurrent(int position) { Set(m_current, position); }
    int Current() const { return m_current; }

    const QStringList& OptionCaptions() const { return m_captions; }
    bool IsCancelShown() const { return m_cancelShown; }

    /// Pops the dialog, then calls back.
    Q_INVOKABLE virtual void ButtonPressed(int id);
    /// Calls back, then pops the dialog.
    Q_INVOKABLE void Cancel();

protected:
    int m_buttonPressed = 1;
    bool m_cancelled = false;

private:
    void SetButtons(const QStringList& captions, bool showCancel);

    QStringList m_captions{"OK"};
    bool m_cancelShown = false;
    bool m_destructive = false;
    int m_current = 0;
};
