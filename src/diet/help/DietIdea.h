#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>

/// What the tutorial and the help say about the edition's way of eating: its motto, a summary, sample foods and points.
class DietIdea : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString motto READ Motto CONSTANT)
    Q_PROPERTY(QString summary READ Summary CONSTANT)
    /// Each is [name, picture, calories].
    Q_PROPERTY(QVariantList foods READ Foods CONSTANT)
    /// Each is [glyph, title, text].
    Q_PROPERTY(QVariantList points READ Points CONSTANT)
public:
    static QString Motto() { return Current().value("motto").toString(); }
    static QString Summary() { return Current().value("summary").toString(); }
    static QVariantList Foods() { return Current().value("foods").toList(); }
    static QVariantList Points() { return Current().value("points").toList(); }

    /// That of the running edition; the diet editions other than these two read as `Tressin`.
    static QVariantMap Current();
    static QVariantMap Of(const QString& edition);
};
