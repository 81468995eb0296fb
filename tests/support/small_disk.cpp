/*
 * Leaves a test little room to write, by filling a small tmpfs of its own or, where mounting isn't
 * permitted, by limiting the size of each file the process writes.
 */
#include "support/small_disk.h"

#include <csignal>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include "platform/storage/file_system.h"

namespace oblanto {
namespace {

void limitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, so clear can raise it again.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    // Otherwise a write past the limit would end the process instead of failing.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

SmallDisk::SmallDisk()
    : mounted_(unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", qPrintable(path()), "tmpfs", 0, "size=8m") == 0) {}

SmallDisk::~SmallDisk() {
    clear();
    if (mounted_) {
        umount2(qPrintable(path()), MNT_DETACH);
    }
}

void SmallDisk::fillLeaving(qint64 bytes) {
    clear();
    if (mounted_) {
        writeFile(directory_.filePath("filler"), QByteArray(freeSpaceAt(path()) - bytes, 1));
    } else {
        limitFileSize(bytes);
    }
}

void SmallDisk::clear() {
    deleteFile(directory_.filePath("filler"));
    limitFileSize(RLIM_INFINITY);
}

}  // namespace oblanto
