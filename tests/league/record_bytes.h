// Byte images of stored records for the league tests.
#pragma once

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
