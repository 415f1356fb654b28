#include "app/DataFolder.h"

#include "base/AppInfo.h"

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DataFolder::~DataFolder()
{
    if (m_lock >= 0)
        ::close(m_lock);
}

QString DataFolder::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/kindora";
}

QString DataFolder::Open(const QString& path)
{
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    if (!QFile::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The kernel drops this kind of lock with the process, so a crash leaves none behind.
    m_lock = ::open(QFile::encodeName(folder + "/.lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0 || ::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return "cannot write to the data folder " + folder + ": " + qt_error_string(errno);
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return "another copy is already running on the data folder " + folder;

    AppInfo::Current().DataDirectory = folder;
    return {};
}
