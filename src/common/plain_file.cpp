/*
 * Opens first and judges the opened descriptor afterwards, so what is checked is what gets read.
 */
#include "common/plain_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace common {

int openPlainFile(const QByteArray& path, int flags, struct stat* seen) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags);
    if (fd < 0) return -1;
    struct stat st {};
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (seen) *seen = st;
    if (!plain) {
        ::close(fd);
        // Set after close(), which may itself change errno.
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace common
