// What of a step reaches the disk, and when: the gate every change of a folder passes, and what
// the open step holds back until its commit.
#include "platform/stepwrites.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <map>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/fdio.h"
#include "platform/filecache.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"

namespace filelayer {

// Which blocks of a kept file have their old bytes in the step's journal: each held change
// journals the old bytes of the blocks it reaches that have none there yet, taken from the kept
// bytes (the disk's, as nothing held has reached the disk) before it changes them. The journal's
// pending entries are then the only copy of the old bytes, and the commit has nothing to compare
// or copy again. A bit a block of 8 bytes, which a player's record is a whole multiple of: the
// changes of a record saved again cover their blocks whole. Kept from step to step.
struct CJournalledBlocks {
    static constexpr std::size_t BLOCK = 8;
    bool active = false;
    std::vector<uint64_t> bits;

    void Begin(std::size_t size) {
        active = true;
        Reach((size + BLOCK - 1) / BLOCK);
    }
    void End() {
        std::fill(bits.begin(), bits.end(), 0);
        active = false;
    }
    // Notes the old bytes of [from, to) (the kept bytes allowing), from the first block without
    // any in the journal to the last, and marks the blocks the entry covers whole. Bytes in
    // between that were journalled and changed before go again with their bytes of now: applied
    // before the older entry, they change nothing of the rollback.
    void Note(const std::string& resolved, journal::CSpanNotes& notes, const CKeptBytes& kept,
              std::size_t from, std::size_t to) {
        // Bytes past the kept ones (the disk's) make the file longer: its old length goes to the
        // journal first, even when no old byte does (a record added at the end).
        if (to > kept.size())
            journal::NoteGrowth(resolved, notes);
        to = std::min(to, kept.size());
        if (from >= to)
            return;
        const std::size_t first = from / BLOCK;
        const std::size_t last = (to - 1) / BLOCK;
        Reach(last + 1);
        std::size_t low = first;
        while (low <= last && Marked(low))
            ++low;
        if (low > last)
            return;
        std::size_t high = last;
        while (Marked(high))
            --high;
        const std::size_t at = std::max(from, low * BLOCK);
        const std::size_t end = std::min(to, (high + 1) * BLOCK);
        journal::NoteSpanBytes(resolved, static_cast<int64_t>(at), kept.data() + at, end - at, notes);
        Mark((at + BLOCK - 1) / BLOCK, end / BLOCK);
    }

private:
    bool Marked(std::size_t block) const { return (bits[block / 64] >> (block % 64) & 1U) != 0; }
    // Marks the blocks [from, to), a word of bits at a time.
    void Mark(std::size_t from, std::size_t to) {
        while (from < to) {
            const std::size_t bit = from % 64;
            const std::size_t n = std::min<std::size_t>(64 - bit, to - from);
            bits[from / 64] |= (n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1) << bit;
            from += n;
        }
    }
    void Reach(std::size_t blocks) {
        if (bits.size() * 64 < blocks)
            bits.resize((blocks + 63) / 64, 0);
    }
};

namespace {

// What the open step holds back until its commit of a file written as a stream: its appends
// (after an emptying), or a whole text that replaces it.
struct CHeldAppend {
    bool truncate = false;
    std::string bytes;
    bool synced = false; // made durable at the commit even when the file is new
};

// What the open step holds of a file too large for the run to keep (RunFile) written in place:
// the runs of bytes its writes changed, their new bytes, over the disk's (which the step has not
// changed yet). Their old bytes, the disk's, went to the journal as they were held.
struct CHeldUnkeptFile {
    int fd = -1;        // for reads of the disk's bytes
    int64_t length = 0; // the file's length on the disk: a write reaching past it is not held
    std::map<int64_t, std::string> runs; // offset -> new bytes; apart from each other
    std::size_t bytes = 0;
    std::string scratch; // a record's bytes on the disk
    journal::CSpanNotes notes{};

