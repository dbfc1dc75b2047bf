// Files and folders: tests, listings, record files, whole-file writes.
#include "platform/files.h"

#include <fcntl.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/below.h"
#include "platform/fdio.h"
#include "platform/filecache.h"
#include "platform/journal.h"
#include "platform/journal_writer.h"
#include "platform/largeblock.h"
#include "platform/paths.h"
#include "platform/stepguard.h"
#include "platform/stepwrites.h"

namespace {
bool g_journalOn = false;
std::vector<CFileWriteEvent> g_journal;
} // namespace

namespace filelayer {
CRunCache g_run;
int g_stepDepth = 0;
bool g_committingStep = false;
std::vector<CPendingRename> g_pendingRenames;

void Journal(const std::string& path, int64_t offset, std::size_t size) {
    if (g_journalOn)
        g_journal.push_back(CFileWriteEvent{path, offset, size, g_stepDepth > 0 || g_committingStep});
}

void CRunWriter::Unmap() {
    if (mapped != nullptr)
        ::munmap(mapped, mappedSize);
    mapped = nullptr;
    mappedSize = 0;
}

void CRunWriter::Close() {
    Unmap();
    ::close(fd);
}
} // namespace filelayer

// The two halves of the file layer share these (files_internal.h, stepwrites.h).
using namespace filelayer;

namespace {
namespace fs = std::filesystem;

bool IsWriteMode(const char* mode) { return std::strpbrk(mode, "wa+") != nullptr; }

std::string TempNameFor(const std::string& target) {
    return target + ".tmp" + std::to_string(static_cast<long>(::getpid()));
}

// The run's memory of record files (filecache.h).
// A league's players.dat is some 30 MB: kept, so that a step can hold its writes in place. A
// larger file is compared with what is written to it a window at a time (CRecordWindow).
constexpr std::size_t RUN_FILE_LIMIT = std::size_t{64} << 20;
constexpr std::size_t RUN_CACHE_LIMIT = std::size_t{256} << 20;
// RUN_FILE_LIMIT, unless a test lowered it (filetest::SetRunFileLimit).
std::size_t g_runFileLimit = RUN_FILE_LIMIT;

// The memory of the largest file a run kept, kept for the next run: fresh memory costs a page
// fault a page, and players.dat's 30 MB are kept again by every bulk run.
CKeptBytes g_spareKept;

void KeepSpare(CKeptBytes&& bytes) {
    if (bytes.capacity() >= CLargeBlockAllocator<char>::LARGE && bytes.capacity() > g_spareKept.capacity()) {
        g_spareKept = std::move(bytes);
        g_spareKept.clear();
    }
}

// The last change of a file that failed: its resolved path and errno (LastWriteError).
struct CLastFailure {
    std::string path;
    int error = 0;
};
CLastFailure g_lastFailure;

} // namespace

bool filelayer::Fail(const std::string& resolved, int error) {
    g_lastFailure = {resolved, error};
    if (error != ENOENT || journal::IsStepFolderGone())
        journal::NoteFailure(resolved, error);
    errno = error;
    return false;
}

namespace {

// The guarded folder (stepguard.h) and what the test builds note of changes made to it with no
// step open over it.
struct CStepGuard {
    std::string folder; // resolved, ending in "/"
    CFolderForm form;   // the same folder
    const void* owner = nullptr;
    CFolderForm making; // a folder being made is never guarded
    bool noting = false;
    int layingOut = 0;
    std::vector<std::string> unstepped;
    std::unordered_set<std::string> noted;
};
CStepGuard g_guard;

// What the open step found safe to change: paths below its folder with no link on the way and
// nothing in the way of the change, and the folders on those paths. Cleared as each outermost
// step begins and ends: a look at the disk per file and step, however often the file is written.
struct CCheckedPaths {
    std::unordered_set<std::string> files;
    std::unordered_set<std::string> folders;
    std::string last; // the path checked last: a run writes one file many times in a row

    void Clear() {
        files.clear();
        folders.clear();
        last.clear();
    }
};
CCheckedPaths g_checked;

// The league folder a change of the path belongs to (the open step's, else the guarded one) and
// where the path lies from it; null when the path lies below neither.
const CFolderForm* FolderOfChange(const std::string& resolved, std::string& scratch, CPathBelow& below) {
    const CFolderForm* const folders[] = {&journal::FolderForm(), &g_guard.form};
    for (const CFolderForm* folder : folders) {
        below = CPathBelow::Of(resolved, *folder, scratch);
        if (below.where == EBelow::BELOW || below.where == EBelow::LEAVES)
            return folder;
    }
    return nullptr;
}

enum class EChange {
    FILE, // a file written, made, emptied or removed: no folder may stand in its place
    ANY   // a folder made or removed, or a rename: the last name may be a file or a folder
};

// Whether the change of the path may be made. Below a league folder, however the path spells
// it (below.h: a relative path and an absolute one to the same place are one; the folder
// itself, and the folders above it, may be links: leagues kept on another disk), a change is
// refused before anything of it is noted or written when a part of its path is a link or leaves
// the folder (".."), when a file's path ends in "/", or when a folder or anything but a plain
// file stands where a file is written: the step's undo could never put such a change back, and
// a link would carry it outside the folder. The step fails naming the link, or the path, and
// the reason (WriteErrorText).
bool MayChange(const std::string& resolved, EChange change) {
    const bool remembered = g_stepDepth > 0;
    if (remembered && resolved == g_checked.last)
        return true;
    if (remembered && change == EChange::FILE && g_checked.files.count(resolved) != 0) {
        g_checked.last = resolved;
        return true;
    }
    std::string scratch;
    CPathBelow below;
    const CFolderForm* folder = FolderOfChange(resolved, scratch, below);
    if (folder == nullptr)
        return true;
    if (below.where == EBelow::LEAVES)
        return Fail(resolved, EXDEV);
    if (change == EChange::FILE && below.namesFolder)
        return Fail(resolved, EINVAL);
    const CPartsWalk walk =
        WalkParts(folder->Spelled(), below.parts, remembered ? &g_checked.folders : nullptr);
    switch (walk.stop) {
    case CPartsWalk::EStop::LINK:
        return Fail(walk.at, ELOOP);
    case CPartsWalk::EStop::END:
        if (change == EChange::FILE && !S_ISREG(walk.mode))
            return Fail(resolved, S_ISDIR(walk.mode) ? EISDIR : ENODEV);
        break;
    case CPartsWalk::EStop::MISSING:    // the change makes it (or fails for want of its folder)
    case CPartsWalk::EStop::NOT_FOLDER: // a file where a folder belongs: the change fails at the disk
        break;
    }
    if (remembered && change == EChange::FILE) {
        g_checked.files.insert(resolved);
        g_checked.last = resolved;
    }
    return true;
}

// A folder removed or moved at or below the open step's folder: its journal notes files, and the
// folders the step made, so nothing could put the folder back. Refused before anything of it
// is done (ENOTEMPTY), as a link is.
bool IsFolderTheStepCannotUndo(const std::string& resolved) {
    if (!journal::IsOpen())
        return false;
    std::string scratch;
    const EBelow where = CPathBelow::Of(resolved, journal::FolderForm(), scratch).where;
    return where == EBelow::FOLDER || where == EBelow::BELOW;
}

bool IsStepOpenOver(const std::string& resolved) {
    return g_committingStep || (g_stepDepth > 0 && journal::Covers(resolved));
}

} // namespace

