// Writing league and program record files with the user told when a write fails.
//
// A failed save shows "Could not save file :" with the path (ShowSaveFailure) and
// returns false; the caller decides whether to go on. Whole-block files are replaced
// atomically, so the old file stays whole when anything goes wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Replaces a single-block file (league.dat, special.dat, draft.dat) with the block,
// keeping any bytes the old file holds past the block.
bool SaveSingleBlockFile(const std::string& path, const void* data, std::size_t size);
// Whether the file begins with the block's bytes: a save would change nothing of it.
bool IsSingleBlockFileSaved(const std::string& path, const void* data, std::size_t size);

// Writes one record in place at offset (Eras.dat, Spring.dat); creates the file when missing.
bool SaveRecordInPlace(const std::string& path, int64_t offset, const void* data, std::size_t size);
