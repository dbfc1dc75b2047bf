// Files and folders: tests, listings, record files, whole-file writes.
//
// Every path goes through ResolvePath. Record files are raw little-endian images:
// a record lives at a byte offset and is read and written in place. Whole files are
// replaced atomically (temporary file beside the old one, then a rename), so a crash
// or a full disk never leaves half a file behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A regular file that can be opened for reading (folders are not files).
bool FileExists(const std::string& path);
// A folder that exists and can be entered. Never changes the current directory.
bool FolderExists(const std::string& path);
// Tested without following a link at the end of the path: a regular file, or a folder. A
// link, a device, a pipe or a socket is neither.
bool IsPlainFile(const std::string& path);
bool IsPlainFolder(const std::string& path);
// The current directory, without a trailing "/".
std::string GetCurrentFolder();
// Size in bytes, or -1 when the file does not exist.
int64_t GetFileSize(const std::string& path);

// The errno of the last change the layer failed to make, when it was a change of this file (or
// of its temporary file): the reason a caller tells the user; 0 when the last failure was
// another file's.
int LastWriteError(const std::string& path);

// Creates one folder (its parent must exist); true when it exists afterwards.
bool CreateFolder(const std::string& path);
// Creates a folder and any missing parents; true when it exists afterwards.
bool CreateFolders(const std::string& path);
bool RemoveFile(const std::string& path);
// Removes a folder and everything in it.
bool RemoveFolder(const std::string& path);
// Copies a file, replacing the target atomically.
bool CopyFileTo(const std::string& from, const std::string& to);
bool RenamePath(const std::string& from, const std::string& to);
// Names of the entries of a folder (files and folders), sorted bytewise; empty
// when the folder does not exist.
std::vector<std::string> ListFolder(const std::string& path);

// Opens a file with C runtime semantics through the resolver. A file created by a
// write or append mode gets the program's spelling inside the resolved folders.
std::FILE* OpenFile(const std::string& path, const char* mode);

// Appends the bytes to the end of the file, creating it when missing (as OpenFile's "a" and
// one write); false when it could not be opened. During a run (filecache.h) the file stays
// open for further appends: each lands on the disk at once, so readers see it, and a file
// replaced, removed or rewritten gets a fresh handle.
bool AppendToFile(const std::string& path, const std::string& bytes);
// Makes the file empty, creating it when missing (as OpenFile's "w" closed at once); false
// when it could not be made.
bool CreateEmptyFile(const std::string& path);

// Reads size bytes at offset. A missing file or a short read leaves the bytes that
// were not read unchanged; true only when the whole record was read.
bool ReadRecord(const std::string& path, int64_t offset, void* data, std::size_t size);
// A record file held open for several reads: one path resolution and one open for all of
// them. A missing file reads nothing.
class CRecordReader {
public:
    explicit CRecordReader(const std::string& path);
    ~CRecordReader();
    CRecordReader(const CRecordReader&) = delete;
    CRecordReader& operator=(const CRecordReader&) = delete;

    bool IsOpen() const { return m_fd >= 0 || !m_resolved.empty(); }
    // As ReadRecord.
    bool Read(int64_t offset, void* data, std::size_t size) const;

private:
    int m_fd = -1;
    std::string m_resolved; // read from the run's memory (filecache.h)
    std::string m_path;     // read from the disk: what a step holds of it is written first
};
// Writes size bytes at offset without truncating the file; creates it when missing,
// and zero-fills any gap past the old end. False when anything failed.
bool WriteRecord(const std::string& path, int64_t offset, const void* data, std::size_t size);
// Many records of one file written in place: the path resolved once, each write as WriteRecord.
class CRecordWriter {
public:
    explicit CRecordWriter(const std::string& path);
    bool Write(int64_t offset, const void* data, std::size_t size);
    // Writes count records of size bytes, record(i) at offset + i * size, as Write does each;
    // during a run each is compared with the file's bytes (the run's kept bytes, or for a file
    // too large to keep, its records read a bounded window at a time): a record equal to them
    // costs one comparison, and a null record (one the caller knows the file holds as it is)
    // none; of one that differs only the blocks that differ are journalled. False at the first
    // that fails (a failed read of the file too). passOver, when given, is asked of a record
    // that differs from the file's bytes, with those bytes: true leaves the file's record as it
    // is (it differs only in what needs no writing). Outside a run, and for a record the file
    // does not hold, the record is written. With passOver, only the records written are noted in
    // the test journal (filetest), not those compared.
    bool WriteEach(int64_t offset, std::size_t size, int count, const std::function<const void*(int)>& record,
                   const std::function<bool(int, const void*)>& passOver = {});

private:
    std::string m_resolved;
};
// The first byte where the size bytes at a and b differ and the one past the last: a run
// writes only that span of a record again. {size, size} when they are equal.
std::pair<std::size_t, std::size_t> DifferingSpan(const char* a, const char* b, std::size_t size);
// The int32 count in slot 0 of a record file; nothing when the file is missing or
// shorter than 4 bytes, or the count lies outside 0..max.
std::optional<int32_t> ReadCount(const std::string& path, int32_t max);
// Writes the int32 count at offset 0 in place.
bool WriteCount(const std::string& path, int32_t count);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Replaces the whole file: writes a temporary file beside it and renames it over the
// old one. On failure the old file stays as it was and false is returned.
bool WriteWholeFileAtomic(const std::string& path, const void* data, std::size_t size);
bool WriteWholeFileAtomic(const std::string& path, const std::string& data);
// As WriteWholeFileAtomic, without waiting for the disk to hold the new bytes: for texts
// written by the thousand, which a crash may take back to an older copy but never leaves half
// written in place. Taken by value: a text the open step holds is kept as it is given.
bool WriteWholeFileUnsynced(const std::string& path, std::string data);

