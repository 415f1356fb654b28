/*
 * Three overrides share one helper, which has to run ahead of the base class's arranging.
 */
#include "ui/controls/FreshLayouts.h"

namespace {

void TakeInChildren(const QQuickLayout& layout)
{
    // A layout that is not ready is left alone; Recursive reaches nested layouts as well.
    if (layout.isReady())
        layout.ensureLayoutItemsUpdated(QQuickLayout::Recursive);
}

} // namespace

void FreshColumnLayout::rearrange(const QSizeF& size)
{
    TakeInChildren(*this);
    QQuickColumnLayout::rearrange(size);
}

void FreshRowLayout::rearrange(const QSizeF& size)
{
    TakeInChildren(*this);
    QQuickRowLayout::rearrange(size);
}

void FreshGridLayout::rearrange(const QSizeF& size)
{
    TakeInChildren(*this);
    QQuickGridLayout::rearrange(size);
}
