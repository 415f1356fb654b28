#pragma once

#include "engine/FrameLoop.h"

#include <QtQml/qqmlregistration.h>

/// The line that tells when the app is offline, or the day's log is on its way to the server.
class SyncStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ NetworkMessage NOTIFY changed)
    Q_PROPERTY(bool offline MEMBER m_offline NOTIFY changed)

public:
    explicit SyncStatus(QObject* parent);

    /// Empty when there is nothing to tell.
    QString NetworkMessage() const { return m_text; }
    static bool IsLogSyncing();

signals:
    void changed();

private:
    void Update();

    QString m_text;
    bool m_offline = false;
    int m_dotCount = 0;
    DelayedCall m_nextDot;
};
