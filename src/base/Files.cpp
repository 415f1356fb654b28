#include "base/Files.h"

#include "base/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAndSync(const QByteArray& path, const QByteArray& bytes)
{
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(file, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno != EINTR)
            break;
        done += std::max<ssize_t>(written, 0);
    }
    const bool synced = done == bytes.size() && ::fdatasync(file) == 0;
    return ::close(file) == 0 && synced;
}

/// A rename only outlasts a power cut once its folder is synced.
void SyncFolder(const QString& folder)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

std::optional<QByteArray> Files::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

Files::StoredFile Files::ReadStored(const QString& path, qint64 limit)
{
    StoredFile file;
    // No waiting for a writer to open a pipe; a regular file ignores the flag.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        if (errno == ELOOP)
            file.refusal = "a link, not a file";
        else if (errno != ENOENT)
            file.refusal = "unreadable: " + qt_error_string(errno);
        return file;
    }
    struct stat status {};
    const bool known = ::fstat(handle, &status) == 0;
    if (known)
        file.size = status.st_size;
    if (!known) {
        file.refusal = "unreadable: " + qt_error_string(errno);
    } else if (!S_ISREG(status.st_mode)) {
        file.refusal = "not a regular file";
    } else if (file.size > limit) {
        file.refusal = "larger than " + QString::number(limit) + " bytes";
    } else {
        // The file may grow while it is read, so the limit holds for what is read too. A byte more than its size is
        // asked for, so that a read which comes short has met the end and no second read is needed to find it.
        QByteArray bytes(std::min<qsizetype>(qsizetype(file.size) + 1, qsizetype(limit) + 1), Qt::Uninitialized);
        qsizetype done = 0;
        for (;;) {
            if (done == bytes.size())
                bytes.resize(std::min<qsizetype>(bytes.size() + 64 * 1024, qsizetype(limit) + 1));
            const qsizetype asked = bytes.size() - done;
            const ssize_t got = ::read(handle, bytes.data() + done, size_t(asked));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                file.refusal = "unreadable: " + qt_error_string(errno);
                break;
            }
            done += got;
            if (got == 0 || done > limit || (got < asked && done >= file.size))
                break;
        }
        if (done > limit) {
            file.refusal = "larger than " + QString::number(limit) + " bytes";
        } else if (file.refusal.isEmpty()) {
            bytes.resize(done);
            file.bytes = std::move(bytes);
        }
    }
    ::close(handle);
    return file;
}

bool Files::WriteAtomically(const QString& path, const QByteArray& bytes, const QString& scratchName)
{
    // One scratch name a folder for each thread that writes there: what a crash leaves behind is reused by the next.
    const QString folder = QFileInfo(path).path();
    const QByteArray scratch = QFile::encodeName(folder + u'/' + scratchName);
    if (QDir().mkpath(folder) && WriteAndSync(scratch, bytes)
        && std::rename(scratch.constData(), QFile::encodeName(path).constData()) == 0) {
        SyncFolder(folder);
        return true;
    }
    Log::Error(Log::Storage, "ERROR: could not write " + path + ": " + qt_error_string(errno));
    ::unlink(scratch.constData());
    return false;
}

bool Files::Remove(const QString& path)
{
    return QFile::remove(path) || !QFile::exists(path);
}

QStringList Files::List(const QString& folder, const QString& suffix)
{
    QStringList paths;
    // Resources lie in no folder of the disk.
    if (folder.startsWith(u':')) {
        for (QDirIterator entries(folder, QDir::Files); entries.hasNext();) {
            const QString path = entries.next();
            if (path.endsWith(suffix))
                paths.append(path);
        }
        return paths;
    }
    // What QDir::Files lists, without looking up each entry: a folder of records holds thousands.
    DIR* const entries = ::opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return paths;
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    while (const dirent* entry = ::readdir(entries)) {
        // Hidden files, "." and ".." among them.
        if (entry->d_name[0] == '.')
            continue;
        const QString path = prefix + QFile::decodeName(entry->d_name);
        if (!path.endsWith(suffix))
            continue;
        unsigned char type = entry->d_type;
        struct stat status {};
        if (type == DT_UNKNOWN)
            type = ::fstatat(::dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ? DT_UNKNOWN
                   : S_ISLNK(status.st_mode)                                                     ? DT_LNK
                   : S_ISREG(status.st_mode)                                                     ? DT_REG
                                                                                                 : DT_UNKNOWN;
        // A link counts unless it is broken or leads to a folder; a pipe, a socket or a device does not.
        if (type == DT_REG
            || (type == DT_LNK && ::fstatat(::dirfd(entries), entry->d_name, &status, 0) == 0
                && !S_ISDIR(status.st_mode)))
            paths.append(path);
    }
    ::closedir(entries);
    return paths;
}

QString Files::SafeName(const QString& text)
{
    const auto escaped = [&](qsizetype at) {
        const char16_t c = text[at].unicode();
        const bool steeringDot = c == '.' && (at == 0 || text[at - 1] == u'.' || text.mid(at + 1, 1) == ".");
        return c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == '%' || steeringDot;
    };
    // A short name with nothing to escape, as every GUID is, stays the very same text. Each UTF-16 unit takes at most
    // three bytes of UTF-8.
    constexpr qsizetype surelyShortEnough = 200 / 3;
    bool plain = text.size() <= surelyShortEnough;
    for (qsizetype at = 0; plain && at < text.size(); ++at)
        plain = !escaped(at);
    if (plain)
        return text;

    QString name;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (escaped(at))
            name += u'%' + QString::number(c, 16).toUpper().rightJustified(2, u'0');
        else
            name += QChar(c);
    }
    // File systems stop at 255 bytes. No escape reads "%-", so a shortened name cannot meet a whole one.
    if (name.toUtf8().size() > 200)
        return "%-" + QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
    return name;
}
