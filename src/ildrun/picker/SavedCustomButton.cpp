/*
 * Builds the texts of one favourite place and reports them together with its state; place 1 with
 * "20" reads "Favorite Fast 01 - 20 Hours".
 */
#include "ildrun/picker/SavedCustomButton.h"

#include "ildrun/picker/PickerRules.h"

void SavedCustomButton::SetAsActive(const QString& fastTime, const QString& lastDate, int saveNum)
{
    m_active = true;
    m_timeName = "Favorite Fast " + TwoDigits(saveNum) + " - " + fastTime + " Hours";
    m_lastDate = lastDate;
    emit changed();
}

void SavedCustomButton::SetAsBlank()
{
    m_active = false;
    m_timeName.clear();
    m_lastDate.clear();
    emit changed();
}
