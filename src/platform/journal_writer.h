// What the file layer (files.cpp) tells the journal of the open step, and the journal's own
// writes. Private to src/platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/below.h"
#include "platform/journal.h"

namespace journal {

// Opens the step's journal state for the folder (resolved, no trailing "/"); nothing is
// written until the first Barrier.
void Open(const std::string& folder, const std::string& description);
bool IsOpen();
// Changes what the step is described as: the journal's header when it is not written yet,
// else an entry that goes with the next Barrier (a later description replaces an earlier one).
void Describe(const std::string& description);
// Whether the resolved path lies inside the step's folder (below.h), so that its changes are
// journalled: not the journal itself, a temporary file or a path ending in "/".
bool Covers(const std::string& resolved);
// The open step's folder; empty when no step is open.
const CFolderForm& FolderForm();

// Before a span of a file is written in place: its old bytes (read from the disk now), and on
// the file's first change the old length or that it is new. False, and the step failed, when
// the old bytes could not be read (nothing could undo the write): the caller writes nothing.
bool NoteSpan(const std::string& resolved, int64_t offset, std::size_t size);
// What NoteSpanBytes looked up of one file, for the many spans of it noted in a row (a commit
// notes thousands of players.dat): made empty by the caller, used inside one step only.
struct CSpanNotes {
    bool looked = false;
    bool covered = false;
    const void* file = nullptr; // the step's record of the file
};
// As NoteSpan, with the old bytes the caller read (the disk's, the change not made yet).
void NoteSpanBytes(const std::string& resolved, int64_t offset, const char* old, std::size_t size,
                   CSpanNotes& notes);
// Before a span held in memory makes the file longer (reaching past the end of its kept bytes,
// the disk's): on the file's first change, its old length or that it is new. A span wholly
// past the old end has no old bytes to note, and the rollback cuts it off by that length.
void NoteGrowth(const std::string& resolved, CSpanNotes& notes);
// Before a file is appended to: on its first change, its old length or that it is new
// (knownNew: the caller knows that it does not exist, so the disk is not asked).
void NoteAppend(const std::string& resolved, bool knownNew = false);
// Before a file is replaced, truncated, renamed or removed: its old bytes, or that it is new.
// False, and the step failed, when its old bytes could not be read: the caller changes nothing.
// None of the notes reads or notes anything for a folder that takes no change (the gate's).
bool NoteReplace(const std::string& resolved);
// Before a file is made that the caller knows does not exist (as NoteReplace, without a look
// at the disk).
bool NoteCreated(const std::string& resolved);
// After a folder was created inside the step's folder.
void NoteFolderCreated(const std::string& resolved);
// A file the step wrote, made durable at the commit; a new one only when synced (false for
// new texts written by the thousand: box scores, game logs, stories, written as streams,
// appends or unsynced whole files).
void NoteWritten(const std::string& resolved, bool synced = true);
// As NoteWritten, for a file the caller has just written through the descriptor fd: the
// journal keeps it for the commit's sync, which then opens nothing, and closes it. False
// when the journal does not keep it (the file needs no sync, or the journal holds enough
// descriptors already): the caller closes it.
bool NoteWrittenThrough(const std::string& resolved, bool synced, int fd);

// Writes the entries noted since the last barrier and makes them durable (the journal is
// created on the first); every change to the folder waits for this. False when it failed, and
// for a step refused its changes (RefuseFileStepChanges), whose folder gets no journal.
bool Barrier();
// The step took effect: its files made durable, the journal removed. False when the journal
// could not be removed.
bool Finish();
// The step failed: what it changed is put back from the journal, which is then removed. False
// when the folder could not be put back (its journal stays).
bool Undo();
// Forgets the step without writing (a simulated death).
void Forget();

// The crash seam: counts one change to the disk; false once the armed crash happened, and for
// an armed failed write (errno set to its error).
bool MayWrite();

// A change of the step's folder failed (error: its errno): the open step fails. The first one
// is kept to be told; a path outside the step's folder is ignored. Whether the path is spelled
// inside the folder (below it, or leaving it through ".." below it): the step took it.
bool NoteFailure(const std::string& resolved, int error);
// Whether the open step's folder itself is gone from the disk (a write there fails for want of
// the folder, not of one of its optional subfolders).
bool IsStepFolderGone();
bool HasFailed();
// Whether any folder takes no change now: one whose failed step could not be undone, or the
// open step's refused its changes. While none does, the gate has nothing to look up.
extern bool g_anyFolderShut;
// Whether the resolved path lies in a folder whose failed step could not be undone: nothing
// is written there until a rollback of it succeeds.
bool IsBlocked(const std::string& resolved);
// Whether the resolved path lies in the folder of an open step refused every change
// (RefuseFileStepChanges).
bool IsRefused(const std::string& resolved);
// How the outermost step that just ended ended (LastFileStepEnd).
void SetLastEnd(EFileStepEnd end);

} // namespace journal
