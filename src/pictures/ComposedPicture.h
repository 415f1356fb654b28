#pragma once

#include "engine/Callback.h"
#include "engine/Routine.h"

#include <QImage>
#include <QPointer>

class QQuickItem;
class UIState;

/// The picture that a before/after screen composes from its panel: drawn without the controls that lie over the
/// photos, saved to the gallery, and offered to the makers under a name. The screen keeps its own texts and what
/// follows a good save.
class ComposedPicture : public QObject {
    Q_OBJECT
public:
    explicit ComposedPicture(UIState* screen);

    /// The panel is being drawn for the picture, without its controls.
    bool IsCapturing() const { return m_capturing; }
    /// The last picture drawn; null before the first.
    const QImage& Image() const { return m_image; }
    /// The name of an offer that has not gone yet, for another try.
    const QString& OfferedName() const { return m_offeredName; }

    /// The picture of the panel as it is drawn now, kept as `Image`; null without a drawn panel.
    QImage Render(QQuickItem* panel);
    /// Hides the controls for two frames and hands over the picture of the panel (null without a drawn one).
    Routine Compose(QPointer<QQuickItem> panel, Callback<void(QImage)> composed);
    /// Composes the picture and saves it to the gallery. A failure says so; `saved` runs after a good save.
    void SaveToGallery(QQuickItem* panel, Callback<void()> saved);
    /// Sends the last picture under the name and thanks the user, or says that it could not be sent.
    void Offer(const QString& name);

signals:
    void changed();

private:
    void SetCapturing(bool capturing);
    void Composed(const QImage& picture, const Callback<void()>& saved);
    void Sent(bool sent);

    QPointer<UIState> m_screen;
    QImage m_image;
    bool m_capturing = false;
    QString m_offeredName;
};
