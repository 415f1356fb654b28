#pragma once

#include "support/FaultyProxy.h"

#include <QBuffer>
#include <QImage>

/// Lets the proxy answer for one link to another of our apps, "Kindora Zolvi", with its small green icon.
inline void ServeOneAppLink(FaultyProxy& proxy)
{
    QImage icon(8, 8, QImage::Format_RGB32);
    icon.fill(Qt::green);
    QBuffer png;
    icon.save(&png, "PNG");
    const QByteArray link = R"({"objectId":"link1","ID":"Zolvi","Title":"Kindora Zolvi","AndroidLink":"zolvi",)"
                            R"("updatedAt":"2026-01-01T00:00:00.000Z","Icon":{"__type":"File","name":"z.png","url":")"
                            + proxy.Url().toUtf8() + R"(/files/z.png"}})";
    proxy.Answer(200, R"({"results":[)" + link + "]}", {}, "classes/AppLink");
    proxy.Answer(200, link, {}, "classes/AppLink/link1");
    proxy.Answer(200, png.data(), {}, "files/z.png");
}
