// Whole writes to an open descriptor, and reads at an offset.
#include "platform/fdio.h"

#include <cerrno>
#include <sys/types.h>
#include <unistd.h>

namespace {

// offset < 0: at the descriptor's position.
bool WriteLoop(int fd, int64_t offset, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        // With offset 100 and 30 of 80 bytes taken, the next pwrite puts the remaining 50 at 130;
        // write moves the descriptor's position by itself.
        const ssize_t n = offset < 0 ? ::write(fd, p + done, size - done)
                                     : ::pwrite(fd, p + done, size - done,
                                                static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes taken counts as failure too, since trying again might never end; bytes
        // written before it stay written.
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool WriteAllToDescriptor(int fd, const void* data, std::size_t size) { return WriteLoop(fd, -1, data, size); }

bool WriteAllAt(int fd, int64_t offset, const void* data, std::size_t size) {
    // A negative offset must stop here: WriteLoop would take it to mean the descriptor's position.
    return offset >= 0 && WriteLoop(fd, offset, data, size);
}

long long ReadUpToAt(int fd, int64_t offset, void* data, std::size_t size) {
    char* p = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n =
            ::pread(fd, p + done, size - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        // The end of the file is no error: the count so far is returned, 0 when offset lies at or
        // past the end.
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(done);
}
