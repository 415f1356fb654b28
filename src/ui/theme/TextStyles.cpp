#include "ui/theme/TextStyles.h"

#include "engine/SceneManager.h"
#include "engine/Waits.h"

#include <QFont>
#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <QQmlEngine>

namespace {

/// The letters that the screens' texts are made of, mostly.
const QString CommonLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 "
                                             ".,:;!?%/+-()&'\"\u2026\u2022\u00B7");

/// The theme's font sizes: its whole-number properties named "text…".
QList<int> TextSizes(QQmlEngine& engine, QString* family)
{
    QList<int> sizes;
    const int theme = qmlTypeId("Kindora.Ui", 1, 0, "Theme");
    const QObject* values = theme < 0 ? nullptr : engine.singletonInstance<QObject*>(theme);
    if (!values)
        return sizes;
    *family = values->property("fontFamily").toString();
    const QMetaObject& type = *values->metaObject();
    for (int at = type.propertyOffset(); at < type.propertyCount(); ++at) {
        const QMetaProperty property = type.property(at);
        if (QByteArrayView(property.name()).startsWith("text") && property.metaType().id() == QMetaType::Int)
            sizes.append(property.read(values).toInt());
    }
    return sizes;
}

/// Lays out and draws the letters in the style, which leaves the font and its drawn letters in Qt's caches.
void Prepare(const QString& family, int size, QFont::Weight weight)
{
    QFont font(family);
    font.setPixelSize(size);
    font.setWeight(weight);
    QImage canvas(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.drawText(QPointF(0, 0), CommonLetters);
}

Routine PrepareAfterStart(QQmlEngine* engine)
{
    // The start scene comes first, then the edition's own, whose first screen is drawn a frame or two later.
    co_await Until(&SceneManager::Instance(), &SceneManager::sceneLoaded,
                   [] { return SceneManager::Instance().ActiveSceneName() != u"Startup"; });
    for (int frame = 0; frame < 3; ++frame)
        co_await NextFrame();
    QString family;
    const QList<int> sizes = TextSizes(*engine, &family);
    // The weights that the labels take.
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
        for (const int size : sizes) {
            Prepare(family, size, weight);
            co_await NextFrame();
        }
    }
}

} // namespace

void PrepareTextStylesAfterStart(QQmlEngine& engine)
{
    PrepareAfterStart(&engine);
}
