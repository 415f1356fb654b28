#pragma once

#include "base/DateTime.h"

#include <QRectF>

class QQuickItem;

/// Small questions about the device and the screen, and a few conversions that several screens share.
class OrbiskHelper {
public:
    OrbiskHelper() = delete;

    /// Whether the screen's short side is more than 0.61 of its long side.
    static bool IsTablet();
    /// The part of the window that the item covers, from the top left; empty without an item.
    static QRectF GetScreenRectFromRectTransform(const QQuickItem* item);

    /// Whole seconds from 1970 to the date's clock time, whatever its kind.
    static int64_t ConvertToUnixTimestamp(DateTime date);
    static DateTime ConvertToDateTime(int64_t seconds);

    /// Opens the device's mail composer; false when it has none.
    static bool MailSend(const QString& to, const QString& subject, const QString& body, bool isHTML);

    /// The generation in a model text such as "iPhone14,2"; -1 on other devices.
    static int iPhoneVersion();
    static bool HasOneOrMoreNumbers(const QString& text);
};
