/*
 * Converts the markup by plain text replacement, with the invisible breaker set by Escape telling
 * outside text from real tags.
 */
#include "ui/controls/RichText.h"

#include <QRegularExpression>

namespace {

/// Invisible, and keeps what follows a "<" from being read as a tag.
constexpr QChar TagBreaker(0x2060);

} // namespace

QString RichText::Escape(const QString& text)
{
    return QString(text).replace(u'<', QString(u'<') + TagBreaker);
}

QString RichText::ToStyled(const QString& markup)
{
    static const QRegularExpression bold("&lt;(/?b)&gt;");
    static const QRegularExpression colour("&lt;color=(#[0-9A-Fa-f]{6})(?:[0-9A-Fa-f]{2})?&gt;");
    // Escaping comes first, so the patterns look for escaped brackets and an unknown tag simply
    // stays escaped. The breaker goes last, or escaped outside text would match as a tag. Two
    // extra colour digits are dropped: #11223344 gives #112233.
    return markup.toHtmlEscaped()
        .replace(bold, "<\\1>")
        .replace(colour, "<font color=\"\\1\">")
        .replace("&lt;/color&gt;", "</font>")
        .replace(u'\n', "<br>")
        .remove(TagBreaker);
}

QString RichText::ToPlain(const QString& markup)
{
    static const QRegularExpression tag("</?b>|<color=#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?>|</color>");
    return QString(markup).remove(tag).remove(TagBreaker);
}
