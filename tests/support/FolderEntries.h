// Every entry under a folder as a test compares it: a file by the digest of its bytes, a folder
// as such, a link by its target, anything else by what it is: a folder made, a link replaced or
// a file changed all show.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/digest.h"
#include "platform/files.h"

inline std::map<std::string, std::string> FolderEntries(const std::string& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().lexically_relative(folder).generic_string();
        if (it->is_symlink(ec))
            entries[name] = "link to " + fs::read_symlink(it->path(), ec).string();
        else if (it->is_directory(ec))
            entries[name] = "folder";
        else if (!it->is_regular_file(ec))
            entries[name] = "neither a file nor a folder"; // a pipe is never opened: it would wait
        else if (const std::optional<std::string> bytes = ReadWholeFile(it->path().string()))
            entries[name] = FormatDigest(DigestBytes(bytes->data(), bytes->size()));
    }
    return entries;
}
