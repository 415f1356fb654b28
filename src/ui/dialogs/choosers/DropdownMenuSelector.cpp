/*
 * Runs a drop-down menu: which item it is open at, how far it has unrolled, and what was chosen.
 * Opening starts a per-frame routine, and closing stops it.
 */
#include "ui/dialogs/choosers/DropdownMenuSelector.h"

QVariantList DropdownMenuSelector::Entries() const
{
    QVariantList entries;
    for (const DropdownData& entry : MenuData)
        entries.append(QVariant::fromValue(entry));
    return entries;
}

void DropdownMenuSelector::OpenDownMenu(QObject* positionReference)
{
    if (m_isOpen && m_currentAttach == positionReference) {
        CloseDropdown();
        return;
    }
    m_currentAttach = positionReference;
    m_isOpen = true;
    // A routine still running from another anchor would advance m_unrolled alongside the new one.
    StopAllRoutines();
    Unroll();
    emit changed();
}

Routine DropdownMenuSelector::Unroll()
{
    for (m_unrolled = 0; m_unrolled < 1;) {
        emit unrolledChanged();
        co_await NextFrame();
        m_unrolled = std::min(1.f, m_unrolled + FrameLoop::Instance().DeltaTime() / AnimateTime);
    }
    // The loop ends before it can announce the final 1, so that is done here.
    emit unrolledChanged();
}

void DropdownMenuSelector::CloseDropdown()
{
    StopAllRoutines();
    m_currentAttach.clear();
    m_isOpen = false;
    emit changed();
    emit dropdownClosed();
}

void DropdownMenuSelector::Choose(int index)
{
    if (!m_isOpen || index < 0 || index >= MenuData.size())
        return;
    // The name is copied, so it stays valid if a handler replaces MenuData.
    emit dropdownSelected(QString(MenuData[index].ButtonName));
    CloseDropdown();
}

QPointF DropdownMenuSelector::Placement(const QRectF& anchor, const QSizeF& menu, const QSizeF& screen) const
{
    const qreal margin = AutoRiseRange;
    // On a screen 800 high with a margin of 8, a menu of 200 may start at 592 at most.
    const qreal lowest = screen.height() - margin - menu.height();
    const qreal x = std::min(anchor.right(), screen.width() - margin) - menu.width();
    const qreal y = anchor.bottom() <= lowest ? anchor.bottom() : std::min(anchor.top() - menu.height(), lowest);
    return {std::max(margin, x), std::max(margin, y)};
}
