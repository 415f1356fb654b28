/*
 * Keeps a section's open state, announcing every request to collapse beforehand, but `changed`
 * only when the state flips.
 */
#include "ui/widgets/motion/Expandable.h"

Expandable::Expandable(QObject* parent, bool startExpanded)
    : QObject(parent)
    , m_isExpanded(startExpanded)
{
}

void Expandable::SetExpanded(bool expanded)
{
    if (!expanded)
        emit collapsing();
    if (std::exchange(m_isExpanded, expanded) != expanded)
        emit changed();
}
