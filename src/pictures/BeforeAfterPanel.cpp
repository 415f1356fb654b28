/*
 * Passes the composed picture's changes on as the panel's own, so that `capturing` stays current
 * in the view.
 */
#include "pictures/BeforeAfterPanel.h"

BeforeAfterPanel::BeforeAfterPanel()
    : m_picture(new ComposedPicture(this))
{
    connect(m_picture, &ComposedPicture::changed, this, &BeforeAfterPanel::changed);
}
