#pragma once

#include "device/Device.h"

#include <optional>

/// A mail as a file that a desktop mail program opens as a message to send: the recipient, the subject and one part,
/// HTML or plain text.
namespace MailFile {

QByteArray Compose(const Device::Mail& mail);
/// Writes the mail into the folder, named after its subject, beside any earlier one. Gives the path, or an empty one
/// when it could not be written.
QString Write(const Device::Mail& mail, const QString& folder);
/// What a file that `Compose` wrote holds; nothing for one that cannot be read as such.
std::optional<Device::Mail> Read(const QString& path);

} // namespace MailFile
