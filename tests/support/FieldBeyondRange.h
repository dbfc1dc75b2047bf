// A value just outside a ranged record field's range (league/RecordFields.h), and writing it
// over the field's first element in the bytes of a record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "league/RecordFields.h"

// One above the range when the element's width holds it, else one below.
inline int64_t ValueBeyondRange(const CRecordField& field) {
    const int bits = 8 * static_cast<int>(field.elementSize);
    const int64_t top = bits >= 64       ? INT64_MAX
                        : field.isSigned ? (int64_t{1} << (bits - 1)) - 1
                                         : (int64_t{1} << bits) - 1;
    return field.hi < top ? field.hi + 1 : field.lo - 1;
}

// The low bytes of the value (the records are little-endian) at the field of the record at recordAt.
inline void PutBeyondRange(std::string& bytes, std::size_t recordAt, const CRecordField& field) {
    const int64_t value = ValueBeyondRange(field);
    std::memcpy(bytes.data() + recordAt + field.offset, &value, field.elementSize);
}
