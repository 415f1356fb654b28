/*
 * Fills the button from an app record: a small icon, a shortened title, and the store address that
 * the inherited `Clicked` opens.
 */
#include "ui/widgets/links/LinkButton.h"

#include "backend/records/CloudFileReference.h"
#include "backend/services/ServiceRecords.h"
#include "backend/services/Sprite.h"
#include "base/Deployment.h"

void LinkButton::SetLink(std::shared_ptr<AppLink> link)
{
    m_link = std::move(link);
    if (!m_link)
        return;

    const auto file = m_link->Icon();
    // The picture fits within 96 by 96 without distortion, so 200 by 100 becomes 96 by 48.
    if (const QImage picture = file ? file->AsTexture() : QImage(); !picture.isNull())
        Icon = Sprite::FromImage(picture.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation)).Url();
    TextField = m_link->Title().remove("Kindora ");

    const QString store = Deployment::Current().AppStorePageAddress;
    // Encoding keeps a character such as & from ending the `id` value early.
    const QString package = QString::fromLatin1(QUrl::toPercentEncoding(m_link->AndroidLink()));
    URL = store.isEmpty() ? QUrl() : QUrl(store + "/store/apps/details?id=" + package);
    emit changed();
}
