/*
 * Answers for a day's picture by passing each call on to the shared day log, so the picture, its
 * key and its file have one owner and no second copy of their state.
 */
#include "pictures/SelfieSubject.h"

#include "model/diary/DayLog.h"

DaySelfie::DaySelfie(std::shared_ptr<DayLog> log)
    : m_log(std::move(log))
{
}

SaveableSyncObject& DaySelfie::Record() const
{
    return *m_log;
}

CloudFilePtr DaySelfie::Selfie() const
{
    return m_log->Selfie();
}

void DaySelfie::SetSelfie(const CloudFilePtr& selfie)
{
    m_log->SetSelfie(selfie);
}

bool DaySelfie::HasSelfie() const
{
    return m_log->HasSelfie();
}

QString DaySelfie::SelfieKey() const
{
    return m_log->SelfieKey();
}

QImage DaySelfie::SelfieImage() const
{
    return m_log->SelfieImage();
}

void DaySelfie::DeleteLocalCopy()
{
    m_log->DeletePictureFile();
}
