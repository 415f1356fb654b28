#pragma once

#include <QStringList>

/// The x strings "1" to `count`.
inline QStringList NumberNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QString::number(i));
    return names;
}
