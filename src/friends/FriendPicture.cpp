/*
 * Turns a text from another user into a picture, trying it as the name of a built-in icon first
 * and as a web address second. An icon is reported before `Load` returns, so listeners have to be
 * connected before the call. What is fetched is checked by its bytes, then by its stated size, and
 * only then decoded.
 */
#include "friends/FriendPicture.h"

#include "backend/rest/HttpClient.h"
#include "backend/rest/ParseConnection.h"
#include "backend/services/IconManager.h"
#include "base/Log.h"

#include <QBuffer>
#include <QImageReader>
#include <QUrl>

void FriendPicture::Load(const QString& iconOrAddress)
{
    if (iconOrAddress.isEmpty())
        return;
    if (Sprite icon; IconManager::Instance && IconManager::Instance->GetSpriteByName(iconOrAddress, icon)) {
        Log::Debug(Log::Ui, "IconURL: " + iconOrAddress);
        return emit ready(icon);
    }
    const QUrl address(iconOrAddress, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != "http" && scheme != "https") || address.host().isEmpty()
        || !ParseConnection::Instance) {
        return emit failed();
    }
    ParseConnection::Instance->Http()
        .Send({.Url = address.toString(), .TimeLimit = TimeLimitSeconds})
        .Then(this,
              [this](const ResponseHelper& reply) {
                  const QImage picture = reply.RawResult.size() <= MostBytes ? Decode(reply.RawResult) : QImage();
                  picture.isNull() ? emit failed() : emit ready(Sprite::FromImage(picture));
              })
        .Catch(this, [this](const ResponseHelper&) { emit failed(); });
}

QImage FriendPicture::Decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // A small file may claim a vast picture.
    const QSize size = reader.size();
    // A size that the reader cannot tell counts as no picture, because the bound could not be
    // checked.
    if (!size.isValid() || size.width() > 8192 || size.height() > 8192)
        return {};
    // A picture of 1024 by 512 is read as 256 by 128; one of 200 by 100 keeps its size.
    if (std::max(size.width(), size.height()) > LargestSide)
        reader.setScaledSize(size.scaled(LargestSide, LargestSide, Qt::KeepAspectRatio));
    return reader.read();
}
