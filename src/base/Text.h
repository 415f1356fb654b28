#pragma once

#include <QString>

/// A new random GUID: 36 lower-case characters with hyphens.
QString NewGuid();

/// Orders texts as a dictionary of the device's language does (negative, zero or positive). Under the C locale, which
/// would put "Zucchini" before "apple", the English order is used.
int CompareText(const QString& left, const QString& right);

/// `CompareText` as an ordering for sorts and maps.
struct TextLess {
    bool operator()(const QString& left, const QString& right) const { return CompareText(left, right) < 0; }
};
