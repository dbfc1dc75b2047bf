// The rollback journal of a folder: a step of work over the files of one folder is all or
// nothing.
//
// While a step is open, the file layer (files.h) writes into the folder's journal what undoes
// each change before the change reaches the folder: the old bytes of a span written in place,
// the old length of a file made longer (appended to, or written past its end), the name of a
// file or folder created, the old bytes of a file replaced, truncated, renamed or removed (in
// chunks of bounded size, which go to the journal's file as the step notes them). The
// step's writes in place, appends and whole-file replacements are held by the layer and go to
// the disk together when the step commits: the journal is made durable first, then the files are written and
// made durable, and removing the journal is the one moment the step takes effect. A step cut short (a kill,
// a crash, a power cut) leaves the journal behind; RollBackFileStep puts the folder back as it
// was before the step. The layer knows no record: a step is described by its owner's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Makes the names of a folder (a path) durable: a file just put in place there by a rename
// survives a power cut. False when the folder could not be synced.
bool SyncFolder(const std::string& path);

// The journal's file name inside its folder.
inline constexpr const char* FILE_STEP_JOURNAL = "undo.jnl";

// The checksum of the journal's header and of each entry (a word at a time: a day's entry
// holds megabytes).
uint64_t JournalChecksum(const void* data, std::size_t size);

// Opens a step over the folder (a path); the description is kept in the journal for the one
// who rolls it back. Steps nest: an inner step joins the outer one (its folder and description
// are ignored) and only the outermost commit ends the step.
void BeginFileStep(const std::string& folder, const std::string& description);
// Ends the innermost step; the outermost writes what was held and removes the journal. False
// when something could not be written: the folder is then put back as it was before the step.
bool CommitFileStep();
bool IsFileStepOpen();
// Changes the open step's description, for a step whose extent grows as it runs (the days of
// a bulk run): the rollback tells the last description that reached the disk with the changes
// it undoes. Nothing happens when no step is open.
void DescribeFileStep(const std::string& description);

// The first write of the open step that failed (a full disk, a read-only folder, an I/O error, a
// failed rename or sync, or a save its owner saw fail): the step then fails whole, and its
// commit puts the folder back as it was before the step. Writes to files outside the step's
// folder do not fail it.
struct CFileStepFailure {
    std::string path; // resolved; empty when no write failed
    int error = 0;    // the errno of the failure, 0 when not known
};
// Whether a write of the open step has failed.
bool HasFileStepFailed();
// The first failure of the open step, or of the last step, once it has ended.
CFileStepFailure FileStepFailure();
// Notes a failed save the caller saw, of a file spelled inside the open step's folder (below it,
// or leaving it through ".." below it): the step fails (the first failure noted is the one
// kept), and its end tells it. Nothing happens outside a step, or for a file outside its
// folder; error 0: not known. Whether the step took the failure.
bool NoteFileStepFailure(const std::string& path, int error = 0);
// Whether the open step journals the path (it lies inside the step's folder).
bool FileStepCovers(const std::string& path);
// Refuses the open step every change of its folder, for an owner that knows the folder is not
// what it holds (a league that awaits its rollback): each change, one that would go at once or
// one the step would hold for its commit, fails as it is asked, as a folder whose step could not
// be undone fails it (EEXIST), the step with it, and nothing reaches the folder: nor does what
// the step held before. The refusal ends with the step; nothing happens when no step is open.
void RefuseFileStepChanges();
// How the last outermost step ended.
enum class EFileStepEnd {
    COMMITTED,
    UNDONE,    // it failed, and the folder was put back as it was before the step
    NOT_UNDONE // it failed, and the folder could not be put back: its journal stays (and no
               // write of the layer reaches the folder until a rollback of it succeeds)
};
EFileStepEnd LastFileStepEnd();
// A reason as the user is told it: "the disk is full", "the disk is read-only", ...; empty for 0.
std::string WriteErrorText(int error);

// A step for as long as the object lives; committed at the end unless committed before.
class CFileStep {
public:
    CFileStep(const std::string& folder, const std::string& description);
    ~CFileStep();
    CFileStep(const CFileStep&) = delete;
    CFileStep& operator=(const CFileStep&) = delete;

    bool Commit();

private:
    bool m_open = true;
};

// What RollBackFileStep found.
struct CFileStepRollback {
    enum class EResult {
        NOTHING, // no journal: nothing was interrupted
        UNDONE,  // a step was rolled back; description is its owner's text
        REFUSED, // the journal is damaged or names a path outside the folder; nothing applied
        FAILED   // the journal is sound but could not be applied; it stays for the next try
    };
    EResult result = EResult::NOTHING;
    std::string description;
    // For REFUSED and FAILED: what is wrong, as a phrase ("its checksum is wrong").
    std::string problem;
};

// The largest length a file of the folder (named by its path inside the folder, "/" between
// parts) can legally have, as the folder's owner knows it; a negative answer leaves the
// journal's own bound for any file (1 GB).
using CFileLengthBound = std::function<int64_t(const std::string& path)>;

// Rolls back a step left unfinished in the folder. The journal is read and checked whole
// before anything is applied; it is applied only inside the folder, never through a link, and
// an entry that would make a file longer than the bound allows (a crafted length of a
// terabyte) refuses the journal. Outside a step, whatever the layer keeps in memory of files
// and folders (kept copies, folder listings, paths) is dropped before and after: the folder may
// have changed on the disk behind this process's back (another process, a backup put back).
CFileStepRollback RollBackFileStep(const std::string& folder, const CFileLengthBound& largest = {});

// Test support: a kill at a chosen write. The layer counts every change it makes to the disk
// (a span, an append, a file created, renamed, removed, a journal write); after the armed
// count every further change fails without touching the disk, as if the process had died.
namespace filetest {
// Arms the crash after n more changes (the change n + 1 fails; a negative n disarms) and
// resets the count.
void CrashAfterWrites(int n);
// The changes counted since the last CrashAfterWrites.
int CountedWrites();
// Whether the armed crash has happened.
bool HasCrashed();
// Forgets what a dead process would have lost (held writes, the open step, kept files) without
// writing anything, and disarms the crash.
void SimulateProcessDeath();
// Makes the commit's sync of the step's files fail, as a disk error would (false: as the disk says).
void FailFileSyncs(bool fail);
// Arms a failed write: the change n + 1 after now fails with the error (as a full disk, a
// read-only folder or an I/O error would fail it) without touching the disk, once; the changes
// before and after it go on (a negative n disarms). Resets the count, as CrashAfterWrites does.
void FailWriteAfter(int n, int error);
// Makes every change from the change n + 1 on fail with the error, until disarmed (a negative
// n): a disk that stays full, where the rollback cannot be written either.
void FailWritesFrom(int n, int error);
// Whether the armed failure has happened.
bool HasFailedWrite();
// The largest chunk of old bytes one entry of the journal holds (a file replaced whole or a
// long span goes in several, and the step's noted entries go to the journal's file once they
// hold four): 1 MiB, or what a test sets (0 puts 1 MiB back). Returns the size it replaces.
std::size_t SetJournalChunkBytes(std::size_t bytes);
} // namespace filetest
