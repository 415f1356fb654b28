#pragma once

#include "ui/stack/UIState.h"

#include <QImage>

class SelfieSubject;
class SyncObject;

/// Keeps one private progress picture of a record: of the day log shown in the diet editions, of an exercise session in
/// the fitness edition. The picture is stored enciphered only, on the device and on the backend.
class SelfieWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariant preview READ PreviewValue NOTIFY changed)
    Q_PROPERTY(bool rotationButtons READ RotationButtonsShown NOTIFY changed)
    Q_PROPERTY(bool noSelfiePreview READ NoSelfiePreviewShown NOTIFY changed)
    Q_PROPERTY(bool raisedControlPanel READ ControlPanelRaised NOTIFY changed)
    Q_PROPERTY(bool exerciseMode READ IsExerciseMode NOTIFY changed)
public:
    enum class Mode { None, Diet, Exercise };
    static constexpr int PictureWidth = 750;
    static constexpr double DietSaveSeconds = 15;
    static constexpr double ExerciseSaveSeconds = 5;

    SelfieWindow();
    ~SelfieWindow() override;

    /// Exercise mode, on the session that the fitness edition's navigation manager hands over before the start.
    void SetExerciseSession(std::shared_ptr<SelfieSubject> session);

    const QImage& PreviewImage() const { return m_preview; }
    QVariant PreviewValue() const { return QVariant::fromValue(m_preview); }
    bool RotationButtonsShown() const { return m_rotationButtons; }
    bool NoSelfiePreviewShown() const { return m_noSelfiePreview; }
    bool ControlPanelRaised() const { return m_controlPanelRaised; }
    Mode CurrentMode() const { return m_mode; }
    bool IsExerciseMode() const { return m_mode == Mode::Exercise; }
    SelfieSubject* Subject() const { return m_subject.get(); }

    Q_INVOKABLE void PromptForPicture();
    Q_INVOKABLE void ApproveImage();
    Q_INVOKABLE void RetakeImage();
    Q_INVOKABLE void SaveToDevice();
    Q_INVOKABLE void RotateLeft();
    Q_INVOKABLE void RotateRight();

    void PictureType(int result);
    void GotPic(QImage picture);
    void DeleteResult(int val);
    /// A picture from the camera or the gallery, 750 pixels wide.
    static void ResizeToPreview(QImage& picture);

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadForDiets();
    void LoadForSessions();
    void RequestSelfie();
    void SelfieReady();
    void ShowPreview(const QImage& picture);
    void StoreExercisePicture();
    void ShowNotEnciphered();
    /// Waits for the server to take the record.
    Routine DoSave(std::shared_ptr<SyncObject> record);
    void GallerySaved(bool saved);

    Mode m_mode = Mode::None;
    std::shared_ptr<SelfieSubject> m_subject;
    std::shared_ptr<SelfieSubject> m_exerciseSession;
    QImage m_preview;
    bool m_rotationButtons = false;
    bool m_noSelfiePreview = true;
    bool m_controlPanelRaised = false;
    QMetaObject::Connection m_ready;
    QMetaObject::Connection m_failed;
};
