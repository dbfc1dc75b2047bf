// Record-file writes that report their failure to the user.
#include "league/SaveFile.h"

#include <cstring>

#include "league/LeagueUi.h"
#include "platform/files.h"

bool SaveSingleBlockFile(const std::string& path, const void* data, std::size_t size) {
    std::string image(static_cast<const char*>(data), size);
    // Bytes past the block belong to whoever wrote them; a rewrite must not drop them.
    if (GetFileSize(path) > static_cast<int64_t>(size)) {
        std::optional<std::string> old = ReadWholeFile(path);
        if (!old) {
            ShowSaveFailure(path);
            return false;
        }
        if (old->size() > size)
            image.append(*old, size, std::string::npos);
    }
    if (!WriteWholeFileAtomic(path, image)) {
        ShowSaveFailure(path);
        return false;
    }
    return true;
}

bool IsSingleBlockFileSaved(const std::string& path, const void* data, std::size_t size) {
    std::string stored(size, '\0');
    return ReadRecord(path, 0, stored.data(), size) && std::memcmp(stored.data(), data, size) == 0;
}

bool SaveRecordInPlace(const std::string& path, int64_t offset, const void* data, std::size_t size) {
    if (offset < 0 || !WriteRecord(path, offset, data, size)) {
        ShowSaveFailure(path);
        return false;
    }
    return true;
}
