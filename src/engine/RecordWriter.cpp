/*
 * Carries out file writes one at a time on a background thread and hands their results back to the
 * window's thread. WriteLater queues a job; Run takes it out, writes with the mutex released and
 * leaves an outcome, which Answer turns into a callback. The mutex guards the queue, the path
 * under way, the outcomes and the unanswered counts. m_wake rouses the writer, and m_landed tells
 * waiting callers that a write has ended.
 */
#include "engine/RecordWriter.h"

#include "base/Files.h"
#include "engine/FrameLoop.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString FolderOf(const QString& path)
{
    return QFileInfo(path).path();
}

} // namespace

RecordWriter& RecordWriter::Instance()
{
    static RecordWriter writer;
    return writer;
}

// m_thread is the last member declared, so the mutex, the queue and the flags exist before Run
// uses them.
RecordWriter::RecordWriter()
    : m_thread([this] { Run(); })
{
    // Its answers go to the window's thread, whichever thread asked first.
    if (const QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

RecordWriter::~RecordWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // What is queued still goes to the disk.
    m_thread.join();
}

void RecordWriter::WriteLater(const QString& path, const QByteArray& bytes, std::function<void(bool)> done)
{
    {
        const std::lock_guard lock(m_mutex);
        // A replaced job is never answered, so its count comes off before the new one is added: a
        // folder at 1 goes to 0 and back to 1. The path keeps its place in the order.
        if (m_queued.contains(path))
            Answered(path);
        else
            m_order.push_back(path);
        m_queued.insert(path, Job{bytes, std::move(done)});
        ++m_unanswered[FolderOf(path)];
    }
    if (!m_work)
        m_work = std::make_unique<OutsideWork>();
    m_wake.notify_one();
}

bool RecordWriter::WriteNow(const QString& path, const QByteArray& bytes)
{
    bool dropped = false;
    {
        std::unique_lock lock(m_mutex);
        dropped = Drop(path);
        AwaitWriting(lock, path);
    }
    // Release touches m_work, which the mutex does not guard, and this call may be on another
    // thread than the window's.
    if (dropped)
        QMetaObject::invokeMethod(this, &RecordWriter::Release, Qt::QueuedConnection);
    return Files::WriteAtomically(path, bytes);
}

void RecordWriter::Settle(const QString& path)
{
    std::unique_lock lock(m_mutex);
    if (m_queued.contains(path))
        m_order.push_front(path);
    m_wake.notify_one();
    // A job leaves m_queued before its bytes are written, so both must be checked.
    m_landed.wait(lock, [&] { return !m_queued.contains(path) && m_writing != path; });
}

void RecordWriter::Forget(const QString& pathPrefix)
{
    bool dropped = false;
    {
        std::unique_lock lock(m_mutex);
        // keys() is a copy, so Drop may remove entries during the loop. Drop comes before the flag
        // below, or it would be skipped after the first hit.
        for (const QString& path : m_queued.keys()) {
            if (path.startsWith(pathPrefix))
                dropped = Drop(path) || dropped;
        }
        m_landed.wait(lock, [&] { return !m_writing || !m_writing->startsWith(pathPrefix); });
    }
    if (dropped)
        Release();
}

void RecordWriter::Finish()
{
    std::unique_lock lock(m_mutex);
    // m_idle may still be true just after a job is queued, and the queue is already empty while
    // the last job is written, so neither is enough alone.
    m_landed.wait(lock, [&] { return m_idle && m_queued.isEmpty(); });
    m_answers.clear();
    m_unanswered.clear();
    lock.unlock();
    m_work.reset();
}

bool RecordWriter::IsPending(const QString& folderPrefix) const
{
    const std::lock_guard lock(m_mutex);
    for (auto folder = m_unanswered.cbegin(); folder != m_unanswered.cend(); ++folder) {
        if (folder.key().startsWith(folderPrefix))
            return true;
    }
    return false;
}

void RecordWriter::AwaitWriting(std::unique_lock<std::mutex>& lock, const QString& path)
{
    m_landed.wait(lock, [&] { return m_writing != path; });
}

bool RecordWriter::Drop(const QString& path)
{
    if (!m_queued.remove(path))
        return false;
    Answered(path);
    return true;
}

void RecordWriter::Answered(const QString& path)
{
    // Folders at zero are erased, so that an empty m_unanswered means nothing is due.
    const auto folder = m_unanswered.find(FolderOf(path));
    if (folder != m_unanswered.end() && --*folder <= 0)
        m_unanswered.erase(folder);
}

void RecordWriter::Release()
{
    bool idle = false;
    {
        const std::lock_guard lock(m_mutex);
        idle = m_unanswered.isEmpty();
    }
    if (idle)
        m_work.reset();
    emit written();
}

void RecordWriter::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_idle = m_queued.isEmpty();
        m_landed.notify_all();
        m_wake.wait(lock, [this] { return m_stopping || !m_queued.isEmpty(); });
        // Empty here means stopping; jobs still queued are written before the thread ends.
        if (m_queued.isEmpty())
            return;
        m_idle = false;
        const QString path = m_order.front();
        m_order.pop_front();
        const auto queued = m_queued.find(path);
        // The job was dropped, or already taken through another entry for the same path.
        if (queued == m_queued.end())
            continue;
        Job job = std::move(*queued);
        m_queued.erase(queued);
        // Set under the same lock that took the job out, so that no waiter finds the path neither
        // queued nor being written.
        m_writing = path;

        lock.unlock();
        const bool written = Files::WriteAtomically(path, job.bytes, ScratchName);
        lock.lock();
        m_writing.reset();
        if (m_stopping)
            continue;
        m_answers.push_back({path, written, std::move(job.done)});
        if (!std::exchange(m_answering, true))
            QMetaObject::invokeMethod(this, &RecordWriter::Answer, Qt::QueuedConnection);
    }
}

void RecordWriter::Answer()
{
    // The writer may finish thousands of files while the window's thread is busy: a few hundred an event keeps each
    // event short.
    constexpr size_t mostAtOnce = 256;
    std::vector<Outcome> answers;
    {
        const std::lock_guard lock(m_mutex);
        const size_t count = std::min(mostAtOnce, m_answers.size());
        answers.assign(std::make_move_iterator(m_answers.begin()),
                       std::make_move_iterator(m_answers.begin() + ptrdiff_t(count)));
        m_answers.erase(m_answers.begin(), m_answers.begin() + ptrdiff_t(count));
        for (const Outcome& answer : answers)
            Answered(answer.path);
        m_answering = !m_answers.empty();
    }
    if (m_answering)
        QMetaObject::invokeMethod(this, &RecordWriter::Answer, Qt::QueuedConnection);
    // Called without the lock, so that a callback may queue another write; Release then finds it
    // counted and keeps m_work.
    for (const Outcome& answer : answers) {
        if (answer.done)
            answer.done(answer.written);
    }
    Release();
}
