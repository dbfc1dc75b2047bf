// The count in slot 0 of a record file whose slot 0 holds only the count.
#pragma once

#include <string>

// The int32 at offset 0, kept to 0..max and to the whole records the file holds after
// slot 0, so a walk over ids 1..count never runs past the end of the file. 0 when the
// file is missing or shorter than 4 bytes.
int ReadRecordCount(const std::string& path, int recordSize, int max);
