/*
 * Runs the camera while a barcode is looked for and reports the first text found. Frames go from
 * the camera through the capture session into the sink, and from there to Read, which passes each
 * to the preview and now and then one to a pool thread. The result returns through the
 * application's thread to Finish. The scan number travels with the picture, so a late result
 * cannot count for a newer scan.
 */
#include "device/DesktopScanner.h"

#include "device/BarcodeReader.h"

#include <QCamera>
#include <QCoreApplication>
#include <QThreadPool>

namespace {

/// A person holds a package still for longer than this.
constexpr qint64 MillisecondsBetweenReads = 250;

} // namespace

DesktopScanner::DesktopScanner()
{
    connect(&m_sink, &QVideoSink::videoFrameChanged, this, &DesktopScanner::Read);
    connect(&m_devices, &QMediaDevices::videoInputsChanged, this, &DesktopScanner::camerasChanged);
}

DesktopScanner::~DesktopScanner()
{
    Stop();
}

bool DesktopScanner::HasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void DesktopScanner::Start()
{
    m_looking = true;
    ++m_scan;
    // An invalid timer lets the first frame of a new scan be read without waiting out the interval
    // left from the previous one.
    m_sinceRead.invalidate();
    if (m_camera || !HasCamera())
        return;
    if (!m_session) {
        m_session = std::make_unique<QMediaCaptureSession>();
        m_session->setVideoSink(&m_sink);
    }
    m_camera = new QCamera(QMediaDevices::defaultVideoInput(), this);
    m_session->setCamera(m_camera);
    m_camera->start();
}

void DesktopScanner::Stop()
{
    m_looking = false;
    ++m_scan;
    if (!m_camera)
        return;
    m_session->setCamera(nullptr);
    delete std::exchange(m_camera, nullptr);
}

void DesktopScanner::SetPreview(QObject* videoSink)
{
    m_preview = qobject_cast<QVideoSink*>(videoSink);
}

void DesktopScanner::Read(const QVideoFrame& frame)
{
    if (m_preview)
        m_preview->setVideoFrame(frame);
    if (!m_looking || m_reading || (m_sinceRead.isValid() && m_sinceRead.elapsed() < MillisecondsBetweenReads))
        return;
    m_sinceRead.start();
    m_reading = true;
    // Reading a frame takes longer than drawing one: it is done aside, one frame at a time, and what it finds counts
    // only for the scan during which the frame came.
    QThreadPool::globalInstance()->start(
        [picture = frame.toImage(), self = QPointer<DesktopScanner>(this), scan = m_scan] {
            const QString text = BarcodeReader::Read(picture);
            QCoreApplication* application = QCoreApplication::instance();
            if (!application)
                return;
            // The pointer is tested in the application's thread, as the scanner may be gone by the
            // time the reading ends.
            QMetaObject::invokeMethod(application, [self, scan, text] {
                if (self)
                    self->Finish(scan, text);
            });
        });
}

void DesktopScanner::Finish(int scan, const QString& text)
{
    // Cleared before the checks, since a result of an ended scan must also make room for the next
    // reading.
    m_reading = false;
    if (text.isEmpty() || !m_looking || scan != m_scan)
        return;
    m_looking = false;
    emit found(text);
}
