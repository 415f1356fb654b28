/*
 * Fills the popup's title, text and icon, with NoDescription standing in for empty text.
 */
#include "vormack/picker/ExerciseDescriptionPopup.h"

void ExerciseDescriptionPopup::SetUpDescription(const QString& name, const QString& description, const QUrl& icon)
{
    Set(m_title, name);
    Set(m_description, description.isEmpty() ? NoDescription : description);
    Set(m_icon, icon);
}
