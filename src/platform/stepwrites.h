// What of a step reaches the disk, and when: the one gate every change of a folder passes
// (MayReachDisk), the changes that go at once (Proceed), and what the open step holds back
// until its commit (records in place, of kept files and of files too large to keep, appends,
// emptyings and whole texts) and writes there (WriteHeld). As a database's pager is the one way
// its pages reach the file, this is the one way a change of a league folder reaches the disk.
// Private to src/platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/journal_writer.h"

namespace filelayer {

// The gate: whether a change of the path may reach the disk, now or at the commit. A folder
// whose failed step could not be undone takes no change until a rollback of it succeeds, nor
// does the folder of a step refused its changes (RefuseFileStepChanges): the change fails at
// the moment it is asked (EEXIST: the step fails with it and tells it), whether it would go at
// once or be held. False then.
bool MayReachDisk(const std::string& resolved);
// The kinds of change that asked the gate (filetest::TakeAskedChanges), a bit each.
extern uint32_t g_askedChanges;
static_assert(static_cast<unsigned>(EFolderChange::COUNT) <= 32);

// A primitive's first question to the gate (files.h's EFolderChange), before it reads anything
// for the journal, notes anything in it or writes: as MayReachDisk. Asked by every record a
// run writes, it costs a look at one flag while no folder is shut.
inline bool AskGate(EFolderChange kind, const std::string& resolved) {
    g_askedChanges |= uint32_t{1} << static_cast<unsigned>(kind);
    return !journal::g_anyFolderShut || MayReachDisk(resolved);
}

// A change about to reach the disk: the gate lets it pass, what undoes it is durable first (the
// entries were noted before; a journal is made only for a change inside the step's folder), and
// the crash seam may stop it. False, the change failed, otherwise. A rename names its source
// too (from): the journal is made, or grows, when either name lies in the step's folder, and a
// failure names the one that does.
bool Proceed(const std::string& resolved, bool synced = true, const std::string* from = nullptr);

// Whether the open step holds back the writes of this file.
bool Holds(const std::string& resolved);

// What a hold did: held (it waits for the commit), failed (refused at the gate, or unwritable),
// or not held (the caller writes it at once).
enum class EHold { HELD, FAILED, NOT_HELD };

struct CJournalledBlocks;

// The records of one kept file the open step holds, one after another (a commit compares every
// player): what the step holds of the file is looked up at the first, and the gate asked once.
class CKeptFileHold {
public:
    explicit CKeptFileHold(const std::string& resolved) : m_resolved(resolved) {}

    // Holds the record's blocks that differ from the kept bytes at `at` (which hold it whole):
    // their old bytes journalled, their new ones copied into the kept bytes. False when the
    // gate refused it.
    bool HoldRecord(CKeptBytes& kept, std::size_t at, const char* wanted, std::size_t size);
    // Holds the bytes [from, to) of the file (wanted from `from` on), reaching past the kept
    // bytes' end (a record added at the end). False when the gate refused it.
    bool HoldSpan(CKeptBytes& kept, std::size_t from, std::size_t to, const char* wanted);

private:
    bool Find(const CKeptBytes& kept);

    const std::string& m_resolved;
    CJournalledBlocks* m_journalled = nullptr;
    std::vector<std::pair<std::size_t, std::size_t>>* m_spans = nullptr;
    journal::CSpanNotes m_notes{};
    bool m_refused = false;
};

// A record of a file too large to keep written in the open step: what differs from the disk's
// bytes (with what the step holds over them) is held. NOT_HELD when the file cannot be read
// there (it is written at once).
EHold HoldInUnkeptFile(const std::string& resolved, int64_t offset, const void* data, std::size_t size);
// The disk's bytes of a record of such a file (disk) with what the open step holds of it laid
// over them: disk itself when the step holds nothing there, else a copy in scratch.
const char* WithHeldUnkeptBytes(const std::string& resolved, int64_t at, const char* disk, std::size_t size,
                                std::string& scratch);
// How often what the open step held of a file too large to keep went to the disk before the
// commit (past its limit, or settled for a read): bytes of the disk read before then are not
// the disk's now.
uint64_t UnkeptWritesOut();

// An append the open step holds for its commit; NOT_HELD when the step does not cover the file.
EHold HoldAppend(const std::string& resolved, const std::string& bytes);
// A file made empty at the commit; NOT_HELD when the step does not cover it or it could not be
// opened for writing (it is emptied at once, and fails there).
EHold HoldEmptying(const std::string& resolved);
// A whole text that replaces the file at the commit. NOT_HELD when the step does not cover the
// file, the text is too large or the file could not be opened for writing: it goes through a
// temporary file as outside a step.
EHold HoldWholeText(const std::string& resolved, const char* data, std::size_t size, bool synced);
// As HoldWholeText, the text taken over.
EHold HoldWholeText(const std::string& resolved, std::string&& data, bool synced);
// The whole text the open step holds for a file (its bytes replace the file's at the commit),
// or null.
const std::string* HeldWholeText(const std::string& resolved);

// Whether the open step holds anything; an append, emptying or whole text of this file (or of
// any file); spans in place of this kept file or of this file too large to keep (or of any).
bool HoldsAnything();
bool HoldsTextOf(const std::string& resolved);
bool HoldsAnyText();
bool HoldsInPlace(const std::string& resolved);
bool HoldsUnkept(const std::string& resolved);
bool HoldsAnyUnkept();

// Writes what the open step holds (of one file, or all of it with the pending replacements):
// each file passes the gate first (a refused one writes nothing of what was held), every entry
// that undoes it is noted and made durable, then the changes go to the disk.
bool WriteHeld(const std::string* only, bool withRenames);
// Before a file is read or changed by other means than the run's kept bytes: what the step
// holds of it goes to the disk.
void SettleHeld(const std::string& resolved);
// Forgets what the open step holds, writing nothing.
void DiscardHeld();
// The kept files' bytes are the disk's again (written, or forgotten with the run).
void EndJournalledBlocks();
// Forgets which files and folders the run found writable.
void ForgetWritablePaths();

} // namespace filelayer
