#pragma once

#include "base/TimeSpan.h"

#include <QDate>
#include <QString>
#include <iosfwd>
#include <optional>

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A clock reading between the years 1 and 9999, in ticks, with a note of which clock it was read from.
///
/// Comparison and subtraction look at the ticks alone, whatever the kinds. Arithmetic stops at the ends of the range.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    /// The zero date, 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    /// Each component is held within its valid range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromQDate(QDate date);
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return FromTicks(MaxTicks); }
    static DateTime UnixEpoch(DateTimeKind kind = DateTimeKind::Unspecified);

    // Readings of `Clock`. `Today` is of the local kind; `CalendarDate` makes it free of any zone.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return m_ticks; }
    DateTimeKind Kind() const { return m_kind; }
    int Year() const { return ToQDate().year(); }
    int Month() const { return ToQDate().month(); }
    int Day() const { return ToQDate().day(); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    ::DayOfWeek DayOfWeek() const { return ::DayOfWeek((m_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_ticks % TimeSpan::TicksPerDay); }
    QDate ToQDate() const;

    /// Midnight of the same day, of the same kind.
    DateTime Date() const { return *this - TimeOfDay(); }
    /// Midnight of the same day, of unspecified kind: a diary date, which no change of zone moves.
    DateTime CalendarDate() const { return Date().WithKind(DateTimeKind::Unspecified); }
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(m_ticks, kind); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    /// A value of unspecified kind is taken as universal time.
    DateTime ToLocalTime() const;
    /// A value of unspecified kind is taken as local time.
    DateTime ToUniversalTime() const;

    /// The stored form: the kind in the top two bits over the ticks, a local value's ticks being universal ones.
    int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(int64_t value);

    /// Writes by a pattern of yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s fff tt; 'quoted' text and all
    /// else stands as it is. Names are English, like the rest of the app.
    QString ToString(QStringView pattern) const;
    /// The device's own date and time form.
    QString ToString() const;
    QString ToShortDateString() const;
    /// The device's long date form, such as "Saturday, March 7, 2026".
    QString ToLongDateString() const;
    /// The device's short time form, such as "1:05 PM" or "13:05".
    QString ToShortTimeString() const;

    /// Reads what `ToString(pattern)` writes; one digit will do where the pattern has two letters.
    static std::optional<DateTime> ParseExact(const QString& text, const QString& pattern);
    /// Reads ISO 8601. A text with a zone gives a universal time, one without gives an unspecified one.
    static std::optional<DateTime> ParseIso(const QString& text);
    /// Reads ISO 8601, or else the device's own date form with or without a time.
    static std::optional<DateTime> Parse(const QString& text);

    bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromTicks(m_ticks - other.m_ticks); }

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

inline size_t qHash(const DateTime& value, size_t seed = 0)
{
    return qHash(qint64(value.Ticks()), seed);
}

std::ostream& operator<<(std::ostream& stream, const DateTime& value);
