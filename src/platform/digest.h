// Fingerprints of files and folders: tell whether two runs left the same bytes behind.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// 64-bit FNV-1a of a byte range, continuing from seed.
uint64_t DigestBytes(const void* data, std::size_t size, uint64_t seed = 0xcbf29ce484222325ULL);
// Every regular file under the folder (recursively), by its path relative to the folder
// ("/" between parts), with the digest of its bytes.
std::map<std::string, uint64_t> FolderDigests(const std::string& folder);
// One digest over the names and digests of FolderDigests.
uint64_t FolderDigest(const std::string& folder);
// A digest as 16 lower-case hex digits.
std::string FormatDigest(uint64_t digest);
