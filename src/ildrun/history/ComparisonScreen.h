#pragma once

#include "model/diary/FastLog.h"
#include "pictures/BeforeAfterPanel.h"

/// Sets a before and an after photo of the newest fast side by side, with a caption and each photo's date and weight,
/// to keep on the fast, save to the gallery and offer to the makers for their promotion.
class ComparisonScreen : public BeforeAfterPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int leftRotation READ LeftRotation NOTIFY changed)
    Q_PROPERTY(int rightRotation READ RightRotation NOTIFY changed)
    Q_PROPERTY(QString leftText MEMBER LeftText NOTIFY changed)
    Q_PROPERTY(QString leftWeightText MEMBER LeftWeightText NOTIFY changed)
    Q_PROPERTY(QString rightText MEMBER RightText NOTIFY changed)
    Q_PROPERTY(QString rightWeightText MEMBER RightWeightText NOTIFY changed)
    Q_PROPERTY(bool hasFast READ HasFast NOTIFY changed)
public:
    static constexpr int PictureWidth = 750;
    static constexpr double PromptDelaySeconds = 2.75;
    /// How long a save waits for the app to come back from the gallery's permission prompt.
    static constexpr double FocusSeconds = 600;

    ComparisonScreen();

    QString LeftText;
    QString LeftWeightText;
    QString RightText;
    QString RightWeightText;
    /// Whether the app has the input focus.
    bool AndroidFocus = true;

    const FastLogPtr& ActiveFast() const { return m_activeFastLog; }
    bool HasFast() const { return m_activeFastLog != nullptr; }
    /// Degrees: 0, 90, 180 or 270.
    int LeftRotation() const { return m_leftRotation; }
    int RightRotation() const { return m_rightRotation; }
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
    int m_leftRotation = 0;
    int m_rightRotation = 0;
    QMetaObject::Connection m_leftReady;
    QMetaObject::Connection m_rightReady;
    QMetaObject::Connection m_leftFailed;
    QMetaObject::Connection m_rightFailed;
    bool m_askedFairUse = false;
};
