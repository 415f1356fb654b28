#pragma once

#include <QObject>

enum class ScreenOrientation { Portrait, Landscape };

/// Tells which way the screen is turned. Only a tablet-shaped screen turns: any other counts as upright.
class OrientationDetector : public QObject {
    Q_OBJECT
public:
    /// Lasts as long as the device.
    static OrientationDetector& Instance();
    static bool IsTablet();

    ScreenOrientation Orientation() const { return m_orientation; }

signals:
    void orientationChanged(ScreenOrientation orientation);

private:
    explicit OrientationDetector(QObject* parent);
    static ScreenOrientation Detect();

    ScreenOrientation m_orientation = Detect();
};
