#pragma once

#include "ui/dialogs/DialogState.h"

/// One row of a list dialog.
struct ListItemElement {
    QString Label;
    QVariant Tag;
};

/// Asks for one row of a list: a tap highlights a row, and a tap on the highlighted row chooses it.
class ListSelectionPopup : public DialogState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList labels READ Labels NOTIFY rowsChanged)
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY changed)
public:
    using OnSelectedDelegate = Callback<void(QVariant)>;
    using OnHighlightDelegate = Callback<void(QVariant)>;

    OnSelectedDelegate OnSelectedCallback;
    OnHighlightDelegate OnHighlight;
    /// The dialog left the stack without a choice.
    Callback<void()> OnDismissedCallback;

    /// A row without a tag reports its label.
    void AddData(const QString& label, const QVariant& tag, bool selected);
    void AddData(const QString& label, bool selected = false) { AddData(label, {}, selected); }
    void Setup(const QString& message, const QStringList& labels, int selected);
    void Setup(const QString& message, const QStringList& labels, const QVariantList& tags, int selected);

    QStringList Labels() const;
    /// The highlighted row; -1 and null for none.
    int CurrentIndex() const { return m_current; }
    const ListItemElement* CurrentSelection() const { return m_current < 0 ? nullptr : &m_rows[m_current]; }

    /// A tap on the row.
    Q_INVOKABLE void Select(int index);
    /// Highlights the row.
    Q_INVOKABLE void ChangeSelection(int index);
    /// Chooses the highlighted row; without one the dialog stays.
    Q_INVOKABLE void Submit();
    void SelectionComplete(const QVariant& tag);

signals:
    void rowsChanged();

protected:
    void OnSupression() override;

private:
    QList<ListItemElement> m_rows;
    int m_current = -1;
};
