#pragma once

#include "engine/Component.h"

#include <QQmlParserStatus>
#include <QtQml/qqml.h>

/// Declared inside a button, it presses that button by itself, once on a device.
class HitHelpButtonFirstTime : public Component, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString uniqueID MEMBER UniqueID)
    Q_PROPERTY(bool disableIfSeen MEMBER DisableIfSeen)
public:
    /// The device key that records the press.
    QString UniqueID;
    /// Hides the button from the second time on.
    bool DisableIfSeen = false;

protected:
    void classBegin() override {}
    void componentComplete() override { Wake(parent()); }
    void Start() override;
};
