#include "device/DesktopScanner.h"

#include "device/BarcodeReader.h"

#include <QCamera>

namespace {

/// Reading a frame takes a good part of one; a person holds a package still for longer than this.
constexpr qint64 MillisecondsBetweenReads = 250;

} // namespace

DesktopScanner::DesktopScanner()
{
    m_session.setVideoSink(&m_sink);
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
    m_sinceRead.invalidate();
    if (m_camera || !HasCamera())
        return;
    m_camera = new QCamera(QMediaDevices::defaultVideoInput(), this);
    m_session.setCamera(m_camera);
    m_camera->start();
}

void DesktopScanner::Stop()
{
    m_looking = false;
    if (!m_camera)
        return;
    m_session.setCamera(nullptr);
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
    if (!m_looking || (m_sinceRead.isValid() && m_sinceRead.elapsed() < MillisecondsBetweenReads))
        return;
    m_sinceRead.start();
    const QString text = BarcodeReader::Read(frame.toImage());
    if (text.isEmpty())
        return;
    m_looking = false;
    emit found(text);
}