void filelayer::NoteGuardedChange(const std::string& resolved) {
    if (!g_guard.noting || g_guard.layingOut > 0 || g_guard.folder.empty() || IsStepOpenOver(resolved))
        return;
    std::string scratch;
    if (CPathBelow::Of(resolved, g_guard.form, scratch).where != EBelow::BELOW)
        return;
    if (g_guard.noted.insert(resolved).second)
        g_guard.unstepped.push_back(resolved);
}

void filelayer::ForgetRunFile(const std::string& resolved) {
    if (g_run.depth == 0)
        return;
    // The kept bytes go: what the step holds of them goes to the disk first.
    if (HoldsInPlace(resolved))
        WriteHeld(&resolved, false);
    g_run.emptied.erase(resolved);
    g_run.tooLarge.erase(resolved);
    if (const auto it = g_run.files.find(resolved); it != g_run.files.end()) {
        g_run.bytes -= it->second.size();
        KeepSpare(std::move(it->second));
        g_run.files.erase(it);
    }
    if (const auto it = g_run.writers.find(resolved); it != g_run.writers.end()) {
        it->second.Close();
        g_run.writers.erase(it);
    }
    if (const auto it = g_run.appenders.find(resolved); it != g_run.appenders.end()) {
        ::close(it->second);
        g_run.appenders.erase(it);
    }
}

namespace {
// Reads up to size bytes at offset: how many were read before the end of the file, or -1 (with
// errno) when a read failed.
ssize_t ReadUpTo(int fd, int64_t offset, void* data, std::size_t size) {
    return static_cast<ssize_t>(ReadUpToAt(fd, offset, data, size));
}

} // namespace

bool filelayer::ReadAt(int fd, int64_t offset, void* data, std::size_t size) {
    return ReadUpTo(fd, offset, data, size) == static_cast<ssize_t>(size);
}

CKeptBytes* filelayer::RunFile(const std::string& resolved) {
    if (g_run.depth == 0)
        return nullptr;
    if (const auto it = g_run.files.find(resolved); it != g_run.files.end())
        return &it->second;
    if (g_run.streamed.count(resolved) != 0 || g_run.tooLarge.count(resolved) != 0)
        return nullptr;
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    CKeptBytes bytes;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0;
    if (ok && (static_cast<std::size_t>(st.st_size) > g_runFileLimit ||
               g_run.bytes + static_cast<std::size_t>(st.st_size) > RUN_CACHE_LIMIT)) {
        // Asked again by each of its writes: the answer holds for the run, until the file goes.
        g_run.tooLarge.insert(resolved);
        ok = false;
    }
    if (ok && g_spareKept.capacity() >= static_cast<std::size_t>(st.st_size) &&
        static_cast<std::size_t>(st.st_size) >= CLargeBlockAllocator<char>::LARGE)
        bytes = std::move(g_spareKept);
    if (ok) {
        // Left unfilled: the read writes every byte, and a short read keeps nothing.
        bytes.resize(static_cast<std::size_t>(st.st_size));
        ok = ReadAt(fd, 0, bytes.data(), bytes.size());
    }
    ::close(fd);
    if (!ok)
        return nullptr;
    g_run.bytes += bytes.size();
    return &(g_run.files[resolved] = std::move(bytes));
}

namespace {

// The bytes of a file the run keeps already, or null. A kept file has nothing written as a
// stream waiting: whatever appends to it, empties it or holds a whole text for it, opens it as
// a stream or replaces it forgets its kept bytes first (ForgetRunFile), and RunFile keeps no
// such file again. A record read or write of a kept file (the most of them) needs no look at
// the held appends.
CKeptBytes* KeptRunFile(const std::string& resolved) {
    if (g_run.depth == 0)
        return nullptr;
    const auto it = g_run.files.find(resolved);
    if (it == g_run.files.end())
        return nullptr;
    assert(g_run.streamed.count(resolved) == 0 && !HoldsTextOf(resolved));
    return &it->second;
}

// As pread on the file's kept bytes: what lies before the end is copied.
bool ReadKept(const CKeptBytes& bytes, int64_t offset, void* data, std::size_t size) {
    if (offset < 0)
        return false;
    const auto start = static_cast<uint64_t>(offset);
    if (start >= bytes.size())
        return size == 0;
    const std::size_t n = std::min<std::size_t>(size, bytes.size() - static_cast<std::size_t>(start));
    std::memcpy(data, bytes.data() + start, n);
    return n == size;
}

} // namespace

bool filelayer::WriteAt(int fd, int64_t offset, const void* data, std::size_t size) {
    return WriteAllAt(fd, offset, data, size);
}

std::pair<std::size_t, std::size_t> DifferingSpan(const char* a, const char* b, std::size_t size) {
    constexpr std::size_t BLOCK = 32;
    std::size_t from = 0;
    while (from + BLOCK <= size && SameBlock(a + from, b + from))
        from += BLOCK;
    while (from < size && a[from] == b[from])
        ++from;
    if (from == size)
        return {size, size};
    // a[from] differs, so the backward walks stop at from + 1 at the latest.
    std::size_t to = size;
    while (to - from > BLOCK && SameBlock(a + to - BLOCK, b + to - BLOCK))
        to -= BLOCK;
    while (a[to - 1] == b[to - 1])
        --to;
    return {from, to};
}

namespace {

// A copy into a mapped file faults with SIGBUS where the disk cannot take it (the file was cut
// short behind the run's back, an I/O error): the copy then reports failure and the caller
// writes with pwrite, which gives the answer a write gives. The handler reads the guard, which
// the compiler cannot see: volatile keeps every store to it, and signal fences keep the copy
// between them.
thread_local sigjmp_buf* volatile t_mappedCopy = nullptr;
bool g_busHandlerSet = false;
struct sigaction g_previousBusHandler {};

void OnBusError(int, siginfo_t*, void*) {
    if (sigjmp_buf* copy = t_mappedCopy) {
        t_mappedCopy = nullptr;
        siglongjmp(*copy, 1);
    }
    // Not a fault of ours: the fault repeats under the handler that was there before.
    sigaction(SIGBUS, &g_previousBusHandler, nullptr);
    g_busHandlerSet = false;
}

bool SetBusErrorHandler() {
    if (g_busHandlerSet)
        return true;
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    // Not blocked while handled: the jump out leaves the signal mask as it was.
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    g_busHandlerSet = sigaction(SIGBUS, &action, &g_previousBusHandler) == 0;
    return g_busHandlerSet;
}

void RestoreBusErrorHandler() {
    if (std::exchange(g_busHandlerSet, false))
        sigaction(SIGBUS, &g_previousBusHandler, nullptr);
}

bool CopyIntoMapping(char* to, const char* from, std::size_t size) {
    sigjmp_buf copy;
    if (sigsetjmp(copy, 0) != 0)
        return false;
    t_mappedCopy = &copy;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(to, from, size);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    t_mappedCopy = nullptr;
    return true;
}

// Maps the bytes a copy may overwrite: those before the first hole, the end and the file size
// limit. A copy into a hole would need a new block, which a full disk refuses without an error
// to report; pwrite reports it.
void MapForWrites(CRunWriter& writer) {
    struct stat st {};
    if (fstat(writer.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0)
        return;
    off_t size = st.st_size;
    const off_t hole = ::lseek(writer.fd, 0, SEEK_HOLE);
    if (hole >= 0)
        size = std::min(size, hole);
    struct rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    if (limit.rlim_cur != RLIM_INFINITY)
        size = std::min<off_t>(size, static_cast<off_t>(limit.rlim_cur));
    if (size <= 0 || !SetBusErrorHandler())
        return;
    void* mapped =
        ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ | PROT_WRITE, MAP_SHARED, writer.fd, 0);
    if (mapped == MAP_FAILED)
        return;
    writer.mapped = static_cast<char*>(mapped);
    writer.mappedSize = static_cast<std::size_t>(size);
}

} // namespace

