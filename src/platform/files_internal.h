// What the file layer's two halves share: files.cpp (paths, reads, the run's memory of files,
// the writes that go at once) and stepwrites.cpp (the gate every change passes, and what the
// open step holds back until its commit). Private to src/platform.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/largeblock.h"

namespace filelayer {

// The run's copy of a file (players.dat's 30 MB) in large blocks (largeblock.h), read into
// without being zero-filled first.
using CKeptBytes = CUnfilledLargeBytes;

// A record file written in place during a run. Its bytes up to the first hole, the end or the
// file size limit are also mapped shared: a write there is a copy into the page cache, as
// pwrite's, without a system call (a run saves the same few records again and again, and a
// pwrite costs several microseconds). Nothing is lost when the process dies: the pages are the
// file's, as after pwrite.
struct CRunWriter {
    int fd = -1;
    bool readable = false;
    char* mapped = nullptr;
    std::size_t mappedSize = 0;

    void Unmap();
    void Close();
};

// The run's memory of record files (filecache.h).
struct CRunCache {
    int depth = 0;
    std::unordered_map<std::string, CKeptBytes> files;   // resolved path -> every byte
    std::unordered_map<std::string, CRunWriter> writers; // resolved path -> descriptor for writes
    std::unordered_set<std::string> streamed;            // opened as a stream for writing: never kept
    std::unordered_map<std::string, int> appenders;      // resolved path -> descriptor for appends
    std::unordered_set<std::string> emptied;             // made empty by CreateEmptyFile, untouched since
    std::unordered_set<std::string> tooLarge;            // found past the limits: not kept in this run
    std::size_t bytes = 0;
};
extern CRunCache g_run;

// Open steps (BeginFileStep), the outermost counted first.
extern int g_stepDepth;
// The outermost step's commit is writing what the step held.
extern bool g_committingStep;

// Whole-file rewrites of a save batch: written and synced, put in place together at its end.
struct CPendingRename {
    std::string temp;
    std::string target;
    bool synced = true;
};
extern std::vector<CPendingRename> g_pendingRenames;

// Notes a write in the test journal (filetest::StartJournal).
void Journal(const std::string& path, int64_t offset, std::size_t size);
// A change of a file that failed (error: its errno): the open step fails with it when the file
// lies in its folder (journal.h). A file whose subfolder is missing (a league without its news
// folder) is not written, as ever, and fails no step: the disk refused nothing. A step whose
// league folder itself is gone fails. Always false.
bool Fail(const std::string& resolved, int error = errno);
// What the test builds note of a change of the guarded folder made with no step open over it.
void NoteGuardedChange(const std::string& resolved);

// The kept bytes of a record file, read now when not kept yet; null outside a run and for a
// file that is missing, too large or written as a stream.
CKeptBytes* RunFile(const std::string& resolved);
// The run's descriptor for writes of a file, opened (and the file created) when missing; null
// when it cannot be opened.
CRunWriter* RunWriter(const std::string& resolved);
// The run forgets the file's kept bytes and descriptors; what the open step holds of its bytes
// in place goes to the disk first.
void ForgetRunFile(const std::string& resolved);

bool ReadAt(int fd, int64_t offset, void* data, std::size_t size);
bool WriteAt(int fd, int64_t offset, const void* data, std::size_t size);
// A plain file opened for reading, and its length; -1 when it is missing or no plain file.
int OpenPlainFileToRead(const std::string& resolved, int64_t& length);
// A file of the save batch that is read or written again goes in place first, so that nobody
// sees its old bytes or writes into a file about to be replaced.
void SettlePending(const std::string& resolved);
// The temporary file over its target, with the old file's permissions; removed on failure.
bool PutInPlace(const std::string& temp, const std::string& target, bool synced);

inline uint64_t LoadWord(const char* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Whether the 32 bytes at a and b are equal, read a word at a time.
inline bool SameBlock(const char* a, const char* b) {
    return ((LoadWord(a) ^ LoadWord(b)) | (LoadWord(a + 8) ^ LoadWord(b + 8)) |
            (LoadWord(a + 16) ^ LoadWord(b + 16)) | (LoadWord(a + 24) ^ LoadWord(b + 24))) == 0;
}

} // namespace filelayer
