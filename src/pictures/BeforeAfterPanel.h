#pragma once

#include "pictures/ComposedPicture.h"
#include "ui/stack/UIState.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

/// What the before/after screens share: two picture slots, the caption over them, and the panel whose pixels make the
/// composed picture that they save and offer.
class BeforeAfterPanel : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariant leftImage READ LeftValue NOTIFY changed)
    Q_PROPERTY(QVariant rightImage READ RightValue NOTIFY changed)
    Q_PROPERTY(bool leftPicButton READ LeftPicButtonShown NOTIFY changed)
    Q_PROPERTY(bool rightPicButton READ RightPicButtonShown NOTIFY changed)
    Q_PROPERTY(QString userText MEMBER UserText NOTIFY changed)
    Q_PROPERTY(bool capturing READ IsCapturing NOTIFY changed)
    Q_PROPERTY(QQuickItem* renderWindow MEMBER RenderWindow NOTIFY changed)
public:
    QString UserText;
    /// The panel whose pixels make the composed picture; the view sets it.
    QPointer<QQuickItem> RenderWindow;

    const QImage& LeftImage() const { return m_left; }
    const QImage& RightImage() const { return m_right; }
    QVariant LeftValue() const { return QVariant::fromValue(m_left); }
    QVariant RightValue() const { return QVariant::fromValue(m_right); }
    /// A slot without a picture offers to take one.
    bool LeftPicButtonShown() const { return m_left.isNull(); }
    bool RightPicButtonShown() const { return m_right.isNull(); }
    /// The panel is being drawn for the composed picture, without its controls.
    bool IsCapturing() const { return m_picture->IsCapturing(); }
    const QImage& GeneratedImage() const { return m_picture->Image(); }
    /// The picture of `RenderWindow` as it is drawn; null without a drawn view.
    QImage GetRender() { return m_picture->Render(RenderWindow); }

protected:
    BeforeAfterPanel();

    QImage m_left;
    QImage m_right;
    ComposedPicture* const m_picture;
};
