// Whole writes to an open descriptor, carried on after interruptions and short writes.
// Private to src/platform.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes every byte at the descriptor's position; false on an error or a write that takes none.
bool WriteAllToDescriptor(int fd, const void* data, std::size_t size);
// As WriteAllToDescriptor, at the offset (pwrite; false for a negative one); past the end it
// leaves a hole, which reads back as zero bytes.
bool WriteAllAt(int fd, int64_t offset, const void* data, std::size_t size);
