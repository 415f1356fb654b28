#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// Gives a view the account's name as it is when the view is made.
class UsernameHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text CONSTANT)
public:
    static QString Text();
};

/// Gives a view the edition and its version, such as "Tressin v5.0".
class VersionUpdater : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text CONSTANT)
public:
    static QString Text();
};
