/*
 * Folds bytes into a running 64-bit hash and builds folder fingerprints from it. Each regular file
 * is hashed alone into a map sorted by relative path, then names and digests are chained in that
 * order, so the order in which the disk lists the files does not matter.
 */
#include "platform/digest.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

uint64_t DigestBytes(const void* data, std::size_t size, uint64_t seed) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t hash = seed;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::map<std::string, uint64_t> FolderDigests(const std::string& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, uint64_t> digests;
    std::error_code ec;
    const fs::path root(folder);
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const std::optional<std::string> bytes = ReadWholeFile(it->path().string());
        const std::string name = it->path().lexically_relative(root).generic_string();
        // A file that cannot be read is entered as 0, so its name still counts in FolderDigest.
        digests[name] = bytes ? DigestBytes(bytes->data(), bytes->size()) : 0;
    }
    return digests;
}

uint64_t FolderDigest(const std::string& folder) {
    uint64_t hash = DigestBytes(nullptr, 0);
    for (const auto& [name, digest] : FolderDigests(folder)) {
        // The extra byte is the name's closing zero, which marks where the name ends.
        hash = DigestBytes(name.data(), name.size() + 1, hash);
        hash = DigestBytes(&digest, sizeof digest, hash);
    }
    return hash;
}

std::string FormatDigest(uint64_t digest) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}
