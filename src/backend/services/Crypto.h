#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

/// The cipher of progress pictures: AES-256 in ECB mode with ISO 10126 padding. Stored pictures depend on every detail.
///
/// The key text is cut or filled to 32 characters. A failure gives nothing; a wrong key may also give noise.
namespace Orbisk::Crypto {

std::optional<QByteArray> encrypt(const QByteArray& bytes, const QString& key);
std::optional<QByteArray> encrypt(const QString& text, const QString& key);
std::optional<QByteArray> decrypt(const QByteArray& bytes, const QString& key);

} // namespace Orbisk::Crypto
