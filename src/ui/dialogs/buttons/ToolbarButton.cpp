/*
 * Keeps a bottom bar button's selected state in step with the top screen, following the current
 * manager as it changes.
 */
#include "ui/dialogs/buttons/ToolbarButton.h"

ToolbarButton::ToolbarButton()
{
    connect(&m_current, &CurrentManager::changed, this, &ToolbarButton::FollowManager);
    FollowManager();
}

void ToolbarButton::FollowManager()
{
    // Without this, the former manager's screen changes would still be passed on.
    disconnect(m_topChanged);
    if (const UIManager* manager = m_current.Manager())
        m_topChanged = connect(manager, &UIManager::currentStateChanged, this, &ToolbarButton::changed);
    emit changed();
}

bool ToolbarButton::IsSelected() const
{
    const UIState* top = m_current.Manager() ? m_current.Manager()->CurrentState() : nullptr;
    const QStringList names = (StateName + u'+' + AlternativeNames.join(u'+')).split(u'+');
    return top && names.contains(ScreenRegistry::NameOf(*top->metaObject()));
}
