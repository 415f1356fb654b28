#pragma once

#include <QString>

/// Logging by category. A normal run prints nothing: QT_LOGGING_RULES="kindora.*.debug=true" shows the debug lines.
///
/// Passwords, tokens, cipher keys, reply bodies and the query part of an address are never logged.
namespace Log {

enum Category { App, Storage, Network, Sync, Account, Model, Ui };

/// A step on a normal path; being offline is one.
void Debug(Category category, const QString& message);
/// Something went wrong and the app made up for it.
void Warning(Category category, const QString& message);
/// Something went wrong and was not done.
void Error(Category category, const QString& message);

} // namespace Log
