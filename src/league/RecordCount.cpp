// Record counts kept to what the file holds.
#include "league/RecordCount.h"

#include <algorithm>
#include <cstdint>

#include "platform/files.h"

int ReadRecordCount(const std::string& path, int recordSize, int max) {
    int32_t count = 0;
    if (recordSize <= 0 || !ReadRecord(path, 0, &count, sizeof count))
        return 0;
    // The -1 leaves out slot 0: 1050 bytes at 100 give 10 - 1 = 9, so a stored 12 becomes 9.
    const int64_t recordsPresent = std::clamp<int64_t>(GetFileSize(path) / recordSize - 1, 0, max);
    return static_cast<int>(std::clamp<int64_t>(count, 0, recordsPresent));
}
