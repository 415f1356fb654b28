#include "ui/widgets/AutoLayout.h"

#include "base/Numbers.h"

int AutoGridConstraint::ConstraintCount() const
{
    // Width 350 with items of 100 and padding 10 gives 350 / 110, so 3 columns, each with about
    // 6.7 to spare.
    const double slot = ItemWidth + MinPadding;
    return slot > 0 ? std::max(FloorToInt(Width / slot), 1) : 1;
}

double AutoGridConstraint::Spacing() const
{
    return std::max(Width / ConstraintCount() - (ItemWidth + MinPadding), 0.0);
}

double AutoExpander::Length() const
{
    // Counts full rows only: 7 items in 3 columns make 2, plus the spare ones.
    const int cells = ItemCountPadding + Count / std::max(ConstraintCount, 1);
    const double gaps = ExpandHorizontally ? Count : double(Count) / std::max(ItemColumnNums, 1);
    return Padding + CellLength * cells + Spacing * gaps;
}