// Streams a large file into a temporary file and puts it in place on Commit; a writer
// destroyed without a successful Commit removes its temporary file.
class CAtomicFileWriter {
public:
    CAtomicFileWriter() = default;
    ~CAtomicFileWriter();
    CAtomicFileWriter(const CAtomicFileWriter&) = delete;
    CAtomicFileWriter& operator=(const CAtomicFileWriter&) = delete;

    // Unsynced: the temporary file is put in place without waiting for the disk.
    bool Open(const std::string& path, bool synced = true);
    bool Write(const void* data, std::size_t size);
    bool Commit();
    void Abort();

private:
    std::FILE* m_file = nullptr;
    std::string m_target;
    std::string m_temp;
    bool m_failed = false;
    bool m_synced = true;
};

// While one lives, whole-file rewrites (CAtomicFileWriter, WriteWholeFileAtomic) are written
// and synced to their temporary files, but put in place only together at Finish (or when the
// batch goes): a save killed midway leaves every old file as it was. A file of the batch that
// is read or written again in the meantime is put in place first. Batches nest; the outermost
// puts the files in place.
class CFileSaveBatch {
public:
    CFileSaveBatch();
    ~CFileSaveBatch();
    CFileSaveBatch(const CFileSaveBatch&) = delete;
    CFileSaveBatch& operator=(const CFileSaveBatch&) = delete;

    // The targets that could not be put in place (their old files stay).
    std::vector<std::string> Finish();

private:
    bool m_finished = false;
};

// An exclusive hold on a lock file for as long as the object lives (the system lets go of it
// when the process ends, however it ends, so no stale lock survives a crash).
class CFileLock {
public:
    CFileLock() = default;
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    // False only when another holder has the lock. Where no lock file can be made or locked (a
    // read-only folder, a file system without locks) there is nobody to keep out: true.
    bool Acquire(const std::string& path);

private:
    int m_descriptor = -1;
};

// Removes the temporary files ("<name>.tmp<process id>") of the folder that a process which no
// longer runs left behind.
void RemoveLeftoverTempFiles(const std::string& folder);

// A text of a fixed character field: up to the first zero byte, at most width bytes.
std::string ReadFixedField(const char* field, std::size_t width);
// atoi as the data files expect it: leading blanks, an optional sign, then digits up
// to the first non-digit; no digits read 0; values beyond int saturate.
int ParseIntLikeAtoi(const std::string& text);
// atof for typed decimals, whatever the locale: leading blanks, an optional sign, digits
// with at most one "." among them; anything after that (an exponent, "nan", "inf") is not
// read. No digits read 0; a value beyond a double saturates, so the result is never
// infinite or NaN.
double ParseDoubleLikeAtof(const std::string& text);

// Reads one line of at most 199 bytes (a 200-byte buffer, as the data files were
// written for) and strips only its "\n" and "\r"; the rest of a longer line comes
// whole with the next call. False at the end of the file with nothing read.
bool ReadTextLine(std::FILE* file, std::string& line);

// The longest line ReadWholeLine accepts, in bytes (line end not counted).
inline constexpr std::size_t WHOLE_LINE_LIMIT = 65536;
// Reads one whole line of a text file and strips its "\n" or "\r\n". False at the end of
// the file with nothing read, and at a line longer than WHOLE_LINE_LIMIT (line left empty):
// a reader stops its file there, so one endless line cannot exhaust memory.
bool ReadWholeLine(std::FILE* file, std::string& line);

// The layer's primitives: every kind of change of a folder it makes, each by the functions
// named beside it. Each asks the one gate (stepwrites.h) by its kind before anything of it is
// read for the journal, noted in it or written; a test compares its table of cases with this
// list, so that a primitive added later without one of its own fails it.
enum class EFolderChange : uint8_t {
    WHOLE_FILE,      // WriteWholeFileAtomic, CopyFileTo
    UNSYNCED_TEXT,   // WriteWholeFileUnsynced
    STREAM_IN_PLACE, // CAtomicFileWriter: a stream into a temporary file, put in place at its Commit
    STREAM,          // OpenFile in a mode that writes ("w", "a", "r+" and the like)
    EMPTY_FILE,      // CreateEmptyFile: a file made or truncated
    APPEND,          // AppendToFile
    RECORD,          // WriteRecord, WriteCount, CRecordWriter::Write
    RECORDS,         // CRecordWriter::WriteEach
    REMOVE_FILE,     // RemoveFile
    RENAME,          // RenamePath (both names asked)
    FOLDER,          // CreateFolder
    FOLDERS,         // CreateFolders
    REMOVE_FOLDER,   // RemoveFolder
    COUNT
};
// The kind's name, as a test names it ("RENAME").
const char* FolderChangeName(EFolderChange kind);

// Test support: a journal of every write the layer performs, in order.
struct CFileWriteEvent {
    std::string path; // resolved path
    int64_t offset;   // -1 for whole-file writes and appends
    std::size_t size;
    bool inStep = false; // a step (journal.h) was open: a write outside one is not undone with any
};
namespace filetest {
// The largest file a run keeps in memory (filecache.h); a larger one is compared a window at a
// time. Returns the limit it replaces, for the test to put back.
std::size_t SetRunFileLimit(std::size_t bytes);
// The bytes a step holds of a file too large to keep, at most, before they go to the disk in the
// middle of the step (16 MiB). Returns the limit it replaces, for the test to put back.
std::size_t SetHeldUnkeptLimit(std::size_t bytes);
// The kinds of change that asked the gate since the last call (bit k: EFolderChange k).
uint32_t TakeAskedChanges();
void StartJournal();
std::vector<CFileWriteEvent> TakeJournal();
void StopJournal();
} // namespace filetest
