/*
 * Replaces a file atomically by writing to a temporary sibling made by mkstemp, giving it the
 * replaced file's mode, optionally fsyncing it, closing it and renaming it over the target. Any
 * errno met on the way becomes the returned reason through systemGrund, and the temporary file is
 * then unlinked. allesSchreiben carries the write loop, and ordnerSyncen syncs the containing
 * folder after a successful rename when Sync::Ja is asked for.
 */
#include "core/DateiSchreiben.h"

#include "core/Systemgrund.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace brax {

namespace {

// 0, or the errno of the failed write.
int allesSchreiben(int fd, std::span<const std::byte> daten)
{
    std::size_t geschrieben = 0;
    while (geschrieben < daten.size()) {
        // write may take fewer bytes than offered, so the loop goes on from the bytes already
        // written; a write interrupted by a signal (EINTR) is simply retried.
        const ssize_t n = ::write(fd, daten.data() + geschrieben, daten.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A write that takes no bytes while bytes remain is reported as ENOSPC, so the loop cannot
        // spin forever.
        if (n == 0)
            return ENOSPC;
        geschrieben += static_cast<std::size_t>(n);
    }
    return 0;
}

// Makes the rename itself durable.
void ordnerSyncen(const std::filesystem::path& ordner)
{
    // A target given as a bare file name has an empty parent path, which means the current
    // directory.
    const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

Ergebnis<void> writeFileAtomically(const std::filesystem::path& ziel, std::span<const std::byte> daten, Sync sync)
{
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system, where POSIX rename replaces the target atomically.
    std::string muster = ziel.string() + ".brax-XXXXXX";
    const int fd = ::mkstemp(muster.data());
    if (fd < 0)
        return Fehler{systemGrund(errno)};
    // mkstemp creates 0600; keep the mode of the file being replaced.
    struct stat alt { };
    ::fchmod(fd, ::stat(ziel.c_str(), &alt) == 0 ? (alt.st_mode & 07777) : 0644);
    int fehler = allesSchreiben(fd, daten);
    if (fehler == 0 && sync == Sync::Ja && ::fsync(fd) != 0)
        fehler = errno;
    // A close error is recorded only when nothing failed before, so the first error is the one
    // reported.
    if (::close(fd) != 0 && fehler == 0)
        fehler = errno;
    // The rename is attempted only after the write, the sync and the close have all succeeded.
    if (fehler == 0 && std::rename(muster.c_str(), ziel.c_str()) != 0)
        fehler = errno;
    if (fehler != 0) {
        ::unlink(muster.c_str());
        return Fehler{systemGrund(fehler)};
    }
    if (sync == Sync::Ja)
        ordnerSyncen(ziel.parent_path());
    return {};
}

}  // namespace brax
