#pragma once

#include "ui/stack/UIState.h"
#include "vormack/plans/VormackSelectionButton.h"

/// The exercise edition's home: the user's plans by name, where a session is started from a plan, a plan is opened in
/// the editor or deleted, and a new plan is made by name.
class VormackSelectEditor : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQmlListProperty<VormackSelectionButton> rows READ RowList NOTIFY changed)
    Q_PROPERTY(bool noVormackMessage READ NoVormackMessage NOTIFY changed)
    Q_PROPERTY(bool editionSwitches READ EditionSwitches CONSTANT)
public:
    /// The rows in the order shown.
    const QList<VormackSelectionButton*>& Rows() const { return m_rows; }
    /// The panel that says what to do while there is no plan.
    bool NoVormackMessage() const { return m_noVormackMessage; }
    /// The ways out to the other editions, shown only when the scene was opened from one of them.
    bool EditionSwitches() const;

    Q_INVOKABLE void AddRoutine();
    Q_INVOKABLE void AddVormack() { AddCustomVormack(); }
    Q_INVOKABLE void AddCustomVormack();
    void CreateVormack(const QString& name);
    void StartVormack();
    Q_INVOKABLE void Refresh();

protected:
    void Awake() override;
    void OnUnsupressed() override;

private:
    QQmlListProperty<VormackSelectionButton> RowList();

    QList<VormackSelectionButton*> m_rows;
    bool m_noVormackMessage = false;
};

/// A bare list of the plans in the database's order, below an instructions panel; a confirmed start opens the session.
class VormackSelector : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQmlListProperty<VormackSelectionButton> rows READ RowList NOTIFY changed)
public:
    const QList<VormackSelectionButton*>& Rows() const { return m_vormacks; }
    Q_INVOKABLE void Refresh();

protected:
    void OnUnsupressed() override;

private:
    QQmlListProperty<VormackSelectionButton> RowList();

    QList<VormackSelectionButton*> m_vormacks;
};
