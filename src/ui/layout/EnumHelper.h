#pragma once

#include <QMetaEnum>

/// Reads the values of enumerations that are declared with `Q_ENUM`.
struct EnumHelper {
    EnumHelper() = delete;

    /// The value of that name, ignoring case; the smallest value for any other text.
    template <class T>
    static T StringToValue(const QString& text)
    {
        const QMetaEnum values = QMetaEnum::fromType<T>();
        int smallest = values.value(0);
        for (int i = 0; i < values.keyCount(); ++i) {
            if (text.compare(QLatin1String(values.key(i)), Qt::CaseInsensitive) == 0)
                return T(values.value(i));
            smallest = std::min(smallest, values.value(i));
        }
        return T(smallest);
    }
};
