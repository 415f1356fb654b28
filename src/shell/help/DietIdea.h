#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>

/// What the tutorial and the help say about the edition's way of eating: its motto, a summary, sample foods and points.
class DietIdea : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// `motto` and `summary` are texts; `foods` lists [name, picture, calories]; `points` lists [glyph, title, text].
    Q_PROPERTY(QVariantMap current READ Current CONSTANT)
public:
    /// That of the running edition; the diet editions other than these two read as `Tressin`.
    static QVariantMap Current();
    static QVariantMap Of(const QString& edition);
};
