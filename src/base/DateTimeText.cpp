/*
 * Writes dates by pattern and reads them back. `ToString(pattern)` splits the pattern into runs of
 * one letter and lets `Field` write each run; the device's own forms are patterns taken from the
 * locale of `Clock` and go the same way. Reading tries ISO 8601 by a regular expression first,
 * then the device's forms through `ParseExact`, and both parsers build their result with
 * `Combine`.
 */
#include "base/Clock.h"
#include "base/DateTime.h"

#include <QDateTime>
#include <QRegularExpression>
#include <ostream>

namespace {

QString Padded(int value, qsizetype width)
{
    return QString::number(value).rightJustified(width, u'0');
}

QString Field(const DateTime& value, QChar letter, qsizetype count)
{
    // Matters only for month and day names: three letters give "Mar", four give "March".
    const auto names = count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    switch (letter.unicode()) {
    case 'y':
        return Padded(count <= 2 ? value.Year() % 100 : value.Year(), count);
    case 'M':
        return count <= 2 ? Padded(value.Month(), count) : QLocale::c().monthName(value.Month(), names);
    case 'd':
        return count <= 2 ? Padded(value.Day(), count) : QLocale::c().dayName(value.ToQDate().dayOfWeek(), names);
    case 'H':
        return Padded(value.Hour(), count);
    case 'h':
        // Maps 0 to 23 onto 12, 1 to 11 and again: hour 0 gives 12, and hour 13 gives 24 % 12 + 1
        // = 1.
        return Padded((value.Hour() + 11) % 12 + 1, count);
    case 'm':
        return Padded(value.Minute(), count);
    case 's':
        return Padded(value.Second(), count);
    case 'f':
        // The ticks within the second, padded to seven digits, of which the first are kept. 50
        // milliseconds are 500,000 ticks, so "0500000" gives "050" for fff.
        return Padded(int(value.Ticks() % TimeSpan::TicksPerSecond), 7).left(count);
    case 't':
        return QString(value.Hour() < 12 ? "AM" : "PM").left(count);
    default:
        // Separators and unknown letters come back as they were, as often as they stood there.
        return QString(count, letter);
    }
}

/// The device's short date pattern, with the year in full.
QString ShortDatePattern()
{
    static const QRegularExpression year("y+");
    const QLocale locale = Clock::Locale();
    if (locale.language() == QLocale::C)
        return "MM/dd/yyyy";
    // The whole run of letters is replaced, so both "yy" and "yyyy" end up as four.
    return locale.dateFormat(QLocale::ShortFormat).replace(year, "yyyy");
}

/// The device's long date pattern, with the year in full.
QString LongDatePattern()
{
    static const QRegularExpression year("y+");
    const QLocale locale = Clock::Locale();
    if (locale.language() == QLocale::C)
        return "dddd, MMMM d, yyyy";
    return locale.dateFormat(QLocale::LongFormat).replace(year, "yyyy");
}

/// The device's short time pattern: hours and minutes, by the twelve-hour clock where the device reads one.
QString ShortTimePattern()
{
    static const QRegularExpression marker("[Aa][Pp]?");
    const QLocale locale = Clock::Locale();
    if (locale.language() == QLocale::C)
        return "h:mm tt";
    QString pattern = locale.timeFormat(QLocale::ShortFormat);
    if (pattern.contains(marker))
        return pattern.replace(marker, "tt");
    // Without a day-half marker the device counts hours to 24, whichever letter it writes them with.
    return pattern.replace(u'h', u'H');
}

DateTime Combine(QDate date, QTime time, DateTimeKind kind)
{
    return DateTime::FromQDate(date).WithKind(kind)
           + TimeSpan::FromTicks(time.msecsSinceStartOfDay() * TimeSpan::TicksPerMillisecond);
}

} // namespace

QString DateTime::ToString(QStringView pattern) const
{
    QString text;
    for (qsizetype at = 0; at < pattern.size();) {
        const QChar letter = pattern[at];
        qsizetype end = at + 1;
        if (letter == u'\'') {
            while (end < pattern.size() && pattern[end] != u'\'')
                text += pattern[end++];
            // Steps over the closing quote. Without one, the text runs to the end of the pattern
            // and this ends the loop.
            ++end;
        } else {
            while (end < pattern.size() && pattern[end] == letter)
                ++end;
            text += Field(*this, letter, end - at);
        }
        at = end;
    }
    return text;
}