    CHeldUnkeptFile() = default;
    CHeldUnkeptFile(const CHeldUnkeptFile&) = delete;
    CHeldUnkeptFile& operator=(const CHeldUnkeptFile&) = delete;
    ~CHeldUnkeptFile() {
        if (fd >= 0)
            ::close(fd);
    }
    // Whether a held run meets [at, at + size).
    bool Meets(int64_t at, std::size_t size) const {
        auto it = runs.lower_bound(at);
        if (it != runs.end() && it->first < at + static_cast<int64_t>(size))
            return true;
        return it != runs.begin() &&
               std::prev(it)->first + static_cast<int64_t>(std::prev(it)->second.size()) > at;
    }
    // Copies the held bytes of [at, at + size) over the size bytes at data.
    void Overlay(int64_t at, char* data, std::size_t size) const {
        const int64_t end = at + static_cast<int64_t>(size);
        auto it = runs.lower_bound(at);
        if (it != runs.begin())
            --it;
        for (; it != runs.end() && it->first < end; ++it) {
            const int64_t from = std::max(at, it->first);
            const int64_t to = std::min(end, it->first + static_cast<int64_t>(it->second.size()));
            if (from < to)
                std::memcpy(data + (from - at), it->second.data() + (from - it->first),
                            static_cast<std::size_t>(to - from));
        }
    }
    // Holds the size new bytes at `at`, joined with the runs they meet or touch.
    void Hold(int64_t at, const char* data, std::size_t size) {
        int64_t start = at;
        int64_t end = at + static_cast<int64_t>(size);
        auto first = runs.lower_bound(at);
        if (first != runs.begin() &&
            std::prev(first)->first + static_cast<int64_t>(std::prev(first)->second.size()) >= at)
            --first;
        auto last = first;
        for (; last != runs.end() && last->first <= end; ++last) {
            start = std::min(start, last->first);
            end = std::max(end, last->first + static_cast<int64_t>(last->second.size()));
        }
        std::string joined(static_cast<std::size_t>(end - start), '\0');
        for (auto it = first; it != last; ++it) {
            std::memcpy(joined.data() + (it->first - start), it->second.data(), it->second.size());
            bytes -= it->second.size();
        }
        std::memcpy(joined.data() + (at - start), data, size);
        bytes += joined.size();
        runs.erase(first, last);
        runs.emplace(start, std::move(joined));
    }
};

using CSpanList = std::vector<std::pair<std::size_t, std::size_t>>;

// What the open step holds back until its commit: the spans of kept files written in place, the
// records of files too large to keep, and the appends, emptyings and whole texts of files
// written as streams.
struct CHeldWrites {
    std::map<std::string, CSpanList> spans; // resolved path -> [from, to)
    std::unordered_map<std::string, CJournalledBlocks> journalled;
    // Looked up by every write of a text (a step makes thousands); written in the order of
    // their paths.
    std::unordered_map<std::string, CHeldAppend> appends;
    std::map<std::string, CHeldUnkeptFile> unkept;
    // Of each such file, the spans whose old bytes the open step journalled: the disk's bytes
    // of before the step, or of a later time that the journal's older entries undo further.
    std::map<std::string, std::map<int64_t, int64_t>> unkeptJournalled; // path -> from -> to; apart
    // How often held bytes of such files went to the disk before the commit.
    uint64_t unkeptWritesOut = 0;
    bool Empty() const { return spans.empty() && appends.empty() && unkept.empty(); }
    bool HoldsAny(const std::string& resolved) const {
        return spans.count(resolved) != 0 || appends.count(resolved) != 0 || unkept.count(resolved) != 0;
    }
};
CHeldWrites g_held;

// A held write is compared with the old bytes in blocks of this size (SameBlock's): only the
// blocks that differ are held, and need their old bytes in the journal. Differing blocks this close together
// make one journal entry (an entry costs some 50 bytes of its own) ...
constexpr std::size_t DIFF_BLOCK = 32;
constexpr std::size_t JOURNAL_RUN_GAP = 256;
// A stretch of blocks compared at once before its blocks are, one at a time.
constexpr std::size_t EQUAL_STRETCH = 256;
static_assert(EQUAL_STRETCH % DIFF_BLOCK == 0);
// ... and the runs of one page, of neighbouring pages or with at most two unchanged pages
// between them one write. A write costs a system call and the file system's work per page; the
// unchanged pages it takes along are written with the bytes they hold (the kept bytes are the
// disk's wherever the step holds nothing), so a write cut short by a crash leaves them as they
// were. (An eight-week step of a bulk run changes some 2-3 MB of players.dat's 30 MB, spread
// over some 5,000 of its 7,400 pages: joined so, a commit makes about 150 writes, not 1,800.)
constexpr std::size_t WRITE_PAGE = 4096;
constexpr std::size_t WRITE_JOIN_GAP_PAGES = 2;

// Adds [from, to) to a list of writes, joined to the last one when it starts in the last one's
// final page or at most WRITE_JOIN_GAP_PAGES pages after the page after it.
void AddWrite(CSpanList& list, std::size_t from, std::size_t to) {
    if (!list.empty() && from >= list.back().first && list.back().second > 0 &&
        from / WRITE_PAGE <= (list.back().second - 1) / WRITE_PAGE + 1 + WRITE_JOIN_GAP_PAGES)
        list.back().second = std::max(list.back().second, to);
    else
        list.emplace_back(from, to);
}

// The runs of blocks where a record's new bytes (wanted) differ from its old ones, found in one
// pass over its blocks: run(from, to) for each, offsets in the record. The blocks between two
// that differ are equal, and runs this close together are one: written with them, they change
// nothing. A bulk run's commit saves some 2,600 players of 11.6 KB each, most of them changed.
template <typename Run>
void ForEachDifferingRun(const char* old, const char* wanted, std::size_t size, const Run& run) {
    std::size_t runFrom = 0;
    std::size_t runTo = 0;
    for (std::size_t pos = 0; pos < size; pos += DIFF_BLOCK) {
        // Most of a record saved again is as it was: its equal stretches are passed over a
        // stretch at a time.
        if (pos % EQUAL_STRETCH == 0 && size - pos >= EQUAL_STRETCH &&
            std::memcmp(wanted + pos, old + pos, EQUAL_STRETCH) == 0) {
            pos += EQUAL_STRETCH - DIFF_BLOCK;
            continue;
        }
        const std::size_t n = std::min(DIFF_BLOCK, size - pos);
        if (n == DIFF_BLOCK ? SameBlock(wanted + pos, old + pos)
                            : std::memcmp(wanted + pos, old + pos, n) == 0)
            continue;
        if (runTo > runFrom && pos <= runTo + JOURNAL_RUN_GAP) {
            runTo = pos + n;
            continue;
        }
        if (runTo > runFrom)
            run(runFrom, runTo);
        runFrom = pos;
        runTo = pos + n;
    }
    if (runTo > runFrom)
        run(runFrom, runTo);
}

// Held bytes of a file too large to keep, at most, before they go to the disk (after the journal).
constexpr std::size_t HELD_UNKEPT_LIMIT = std::size_t{16} << 20;
// HELD_UNKEPT_LIMIT, unless a test lowered it (filetest::SetHeldUnkeptLimit).
std::size_t g_heldUnkeptLimit = HELD_UNKEPT_LIMIT;

// What the open step holds of a file too large to keep, for a record reaching to `reach`: made
// at its first write. Null when the file cannot be read or does not reach so far: such a write
// is not held.
CHeldUnkeptFile* HeldUnkeptFile(const std::string& resolved, int64_t reach) {
    auto it = g_held.unkept.find(resolved);
    if (it == g_held.unkept.end()) {
        int64_t length = 0;
        const int fd = OpenPlainFileToRead(resolved, length);
        if (fd < 0)
            return nullptr;
        it = g_held.unkept.try_emplace(resolved).first;
        it->second.fd = fd;
        it->second.length = length;
    }
    CHeldUnkeptFile& file = it->second;
    if (reach > file.length) {
        // Made longer since by a write that was not held.
        struct stat st {};
        if (fstat(file.fd, &st) == 0)
            file.length = st.st_size;
    }
    if (reach <= file.length)
        return &file;
    if (file.runs.empty())
        g_held.unkept.erase(it);
    return nullptr;
}

// Journals the disk's bytes of [at, at + size) (disk: those bytes) where the open step has not
// journalled them yet: a record saved every day of a bulk run journals its old bytes once.
void NoteUnkeptOldBytes(CHeldUnkeptFile& file, const std::string& resolved, int64_t at, const char* disk,
                        std::size_t size) {
    std::map<int64_t, int64_t>& journalled = g_held.unkeptJournalled[resolved];
    const int64_t end = at + static_cast<int64_t>(size);
    auto first = journalled.upper_bound(at);
    if (first != journalled.begin() && std::prev(first)->second >= at)
        --first;
    int64_t start = at;
    int64_t stop = end;
    int64_t pos = at;
    auto last = first;
    for (; last != journalled.end() && last->first <= end; ++last) {
        if (last->first > pos)
            journal::NoteSpanBytes(resolved, pos, disk + (pos - at),
                                   static_cast<std::size_t>(last->first - pos), file.notes);
        pos = std::max(pos, last->second);
        start = std::min(start, last->first);
        stop = std::max(stop, last->second);
    }
    if (pos < end)
        journal::NoteSpanBytes(resolved, pos, disk + (pos - at), static_cast<std::size_t>(end - pos),
                               file.notes);
    journalled.erase(first, last);
    journalled.emplace(start, stop);
}

// A record of a file too large to keep, written in the open step: the runs of its blocks that
// differ from what the file holds (the disk's bytes, with what the step holds over them) have
// their old bytes (the disk's) journalled. The record is held from its first differing byte to
// its last, one write at the commit: the bytes between are what the file holds, the disk's or
// held ones journalled before. What the step holds of the file goes to the disk before it grows
// past the limit.
void HoldUnkeptRecord(CHeldUnkeptFile& file, const std::string& resolved, int64_t at, const char* disk,
                      const char* wanted, std::size_t size) {
    const char* now = disk;
    std::string overlaid;
    if (file.Meets(at, size)) {
        overlaid.assign(disk, size);
        file.Overlay(at, overlaid.data(), size);
        now = overlaid.data();
    }
    std::size_t first = size;
    std::size_t last = 0;
    ForEachDifferingRun(now, wanted, size, [&](std::size_t from, std::size_t to) {
        NoteUnkeptOldBytes(file, resolved, at + static_cast<int64_t>(from), disk + from, to - from);
        first = std::min(first, from);
        last = to;
    });
    if (first < last)
        file.Hold(at + static_cast<int64_t>(first), wanted + first, last - first);
    Journal(resolved, at, size);
    if (file.bytes > g_heldUnkeptLimit)
        WriteHeld(&resolved, false);
}

// Writes the bytes and lets go of the descriptor: the journal keeps it when the step's commit
// syncs the file (a team's news appended to), so that the commit opens it no more; else closed.
bool WriteAndRelease(int fd, const std::string& resolved, const std::string& bytes, bool synced) {
    const bool ok = WriteAllToDescriptor(fd, bytes.data(), bytes.size());
    if (ok && journal::NoteWrittenThrough(resolved, synced, fd))
        return true;
    return ::close(fd) == 0 && ok;
}

// A held append, emptying or whole text written at the commit. knownMissing: the run's listing
// of the folder holds no such name (IsKnownMissing). synced: as journal::NoteWritten's.
bool AppendNow(const std::string& resolved, bool truncate, const std::string& bytes, bool knownMissing,
               bool synced) {
    const int mode = O_WRONLY | O_CLOEXEC | (truncate ? O_TRUNC : O_APPEND);
    // A new file with nothing in it (a game log of a simulated game) is made by one call, with
    // no descriptor to open and close; where the file system cannot, it is opened as below.
    if (knownMissing && bytes.empty() && ::mknod(resolved.c_str(), S_IFREG | 0666, 0) == 0) {
        NotePathCreated(resolved);
        return true;
    }
    // A file the run's listing knows to be missing (a box score) is made with O_EXCL, any other
    // (a team's news) opened as it is and made only when missing: one system call either way,
    // and it tells whether the file was made.
    int fd = -1;
    if (!knownMissing) {
        fd = ::open(resolved.c_str(), mode);
        if (fd >= 0 || errno != ENOENT)
            return fd >= 0 && WriteAndRelease(fd, resolved, bytes, synced);
    }
    fd = ::open(resolved.c_str(), mode | O_CREAT | O_EXCL, 0666);
    const bool created = fd >= 0;
    if (fd < 0 && errno == EEXIST)
        fd = ::open(resolved.c_str(), mode | O_CREAT, 0666);
    if (fd < 0)
        return false;
    if (created)
        NotePathCreated(resolved);
    return WriteAndRelease(fd, resolved, bytes, synced);
}

// The files and folders the run found writable: its steps append to the same few hundred
// files and make thousands of new texts in a few folders. (Made unwritable meanwhile, a file
// fails the step's commit, which puts the folder back.)
std::unordered_set<std::string> g_writablePaths;

bool IsWritable(std::string path, int mode) {
    if (g_writablePaths.count(path) != 0)
        return true;
    if (::access(path.c_str(), mode) != 0)
        return false;
    g_writablePaths.insert(std::move(path));
    return true;
}

// Whether a held append or emptying will be able to open the file at the commit: an existing
// writable file, or a new name in a writable folder.
bool CanBeOpenedForWriting(const std::string& resolved) {
    if (g_writablePaths.count(resolved) != 0)
        return true;
    // A name the run's listing of its folder does not hold needs no look at the disk.
    if (!IsKnownMissing(resolved)) {
        struct stat st {};
        if (::stat(resolved.c_str(), &st) == 0)
            return !S_ISDIR(st.st_mode) && IsWritable(resolved, W_OK);
    }
    const std::size_t slash = resolved.rfind('/');
    return IsWritable(slash == std::string::npos ? "." : resolved.substr(0, std::max<std::size_t>(slash, 1)),
                      W_OK | X_OK);
}

// A whole text the open step may hold in memory until its commit, and all of them together:
// past that a text goes through a temporary file as outside a step.
constexpr std::size_t HELD_TEXT_LIMIT = std::size_t{256} << 10;
constexpr std::size_t HELD_TEXTS_LIMIT = std::size_t{32} << 20;

// The bytes of whole texts the open step holds (HoldWholeText), at most: counted down only when
// the step writes everything it holds.
std::size_t g_heldTextBytes = 0;

// In a step, a whole text replaces its file at the commit with the step's appends (the journal
// keeps the old file, or that there was none): nothing to create now and rename then. The held
// text of the file, for the caller to fill with its size bytes; null, and nothing held, when
// the step does not cover the file, the text is too large, the file could not be opened for
// writing, or the gate refused it (failed: true).
CHeldAppend* HoldWholeTextOf(const std::string& resolved, std::size_t size, bool synced, bool& failed) {
    failed = false;
    if (!Holds(resolved) || size > HELD_TEXT_LIMIT || g_heldTextBytes + size > HELD_TEXTS_LIMIT)
        return nullptr;
    if (!MayReachDisk(resolved)) {
        failed = true;
        return nullptr;
    }
    SettlePending(resolved);
    const auto held = g_held.appends.find(resolved);
    if (held == g_held.appends.end() && !CanBeOpenedForWriting(resolved))
        return nullptr;
    // Its bytes bypass the kept ones, as a held append's do.
    ForgetRunFile(resolved);
    g_run.streamed.insert(resolved);
    g_run.emptied.erase(resolved);
    CHeldAppend& text = held != g_held.appends.end() ? held->second : g_held.appends[resolved];
    // A text held again replaces the one before (a file saved every day of a step).
    if (text.truncate)
        g_heldTextBytes -= std::min(g_heldTextBytes, text.bytes.size());
    text.truncate = true;
    text.synced = text.synced || synced;
    g_heldTextBytes += size;
    Journal(resolved, -1, 0);
    return &text;
}

// Every path the held writes would change (or that those of one file would) passes the gate
// before anything of them goes to the journal or the disk.
bool PassesGate(const std::vector<std::pair<std::string, CSpanList>>& spans,
                const std::vector<std::map<std::string, CHeldUnkeptFile>::node_type>& unkept,
                const std::vector<std::string>& streamed, bool withRenames) {
    for (const auto& [path, list] : spans)
        if (!MayReachDisk(path))
            return false;
    for (const auto& node : unkept)
        if (!MayReachDisk(node.key()))
            return false;
    for (const std::string& path : streamed)
        if (!MayReachDisk(path))
            return false;
    if (withRenames)
        for (const CPendingRename& pending : g_pendingRenames)
            if (!MayReachDisk(pending.target))
                return false;
    return true;
}

} // namespace

uint32_t g_askedChanges = 0;

bool MayReachDisk(const std::string& resolved) {
    if (journal::g_anyFolderShut && (journal::IsBlocked(resolved) || journal::IsRefused(resolved)))
        return Fail(resolved, EEXIST);
    return true;
}

bool Proceed(const std::string& resolved, bool synced, const std::string* from) {
    NoteGuardedChange(resolved);
    if (from != nullptr)
        NoteGuardedChange(*from);
    if (!MayReachDisk(resolved) || (from != nullptr && !MayReachDisk(*from)))
        return false;
    // The step's journal is made, or grows, only for a change of its own folder: a file outside
    // it (setup.dat, in the program folder) needs no undo there. A file moved out of the folder
    // is a change of it: its old bytes go to the journal, made durable before the move.
    const bool covered = journal::Covers(resolved);
    const bool fromCovered = from != nullptr && journal::Covers(*from);
    if (((covered || fromCovered) && !journal::Barrier()) || !journal::MayWrite())
        return Fail(covered || !fromCovered ? resolved : *from);
    journal::NoteWritten(resolved, synced);
    // Its name goes from its folder: the commit makes that folder durable with the rest.
    if (fromCovered)
        journal::NoteWritten(*from, synced);
    return true;
}

bool Holds(const std::string& resolved) { return g_stepDepth > 0 && journal::Covers(resolved); }

bool CKeptFileHold::Find(const CKeptBytes& kept) {
    if (m_spans != nullptr)
        return true;
    if (m_refused || !MayReachDisk(m_resolved)) {
        m_refused = true;
        return false;
    }
    m_journalled = &g_held.journalled[m_resolved];
    m_spans = &g_held.spans[m_resolved];
    if (!m_journalled->active)
        m_journalled->Begin(kept.size());
    return true;
}

bool CKeptFileHold::HoldSpan(CKeptBytes& kept, std::size_t from, std::size_t to, const char* wanted) {
    if (!Find(kept))
        return false;
    // The old bytes journalled first, then the new ones in the kept bytes; the span waits for
    // the commit.
    m_journalled->Note(m_resolved, m_notes, kept, from, to);
    if (to > kept.size()) {
        g_run.bytes += to - kept.size();
        kept.resize(to, '\0');
    }
    std::memcpy(kept.data() + from, wanted, to - from);
    m_spans->emplace_back(from, to);
    return true;
}

bool CKeptFileHold::HoldRecord(CKeptBytes& kept, std::size_t at, const char* wanted, std::size_t size) {
    bool held = true;
    ForEachDifferingRun(kept.data() + at, wanted, size, [&](std::size_t from, std::size_t to) {
        held = held && HoldSpan(kept, at + from, at + to, wanted + from);
    });
    return held;
}

EHold HoldInUnkeptFile(const std::string& resolved, int64_t offset, const void* data, std::size_t size) {
    if (!MayReachDisk(resolved))
        return EHold::FAILED;
    CHeldUnkeptFile* file = HeldUnkeptFile(resolved, offset + static_cast<int64_t>(size));
    if (file == nullptr)
        return EHold::NOT_HELD;
    file->scratch.resize(size);
    if (!ReadAt(file->fd, offset, file->scratch.data(), size)) {
        if (file->runs.empty())
            g_held.unkept.erase(resolved);
        return EHold::NOT_HELD;
    }
    HoldUnkeptRecord(*file, resolved, offset, file->scratch.data(), static_cast<const char*>(data), size);
    return EHold::HELD;
}

const char* WithHeldUnkeptBytes(const std::string& resolved, int64_t at, const char* disk, std::size_t size,
                                std::string& scratch) {
    if (g_held.unkept.empty())
        return disk;
    const auto held = g_held.unkept.find(resolved);
    if (held == g_held.unkept.end() || !held->second.Meets(at, size))
        return disk;
    scratch.assign(disk, size);
    held->second.Overlay(at, scratch.data(), size);
    return scratch.data();
}

uint64_t UnkeptWritesOut() { return g_held.unkeptWritesOut; }

EHold HoldAppend(const std::string& resolved, const std::string& bytes) {
    if (!Holds(resolved))
        return EHold::NOT_HELD;
    if (!MayReachDisk(resolved))
        return EHold::FAILED;
    if (g_held.appends.count(resolved) == 0) {
        // A file that could not be opened fails now, as it would unheld (and fails the step
        // as it would).
        errno = 0;
        if (!CanBeOpenedForWriting(resolved)) {
            Fail(resolved, errno != 0 ? errno : EACCES);
            return EHold::FAILED;
        }
        // Its appends bypass the kept bytes.
        ForgetRunFile(resolved);
        g_run.streamed.insert(resolved);
    }
    g_run.emptied.erase(resolved);
    g_held.appends[resolved].bytes += bytes;
    Journal(resolved, -1, 0);
    return EHold::HELD;
}

EHold HoldEmptying(const std::string& resolved) {
    if (!Holds(resolved))
        return EHold::NOT_HELD;
    if (!MayReachDisk(resolved))
        return EHold::FAILED;
    if (!CanBeOpenedForWriting(resolved))
        return EHold::NOT_HELD;
    g_held.appends[resolved] = CHeldAppend{true, {}};
    g_run.emptied.insert(resolved);
    Journal(resolved, -1, 0);
    return EHold::HELD;
}

EHold HoldWholeText(const std::string& resolved, const char* data, std::size_t size, bool synced) {
    bool failed = false;
    CHeldAppend* text = HoldWholeTextOf(resolved, size, synced, failed);
    if (text != nullptr)
        text->bytes.assign(data, size);
    return text != nullptr ? EHold::HELD : failed ? EHold::FAILED : EHold::NOT_HELD;
}

EHold HoldWholeText(const std::string& resolved, std::string&& data, bool synced) {
    bool failed = false;
    CHeldAppend* text = HoldWholeTextOf(resolved, data.size(), synced, failed);
    if (text != nullptr)
        text->bytes = std::move(data);
    return text != nullptr ? EHold::HELD : failed ? EHold::FAILED : EHold::NOT_HELD;
}

const std::string* HeldWholeText(const std::string& resolved) {
    if (g_held.appends.empty())
        return nullptr;
    const auto it = g_held.appends.find(resolved);
    return it != g_held.appends.end() && it->second.truncate ? &it->second.bytes : nullptr;
}

bool HoldsAnything() { return !g_held.Empty(); }
bool HoldsTextOf(const std::string& resolved) {
    return !g_held.appends.empty() && g_held.appends.count(resolved) != 0;
}
bool HoldsAnyText() { return !g_held.appends.empty(); }
bool HoldsInPlace(const std::string& resolved) {
    return g_held.spans.count(resolved) != 0 || g_held.unkept.count(resolved) != 0;
}
bool HoldsUnkept(const std::string& resolved) {
    return !g_held.unkept.empty() && g_held.unkept.count(resolved) != 0;
}
bool HoldsAnyUnkept() { return !g_held.unkept.empty(); }

bool WriteHeld(const std::string* only, bool withRenames) {
    if (g_held.Empty() && (!withRenames || g_pendingRenames.empty()))
        return true;
    std::vector<std::pair<std::string, CSpanList>> spans;
    for (auto it = g_held.spans.begin(); it != g_held.spans.end();) {
        if (only != nullptr && it->first != *only) {
            ++it;
            continue;
        }
        auto list = std::move(it->second);
        std::sort(list.begin(), list.end());
        // Their old bytes went to the journal as they were held.
        CSpanList writes;
        for (const auto& [from, to] : list)
            AddWrite(writes, from, to);
        spans.emplace_back(it->first, std::move(writes));
        // Written now: the disk's bytes become the kept ones.
        if (const auto journalled = g_held.journalled.find(it->first); journalled != g_held.journalled.end())
            journalled->second.End();
        it = g_held.spans.erase(it);
    }
    // Files too large to keep: their runs, journalled as they were held.
    std::vector<std::map<std::string, CHeldUnkeptFile>::node_type> unkept;
    for (auto it = g_held.unkept.begin(); it != g_held.unkept.end();) {
        const auto next = std::next(it);
        if (only == nullptr || it->first == *only)
            unkept.push_back(g_held.unkept.extract(it));
        it = next;
    }
    // Written before the commit, the disk's bytes of these files read before are not the disk's.
    if (!unkept.empty() && !g_committingStep)
        ++g_held.unkeptWritesOut;
    struct CAppendToWrite {
        std::string path;
        CHeldAppend append;
        bool knownMissing;
    };
    std::vector<CAppendToWrite> appends;
    const auto takeAppend = [&appends](std::unordered_map<std::string, CHeldAppend>::iterator it) {
        // Asked once: the file's making at the end of the commit goes by the same answer.
        const bool knownMissing = IsKnownMissing(it->first);
        appends.push_back({it->first, std::move(it->second), knownMissing});
        return g_held.appends.erase(it);
    };
    if (only != nullptr) {
        if (const auto it = g_held.appends.find(*only); it != g_held.appends.end())
            takeAppend(it);
    } else {
        for (auto it = g_held.appends.begin(); it != g_held.appends.end();)
            it = takeAppend(it);
    }
    std::sort(appends.begin(), appends.end(),
              [](const CAppendToWrite& a, const CAppendToWrite& b) { return a.path < b.path; });
    if (only == nullptr)
        g_heldTextBytes = 0;
    std::vector<std::string> streamed;
    streamed.reserve(appends.size());
    for (const CAppendToWrite& held : appends)
        streamed.push_back(held.path);
    // A folder that takes no change takes nothing of what was held either: the step fails, and
    // nothing of it reaches the journal or the disk.
    if (!PassesGate(spans, unkept, streamed, withRenames)) {
        if (withRenames)
            for (const CPendingRename& pending : std::exchange(g_pendingRenames, {}))
                ::unlink(pending.temp.c_str());
        return false;
    }
    // A file whose old bytes could not be read fails the step: nothing of what was held is written.
    bool noted = true;
    for (const CAppendToWrite& held : appends) {
        if (held.append.truncate && held.knownMissing)
            noted = journal::NoteCreated(held.path) && noted;
        else if (held.append.truncate)
            noted = journal::NoteReplace(held.path) && noted;
        else
            journal::NoteAppend(held.path, held.knownMissing);
    }
    if (withRenames)
        for (const CPendingRename& pending : g_pendingRenames)
            noted = journal::NoteReplace(pending.target) && noted;
    // The journal is made, or grows, only for what is written of the step's folder.
    bool covered = !spans.empty() || !unkept.empty() || !appends.empty();
    if (withRenames)
        for (const CPendingRename& pending : g_pendingRenames)
            covered = covered || journal::Covers(pending.target);
    bool ok = noted && (!covered || journal::Barrier());
    if (!ok) {
        // Named by the first file whose change waited for the journal.
        const std::string& first = !spans.empty()              ? spans.front().first
                                   : !unkept.empty()           ? unkept.front().key()
                                   : !appends.empty()          ? appends.front().path
                                   : !g_pendingRenames.empty() ? g_pendingRenames.front().target
                                                               : std::string();
        Fail(first);
    }
    for (const auto& [path, list] : spans) {
        const auto kept = g_run.files.find(path);
        CRunWriter* writer = ok && kept != g_run.files.end() ? RunWriter(path) : nullptr;
        if (ok && writer == nullptr)
            ok = Fail(path);
        // Written with pwrite: a mapping's pages would be write-protected again by every commit's
        // write-back and fault at the next step's copies.
        if (writer != nullptr)
            writer->Unmap();
        for (const auto& [from, to] : list)
            if (ok &&
                !(to <= kept->second.size() && journal::MayWrite() &&
                  WriteAt(writer->fd, static_cast<int64_t>(from), kept->second.data() + from, to - from)))
                ok = Fail(path);
        if (!list.empty())
            journal::NoteWritten(path);
    }
    for (const auto& node : unkept) {
        const std::string& path = node.key();
        CRunWriter* writer = ok ? RunWriter(path) : nullptr;
        if (ok && writer == nullptr)
            ok = Fail(path);
        for (const auto& [at, bytes] : node.mapped().runs)
            if (ok && !(journal::MayWrite() && WriteAt(writer->fd, at, bytes.data(), bytes.size())))
                ok = Fail(path);
        if (!node.mapped().runs.empty())
            journal::NoteWritten(path);
    }
    for (const CAppendToWrite& held : appends) {
        if (ok && !(journal::MayWrite() && AppendNow(held.path, held.append.truncate, held.append.bytes,
                                                     held.knownMissing, held.append.synced)))
            ok = Fail(held.path);
        journal::NoteWritten(held.path, held.append.synced);
    }
    if (withRenames)
        for (const CPendingRename& pending : std::exchange(g_pendingRenames, {}))
            if (!ok || !PutInPlace(pending.temp, pending.target, pending.synced)) {
                ::unlink(pending.temp.c_str());
                ok = false;
            }
    return ok;
}

void SettleHeld(const std::string& resolved) {
    if (!g_held.Empty() && g_held.HoldsAny(resolved))
        WriteHeld(&resolved, false);
}

void DiscardHeld() {
    g_held.spans.clear();
    g_held.appends.clear();
    g_held.unkept.clear();
    g_held.unkeptJournalled.clear();
    g_heldTextBytes = 0;
    EndJournalledBlocks();
}

void EndJournalledBlocks() {
    for (auto& [path, journalled] : g_held.journalled)
        journalled.End();
}

void ForgetWritablePaths() { g_writablePaths.clear(); }

} // namespace filelayer

