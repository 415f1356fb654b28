/*
 * Sends each message to the Qt logging category that belongs to its enum value. The categories
 * start at warning level, so debug lines need a logging rule that enables them.
 */
#include "base/Log.h"

#include <QLoggingCategory>

namespace {

const QLoggingCategory& Of(Log::Category category)
{
    // Indexed by Log::Category, so the entries must keep the enum's order: Storage is 1 and picks
    // "kindora.storage".
    static const QLoggingCategory categories[] = {
        QLoggingCategory("kindora.app", QtWarningMsg),     QLoggingCategory("kindora.storage", QtWarningMsg),
        QLoggingCategory("kindora.network", QtWarningMsg), QLoggingCategory("kindora.sync", QtWarningMsg),
        QLoggingCategory("kindora.account", QtWarningMsg), QLoggingCategory("kindora.model", QtWarningMsg),
        QLoggingCategory("kindora.ui", QtWarningMsg),
    };
    return categories[category];
}

} // namespace

void Log::Debug(Category category, const QString& message)
{
    // Without noquote, QDebug would wrap the text in quotes and escape characters in it.
    qCDebug(Of(category)).noquote() << message;
}

void Log::Warning(Category category, const QString& message)
{
    qCWarning(Of(category)).noquote() << message;
}

void Log::Error(Category category, const QString& message)
{
    qCCritical(Of(category)).noquote() << message;
}
