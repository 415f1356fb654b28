#pragma once

#include "ui/stack/UIState.h"

/// A screen made of pages, where going back first steps back through the pages that were shown.
class WizardUIState : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int currentPanel READ CurrentPanel NOTIFY changed)
    Q_PROPERTY(int panelCount READ PanelCount NOTIFY changed)
public:
    /// The names of the pages, in order.
    QStringList Panels;

    int PanelCount() const { return int(Panels.size()); }
    /// The page on show; -1 for none.
    int CurrentPanel() const { return m_currentPanel; }

    void PopFromStack() override;
    Q_INVOKABLE virtual void CloseWindow() { PopToDefault(); }
    /// Closes the wizard after the last page.
    Q_INVOKABLE virtual void NextPanel();
    Q_INVOKABLE virtual void LastPanel() { PopFromStack(); }
    Q_INVOKABLE virtual void PushPanel(int index);
    /// Shows the page without adding it to the history.
    Q_INVOKABLE virtual void SwitchToPanel(int index);

protected:
    QList<int> m_panelStack;

private:
    int m_currentPanel = -1;
};
