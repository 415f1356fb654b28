#pragma once

#include "backend/records/SaveableSyncObject.h"
#include "model/diary/DayLog.h"
#include "model/exercise/ExerciseLog.h"

#include <QImage>

/// The record whose one progress picture the selfie window keeps: a day log, or an exercise session.
class SelfieSubject {
public:
    virtual ~SelfieSubject() = default;

    virtual SaveableSyncObject& Record() const = 0;
    /// Never null.
    virtual CloudFilePtr Selfie() const = 0;
    /// The setter keeps the device's copy of the bytes, or removes it for an empty reference.
    virtual void SetSelfie(const CloudFilePtr& selfie) = 0;
    virtual bool HasSelfie() const = 0;
    /// The cipher key of new pictures. Never store, show or log it.
    virtual QString SelfieKey() const = 0;
    /// Null when there is no picture or it cannot be read.
    virtual QImage SelfieImage() const = 0;
    /// The name of the uploaded file.
    virtual QString SelfieFileName() const = 0;
    virtual void DeleteLocalCopy() = 0;
    /// Quarter turns counter-clockwise, 0 to 3, applied when the picture is shown; kept only by sessions.
    virtual int SelfieRotation() const { return 0; }
    virtual void SetSelfieRotation(int /*turns*/) {}
};

/// The picture of a record that keeps one itself.
template <class T>
class RecordSelfie : public SelfieSubject {
public:
    explicit RecordSelfie(std::shared_ptr<T> record)
        : m_record(std::move(record))
    {
    }

    SaveableSyncObject& Record() const override { return *m_record; }
    CloudFilePtr Selfie() const override { return m_record->Selfie(); }
    void SetSelfie(const CloudFilePtr& selfie) override { m_record->SetSelfie(selfie); }
    bool HasSelfie() const override { return m_record->HasSelfie(); }
    QString SelfieKey() const override { return m_record->SelfieKey(); }
    QImage SelfieImage() const override { return m_record->SelfieImage(); }

protected:
    std::shared_ptr<T> m_record;
};

/// A day log's picture.
class DaySelfie : public RecordSelfie<DayLog> {
public:
    using RecordSelfie::RecordSelfie;

    QString SelfieFileName() const override { return "Selfie.jpg"; }
    void DeleteLocalCopy() override { m_record->DeletePictureFile(); }
};

/// An exercise session's picture, which also keeps how it is turned.
class SessionSelfie : public RecordSelfie<ExerciseLog> {
public:
    using RecordSelfie::RecordSelfie;

    QString SelfieFileName() const override { return m_record->SelfieFileName(); }
    void DeleteLocalCopy() override { m_record->DeletePictureFiles(); }
    int SelfieRotation() const override { return m_record->SelfieRotation(); }
    void SetSelfieRotation(int turns) override { m_record->SetSelfieRotation(turns); }
};
