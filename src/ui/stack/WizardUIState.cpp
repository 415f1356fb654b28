/*
 * Walks a wizard's pages by index; the last entry of `m_panelStack` is where stepping on or back
 * starts from.
 */
#include "ui/stack/WizardUIState.h"

void WizardUIState::PopFromStack()
{
    // The first page has none before it, so the base class handles going back.
    if (m_panelStack.size() <= 1) {
        UIState::PopFromStack();
        return;
    }
    m_panelStack.removeLast();
    SwitchToPanel(m_panelStack.last());
}

void WizardUIState::NextPanel()
{
    const int next = m_panelStack.isEmpty() ? 0 : m_panelStack.last() + 1;
    if (next < PanelCount())
        PushPanel(next);
    else
        CloseWindow();
}

void WizardUIState::PushPanel(int index)
{
    SwitchToPanel(index);
    m_panelStack.append(index);
}

void WizardUIState::SwitchToPanel(int index)
{
    Set(m_currentPanel, index >= 0 && index < PanelCount() ? index : -1);
}
