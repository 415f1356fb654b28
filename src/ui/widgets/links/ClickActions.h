#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

/// Puts a label's text on the clipboard.
class CopyOnClick : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER Text)
public:
    using QObject::QObject;

    QString Text;

    Q_INVOKABLE void Clicked();

signals:
    void copied();
};

/// Opens an address in the device's browser.
class WebLinkButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url MEMBER URL NOTIFY changed)
    Q_PROPERTY(bool failed READ HasFailed NOTIFY changed)
public:
    using QObject::QObject;

    QUrl URL;

    Q_INVOKABLE void Clicked();
    /// The last click could not open the address.
    bool HasFailed() const { return m_failed; }

signals:
    void changed();

private:
    bool m_failed = false;
};
