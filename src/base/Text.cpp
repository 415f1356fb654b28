/*
 * Makes GUID texts, and compares texts and builds sort keys through one shared collator, so that
 * both order alike.
 */
#include "base/Text.h"

#include "base/Clock.h"
#include "base/TextOrder.h"

#include <QCollator>
#include <QUuid>

namespace {

const QCollator& DeviceCollator()
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    static QCollator collator(english);
    const QLocale device = Clock::Locale();
    // The locale is read anew on each call, so sort keys that are to be compared must be made
    // under the same one.
    collator.setLocale(device.language() == QLocale::C ? english : device);
    return collator;
}

} // namespace

QString NewGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

int CompareText(const QString& left, const QString& right)
{
    return DeviceCollator().compare(left, right);
}

QCollatorSortKey TextSortKey(const QString& text)
{
    return DeviceCollator().sortKey(text);
}
