/*
 * Turns fasting totals into short hour texts and holds the in or out state of a pressed button's
 * icon.
 */
#include "ildrun/timer/FastDisplays.h"

#include <cmath>

QString DisplayFastConstants::CalculateDecimal(double value)
{
    // A hair above, so that a value such as 2.3, which a double holds as 2.2999…, keeps its tenths.
    const double tenthsTotal = std::floor(value * 10 + 1e-7);
    const double whole = std::floor(tenthsTotal / 10);
    const int tenths = int(tenthsTotal - whole * 10);
    QString text = QString::number(whole, 'f', 0);
    if (tenths != 0)
        text += "." + QString::number(tenths);
    return text;
}

void DisplayFastConstants::UpdateRecords(double totalIldrunTime, int numberOfFasts)
{
    // Also keeps a count of zero out of the division below.
    if (numberOfFasts <= 0) {
        m_averageText = "-- Hours";
        m_totalText = "-- Hours";
    } else {
        const double average = totalIldrunTime / numberOfFasts;
        // Exactly 10000 is still written in full; 12345 is divided to 12.345 and reads "12.3k
        // Hours".
        const bool thousands = totalIldrunTime > 10000;
        const double total = thousands ? totalIldrunTime / 1000 : totalIldrunTime;
        m_averageText = CalculateDecimal(average) + " Hours";
        m_totalText = CalculateDecimal(total) + (thousands ? "k" : "") + " Hours";
    }
    emit changed();
}

void IconMovement::MoveIconIn()
{
    if (!ParentInteractable)
        return;
    m_in = true;
    emit changed();
}

void IconMovement::MoveIconOut()
{
    // Unlike the way in, this does not ask ParentInteractable, so an icon whose button was
    // disabled while held still returns.
    m_in = false;
    emit changed();
}
