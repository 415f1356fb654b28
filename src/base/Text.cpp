#include "base/Text.h"

#include "base/Clock.h"

#include <QCollator>
#include <QUuid>

QString NewGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

int CompareText(const QString& left, const QString& right)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    static QCollator collator(english);
    const QLocale device = Clock::Locale();
    collator.setLocale(device.language() == QLocale::C ? english : device);
    return collator.compare(left, right);
}
