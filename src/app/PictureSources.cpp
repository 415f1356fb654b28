#include "app/PictureSources.h"

#include "base/Log.h"
#include "device/DesktopDevice.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// The view is a PictureSource, which disables itself when it is done.
void OpenPictureSource(DesktopDevice& device, QQuickWindow& window, const QString& view, const QString& location)
{
    const QPointer<QQuickItem> focused = window.activeFocusItem();
    QQmlComponent component(qmlEngine(&window), QUrl("qrc:/qt/qml/Kindora/App/" + view));
    QObject* source = component.createWithInitialProperties(
        {{"parent", QVariant::fromValue(window.contentItem())}, {"location", QUrl::fromLocalFile(location)}});
    if (!source) {
        Log::Error(Log::App, "ERROR: " + component.errorString());
        device.DeliverPicture({});
        return;
    }
    source->setParent(&window);
    QObject::connect(qobject_cast<QQuickItem*>(source), &QQuickItem::enabledChanged, &device,
                     [&device, source, focused] {
                         source->deleteLater();
                         if (focused)
                             focused->forceActiveFocus();
                         device.DeliverPicture(source->property("result").toUrl().toLocalFile());
                     });
}

} // namespace

void ServePictureRequests(DesktopDevice& device, QQuickWindow& window)
{
    QObject::connect(&device, &DesktopDevice::cameraRequested, &window,
                     [&](const QString& path) { OpenPictureSource(device, window, "CameraSource.qml", path); });
    QObject::connect(&device, &DesktopDevice::galleryRequested, &window,
                     [&](const QString& folder) { OpenPictureSource(device, window, "GallerySource.qml", folder); });
}
