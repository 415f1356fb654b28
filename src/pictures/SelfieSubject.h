#pragma once

#include "backend/records/SaveableSyncObject.h"

#include <QImage>

class DayLog;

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

/// A day log's picture.
class DaySelfie : public SelfieSubject {
public:
    explicit DaySelfie(std::shared_ptr<DayLog> log);

    SaveableSyncObject& Record() const override;
    CloudFilePtr Selfie() const override;
    void SetSelfie(const CloudFilePtr& selfie) override;
    bool HasSelfie() const override;
    QString SelfieKey() const override;
    QImage SelfieImage() const override;
    QString SelfieFileName() const override { return "Selfie.jpg"; }
    void DeleteLocalCopy() override;

private:
    std::shared_ptr<DayLog> m_log;
};
