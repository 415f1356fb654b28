#pragma once

#include "base/DateTime.h"
#include "device/Device.h"

#include <QRectF>
#include <functional>

class QQuickItem;
class UIManager;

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

    /// Hands the mail to the device's mail program. When none took it, `manager` tells the person where the mail's file
    /// is, or that it could not be written, under the title. False when it could not be written. `saved` runs once the
    /// file is written, before any note is shown.
    static bool MailSend(UIManager* manager, const Device::Mail& mail, const QString& title,
                         const std::function<void()>& saved = {});

    /// The generation in a model text such as "iPhone14,2"; -1 on other devices.
    static int iPhoneVersion();
    static bool HasOneOrMoreNumbers(const QString& text);
};
