/*
 * Answers questions about the device's shape and model, converts between dates and Unix seconds,
 * and passes mail on to the device. The methods keep no state of their own and ask `Device` afresh
 * on each call that needs it.
 */
#include "ui/layout/OrbiskHelper.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "device/Device.h"
#include "ui/stack/UIManager.h"

#include <QDir>

#include <QQuickItem>

bool OrbiskHelper::IsTablet()
{
    const QSize size = Device::Instance().ScreenSize();
    // Comparing short with long side makes the answer the same however the screen is turned: 1536
    // by 2048 gives 0.75, a tablet, and 1080 by 1920 gives 0.5625, not one.
    const auto shortSide = float(std::min(size.width(), size.height()));
    const auto longSide = float(std::max(size.width(), size.height()));
    return double(SafeRatio(shortSide, longSide)) > 0.61;
}

QRectF OrbiskHelper::GetScreenRectFromRectTransform(const QQuickItem* item)
{
    return item ? item->mapRectToScene({QPointF(), item->size()}) : QRectF();
}

int64_t OrbiskHelper::ConvertToUnixTimestamp(DateTime date)
{
    // Whole-number division drops the fraction towards zero, so 1.5 seconds before 1970 gives -1.
    return (date - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

DateTime OrbiskHelper::ConvertToDateTime(int64_t seconds)
{
    return DateTime::UnixEpoch().AddSeconds(double(seconds));
}

bool OrbiskHelper::MailSend(UIManager* manager, const Device::Mail& mail, const QString& title,
                            const std::function<void()>& saved)
{
    const Device::ComposedMail composed = Device::Instance().ComposeMail(mail);
    if (!composed.file.isEmpty() && saved)
        saved();
    // `manager` must be set, as both notes go through it. A mail that was saved and opened shows
    // none.
    if (composed.file.isEmpty())
        manager->ShowMessage("The mail could not be saved. Please check that your Documents folder has room, and try "
                             "again.",
                             "OK", title);
    else if (!composed.opened)
        manager->ShowMessage("Your mail is saved as " + QDir::toNativeSeparators(composed.file)
                                 + "\n\nOpen it with your mail program to send it.",
                             "OK", title);
    return !composed.file.isEmpty();
}

int OrbiskHelper::iPhoneVersion()
{
    const QString model = Device::Instance().Model();
    if (!model.contains("iPhone"))
        return -1;
    // "iPhone14,2" is cut at the comma to "iPhone14", then to "14". A generation that can't be
    // read gives 0, apart from the -1 for other devices.
    const QString generation = model.section(u',', 0, 0).remove("iPhone");
    const int version = ParseInt(generation).value_or(0);
    Log::Debug(Log::Ui, "DEVICE IS: " + generation);
    Log::Debug(Log::Ui, "version is " + QString::number(version));
    return version;
}

bool OrbiskHelper::HasOneOrMoreNumbers(const QString& text)
{
    // `isDigit` also accepts decimal digits of other scripts; empty text gives false.
    return std::any_of(text.begin(), text.end(), [](QChar character) { return character.isDigit(); });
}
