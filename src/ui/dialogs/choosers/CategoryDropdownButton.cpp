/*
 * Holds the two switches of a category. Clicked and ResetButton change the filter's availability
 * first and then ask the holding screen to clear its search.
 */
#include "ui/dialogs/choosers/CategoryDropdownButton.h"

void CategoryDropdownButton::SetAsActiveOnStart(bool isActive)
{
    m_filterAvailable = isActive;
    emit changed();
}

void CategoryDropdownButton::Clicked()
{
    SetAsActiveOnStart(!m_filterAvailable);
    emit searchClearRequested();
}

void CategoryDropdownButton::ResetButton()
{
    SetAsActiveOnStart(false);
    emit searchClearRequested();
}

void CategoryDropdownButton::SetSingleFilterButtonActive(const QString& singleFilter)
{
    m_selected = MyDropFilter == singleFilter;
    emit changed();
}
