/*
 * Declares the before/after screen that fills itself from the day logs. The view calls the
 * invokable methods and shows the four texts, while the gallery and the dialogs answer through the
 * public methods that take a picture, a choice or a name.
 */
#pragma once

#include "pictures/BeforeAfterPanel.h"

class DayLog;

/// Puts two progress pictures side by side, with their days, weights and a caption, to save and to offer to the
/// makers for their promotion.
class BeforeAfter : public BeforeAfterPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString leftTextDay MEMBER LeftTextDay NOTIFY changed)
    Q_PROPERTY(QString leftTextWeight MEMBER LeftTextWeight NOTIFY changed)
    Q_PROPERTY(QString rightTextDay MEMBER RightTextDay NOTIFY changed)
    Q_PROPERTY(QString rightTextWeight MEMBER RightTextWeight NOTIFY changed)
public:
    BeforeAfter();

    // Code that assigns these directly must emit `changed` itself; a `MEMBER` property signals
    // only when it is set through the property system.
    QString LeftTextDay;
    QString LeftTextWeight;
    QString RightTextDay;
    QString RightTextWeight;

    Q_INVOKABLE void ChangeUserText();
    Q_INVOKABLE void ChangeLeftText();
    Q_INVOKABLE void ChangeLeftWeightText();
    Q_INVOKABLE void ChangeRightText();
    Q_INVOKABLE void ChangeRightWeightText();
    Q_INVOKABLE void PickLeftImage();
    Q_INVOKABLE void PickRightImage();
    Q_INVOKABLE void RemovePicRequest(bool leftPic_);
    // True saves even when a slot is empty.
    Q_INVOKABLE void SaveImage(bool on_suppression_);
    // `val` is not used.
    Q_INVOKABLE void ShareImage(int val);

    void LeftPicked(QImage picture);
    void RightPicked(QImage picture);
    void FairUseResult(int val);
    void NameResult(QString text);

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

    // The log last loaded for each side, which `SideDone` reads when the file is ready.
    std::shared_ptr<DayLog> m_leftLog;
    std::shared_ptr<DayLog> m_rightLog;
    // One connection per side, so that one side's answer leaves the other's request open.
    QMetaObject::Connection m_leftReady;
    QMetaObject::Connection m_rightReady;
};
