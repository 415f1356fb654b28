#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// The app's own markup, `<b>…</b>` and `<color=#RRGGBB>…</color>`, which only `RichLabel` shows.
class RichText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// Makes a name or other outside text safe to put into markup: its tags then show as typed.
    Q_INVOKABLE static QString Escape(const QString& text);
    /// The markup in Qt's styled-text form. Any other tag shows as it stands.
    Q_INVOKABLE static QString ToStyled(const QString& markup);
    /// What a reader sees of the markup.
    Q_INVOKABLE static QString ToPlain(const QString& markup);
};
