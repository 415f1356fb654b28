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
    Q_PROPERTY(QVariantList stackedOrder READ StackedOrder NOTIFY changed)
    Q_PROPERTY(QVariantList sideBySideOrder READ SideBySideOrder NOTIFY changed)
    Q_PROPERTY(QVariantList stackedKinds READ StackedKinds NOTIFY changed)
    Q_PROPERTY(QVariantList sideBySideKinds READ SideBySideKinds NOTIFY changed)
    Q_PROPERTY(int enterPosition READ EnterPosition NOTIFY changed)
    Q_PROPERTY(int current MEMBER m_current NOTIFY changed)
public:
    using DialogSelection = Callback<void(int)>;
    static constexpr int Cancelled = -1;
    /// The answers of a yes/no dialog, which are those of the first and the second option of any dialog.
    static constexpr int No = 1;
    static constexpr int Yes = 2;
    /// The third option of a dialog with three.
    static constexpr int Third = 3;
    /// The caption of the option that declines.
    static inline const QString CancelCaption = QStringLiteral("Cancel");

    /// How an option's button is drawn; the same values as the kinds of the QML `Button`.
    enum class ButtonKind { Primary, Secondary, Plain, Destructive };
    Q_ENUM(ButtonKind)

    DialogSelection SelectionCallback;

    /// Leaves the callback as it was.
    void Setup(const QString& okayMessage, bool showCancel);
    void Setup(const QString& button1, const QString& button2, DialogSelection callback, bool showCancel);
    void Setup(const QString& button1, const QString& button2, const QString& button3, DialogSelection callback,
               bool showCancel);

    /// The second of two options loses something: it is drawn as a warning, and Enter takes the first.
    void MarkDestructive() { Set(m_destructive, true); }
    /// The option, by its position from 1, that cannot be undone, among three: it is drawn as a warning and is never
    /// the one that Enter takes.
    void MarkDestructiveOption(int position) { Set(m_destructiveOption, position); }
    /// The option, by its position from 1, that is the one in force now; 0 for none.
    void MarkCurrent(int position) { Set(m_current, position); }
    int Current() const { return m_current; }

    const QStringList& OptionCaptions() const { return m_captions; }
    bool IsCancelShown() const { return m_cancelShown; }

    // The view puts the buttons side by side when two captions fit, and else stacks them.
    /// The buttons' positions in the order shown. Stacked, a "Cancel" that comes first goes to the foot.
    QList<int> ButtonOrder(bool stacked) const;
    /// The last of one or two options is the main one, drawn as a warning when destructive. A stacked "Cancel" among
    /// others is plain.
    ButtonKind KindOf(int position, bool stacked) const;
    /// The option that Enter takes: the main one, or the first of a destructive dialog; 0 for none.
    int EnterPosition() const;

    /// Pops the dialog, then calls back.
    Q_INVOKABLE virtual void ButtonPressed(int id);
    /// Calls back, then pops the dialog.
    Q_INVOKABLE void Cancel();

protected:
    int m_buttonPressed = 1;
    bool m_cancelled = false;

private:
    QVariantList StackedOrder() const { return Listed(ButtonOrder(true)); }
    QVariantList SideBySideOrder() const { return Listed(ButtonOrder(false)); }
    // By position, from 1.
    QVariantList StackedKinds() const { return Kinds(true); }
    QVariantList SideBySideKinds() const { return Kinds(false); }
    static QVariantList Listed(const QList<int>& values);
    QVariantList Kinds(bool stacked) const;
    bool Declines(int position) const
    {
        return m_captions.size() > 1 && m_captions.value(position - 1) == CancelCaption;
    }
    bool IsMain(int position) const;
    void SetButtons(const QStringList& captions, bool showCancel);

    QStringList m_captions{"OK"};
    bool m_cancelShown = false;
    bool m_destructive = false;
    int m_destructiveOption = 0;
    int m_current = 0;
};
