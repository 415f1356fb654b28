#pragma once

#include "pictures/ComposedPicture.h"
#include "ui/stack/UIState.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

class DayLog;

/// Puts two progress pictures side by side, with their days, weights and a caption, to save and to offer to the
/// makers for their promotion.
class BeforeAfter : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariant leftImage READ LeftValue NOTIFY changed)
    Q_PROPERTY(QVariant rightImage READ RightValue NOTIFY changed)
    Q_PROPERTY(bool leftPicButton READ LeftPicButtonShown NOTIFY changed)
    Q_PROPERTY(bool rightPicButton READ RightPicButtonShown NOTIFY changed)
    Q_PROPERTY(QString userText MEMBER UserText NOTIFY changed)
    Q_PROPERTY(QString leftTextDay MEMBER LeftTextDay NOTIFY changed)
    Q_PROPERTY(QString leftTextWeight MEMBER LeftTextWeight NOTIFY changed)
    Q_PROPERTY(QString rightTextDay MEMBER RightTextDay NOTIFY changed)
    Q_PROPERTY(QString rightTextWeight MEMBER RightTextWeight NOTIFY changed)
    Q_PROPERTY(bool capturing READ IsCapturing NOTIFY changed)
    Q_PROPERTY(QQuickItem* renderWindow MEMBER RenderWindow NOTIFY changed)
public:
    BeforeAfter();

    QString UserText;
    QString LeftTextDay;
    QString LeftTextWeight;
    QString RightTextDay;
    QString RightTextWeight;
    /// The panel whose pixels make the composed picture; the view sets it.
    QPointer<QQuickItem> RenderWindow;

    const QImage& LeftImage() const { return m_left; }
    const QImage& RightImage() const { return m_right; }
    QVariant LeftValue() const { return QVariant::fromValue(m_left); }
    QVariant RightValue() const { return QVariant::fromValue(m_right); }
    const QImage& GeneratedImage() const { return m_picture->Image(); }
    /// The panel is being drawn for the composed picture, without its controls.
    bool IsCapturing() const { return m_picture->IsCapturing(); }
    bool LeftPicButtonShown() const { return m_left.isNull(); }
    bool RightPicButtonShown() const { return m_right.isNull(); }

    Q_INVOKABLE void ChangeUserText();
    Q_INVOKABLE void ChangeLeftText();
    Q_INVOKABLE void ChangeLeftWeightText();
    Q_INVOKABLE void ChangeRightText();
    Q_INVOKABLE void ChangeRightWeightText();
    Q_INVOKABLE void PickLeftImage();
    Q_INVOKABLE void PickRightImage();
    Q_INVOKABLE void RemovePicRequest(bool leftPic_);
    Q_INVOKABLE void SaveImage(bool on_suppression_);
    Q_INVOKABLE void ShareImage(int val);

    void LeftPicked(QImage picture);
    void RightPicked(QImage picture);
    void FairUseResult(int val);
    void NameResult(QString text);
    /// The picture of `RenderWindow` as it is drawn; null without a drawn view.
    QImage GetRender();

protected:
    void Start() override;

private:
    Routine AutoGenerate();
    void LoadSide(bool left, const std::shared_ptr<DayLog>& log);
    void SideDone(bool left);
    void Picked(bool left, QImage picture);
    void DoSaveImage();
    void DoShareImage();
    void Share(QImage composed);
    void PromptForFairUse();

    QImage m_left;
    QImage m_right;
    std::shared_ptr<DayLog> m_leftLog;
    std::shared_ptr<DayLog> m_rightLog;
    QMetaObject::Connection m_leftReady;
    QMetaObject::Connection m_rightReady;
    ComposedPicture* m_picture;
};
