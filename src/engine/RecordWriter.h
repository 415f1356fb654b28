#pragma once

#include <QHash>
#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class OutsideWork;

/// Writes record files on a thread of its own, so that the window's thread does not wait for the disk to sync each of
/// the thousands of files that a download brings, nor the preferences as they change. Each file is written as
/// `Files::WriteAtomically` writes it: a kill at any moment leaves it whole, either as it was or as it was queued.
///
/// A path has at most one write queued; a later one takes its place. A write on the window's thread of the same path
/// (`WriteNow`) drops what is queued for it and waits for one under way, so that an older text never lands over a newer
/// one. `WriteNow` and `Settle` may come from any thread, the others from the window's thread, where the answers of
/// `WriteLater` come too.
class RecordWriter : public QObject {
    Q_OBJECT
public:
    static RecordWriter& Instance();
    ~RecordWriter() override;

    /// Queues the bytes for the path, in place of any queued for it before. `done` hears on the window's thread whether
    /// they are on the disk; it is not called for a write that a later one or `Forget` dropped.
    void WriteLater(const QString& path, const QByteArray& bytes, std::function<void(bool written)> done);
    /// Writes on the calling thread, and returns once the bytes are on the disk.
    bool WriteNow(const QString& path, const QByteArray& bytes);
    /// Returns once the file holds what was queued for it; at once when nothing was.
    void Settle(const QString& path);
    /// Drops what is queued for the files whose paths begin so, and waits for one of them under way.
    void Forget(const QString& pathPrefix);
    /// Writes all that is queued, then returns. The answers still due are not given: they are about records of a run
    /// that is ending. Window's thread only.
    void Finish();

    /// Whether a write of a file in a folder whose path begins so is queued, under way, or not yet answered.
    bool IsPending(const QString& folderPrefix = {}) const;

    /// The hidden name, beside the file, of what the writer's thread has not finished yet.
    static constexpr const char* ScratchName = ".writing-behind";

signals:
    /// A write has been answered.
    void written();

private:
    RecordWriter();

    struct Job {
        QByteArray bytes;
        std::function<void(bool)> done;
    };

    void Run();
    /// With the lock held: waits until the path is not being written.
    void AwaitWriting(std::unique_lock<std::mutex>& lock, const QString& path);
    /// With the lock held: removes the path's queued job, if any.
    bool Drop(const QString& path);
    /// Counts one write of the path's folder as answered; with the lock held.
    void Answered(const QString& path);
    /// On the window's thread: gives the answers of the writes that have ended.
    void Answer();
    /// On the window's thread: ends the outside work once nothing is unanswered, and tells of it.
    void Release();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_landed;
    /// The paths in the order of their first queuing; one whose job has gone is passed over.
    std::deque<QString> m_order;
    QHash<QString, Job> m_queued;
    std::optional<QString> m_writing;
    bool m_stopping = false;
    bool m_idle = true;
    struct Outcome {
        QString path;
        bool written;
        std::function<void(bool)> done;
    };
    /// What the writer has done, for the window's thread to hear.
    std::vector<Outcome> m_answers;
    /// An `Answer` is on its way.
    bool m_answering = false;

    /// The folders that hold unanswered writes, with their number.
    QHash<QString, int> m_unanswered;
    /// Held on the window's thread while any write is unanswered.
    std::unique_ptr<OutsideWork> m_work;

    std::thread m_thread;
};
