#pragma once

#include <QCameraDevice>
#include <QElapsedTimer>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QVideoSink>

class QCamera;

/// The desktop's camera while the barcode scanner looks through it: it reads a few frames a second, away from the
/// window's thread, and hands every frame on to the view that shows them.
class DesktopScanner : public QObject {
    Q_OBJECT
public:
    DesktopScanner();
    ~DesktopScanner() override;

    bool HasCamera() const;
    void Start();
    void Stop();
    void SetPreview(QObject* videoSink);

signals:
    void found(const QString& text);
    void camerasChanged();

private:
    void Read(const QVideoFrame& frame);
    void Finish(int scan, const QString& text);

    QMediaDevices m_devices;
    /// Made with the first camera, since it builds a pipeline of the media framework.
    std::unique_ptr<QMediaCaptureSession> m_session;
    QVideoSink m_sink;
    QCamera* m_camera = nullptr;
    QPointer<QVideoSink> m_preview;
    QElapsedTimer m_sinceRead;
    bool m_looking = false;
    bool m_reading = false;
    int m_scan = 0; ///< Counts the starts and stops.
};
