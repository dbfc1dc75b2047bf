// The file layer's memory for one run of many file accesses (a long batch of work).
//
// While a CFileRunCache lives, each path is resolved once, and record files read through
// ReadRecord, CRecordReader or ReadCount are read from the disk once and kept in memory:
// WriteRecord writes through to the disk and to the kept bytes (a write that fails drops
// them, so the next read sees what is really on the disk). A file replaced, renamed,
// removed or opened for writing as a stream is read afresh. A file too large to keep (past
// 64 MiB, or past what the run keeps in all) is read from the disk as without a run; what a
// step writes in place there waits for its commit as a kept file's changes do (the bytes that
// differ alone, written before the file is read), and a record writer compares its records
// with it a window at a time. The memory goes with the outermost one, so a file changed
// behind the program's back is read afresh at the next run.
#pragma once

#include <string>

class CFileRunCache {
public:
    CFileRunCache();
    ~CFileRunCache();
    CFileRunCache(const CFileRunCache&) = delete;
    CFileRunCache& operator=(const CFileRunCache&) = delete;
};

// Whether a run's memory is in use.
bool IsFileRunCacheOn();
// Forgets every kept byte and path of the run (InvalidatePathCache calls it).
void DropFileRunCache();
// Forgets the run's resolved paths alone (a path was removed).
void ForgetResolvedPaths();
// During a run: whether a resolved path is known to name nothing, its folder's listing being
// checked against the disk in this run and kept current since. False when not known.
bool IsKnownMissing(const std::string& resolvedPath);
// Record writes of a run that are copies into a mapped file honour the file size limit
// (RLIMIT_FSIZE) read when the file was first written; after a change of the limit every
// write of the run goes through write(2), which checks it each time.
void NoteFileSizeLimitChanged();
