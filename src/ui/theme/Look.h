#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// Tells the QML theme which colour scheme and edition to draw.
class Look : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ IsDark NOTIFY changed)
    Q_PROPERTY(QString edition READ Edition CONSTANT)
public:
    Look();

    bool IsDark() const;
    QString Edition() const;

signals:
    void changed();
};
