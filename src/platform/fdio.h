// Whole writes to an open descriptor and reads at an offset, carried on after interruptions and
// short transfers.
// Private to src/platform.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes every byte at the descriptor's position; false on an error or a write that takes none.
bool WriteAllToDescriptor(int fd, const void* data, std::size_t size);
// As WriteAllToDescriptor, at the offset (pwrite; false for a negative one); past the end it
// leaves a hole, which reads back as zero bytes.
bool WriteAllAt(int fd, int64_t offset, const void* data, std::size_t size);
// Reads up to size bytes at offset: how many were read before the end of the file, or -1 (with
// errno) when a read failed.
long long ReadUpToAt(int fd, int64_t offset, void* data, std::size_t size);