CRunWriter* filelayer::RunWriter(const std::string& resolved) {
    auto writer = g_run.writers.find(resolved);
    if (writer == g_run.writers.end()) {
        const bool existed = g_run.files.count(resolved) != 0 || ::access(resolved.c_str(), F_OK) == 0;
        // Read access is what a mapping needs; a file that only allows writing is written with pwrite.
        int fd = ::open(resolved.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        const bool readable = fd >= 0;
        if (fd < 0)
            fd = ::open(resolved.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return nullptr;
        if (!existed)
            NotePathCreated(resolved);
        writer = g_run.writers.emplace(resolved, CRunWriter{fd, readable}).first;
        // Only a file the run keeps: its writes are the ones that repeat. A step's writes wait
        // for its commit and go with pwrite.
        if (readable && g_run.files.count(resolved) != 0 && !Holds(resolved))
            MapForWrites(writer->second);
    }
    return &writer->second;
}

namespace {
// Writes the bytes [from, to) of a record at offset: a copy into the mapping where it reaches,
// else pwrite.
bool WriteSpanNow(CRunWriter& w, int64_t offset, const char* record, std::size_t from, std::size_t to) {
    const bool inMapping = static_cast<std::size_t>(offset) + to <= w.mappedSize;
    bool ok = inMapping && CopyIntoMapping(w.mapped + offset + from, record + from, to - from);
    // Cut short behind the run's back, or a disk error: pwrite gives the answer from now on.
    if (!ok && inMapping)
        w.Unmap();
    if (!ok)
        ok = WriteAt(w.fd, offset + static_cast<int64_t>(from), record + from, to - from);
    return ok;
}

// WriteRecord during a run: through a descriptor kept open, to the disk and the kept bytes. In
// a step the kept bytes alone change, and the span waits for the step's commit. kept: the
// file's kept bytes (KeptRunFile), or null when it keeps none yet.
bool WriteKeptRecord(const std::string& resolved, CKeptBytes* kept, int64_t offset, const void* data,
                     std::size_t size) {
    const bool holds = Holds(resolved);
    if (kept == nullptr && holds)
        kept = RunFile(resolved);
    // Too large to keep: the step holds what differs from the disk's bytes.
    if (holds && kept == nullptr) {
        const EHold hold = HoldInUnkeptFile(resolved, offset, data, size);
        if (hold != EHold::NOT_HELD)
            return hold == EHold::HELD;
    }
    // Held or not, the change passed the gate as it was asked (WriteResolvedRecord).
    const bool held = holds && kept != nullptr;
    if (!held && !(journal::NoteSpan(resolved, offset, size) && Proceed(resolved)))
        return false;
    CRunWriter* writer = RunWriter(resolved);
    if (writer == nullptr)
        return Fail(resolved);
    // Only the bytes that differ from the kept ones (the disk's) go to the disk: a record saved
    // again in a run mostly changes a few hundred of its bytes, or none. The file is opened first, so an
    // unwritable file still fails as before.
    const char* wanted = static_cast<const char*>(data);
    std::size_t from = 0;
    std::size_t to = size;
    const bool covered = kept != nullptr && static_cast<std::size_t>(offset) + size <= kept->size();
    if (covered && held) {
        CKeptFileHold file(resolved);
        if (!file.HoldRecord(*kept, static_cast<std::size_t>(offset), wanted, size))
            return false;
        Journal(resolved, offset, size);
        return true;
    }
    if (covered)
        std::tie(from, to) = DifferingSpan(wanted, kept->data() + offset, size);
    if (held && from < to) {
        // Reaching past the kept bytes' end: held whole.
        CKeptFileHold file(resolved);
        if (!file.HoldSpan(*kept, static_cast<std::size_t>(offset) + from,
                           static_cast<std::size_t>(offset) + to, wanted + from))
            return false;
        Journal(resolved, offset, size);
        return true;
    }
    bool ok = from == to || WriteSpanNow(*writer, offset, wanted, from, to);
    Journal(resolved, offset, size);
    if (!ok) {
        Fail(resolved);
        // The disk's bytes are unknown now: read them again.
        ForgetRunFile(resolved);
    } else if (kept != nullptr) {
        CKeptBytes& bytes = *kept;
        const auto end = static_cast<std::size_t>(offset) + size;
        if (end > bytes.size()) {
            g_run.bytes += end - bytes.size();
            bytes.resize(end, '\0');
        }
        // Where the kept bytes covered the record, only the differing span is new.
        if (to > from)
            std::memcpy(bytes.data() + offset + from, wanted + from, to - from);
    }
    return ok;
}

int g_batchDepth = 0;
// Of them, the save batches (CFileSaveBatch): the open step's own holds only the files of its
// folder, and one outside it (setup.dat, in the program folder) goes in place at once.
int g_saveBatches = 0;

// The files the open step has replaced whole (WriteWholeFileAtomic's rename).
std::unordered_set<std::string> g_replacedInStep;

// Forgets what the open step holds, writing nothing.
void ForgetStepHolds() {
    g_replacedInStep.clear();
    DiscardHeld();
}

// A file name ending in ".tmp" and digits, and the digits as a process id.
std::optional<long> TempFileOwner(const std::string& name) {
    const std::size_t mark = name.rfind(".tmp");
    if (mark == std::string::npos || mark + 4 == name.size() || name.size() - mark > 4 + 9)
        return std::nullopt;
    long pid = 0;
    for (std::size_t i = mark + 4; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return std::nullopt;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}
} // namespace

int filelayer::OpenPlainFileToRead(const std::string& resolved, int64_t& length) {
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        length = st.st_size;
        return fd;
    }
    if (fd >= 0)
        ::close(fd);
    return -1;
}

bool filelayer::PutInPlace(const std::string& temp, const std::string& target, bool synced) {
    struct stat st {};
    if (stat(target.c_str(), &st) == 0)
        ::chmod(temp.c_str(), st.st_mode & 07777);
    ForgetRunFile(target);
    // The gate first: a folder that takes no change has nothing of the old file read or noted.
    if (!MayReachDisk(target) || !journal::NoteReplace(target) || !Proceed(target, synced) ||
        std::rename(temp.c_str(), target.c_str()) != 0) {
        Fail(target);
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        return false;
    }
    NotePathCreated(target);
    Journal(target, -1, 0);
    if (Holds(target))
        g_replacedInStep.insert(target);
    return true;
}

void filelayer::SettlePending(const std::string& resolved) {
    if (g_pendingRenames.empty())
        return;
    const auto it = std::find_if(g_pendingRenames.begin(), g_pendingRenames.end(),
                                 [&](const CPendingRename& r) { return r.target == resolved; });
    if (it == g_pendingRenames.end())
        return;
    const CPendingRename pending = *it;
    g_pendingRenames.erase(it);
    PutInPlace(pending.temp, pending.target, pending.synced);
}

bool FileExists(const std::string& path) {
    std::string scratch;
    const std::string& resolved = ResolvePath(path, scratch);
    // A held append may be what makes the file; held spans change a kept file, which exists.
    if (HeldWholeText(resolved) != nullptr)
        return true;
    if (HoldsTextOf(resolved))
        SettleHeld(resolved);
    if (g_run.depth > 0 && g_run.files.count(resolved) != 0)
        return true;
    // A name the run's listing of its folder does not hold needs no look at the disk.
    if (IsKnownMissing(resolved))
        return false;
    struct stat st {};
    if (stat(resolved.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return ::access(resolved.c_str(), R_OK) == 0;
}

bool FolderExists(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    struct stat st {};
    return stat(resolved.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(resolved.c_str(), X_OK) == 0;
}

namespace {
// A trailing "/" would make lstat follow a link to a folder.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}
} // namespace

bool IsPlainFile(const std::string& path) {
    struct stat st {};
    return lstat(WithoutTrailingSlash(ResolvePath(path)).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsPlainFolder(const std::string& path) {
    const std::string resolved = WithoutTrailingSlash(ResolvePath(path));
    struct stat st {};
    return lstat(resolved.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(resolved.c_str(), X_OK) == 0;
}

std::string GetCurrentFolder() {
    std::error_code ec;
    std::string folder = fs::current_path(ec).string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

int64_t GetFileSize(const std::string& path) {
    std::string scratch;
    const std::string& resolved = ResolvePath(path, scratch);
    SettlePending(resolved);
    if (const CKeptBytes* kept = KeptRunFile(resolved))
        return static_cast<int64_t>(kept->size());
    if (const std::string* text = HeldWholeText(resolved))
        return static_cast<int64_t>(text->size());
    if (HoldsTextOf(resolved))
        SettleHeld(resolved);
    if (IsKnownMissing(resolved))
        return -1;
    struct stat st {};
    if (stat(resolved.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return -1;
    return static_cast<int64_t>(st.st_size);
}

int LastWriteError(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    const std::string& failed = g_lastFailure.path;
    // A whole-file write fails on its temporary file as often as on the file itself.
    const bool same = failed == resolved ||
                      (failed.size() > resolved.size() && failed.compare(0, resolved.size(), resolved) == 0 &&
                       failed.compare(resolved.size(), 4, ".tmp") == 0);
    return same ? g_lastFailure.error : 0;
}

bool CreateFolder(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    if (!MayChange(resolved, EChange::ANY))
        return false;
    if (FolderExists(resolved))
        return true;
    if (!AskGate(EFolderChange::FOLDER, resolved))
        return false;
    journal::NoteFolderCreated(resolved);
    if (!Proceed(resolved))
        return false;
    if (::mkdir(resolved.c_str(), 0777) == 0) {
        NotePathCreated(resolved);
        return true;
    }
    // Something that is not a folder has the name: a file stands where the folder belongs.
    const int error = errno == EEXIST ? ENOTDIR : errno;
    return FolderExists(resolved) || Fail(resolved, error);
}

bool CreateFolders(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    if (!MayChange(resolved, EChange::ANY))
        return false;
    // The folders made inside a step's folder are noted, outermost first.
    std::vector<std::string> missing;
    for (fs::path at = resolved; !at.empty() && at != at.parent_path() && !FolderExists(at.string());
         at = at.parent_path())
        missing.push_back(at.string());
    if (!missing.empty() && !AskGate(EFolderChange::FOLDERS, resolved))
        return false;
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        journal::NoteFolderCreated(*it);
    if (!missing.empty() && !Proceed(resolved))
        return false;
    std::error_code ec;
    fs::create_directories(resolved, ec);
    InvalidatePathCache();
    return FolderExists(resolved) || Fail(resolved, ec ? ec.value() : errno);
}

bool RemoveFile(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    if (!MayChange(resolved, EChange::FILE) || !AskGate(EFolderChange::REMOVE_FILE, resolved))
        return false;
    SettlePending(resolved);
    SettleHeld(resolved);
    ForgetRunFile(resolved);
    if (!journal::NoteReplace(resolved) || !Proceed(resolved))
        return false;
    if (::unlink(resolved.c_str()) != 0)
        return errno == ENOENT ? false : Fail(resolved);
    NotePathRemoved(resolved);
    return true;
}

bool RemoveFolder(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    if (!MayChange(resolved, EChange::ANY) || !AskGate(EFolderChange::REMOVE_FOLDER, resolved))
        return false;
    if (IsFolderTheStepCannotUndo(resolved))
        return Fail(resolved, ENOTEMPTY);
    std::error_code ec;
    DropFileRunCache();
    if (!Proceed(resolved))
        return false;
    fs::remove_all(resolved, ec);
    InvalidatePathCache();
    return (!ec && !FolderExists(resolved)) || Fail(resolved, ec ? ec.value() : errno);
}

bool CopyFileTo(const std::string& from, const std::string& to) {
    const std::optional<std::string> data = ReadWholeFile(from);
    if (!data)
        return false;
    return WriteWholeFileAtomic(to, *data);
}

bool RenamePath(const std::string& from, const std::string& to) {
    const std::string source = ResolvePath(from);
    const std::string target = ResolvePath(to);
    if (!MayChange(source, EChange::ANY))
        return false;
    // Both names are changes of their folders: the source's goes as a file removed does. Each
    // asks the gate before anything of the move is settled, read for the journal or noted.
    if (!AskGate(EFolderChange::RENAME, target) || !MayReachDisk(source))
        return false;
    // What the step holds of either name reaches the disk first (a file the step made may not
    // be there yet); a folder renamed takes every kept file inside it along.
    SettlePending(source);
    SettlePending(target);
    DropFileRunCache();
    // A file renamed is a file written at the target: rename(2) puts no file over a folder, and
    // the journal would take a folder (or a name ending in "/") for a file the step makes, which
    // the step's undoing could never remove. Decided on the disk as the rename finds it.
    const bool file = IsPlainFile(source);
    if (!MayChange(target, file ? EChange::FILE : EChange::ANY))
        return false;
    // Anything else moved in or out of the step's folder (a folder) could not be put back.
    struct stat st {};
    if (!file && ::lstat(source.c_str(), &st) == 0) {
        if (IsFolderTheStepCannotUndo(source))
            return Fail(source, ENOTEMPTY);
        if (IsFolderTheStepCannotUndo(target))
            return Fail(target, ENOTEMPTY);
    }
    // The old bytes of both, and the journal made durable before the move, whichever of the two
    // lies in the step's folder: a file moved out of it is brought back by the rollback.
    if (file && !(journal::NoteReplace(target) && journal::NoteReplace(source)))
        return false;
    if (!Proceed(target, true, &source))
        return false;
    if (std::rename(source.c_str(), target.c_str()) != 0)
        return errno == ENOENT ? false
                               : Fail(journal::Covers(source) && !journal::Covers(target) ? source : target);
    NotePathRemoved(source);
    NotePathCreated(target);
    return true;
}

std::vector<std::string> ListFolder(const std::string& path) {
    // Files the step made and holds are listed.
    if (HoldsAnyText())
        WriteHeld(nullptr, false);
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator d(ResolvePath(path), ec), end; !ec && d != end; d.increment(ec))
        names.push_back(d->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    const std::string resolved = ResolvePath(path);
    if (IsWriteMode(mode) &&
        (!MayChange(resolved, EChange::FILE) || !AskGate(EFolderChange::STREAM, resolved)))
        return nullptr;
    SettlePending(resolved);
    SettleHeld(resolved);
    if (IsWriteMode(mode) && g_run.depth > 0) {
        // Its writes bypass the kept bytes.
        ForgetRunFile(resolved);
        g_run.streamed.insert(resolved);
    }
    if (IsWriteMode(mode)) {
        // A stream's writes are the caller's: what undoes them is noted before it opens.
        bool noted = true;
        if (std::strchr(mode, 'a') != nullptr)
            journal::NoteAppend(resolved);
        else
            noted = journal::NoteReplace(resolved);
        if (!noted || !Proceed(resolved, false))
            return nullptr;
    }
    const bool existed = IsWriteMode(mode) && ::access(resolved.c_str(), F_OK) == 0;
    std::FILE* file = std::fopen(resolved.c_str(), mode);
    if (file == nullptr) {
        if (IsWriteMode(mode))
            Fail(resolved);
        return nullptr;
    }
    struct stat st {};
    if (fstat(fileno(file), &st) != 0 || S_ISDIR(st.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    if (IsWriteMode(mode)) {
        Journal(resolved, -1, 0);
        if (!existed)
            NotePathCreated(resolved);
    }
    return file;
}

namespace {
bool WriteAll(int fd, const std::string& bytes) {
    return WriteAllToDescriptor(fd, bytes.data(), bytes.size());
}

int OpenForAppend(const std::string& resolved) {
    const bool existed = ::access(resolved.c_str(), F_OK) == 0;
    const int fd = ::open(resolved.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (!existed)
        NotePathCreated(resolved);
    return fd;
}
} // namespace

bool AppendToFile(const std::string& path, const std::string& bytes) {
    std::string scratch;
    const std::string& resolved = ResolvePath(path, scratch);
    if (!MayChange(resolved, EChange::FILE) || !AskGate(EFolderChange::APPEND, resolved))
        return false;
    SettlePending(resolved);
    if (const EHold hold = HoldAppend(resolved, bytes); hold != EHold::NOT_HELD)
        return hold == EHold::HELD;
    journal::NoteAppend(resolved);
    if (!Proceed(resolved, false))
        return false;
    if (g_run.depth == 0) {
        const int fd = OpenForAppend(resolved);
        if (fd < 0)
            return Fail(resolved);
        Journal(resolved, -1, 0);
        if (!WriteAll(fd, bytes))
            Fail(resolved);
        ::close(fd);
        return true;
    }
    int fd = -1;
    if (const auto it = g_run.appenders.find(resolved); it != g_run.appenders.end()) {
        fd = it->second;
    } else {
        // Its appends bypass the kept bytes.
        ForgetRunFile(resolved);
        g_run.streamed.insert(resolved);
        fd = OpenForAppend(resolved);
        if (fd < 0)
            return Fail(resolved);
        g_run.appenders.emplace(resolved, fd);
    }
    Journal(resolved, -1, 0);
    // A failed write is not reported, as a stream's is not (an open step fails with it); the
    // next append opens afresh.
    if (!WriteAll(fd, bytes)) {
        Fail(resolved);
        ForgetRunFile(resolved);
    }
    return true;
}

bool CreateEmptyFile(const std::string& path) {
    std::string scratch;
    const std::string& resolved = ResolvePath(path, scratch);
    if (!MayChange(resolved, EChange::FILE) || !AskGate(EFolderChange::EMPTY_FILE, resolved))
        return false;
    SettlePending(resolved);
    if (g_run.depth > 0) {
        // Made empty earlier in this run and written by nobody since: nothing to do.
        if (g_run.emptied.count(resolved) != 0)
            return true;
        ForgetRunFile(resolved);
        g_run.streamed.insert(resolved);
    }
    if (const EHold hold = HoldEmptying(resolved); hold != EHold::NOT_HELD)
        return hold == EHold::HELD;
    if (!journal::NoteReplace(resolved) || !Proceed(resolved, false))
        return false;
    // A new file first: only then has the resolver a name to learn.
    bool created = true;
    int fd = ::open(resolved.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    bool ok = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        created = false;
        // Truncation costs a journalled inode update even on an empty file: only when needed.
        fd = ::open(resolved.c_str(), O_WRONLY | O_CLOEXEC);
        struct stat st {};
        ok = fd >= 0 && fstat(fd, &st) == 0 && (st.st_size == 0 || ::ftruncate(fd, 0) == 0);
    }
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (!ok)
        return Fail(resolved, error);
    Journal(resolved, -1, 0);
    if (created)
        NotePathCreated(resolved);
    if (g_run.depth > 0)
        g_run.emptied.insert(resolved);
    return true;
}

CRecordReader::CRecordReader(const std::string& path) {
    std::string resolved = ResolvePath(path);
    SettlePending(resolved);
    if (HoldsTextOf(resolved) || HoldsUnkept(resolved))
        SettleHeld(resolved);
    if (RunFile(resolved) != nullptr) {
        m_resolved = std::move(resolved);
    } else {
        m_fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
        m_path = std::move(resolved);
    }
}

CRecordReader::~CRecordReader() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CRecordReader::Read(int64_t offset, void* data, std::size_t size) const {
    if (offset < 0)
        return false;
    if (!m_resolved.empty()) {
        // The file may have been replaced since the reader was made.
        if (const CKeptBytes* kept = RunFile(m_resolved))
            return ReadKept(*kept, offset, data, size);
        const int fd = ::open(m_resolved.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool ok = ReadAt(fd, offset, data, size);
        ::close(fd);
        return ok;
    }
    // A file too large to keep, written in the open step since the reader was made.
    if (HoldsUnkept(m_path))
        SettleHeld(m_path);
    return m_fd >= 0 && ReadAt(m_fd, offset, data, size);
}

bool ReadRecord(const std::string& path, int64_t offset, void* data, std::size_t size) {
    if (offset < 0)
        return false;
    if (g_run.depth > 0) {
        std::string scratch;
        const std::string& resolved = ResolvePath(path, scratch);
        SettlePending(resolved);
        if (const CKeptBytes* kept = KeptRunFile(resolved))
            return ReadKept(*kept, offset, data, size);
        if (HoldsTextOf(resolved) || HoldsUnkept(resolved))
            SettleHeld(resolved);
        if (const CKeptBytes* kept = RunFile(resolved))
            return ReadKept(*kept, offset, data, size);
    }
    return CRecordReader(path).Read(offset, data, size);
}

namespace {
bool WriteResolvedRecord(const std::string& resolved, int64_t offset, const void* data, std::size_t size) {
    if (offset < 0 || !MayChange(resolved, EChange::FILE) || !AskGate(EFolderChange::RECORD, resolved))
        return false;
    SettlePending(resolved);
    if (CKeptBytes* kept = KeptRunFile(resolved))
        return WriteKeptRecord(resolved, kept, offset, data, size);
    if (HoldsTextOf(resolved))
        SettleHeld(resolved);
    if (g_run.depth > 0 && g_run.streamed.count(resolved) == 0)
        return WriteKeptRecord(resolved, nullptr, offset, data, size);
    if (g_run.depth > 0)
        g_run.emptied.erase(resolved);
    if (!journal::NoteSpan(resolved, offset, size) || !Proceed(resolved))
        return false;
    const bool existed = ::access(resolved.c_str(), F_OK) == 0;
    const int fd = ::open(resolved.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return Fail(resolved);
    if (!existed)
        NotePathCreated(resolved);
    bool ok = WriteAt(fd, offset, data, size);
    if (!ok)
        Fail(resolved);
    if (::close(fd) != 0 && ok)
        ok = Fail(resolved);
    Journal(resolved, offset, size);
    return ok;
}
} // namespace

bool WriteRecord(const std::string& path, int64_t offset, const void* data, std::size_t size) {
    if (offset < 0)
        return false;
    std::string scratch;
    return WriteResolvedRecord(ResolvePath(path, scratch), offset, data, size);
}

CRecordWriter::CRecordWriter(const std::string& path) : m_resolved(ResolvePath(path)) {}

bool CRecordWriter::Write(int64_t offset, const void* data, std::size_t size) {
    return WriteResolvedRecord(m_resolved, offset, data, size);
}

namespace {
// What a file too large for the run's memory is compared in: whole records, at least one.
constexpr std::size_t WINDOW_BYTES = std::size_t{256} << 10;

// The records of a file too large to keep (RunFile), read a window at a time in the order they
// are asked for: comparing them costs a bounded window of memory, whatever the file's size.
class CRecordWindow {
public:
    CRecordWindow() = default;
    ~CRecordWindow() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CRecordWindow(const CRecordWindow&) = delete;
    CRecordWindow& operator=(const CRecordWindow&) = delete;

    // False when the file cannot be read (missing, or no plain file): there is nothing to compare with.
    bool Open(const std::string& resolved, int64_t offset, std::size_t size) {
        m_fd = OpenPlainFileToRead(resolved, m_end);
        if (m_fd < 0)
            return false;
        m_offset = offset;
        m_size = size;
        m_capacity = std::max<std::size_t>(1, WINDOW_BYTES / size);
        m_bytes = std::make_unique_for_overwrite<char[]>(m_capacity * size);
        return true;
    }
    bool IsOpen() const { return m_fd >= 0; }
    // The file's bytes of record i (records asked for in order), null where the file does not
    // hold it whole. False, with errno, when the read failed. The window is read again once what
    // the open step held of the file went to the disk since it was read (a hold of this compare
    // passed the held limit): its bytes are no longer the disk's, and a record saved earlier in
    // the step, then put back in memory, would compare equal to the disk's bytes of before it.
    bool At(int i, const char*& stored) {
        stored = nullptr;
        const int64_t at = m_offset + static_cast<int64_t>(i) * static_cast<int64_t>(m_size);
        if (at + static_cast<int64_t>(m_size) > m_end)
            return true;
        if (i < m_first || i >= m_first + m_count || m_writesOut != UnkeptWritesOut()) {
            m_writesOut = UnkeptWritesOut();
            const auto whole = static_cast<std::size_t>((m_end - at) / static_cast<int64_t>(m_size));
            const std::size_t wanted = std::min(m_capacity, whole) * m_size;
            const ssize_t read = ReadUpTo(m_fd, at, m_bytes.get(), wanted);
            if (read < 0)
                return false;
            const auto got = static_cast<std::size_t>(read);
            // Cut short behind the program's back: what is no longer there is written whole.
            if (got < wanted)
                m_end = at + static_cast<int64_t>(got);
            m_first = i;
            m_count = static_cast<int>(got / m_size);
            if (m_count == 0)
                return true;
        }
        stored = m_bytes.get() + static_cast<std::size_t>(i - m_first) * m_size;
        return true;
    }

private:
    int m_fd = -1;
    int64_t m_offset = 0;
    int64_t m_end = 0;
    std::size_t m_size = 1;
    std::size_t m_capacity = 1;
    std::unique_ptr<char[]> m_bytes;
    int m_first = 0;
    int m_count = 0;
    uint64_t m_writesOut = 0; // UnkeptWritesOut() when the window was read
};

} // namespace

bool CRecordWriter::WriteEach(int64_t offset, std::size_t size, int count,
                              const std::function<const void*(int)>& record,
                              const std::function<bool(int, const void*)>& passOver) {
    if (offset < 0 || (count > 0 && (!MayChange(m_resolved, EChange::FILE) ||
                                     !AskGate(EFolderChange::RECORDS, m_resolved))))
        return false;
    // During a run, each record is compared with the file's bytes: its kept bytes, what lies in
    // the way of them settled once, or for a file too large to keep, a window of its records
    // with what the open step holds of them over them.
    CKeptBytes* kept = nullptr;
    CRecordWindow window;
    if (g_run.depth > 0 && count > 0) {
        SettlePending(m_resolved);
        if (HoldsTextOf(m_resolved))
            SettleHeld(m_resolved);
        if (g_run.streamed.count(m_resolved) == 0) {
            kept = RunFile(m_resolved);
            if (kept == nullptr)
                window.Open(m_resolved, offset, size);
        }
    }
    // Opened before anything of a record is journalled, held or written, so an unwritable file
    // fails as a write of an unchanged record does, with the reason the open gave (a read-only
    // folder's step names it). A comparison alone (passOver) is no write: its file is opened at
    // the first record that differs, so one that finds nothing to write over a read-only folder
    // writes nothing and fails nothing.
    bool opened = (kept == nullptr && !window.IsOpen()) || g_run.depth == 0 || count == 0;
    const auto open = [&opened, this] {
        opened = opened || RunWriter(m_resolved) != nullptr;
        return opened;
    };
    if (!passOver && !open())
        return Fail(m_resolved);
    // Held by the open step, the records the kept bytes cover are compared and held in one pass
    // each, without the lookups of a write of its own.
    const bool holds = kept != nullptr && Holds(m_resolved);
    CKeptFileHold file(m_resolved);
    std::string overlaid;
    for (int i = 0; i < count; ++i) {
        const void* data = record(i);
        if (data == nullptr)
            continue;
        const int64_t at = offset + static_cast<int64_t>(i) * static_cast<int64_t>(size);
        const char* stored = nullptr;
        if (kept != nullptr && static_cast<std::size_t>(at) + size <= kept->size()) {
            stored = kept->data() + at;
        } else if (window.IsOpen()) {
            if (!window.At(i, stored))
                return Fail(m_resolved);
            if (stored != nullptr)
                stored = WithHeldUnkeptBytes(m_resolved, at, stored, size, overlaid);
        }
        if (stored != nullptr) {
            // A comparison alone is no write: with passOver, it is not noted. Held without
            // passOver, a record is compared as its blocks are held.
            const bool same = (!holds || passOver) && std::memcmp(stored, data, size) == 0;
            if (same && !passOver)
                Journal(m_resolved, at, size);
            if (same || (passOver && passOver(i, stored)))
                continue;
            if (!open())
                return Fail(m_resolved);
            if (holds) {
                if (!file.HoldRecord(*kept, static_cast<std::size_t>(at), static_cast<const char*>(data),
                                     size))
                    return false;
                Journal(m_resolved, at, size);
                continue;
            }
        }
        if (!open())
            return Fail(m_resolved);
        if (!WriteResolvedRecord(m_resolved, at, data, size))
            return false;
        // A write may have forgotten the kept bytes.
        if (kept != nullptr)
            kept = g_run.depth > 0 && g_run.streamed.count(m_resolved) == 0 ? RunFile(m_resolved) : nullptr;
    }
    return true;
}

std::optional<int32_t> ReadCount(const std::string& path, int32_t max) {
    int32_t count = 0;
    if (!ReadRecord(path, 0, &count, sizeof count))
        return std::nullopt;
    if (count < 0 || count > max)
        return std::nullopt;
    return count;
}

bool WriteCount(const std::string& path, int32_t count) { return WriteRecord(path, 0, &count, sizeof count); }

std::optional<std::string> ReadWholeFile(const std::string& path) {
    if (g_run.depth > 0) {
        // A kept file is read from its kept bytes: what the open step holds of it stays held.
        std::string scratch;
        const std::string& resolved = ResolvePath(path, scratch);
        SettlePending(resolved);
        if (const std::string* text = HeldWholeText(resolved))
            return *text;
        if (!HoldsTextOf(resolved))
            if (const auto it = g_run.files.find(resolved); it != g_run.files.end())
                return std::string(it->second.data(), it->second.size());
    }
    std::FILE* file = OpenFile(path, "rb");
    if (file == nullptr)
        return std::nullopt;
    std::string data;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        data.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return data;
}

bool WriteWholeFileAtomic(const std::string& path, const void* data, std::size_t size) {
    // A small file the open step replaces whole again (league.dat, saved every simulated day)
    // waits in memory for the commit, as a text does: the journal keeps the old file, so the
    // commit writes it in place, with no temporary file and no rename. Its first save in the
    // step goes as outside one, so that a failure names the file at once.
    std::string scratch;
    const std::string& resolved = ResolvePath(path, scratch);
    if (!MayChange(resolved, EChange::FILE) || !AskGate(EFolderChange::WHOLE_FILE, resolved))
        return false;
    const bool again = g_replacedInStep.count(resolved) != 0 || HeldWholeText(resolved) != nullptr ||
                       std::any_of(g_pendingRenames.begin(), g_pendingRenames.end(),
                                   [&](const CPendingRename& r) { return r.target == resolved; });
    const EHold hold =
        again ? HoldWholeText(resolved, static_cast<const char*>(data), size, true) : EHold::NOT_HELD;
    if (hold != EHold::NOT_HELD)
        return hold == EHold::HELD;
    CAtomicFileWriter writer;
    return writer.Open(path) && writer.Write(data, size) && writer.Commit();
}

bool WriteWholeFileAtomic(const std::string& path, const std::string& data) {
    return WriteWholeFileAtomic(path, data.data(), data.size());
}

bool WriteWholeFileUnsynced(const std::string& path, std::string data) {
    // Held, the text itself waits for the commit: a box score is not copied again.
    std::string scratch;
    const std::string& resolved = ResolvePath(path, scratch);
    if (!MayChange(resolved, EChange::FILE) || !AskGate(EFolderChange::UNSYNCED_TEXT, resolved))
        return false;
    // Moved from only when held.
    if (const EHold hold = HoldWholeText(resolved, std::move(data), false); hold != EHold::NOT_HELD)
        return hold == EHold::HELD;
    CAtomicFileWriter writer;
    return writer.Open(path, false) && writer.Write(data.data(), data.size()) && writer.Commit();
}

CAtomicFileWriter::~CAtomicFileWriter() { Abort(); }

bool CAtomicFileWriter::Open(const std::string& path, bool synced) {
    Abort();
    m_synced = synced;
    m_target = ResolvePath(path);
    m_failed = false;
    if (!MayChange(m_target, EChange::FILE) || !AskGate(EFolderChange::STREAM_IN_PLACE, m_target)) {
        m_target.clear();
        return false;
    }
    SettlePending(m_target);
    SettleHeld(m_target);
    m_temp = TempNameFor(m_target);
    // The journal is made before the temporary file, so a rollback finds its leftovers.
    if (!Proceed(m_target, synced))
        return false;
    // Never through a link of that name: the file is made here, or not at all.
    const int fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    m_file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (m_file == nullptr && fd >= 0)
        ::close(fd);
    return m_file != nullptr || Fail(m_target);
}

bool CAtomicFileWriter::Write(const void* data, std::size_t size) {
    if (m_file == nullptr || m_failed)
        return false;
    if (size > 0 && std::fwrite(data, 1, size, m_file) != size) {
        m_failed = true;
        Fail(m_target);
    }
    return !m_failed;
}

bool CAtomicFileWriter::Commit() {
    if (m_file == nullptr)
        return false;
    // A replacement the open step holds is made durable by the step's commit, with the rest of
    // its files: a sync now would only wait for the disk once more.
    const bool syncNow = m_synced && !(g_batchDepth > 0 && Holds(m_target));
    bool ok = !m_failed && std::fflush(m_file) == 0 && (!syncNow || ::fsync(fileno(m_file)) == 0);
    if (!ok && !m_failed)
        Fail(m_target);
    if (std::fclose(m_file) != 0 && ok)
        ok = Fail(m_target);
    m_file = nullptr;
    const std::string temp = std::exchange(m_temp, std::string());
    if (!ok) {
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        return false;
    }
    if (g_batchDepth > 0 && (g_saveBatches > 0 || Holds(m_target))) {
        g_pendingRenames.push_back({temp, m_target, m_synced});
        return true;
    }
    return PutInPlace(temp, m_target, m_synced);
}

CFileRunCache::CFileRunCache() { ++g_run.depth; }

CFileRunCache::~CFileRunCache() {
    if (--g_run.depth == 0)
        DropFileRunCache();
}

bool IsFileRunCacheOn() { return g_run.depth > 0; }

void NoteFileSizeLimitChanged() {
    for (auto& [path, writer] : g_run.writers)
        writer.Unmap();
}

void DropFileRunCache() {
    // What the open step holds of the kept files goes to the disk before they are forgotten.
    if (HoldsAnything())
        WriteHeld(nullptr, false);
    EndJournalledBlocks();
    for (auto& [path, writer] : g_run.writers)
        writer.Close();
    g_run.writers.clear();
    for (const auto& [path, fd] : g_run.appenders)
        ::close(fd);
    g_run.appenders.clear();
    RestoreBusErrorHandler();
    for (auto& [path, bytes] : g_run.files)
        KeepSpare(std::move(bytes));
    g_run.files.clear();
    g_run.streamed.clear();
    g_run.emptied.clear();
    g_run.tooLarge.clear();
    g_run.bytes = 0;
    ForgetWritablePaths();
    ForgetResolvedPaths();
}

CFileSaveBatch::CFileSaveBatch() {
    ++g_batchDepth;
    ++g_saveBatches;
}

CFileSaveBatch::~CFileSaveBatch() { Finish(); }

std::vector<std::string> CFileSaveBatch::Finish() {
    if (std::exchange(m_finished, true))
        return {};
    --g_saveBatches;
    if (--g_batchDepth > 0)
        return {};
    std::vector<std::string> failed;
    for (const CPendingRename& pending : std::exchange(g_pendingRenames, {}))
        if (!PutInPlace(pending.temp, pending.target, pending.synced))
            failed.push_back(pending.target);
    return failed;
}

void BeginFileStep(const std::string& folder, const std::string& description) {
    if (g_stepDepth++ > 0)
        return;
    // The step's files are kept in memory, so that its writes in place can wait for the commit;
    // its whole-file replacements wait as a save batch's do.
    ++g_run.depth;
    ++g_batchDepth;
    ForgetStepHolds();
    g_checked.Clear();
    journal::Open(ResolvePath(folder), description);
}

bool CommitFileStep() {
    if (g_stepDepth == 0)
        return false;
    if (--g_stepDepth > 0)
        return !journal::HasFailed();
    // A step one of whose writes failed is not written further: it is undone whole.
    g_committingStep = true;
    bool ok = !journal::HasFailed() && WriteHeld(nullptr, true) && !journal::HasFailed();
    g_committingStep = false;
    --g_batchDepth;
    ok = ok && journal::Finish();
    journal::SetLastEnd(EFileStepEnd::COMMITTED);
    if (!ok) {
        // Half a step is worse than none: the folder goes back to where the step began.
        ForgetStepHolds();
        for (const CPendingRename& pending : std::exchange(g_pendingRenames, {}))
            ::unlink(pending.temp.c_str());
        journal::SetLastEnd(journal::Undo() ? EFileStepEnd::UNDONE : EFileStepEnd::NOT_UNDONE);
        // Nothing kept of the step's files outlives it: the kept bytes hold what was undone.
        InvalidatePathCache();
    }
    g_checked.Clear();
    if (--g_run.depth == 0)
        DropFileRunCache();
    return ok;
}

bool IsFileStepOpen() { return g_stepDepth > 0; }

void DescribeFileStep(const std::string& description) {
    if (g_stepDepth > 0)
        journal::Describe(description);
}

CFileStep::CFileStep(const std::string& folder, const std::string& description) {
    BeginFileStep(folder, description);
}

CFileStep::~CFileStep() {
    if (m_open)
        CommitFileStep();
}

bool CFileStep::Commit() {
    if (!std::exchange(m_open, false))
        return true;
    return CommitFileStep();
}

CFileLock::~CFileLock() {
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool CFileLock::Acquire(const std::string& path) {
    if (m_descriptor >= 0)
        return true;
    const int descriptor = open(ResolvePath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return true;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        m_descriptor = descriptor;
        return true;
    }
    const bool heldElsewhere = errno == EWOULDBLOCK;
    close(descriptor);
    return !heldElsewhere;
}

void RemoveLeftoverTempFiles(const std::string& folder) {
    for (const std::string& name : ListFolder(folder)) {
        const std::optional<long> owner = TempFileOwner(name);
        if (!owner || *owner == static_cast<long>(::getpid()))
            continue;
        // A process that still runs may still be writing it.
        if (*owner > 0 && (::kill(static_cast<pid_t>(*owner), 0) == 0 || errno == EPERM))
            continue;
        const std::string path = ResolvePath(folder) + "/" + name;
        struct stat st {};
        if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(path.c_str());
    }
}

void CAtomicFileWriter::Abort() {
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}

std::string ReadFixedField(const char* field, std::size_t width) {
    std::size_t n = 0;
    while (n < width && field[n] != 0)
        ++n;
    return std::string(field, n);
}

int ParseIntLikeAtoi(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double ParseDoubleLikeAtof(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The digits and the point alone, handed to the locale-free conversion.
    std::string number;
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    if (number.front() == '.')
        number.insert(number.begin(), '0');
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large when the whole part has digits besides zeros, else too small.
        const std::string whole = number.substr(0, number.find('.'));
        value = whole.find_first_not_of('0') != std::string::npos ? DBL_MAX : 0.0;
    }
    if (!std::isfinite(value))
        value = DBL_MAX;
    return negative ? -value : value;
}

bool ReadWholeLine(std::FILE* file, std::string& line) {
    line.clear();
    if (file == nullptr)
        return false;
    bool readAny = false;
    for (;;) {
        const int c = getc_unlocked(file);
        if (c == EOF)
            break;
        readAny = true;
        if (c == '\n')
            break;
        // One byte more than the limit may still be the "\r" of "\r\n"; a second one is not.
        if (line.size() > WHOLE_LINE_LIMIT) {
            line.clear();
            return false;
        }
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > WHOLE_LINE_LIMIT) {
        line.clear();
        return false;
    }
    return readAny;
}

bool ReadTextLine(std::FILE* file, std::string& line) {
    line.clear();
    if (file == nullptr)
        return false;
    // At most 199 bytes per call, as the data files were written for a 200-byte buffer;
    // the line end is consumed with its line but does not count.
    bool readAny = false;
    while (line.size() < 199) {
        const int c = std::getc(file);
        if (c == EOF)
            break;
        readAny = true;
        if (c == '\n')
            break;
        line.push_back(static_cast<char>(c));
    }
    if (line.size() == 199) {
        // A line of exactly 199 bytes: its line end belongs to it, not to an empty line.
        int c = std::getc(file);
        if (c == '\r') {
            const int after = std::getc(file);
            if (after == '\n')
                c = '\n';
            else if (after != EOF)
                std::ungetc(after, file);
        }
        if (c != '\n' && c != EOF && c != '\r')
            std::ungetc(c, file);
    }
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return readAny;
}

namespace {
// A folder path resolved, ending in "/"; empty for none.
std::string GuardForm(const std::string& folder) {
    std::string resolved = ResolvePath(folder);
    while (resolved.size() > 1 && resolved.back() == '/')
        resolved.pop_back();
    return resolved.empty() ? std::string() : resolved + "/";
}

void UnguardFolder() {
    g_guard.folder.clear();
    g_guard.form.Clear();
}
} // namespace

void GuardFolderChanges(const std::string& folder, const void* owner) {
    g_guard.folder = GuardForm(folder);
    g_guard.form.Set(g_guard.folder);
    if (!g_guard.making.Empty() && g_guard.form.Normal() == g_guard.making.Normal())
        UnguardFolder();
    g_guard.owner = owner;
}

void BeginMakingFolder(const std::string& folder) {
    g_guard.making.Set(ResolvePath(folder));
    if (!g_guard.form.Empty() && g_guard.form.Normal() == g_guard.making.Normal())
        UnguardFolder();
}

void EndMakingFolder() { g_guard.making.Clear(); }

void StopGuardingFolder(const void* owner) {
    if (g_guard.owner != owner)
        return;
    UnguardFolder();
    g_guard.owner = nullptr;
}

const std::string& GuardedFolder() { return g_guard.folder; }

namespace filetest {
void StartNotingUnsteppedChanges() {
    g_guard.noting = true;
    g_guard.unstepped.clear();
    g_guard.noted.clear();
}
void StopNotingUnsteppedChanges() {
    g_guard.noting = false;
    g_guard.unstepped.clear();
    g_guard.noted.clear();
}
std::vector<std::string> TakeUnsteppedChanges() {
    std::vector<std::string> out;
    out.swap(g_guard.unstepped);
    g_guard.noted.clear();
    return out;
}
void BeginLayingOutLeague() { ++g_guard.layingOut; }
void EndLayingOutLeague() {
    if (g_guard.layingOut > 0)
        --g_guard.layingOut;
}

void SimulateProcessDeath() {
    // What a dead process held in memory is gone; its temporary files stay on the disk.
    ForgetStepHolds();
    g_pendingRenames.clear();
    g_batchDepth = 0;
    g_saveBatches = 0;
    g_stepDepth = 0;
    g_checked.Clear();
    journal::Forget();
    const int depth = std::exchange(g_run.depth, 0);
    DropFileRunCache();
    g_run.depth = depth;
    CrashAfterWrites(-1);
}

std::size_t SetRunFileLimit(std::size_t bytes) { return std::exchange(g_runFileLimit, bytes); }

void StartJournal() {
    g_journal.clear();
    g_journalOn = true;
}
std::vector<CFileWriteEvent> TakeJournal() {
    std::vector<CFileWriteEvent> out;
    out.swap(g_journal);
    return out;
}
void StopJournal() {
    g_journalOn = false;
    g_journal.clear();
}
} // namespace filetest
