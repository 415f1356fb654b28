/*
 * Chooses the phone or tablet layout at creation and again at each screen change, which replaces a
 * layout set by hand. All choices end in `Apply`, which stores the mode and notifies QML.
 */
#include "ui/layout/TabletOrientationAdjuster.h"

#include "base/Numbers.h"
#include "device/Device.h"
#include "ui/layout/OrientationDetector.h"

TabletOrientationAdjuster::TabletOrientationAdjuster()
{
    // The detector connects first, so that it is up to date by the time this object asks it.
    OrientationDetector::Instance();
    connect(&Device::Instance(), &Device::screenChanged, this, &TabletOrientationAdjuster::FitScreen);
    FitScreen();
}

double TabletOrientationAdjuster::AspectRatio() const
{
    const QSize size = Device::Instance().ScreenSize();
    return SafeRatio(float(size.width()), float(size.height()));
}

void TabletOrientationAdjuster::ApplyTablet()
{
    const bool landscape = OrientationDetector::Instance().Orientation() == ScreenOrientation::Landscape;
    Apply(landscape ? Mode::TabletLandscape : Mode::TabletPortrait);
}

QMargins TabletOrientationAdjuster::SafeArea()
{
    return Device::Instance().SafeAreaMargins();
}

void TabletOrientationAdjuster::FitScreen()
{
    if (OrientationDetector::IsTablet())
        ApplyTablet();
    else
        ApplyMobileInfo();
}

void TabletOrientationAdjuster::Apply(Mode mode)
{
    m_mode = mode;
    // Sent even when the mode stays the same, because the aspect ratio and safe area share this
    // signal and may have changed on their own.
    emit changed();
}
