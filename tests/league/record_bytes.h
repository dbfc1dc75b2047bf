// Byte images of stored records for the league tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

// Reproducible bytes of every value, for round-trip fixtures.
inline std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// The stored image of a record.
template <class T> std::string Bytes(const T& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof(record));
}

inline int32_t IntAt(const std::string& bytes, std::size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

// A file after a write of `written` at offset: exactly those bytes there, every other
// byte as before (the file may have grown to hold the write).
inline ::testing::AssertionResult WrittenOnlyAt(const std::string& before, const std::string& after,
                                                std::size_t offset, const std::string& written) {
    const std::size_t end = offset + written.size();
    if (after.size() != std::max(before.size(), end))
        return ::testing::AssertionFailure() << "size " << after.size();
    if (after.compare(offset, written.size(), written) != 0)
        return ::testing::AssertionFailure() << "the record at " << offset << " differs";
    if (after.compare(0, std::min(offset, before.size()), before, 0, std::min(offset, before.size())) != 0)
        return ::testing::AssertionFailure() << "bytes before " << offset << " changed";
    if (before.size() > end && after.compare(end, std::string::npos, before, end) != 0)
        return ::testing::AssertionFailure() << "bytes after " << end << " changed";
    return ::testing::AssertionSuccess();
}
