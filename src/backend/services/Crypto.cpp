/*
 * Enciphers and deciphers whole 16-byte blocks with a key made from text. encrypt pads its input
 * before RunCipher, and decrypt runs the same routine backwards and strips the padding. CipherKey
 * reports an unusable key as an empty array, which RunCipher refuses by its size, so both
 * directions fail in the same place.
 */
#include "backend/services/Crypto.h"

#include "base/Deployment.h"
#include "base/Log.h"

#include <QRandomGenerator>
#include <memory>
#include <openssl/evp.h>

namespace {

constexpr qsizetype CipherKeySize = 32;
constexpr qsizetype CipherBlockSize = 16;

QByteArray CipherKey(const QString& text)
{
    const QString filler = Deployment::Current().CipherFiller;
    if (text.isEmpty() || filler.size() != 1)
        return {};
    // The length is counted in characters before the conversion to UTF-8. A character outside
    // ASCII makes the key longer than 32 bytes, and RunCipher then refuses it.
    return text.leftJustified(CipherKeySize, filler.front(), true).toUtf8();
}

std::optional<QByteArray> RunCipher(const QByteArray& blocks, const QByteArray& key, bool encipher)
{
    // OpenSSL takes lengths as int, hence the range check.
    if (key.size() != CipherKeySize || blocks.isEmpty() || blocks.size() % CipherBlockSize != 0
        || !std::in_range<int>(blocks.size()))
        return std::nullopt;
    const auto bytesOf = [](const QByteArray& array) { return reinterpret_cast<const uchar*>(array.constData()); };
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray result(blocks.size(), Qt::Uninitialized);
    int size = 0;
    // OpenSSL's own padding is off because encrypt adds its own. With it on, deciphering would
    // hold back the last block and the size check below would fail. Whole blocks without padding
    // all come out of the update, so no final call is needed.
    const bool done = context
                      && EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, bytesOf(key), nullptr, encipher)
                      && EVP_CIPHER_CTX_set_padding(context.get(), 0)
                      && EVP_CipherUpdate(context.get(), reinterpret_cast<uchar*>(result.data()), &size,
                                          bytesOf(blocks), int(blocks.size()));
    return done && size == blocks.size() ? std::optional(result) : std::nullopt;
}

} // namespace

std::optional<QByteArray> Orbisk::Crypto::encrypt(const QByteArray& bytes, const QString& key)
{
    const QByteArray keyBytes = CipherKey(key);
    Log::Debug(Log::Storage, "key array is " + QString::number(keyBytes.size()));

    // The padding is 1 to 16 bytes: 5 bytes get 11 more, and 16 bytes get a full block of 16, so
    // there is a length byte to read in every case.
    const qsizetype padding = CipherBlockSize - bytes.size() % CipherBlockSize;
    QByteArray padded = bytes;
    // Counting from 1 leaves room for the length byte: a padding of 11 is 10 random bytes and then
    // the value 11.
    for (qsizetype added = 1; added < padding; ++added)
        padded += char(QRandomGenerator::system()->bounded(256));
    padded += char(padding);

    const auto result = RunCipher(padded, keyBytes, true);
    if (!result)
        Log::Error(Log::Storage, "The picture could not be enciphered: the key is not usable.");
    return result;
}

std::optional<QByteArray> Orbisk::Crypto::encrypt(const QString& text, const QString& key)
{
    return encrypt(text.toUtf8(), key);
}

std::optional<QByteArray> Orbisk::Crypto::decrypt(const QByteArray& bytes, const QString& key)
{
    const auto padded = RunCipher(bytes, CipherKey(key), false);
    // The cast matters where char is signed, as a byte above 127 would read as negative. A failed
    // run gives 0, which the next check rejects.
    const qsizetype padding = padded ? uchar(padded->back()) : 0;
    // The filler is random, so only the length byte can be checked. About one wrong key in 16
    // passes.
    if (padding < 1 || padding > CipherBlockSize)
        return std::nullopt;
    return padded->chopped(padding);
}