QString DateTime::ToString() const
{
    const bool twelveHours = Clock::Locale().timeFormat(QLocale::ShortFormat).contains(u'a', Qt::CaseInsensitive);
    return ToString(ShortDatePattern() + (twelveHours ? " h:mm:ss tt" : " HH:mm:ss"));
}

QString DateTime::ToShortDateString() const
{
    return ToString(ShortDatePattern());
}

QString DateTime::ToLongDateString() const
{
    return ToString(LongDatePattern());
}

QString DateTime::ToShortTimeString() const
{
    return ToString(ShortTimePattern());
}

std::optional<DateTime> DateTime::ParseExact(const QString& text, const QString& pattern)
{
    // The text is read as universal time so that no gap in the device's own zone can make it invalid.
    static const QRegularExpression twoLetters("(?<![MdHhms])([MdHhms])\\1(?!\\1)");
    // Translates to Qt's letters, where AP is the half of the day and zzz the milliseconds. The
    // final t matches the "UTC" that is put behind the text below.
    const QString exact = QString(pattern).replace("tt", "AP").replace("fff", "zzz") + " t";
    // The pattern is tried as given, then with pairs cut to one letter: "MM/dd/yyyy" becomes
    // "M/d/yyyy", which reads "3/7/2026". Runs of three or four stay whole, because they stand for
    // names.
    for (const QString& form : {exact, QString(exact).replace(twoLetters, "\\1")}) {
        const QDateTime read = QLocale::c().toDateTime(text.trimmed() + " UTC", form);
        if (read.isValid())
            return Combine(read.date(), read.time(), DateTimeKind::Unspecified);
    }
    return std::nullopt;
}

std::optional<DateTime> DateTime::ParseIso(const QString& text)
{
    static const QRegularExpression form(
        R"(^(\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d):(\d\d)(?::(\d\d)(?:\.(\d+))?)?(Z|([+-])(\d\d):?(\d\d))?)?$)");
    const QRegularExpressionMatch match = form.match(text);
    // A group that took no part reads as 0, so a date without a time gets midnight, and a text
    // that does not match gives an invalid date.
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    // The expression checks the shape alone; February 30 or hour 24 is turned down here.
    if (!match.hasMatch() || !date.isValid() || !time.isValid())
        return std::nullopt;

    // Seven digits are exactly a count of ticks: ".5" becomes "5000000", half a second. Further
    // digits are cut off, and a missing fraction gives zero.
    const TimeSpan fraction = TimeSpan::FromTicks(match.captured(7).leftJustified(7, u'0', true).toInt());
    // Subtracted below to reach universal time: 10:00 at +02:00 becomes 08:00, while -05:30 gives
    // -330 minutes and so moves the time on. "Z" has no digits and gives zero.
    const TimeSpan offset = TimeSpan::FromMinutes((number(10) * 60 + number(11)) * (match.captured(9) == "-" ? -1 : 1));
    return Combine(date, time, match.hasCaptured(8) ? DateTimeKind::Utc : DateTimeKind::Unspecified) + fraction
           - offset;
}

std::optional<DateTime> DateTime::Parse(const QString& text)
{
    if (const auto iso = ParseIso(text.trimmed()))
        return iso;
    // Both the twelve-hour and the 24-hour forms are tried, whichever the device itself uses. A
    // form has to account for the whole text, so one without seconds does not swallow a time that
    // has them.
    for (const char* time : {"", " h:mm:ss tt", " h:mm tt", " HH:mm:ss", " HH:mm"}) {
        if (const auto read = ParseExact(text, ShortDatePattern() + time))
            return read;
    }
    return std::nullopt;
}

std::ostream& operator<<(std::ostream& stream, const DateTime& value)
{
    // Indexed by the number of the kind, so the order must follow `DateTimeKind`.
    constexpr const char* kinds[] = {"", " UTC", " local"};
    return stream << value.ToString(u"yyyy-MM-dd HH:mm:ss.fff").toStdString() << kinds[int(value.Kind())];
}
