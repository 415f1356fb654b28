/*
 * Keeps the last known orientation and signals when a screen change alters it. One detector is
 * shared, created on first use.
 */
#include "ui/layout/OrientationDetector.h"

#include "base/Log.h"
#include "device/Device.h"
#include "ui/layout/OrbiskHelper.h"

OrientationDetector::OrientationDetector(QObject* parent)
    : QObject(parent)
{
    connect(&Device::Instance(), &Device::screenChanged, this, [this] {
        // `exchange` stores the new orientation and returns the old one, so a resize that keeps
        // the orientation stays silent.
        if (std::exchange(m_orientation, Detect()) == Detect())
            return;
        const QString name = m_orientation == ScreenOrientation::Landscape ? "Landscape" : "Portrait";
        Log::Debug(Log::Ui, "Orientation Changed! " + name);
        emit orientationChanged(m_orientation);
    });
}

OrientationDetector& OrientationDetector::Instance()
{
    Device& device = Device::Instance();
    auto* detector = device.findChild<OrientationDetector*>(QString(), Qt::FindDirectChildrenOnly);
    // As a child of the device, it is found by the next call and deleted with its parent.
    return detector ? *detector : *new OrientationDetector(&device);
}

bool OrientationDetector::IsTablet()
{
    return OrbiskHelper::IsTablet();
}

ScreenOrientation OrientationDetector::Detect()
{
    const QSize size = Device::Instance().ScreenSize();
    // 2048 by 1536 is landscape; 1920 by 1080 is too narrow for a tablet and stays portrait, as
    // does a square screen.
    return IsTablet() && size.width() > size.height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}
