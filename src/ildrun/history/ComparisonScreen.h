#pragma once

#include "model/diary/FastLog.h"
#include "pictures/ComposedPicture.h"
#include "ui/stack/UIState.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

/// Sets a before and an after photo of the newest fast side by side, with a caption and each photo's date and weight,
/// to keep on the fast, save to the gallery and offer to the makers for their promotion.
class ComparisonScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariant leftImage READ LeftValue NOTIFY changed)
    Q_PROPERTY(QVariant rightImage READ RightValue NOTIFY changed)
    Q_PROPERTY(int leftRotation READ LeftRotation NOTIFY changed)
    Q_PROPERTY(int rightRotation READ RightRotation NOTIFY changed)
    Q_PROPERTY(bool leftPicButton READ LeftPicButtonShown NOTIFY changed)
    Q_PROPERTY(bool rightPicButton READ RightPicButtonShown NOTIFY changed)
    Q_PROPERTY(QString userText MEMBER UserText NOTIFY changed)
    Q_PROPERTY(QString leftText MEMBER LeftText NOTIFY changed)
    Q_PROPERTY(QString leftWeightText MEMBER LeftWeightText NOTIFY changed)
    Q_PROPERTY(QString rightText MEMBER RightText NOTIFY changed)
    Q_PROPERTY(QString rightWeightText MEMBER RightWeightText NOTIFY changed)
    Q_PROPERTY(bool capturing READ IsCapturing NOTIFY changed)
    Q_PROPERTY(bool hasFast READ HasFast NOTIFY changed)
    Q_PROPERTY(QQuickItem* renderWindow MEMBER RenderWindow NOTIFY changed)
public:
    static constexpr int PictureWidth = 750;
    static constexpr double PromptDelaySeconds = 2.75;
    /// How long a save waits for the app to come back from the gallery's permission prompt.
    static constexpr double FocusSeconds = 600;

    ComparisonScreen();

    QString UserText;
    QString LeftText;
    QString LeftWeightText;
    QString RightText;
    QString RightWeightText;
    /// The panel whose pixels make the composed picture; the view sets it.
    QPointer<QQuickItem> RenderWindow;
    /// Whether the app has the input focus.
    bool AndroidFocus = true;

    const FastLogPtr& ActiveFast() const { return m_activeFastLog; }
    bool HasFast() const { return m_activeFastLog != nullptr; }
    const QImage& LeftImage() const { return m_left; }
    const QImage& RightImage() const { return m_right; }
    QVariant LeftValue() const { return QVariant::fromValue(m_left); }
    QVariant RightValue() const { return QVariant::fromValue(m_right); }
    /// Degrees: 0, 90, 180 or 270.
    int LeftRotation() const { return m_leftRotation; }
    int RightRotation() const { return m_rightRotation; }
    bool LeftPicButtonShown() const { return m_left.isNull(); }
    bool RightPicButtonShown() const { return m_right.isNull(); }
    bool IsCapturing() const { return m_picture->IsCapturing(); }
    const QImage& GeneratedImage() const { return m_picture->Image(); }
    bool AskedFairUse() const { return m_askedFairUse; }

    Q_INVOKABLE void PickLeftImage();
    Q_INVOKABLE void PickRightImage();
    void LeftResult(int response);
    void RightResult(int response);
    void LeftPicked(QImage result);
    void RightPicked(QImage result);
    void ChangeToDefaultText(bool left);
    void SaveSelfiesToLog(bool beforeSelfie, const QImage& newImage);
    Q_INVOKABLE void RemoveImageActivate(bool before);
    void RemoveResultBefore(int response);
    void RemoveResultAfter(int response);
    Q_INVOKABLE void RotatePhotoTexture(bool rotateLeftTexture);
    Q_INVOKABLE void ChangeUserText();
    Q_INVOKABLE void ChangeLeftText();
    Q_INVOKABLE void ChangeLeftWeightText();
    Q_INVOKABLE void ChangeRightText();
    Q_INVOKABLE void ChangeRightWeightText();
    Q_INVOKABLE void SaveImage();
    /// The picture of `RenderWindow` as it is drawn; null without a drawn view.
    QImage GetRender();
    void PromptForFairUse();
    void FairUseResult(int val);
    void NameResult(QString val);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    Routine LoadIn();
    void RequestPhoto(bool left);
    void PhotoDone(bool left);
    void Pick(bool left);
    void PickResult(bool left, int response);
    void Picked(bool left, QImage picture);
    void RemoveResult(bool left, int response);
    void LoadCaptions(bool left);
    void DoSaveImage_Android();
    Routine AskAfterSave();

    FastLogPtr m_activeFastLog;
    QImage m_left;
    QImage m_right;
    int m_leftRotation = 0;
    int m_rightRotation = 0;
    QMetaObject::Connection m_leftReady;
    QMetaObject::Connection m_rightReady;
    QMetaObject::Connection m_leftFailed;
    QMetaObject::Connection m_rightFailed;
    ComposedPicture* m_picture;
    bool m_askedFairUse = false;
};
