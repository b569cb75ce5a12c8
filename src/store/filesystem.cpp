/*
 * Carries out the file-system interface with direct POSIX calls on names in Qt's local file-name
 * encoding. fileSystem() hands out a single static real instance unless setFileSystem put a
 * replacement in place. The questions (kind, link target, write permission, name length, listing,
 * read) return an empty optional when the system gives an error that is not a definite answer. The
 * write steps return plain success or failure. A descriptor from create is used by takeAccess,
 * write, flush and close, and close ends it.
 */
#include "store/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

// Null means the real implementation is used.
FileSystem *g_replacement = nullptr;

QByteArray pathOf(const QString &name)
{
    return QFile::encodeName(name);
}

} // namespace

FileSystem &fileSystem()
{
    // Made on the first call and kept until the program ends.
    static RealFileSystem real;
    return g_replacement ? *g_replacement : real;
}

void setFileSystem(FileSystem *replacement)
{
    g_replacement = replacement;
}

std::optional<FileSystem::Kind> RealFileSystem::kindOf(const QString &name)
{
    struct stat status;
    // A missing name, or a path part that is not a directory, counts as Missing; any other error,
    // such as a refused lookup, gives no answer.
    if (::lstat(pathOf(name).constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::optional(Kind::Missing) : std::nullopt;
    if (S_ISREG(status.st_mode))
        return Kind::File;
    if (S_ISLNK(status.st_mode))
        return Kind::Link;
    return S_ISDIR(status.st_mode) ? Kind::Folder : Kind::Other;
}

std::optional<QString> RealFileSystem::linkTarget(const QString &link)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(pathOf(link).constData(), target, sizeof target);
    // readlink adds no terminator and cuts a long target silently, so a result that fills the
    // whole buffer may be cut and gives no answer.
    if (length < 0 || length == ssize_t(sizeof target))
        return std::nullopt;
    const QString path = QFile::decodeName(QByteArray(target, length));
    // A relative target is resolved against the link's own directory, not the working directory,
    // then cleaned of "." and ".." parts.
    return QDir::cleanPath(QDir(QFileInfo(link).absolutePath()).absoluteFilePath(path));
}

std::optional<bool> RealFileSystem::mayWrite(const QString &name)
{
    // access checks with the real user and group ids; the listed errors are a definite no, and
    // others, such as a missing name, give no answer.
    if (::access(pathOf(name).constData(), W_OK) == 0)
        return true;
    if (errno == EACCES || errno == EROFS || errno == EPERM || errno == ETXTBSY)
        return false;
    return std::nullopt;
}

std::optional<bool> RealFileSystem::nameFits(const QString &name)
{
    const QFileInfo file(name);
    // pathconf returns -1 both for no limit, with errno untouched, and for an error, with errno
    // set, so errno is cleared first to tell them apart.
    errno = 0;
    const long longest = ::pathconf(pathOf(file.path()).constData(), _PC_NAME_MAX);
    if (longest < 0)
        return errno == 0 ? std::optional(true) : std::nullopt; // no limit, or no answer
    return pathOf(file.fileName()).size() <= longest;
}

std::optional<QStringList> RealFileSystem::entries(const QString &directory)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(pathOf(directory).constData()), ::closedir);
    if (!dir)
        return std::nullopt;
    QStringList names;
    // The same trick as pathconf: readdir returns null both at the end and on an error, and only
    // an error sets errno.
    errno = 0;
    while (const dirent *entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << QFile::decodeName(name);
    }
    if (errno != 0)
        return std::nullopt;
    return names;
}

std::optional<QByteArray> RealFileSystem::read(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

int RealFileSystem::create(const QString &name)
{
    int fd;
    // O_NOFOLLOW makes the open fail when the last part is a symbolic link; 0666 is reduced by the
    // umask, and interrupted opens are retried.
    do
        fd = ::open(pathOf(name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool RealFileSystem::takeAccess(int fd, const QString &from)
{
    struct stat status;
    // stat follows links, so the bits come from the file a link at `from` points to; the 07777
    // mask keeps the set-id and sticky bits along with the permissions.
    if (::stat(pathOf(from).constData(), &status) != 0)
        return false;
    // A group the user does not belong to cannot be given; the file then keeps the user's. The
    // bits come after the group, which may clear some of them.
    [[maybe_unused]] const int grouped = ::fchown(fd, uid_t(-1), status.st_gid);
    return ::fchmod(fd, status.st_mode & 07777) == 0;
}

bool RealFileSystem::write(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A zero-byte write counts as failure, so the loop cannot spin; a partial write moves on
        // and writes the rest.
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

bool RealFileSystem::flush(int fd)
{
    // fdatasync flushes the data and the metadata needed to read it back, not timestamps alone.
    return ::fdatasync(fd) == 0;
}

bool RealFileSystem::close(int fd)
{
    // After a close that fails the descriptor is gone all the same; it is never retried.
    return ::close(fd) == 0;
}

bool RealFileSystem::rename(const QString &from, const QString &to)
{
    // On POSIX this replaces `to` in one step when both names are on one file system.
    return std::rename(pathOf(from).constData(), pathOf(to).constData()) == 0;
}

bool RealFileSystem::syncDirectory(const QString &directory)
{
    const int fd = ::open(pathOf(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // The directory is closed even when fsync failed, and either failure fails the step.
    return ::close(fd) == 0 && synced;
}

bool RealFileSystem::remove(const QString &name)
{
    // unlink removes the name itself, so a symbolic link is removed, not its target.
    return ::unlink(pathOf(name).constData()) == 0;
}

} // namespace store