const char* FolderChangeName(EFolderChange kind) {
    switch (kind) {
    case EFolderChange::WHOLE_FILE:
        return "WHOLE_FILE";
    case EFolderChange::UNSYNCED_TEXT:
        return "UNSYNCED_TEXT";
    case EFolderChange::STREAM_IN_PLACE:
        return "STREAM_IN_PLACE";
    case EFolderChange::STREAM:
        return "STREAM";
    case EFolderChange::EMPTY_FILE:
        return "EMPTY_FILE";
    case EFolderChange::APPEND:
        return "APPEND";
    case EFolderChange::RECORD:
        return "RECORD";
    case EFolderChange::RECORDS:
        return "RECORDS";
    case EFolderChange::REMOVE_FILE:
        return "REMOVE_FILE";
    case EFolderChange::RENAME:
        return "RENAME";
    case EFolderChange::FOLDER:
        return "FOLDER";
    case EFolderChange::FOLDERS:
        return "FOLDERS";
    case EFolderChange::REMOVE_FOLDER:
        return "REMOVE_FOLDER";
    case EFolderChange::COUNT:
        break;
    }
    return "?";
}

namespace filetest {
std::size_t SetHeldUnkeptLimit(std::size_t bytes) {
    return std::exchange(filelayer::g_heldUnkeptLimit, bytes);
}
uint32_t TakeAskedChanges() { return std::exchange(filelayer::g_askedChanges, 0); }
} // namespace filetest
