// The rollback journal of a folder: its format, what the open step notes in it, and the
// rollback of a step left unfinished.
//
// The journal is a header (magic, the writing process's id, the step's description) and
// entries, each checked by its own digest; a description entry replaces the header's for a
// step that grows as it runs. An entry is written and made durable before the
// change it undoes reaches the disk, so the entries of a journal undo, applied from the last to
// the first, every change the step made. Rolling back is repeatable: a rollback cut short is
// simply run again.
#include "platform/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/below.h"
#include "platform/fdio.h"
#include "platform/files.h"
#include "platform/journal_writer.h"
#include "platform/largeblock.h"
#include "platform/paths.h"

namespace {
// The checksum's steps: its start for a size, a word of 8 bytes, a byte of the last few, its end.
constexpr uint64_t ChecksumStart(std::size_t size) { return 0x6a09e667f3bcc908ULL ^ size; }
inline uint64_t FoldWord(uint64_t hash, const unsigned char* at) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    hash = (hash ^ word) * 0x9e3779b97f4a7c15ULL;
    return hash ^ (hash >> 29);
}
constexpr uint64_t FoldByte(uint64_t hash, unsigned char byte) { return (hash ^ byte) * 0x100000001b3ULL; }
constexpr uint64_t ChecksumEnd(uint64_t hash) { return hash ^ (hash >> 32); }

// JournalChecksum of bytes given a stretch at a time (an entry read from the journal in chunks).
class CChecksum {
public:
    explicit CChecksum(std::size_t size) : m_hash(ChecksumStart(size)) {}
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        if (m_carried > 0) {
            while (m_carried < sizeof m_carry && i < size)
                m_carry[m_carried++] = bytes[i++];
            if (m_carried < sizeof m_carry)
                return;
            m_hash = FoldWord(m_hash, m_carry);
            m_carried = 0;
        }
        for (; i + 8 <= size; i += 8)
            m_hash = FoldWord(m_hash, bytes + i);
        for (; i < size; ++i)
            m_carry[m_carried++] = bytes[i];
    }
    uint64_t Value() const {
        uint64_t hash = m_hash;
        for (std::size_t i = 0; i < m_carried; ++i)
            hash = FoldByte(hash, m_carry[i]);
        return ChecksumEnd(hash);
    }

private:
    uint64_t m_hash;
    unsigned char m_carry[8] = {};
    std::size_t m_carried = 0;
};
} // namespace

uint64_t JournalChecksum(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t hash = ChecksumStart(size);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8)
        hash = FoldWord(hash, bytes + i);
    for (; i < size; ++i)
        hash = FoldByte(hash, bytes[i]);
    return ChecksumEnd(hash);
}

namespace {

constexpr char MAGIC[8] = {'K', 'V', 'J', 'R', 'N', 'L', '1', '\n'};
constexpr std::size_t MAX_DESCRIPTION = 4096;
constexpr std::size_t MAX_PATH_BYTES = 4096;
// A journal holds old copies of league files; anything larger is not one of ours.
constexpr int64_t MAX_JOURNAL_BYTES = int64_t{1} << 31;
// No file of a folder the journal serves comes near this length; an entry that would give one
// more is not one of ours.
constexpr uint64_t MAX_FILE_BYTES = uint64_t{1} << 30;
constexpr std::size_t ENTRY_FIXED = 1 + 1 + 2 + 4 + 8 + 8;
// Old bytes go to the journal in chunks of at most this size (a file replaced whole, a long
// span), and what the step has noted goes to the journal's file once it holds a few chunks: the
// step's memory stays bounded whatever the size of the files it changes.
constexpr std::size_t JOURNAL_CHUNK = std::size_t{1} << 20;
constexpr std::size_t SPILL_CHUNKS = 4;
// JOURNAL_CHUNK, unless a test changed it (filetest::SetJournalChunkBytes).
std::size_t g_chunkBytes = JOURNAL_CHUNK;

enum EEntryKind : uint8_t {
    SPAN = 1,           // value: offset; data: the old bytes there
    LENGTH = 2,         // value: the old length
    CREATED = 3,        // the file did not exist
    WHOLE = 4,          // data: the old bytes of the whole file
    FOLDER_CREATED = 5, // the folder did not exist
    DESCRIPTION = 6,    // data: the step's description from here on (no path)
};

struct CEntry {
    uint8_t kind = 0;
    uint64_t value = 0;
    std::string path; // relative to the folder, "/" between parts
    // The old bytes: held here when small, else read again from the journal at dataAt when the
    // entry is applied (a rollback holds no file whole in memory).
    std::string data;
    bool held = true;
    uint64_t dataAt = 0;
    uint64_t dataSize = 0;
};

// The entries' data a rollback holds in memory, at most, and the largest entry's data held.
constexpr std::size_t HELD_ENTRY_DATA = 4096;
constexpr std::size_t HELD_DATA_LIMIT = std::size_t{16} << 20;

template <typename Bytes> void PutWord(Bytes& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void StoreWord(char* at, uint64_t value, int bytes) {
    // A commit stores some 60,000 words: on a little-endian machine a copy of the low bytes.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &value, static_cast<std::size_t>(bytes));
    } else {
        for (int i = 0; i < bytes; ++i)
            at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

uint64_t GetWord(const std::string& in, std::size_t at, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]))
                 << (8 * i);
    return value;
}

// The header: magic, process id, description and their checksum, then the sealed length (the
// bytes of the journal that were durable before any change they undo was made) with its own
// checksum. Entries past the sealed length were being written when the step was cut short:
// nothing they undo had happened yet, so they are ignored.
std::string EncodeHeader(uint32_t pid, const std::string& description) {
    std::string out(MAGIC, sizeof MAGIC);
    PutWord(out, pid, 4);
    PutWord(out, description.size(), 4);
    out += description;
    PutWord(out, JournalChecksum(out.data(), out.size()), 8);
    return out;
}

std::string EncodeSealed(uint64_t sealed) {
    std::string out;
    PutWord(out, sealed, 8);
    PutWord(out, JournalChecksum(out.data(), 8), 8);
    return out;
}

// The fixed part of an entry: kind, a zero byte, the path's length (2 bytes), 4 zero bytes, the
// value and the data's length (8 bytes each), all little-endian.
void EncodeEntry(CLargeBytes& out, uint8_t kind, uint64_t value, std::string_view path, const char* data,
                 std::size_t size) {
    // A commit notes thousands of entries: the fixed part is made aside and appended whole.
    char fixed[ENTRY_FIXED] = {};
    fixed[0] = static_cast<char>(kind);
    StoreWord(fixed + 2, path.size(), 2);
    StoreWord(fixed + 8, value, 8);
    StoreWord(fixed + 16, size, 8);
    const std::size_t start = out.size();
    out.append(fixed, ENTRY_FIXED);
    out.append(path.data(), path.size());
    if (size > 0)
        out.append(data, size);
    char checksum[8];
    StoreWord(checksum, JournalChecksum(out.data() + start, out.size() - start), 8);
    out.append(checksum, sizeof checksum);
}

// ---- durable writes ----

bool g_crashArmed = false;
int g_writesLeft = 0;
int g_writesCounted = 0;
bool g_crashed = false;
bool g_failFileSyncs = false;
// The failed-write seam (filetest::FailWriteAfter, FailWritesFrom).
bool g_failArmed = false;
bool g_failLasting = false;
int g_failAt = 0;
int g_failError = 0;
bool g_failHappened = false;

// The first failure of the open step (or of the last one, once ended).
bool g_stepFailed = false;
CFileStepFailure g_failure;
EFileStepEnd g_lastEnd = EFileStepEnd::COMMITTED;
// Folders whose failed step could not be undone, by their normal form.
std::map<std::string, CFolderForm> g_blockedFolders;

// Notes whether any folder takes no change now (journal::g_anyFolderShut): after every change of
// the blocked folders or of the open step's refusal.
void NoteGateState();

// Lifts the block of the folder (resolved) once its journal is gone.
void Unblock(const std::string& folder) {
    CFolderForm form;
    form.Set(folder);
    g_blockedFolders.erase(form.Normal());
    NoteGateState();
}

bool WriteFully(int fd, const char* data, std::size_t size) { return WriteAllToDescriptor(fd, data, size); }

template <typename Bytes> bool WriteAt(int fd, uint64_t offset, const Bytes& bytes) {
    return WriteAllAt(fd, static_cast<int64_t>(offset), bytes.data(), bytes.size());
}

bool SyncPath(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string JournalPathIn(const std::string& folder) { return folder + "/" + FILE_STEP_JOURNAL; }
std::string JournalTempIn(const std::string& folder) {
    return JournalPathIn(folder) + ".tmp" + std::to_string(static_cast<long>(::getpid()));
}

// ---- the open step ----

struct CTouchedFile {
    bool complete = false; // created or copied whole: later changes need no entry
    int64_t oldLength = -1;
    std::string relative; // as the journal names it: its parts below the step's folder
};

struct CStep {
    bool open = false;
    std::string folder; // resolved, no trailing "/": the spelling the journal is reached through
    CFolderForm form;
    std::string description;
    int fd = -1;
    bool journalled = false; // the journal was put in place (it stays so until removed)
    uint64_t sealedAt = 0; // where the sealed length is kept
    uint64_t sealed = 0;   // the journal's sealed length
    uint64_t spilled = 0;  // bytes of entries written past the sealed length, not sealed yet
    CLargeBytes pending;   // entries noted, not yet written
    // The description entry of a step that grows, written past the sealed length as a note
    // (never waited for): it goes first into the sealed entries with the next ones.
    CLargeBytes described;
    std::unordered_map<std::string, CTouchedFile> touched;
    std::map<std::string, bool> written; // whether a writer of the file syncs
    // The folders of the new files written without a sync (box scores, game logs: thousands a
    // step), which are not in `written`: their names are made durable with the folders.
    std::set<std::string> newTextFolders;
    const std::string* lastNewTextFolder = nullptr; // the one noted last
    // Descriptors of written files, kept for the commit's sync (NoteWrittenThrough).
    std::unordered_map<std::string, int> descriptors;
    std::set<std::string> folders;
    // RefuseFileStepChanges: no change of the folder goes through.
    bool refused = false;
};
// Descriptors a step keeps at most: well inside the process's limit of open files.
constexpr std::size_t KEPT_DESCRIPTORS = 256;
CStep g_step;

void NoteGateState() { journal::g_anyFolderShut = !g_blockedFolders.empty() || (g_step.open && g_step.refused); }

// The parts of the path the open step journals: below its folder, neither the journal nor a
// temporary file, and never a path ending in "/" (the journal names a file by its parts alone,
// and such a path is no file's); false when the step journals none.
bool CoveredParts(const std::string& resolved, std::string& scratch, std::string_view& parts) {
    if (!g_step.open)
        return false;
    const CPathBelow below = CPathBelow::Of(resolved, g_step.form, scratch);
    if (below.where != EBelow::BELOW || below.namesFolder || below.parts == FILE_STEP_JOURNAL ||
        below.parts.find(".tmp") != std::string_view::npos)
        return false;
    parts = below.parts;
    return true;
}

// Reads the bytes of a file from offset on (size bytes at most); false when it cannot be read.
bool ReadFrom(const std::string& path, int64_t offset, std::size_t size, std::string& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    out.resize(size);
    const long long done = ReadUpToAt(fd, offset, out.data(), size);
    ::close(fd);
    out.resize(done > 0 ? static_cast<std::size_t>(done) : 0);
    return done >= 0;
}

int64_t LengthOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return static_cast<int64_t>(st.st_size);
}

// The file's first change in the step: its old length, or that it is new.
CTouchedFile& Touch(const std::string& resolved, bool knownNew = false) {
    auto [it, first] = g_step.touched.try_emplace(resolved);
    if (first) {
        CTouchedFile& file = it->second;
        std::string scratch;
        std::string_view parts;
        CoveredParts(resolved, scratch, parts);
        file.relative = parts;
        file.oldLength = knownNew ? -1 : LengthOf(resolved);
        if (file.oldLength < 0) {
            file.complete = true;
            EncodeEntry(g_step.pending, CREATED, 0, file.relative, nullptr, 0);
        } else {
            EncodeEntry(g_step.pending, LENGTH, static_cast<uint64_t>(file.oldLength), file.relative, nullptr,
                        0);
        }
    }
    return it->second;
}

// ---- reading a journal ----

// Whether a journal's path stays inside its folder as written: relative, no "." or ".." part,
// no empty part.
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos ||
        path.find('\\') != std::string::npos)
        return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
}

// Whether no part of the path inside the folder is a link, and the folders on the way are
// folders: what is applied stays inside the folder. A file that stands where the step would
// have made a folder (the making failed, and failed the step) leaves nothing of the step
// there: a folder the step noted as made, or anything under it, is then nothing to undo. So
// does a folder (or anything but a file) where the step noted a file as made: the making
// failed, and undoing it removes nothing (journals of earlier versions note such files).
bool StaysInside(const std::string& folder, const std::string& relative, bool madeByStep) {
    const CPartsWalk walk = WalkParts(folder, relative);
    switch (walk.stop) {
    case CPartsWalk::EStop::MISSING:
        return walk.error == ENOENT; // missing parts are made by nobody but the rollback's own file
    case CPartsWalk::EStop::LINK:
        return false;
    case CPartsWalk::EStop::NOT_FOLDER:
        return madeByStep && S_ISREG(walk.mode);
    case CPartsWalk::EStop::END:
        break;
    }
    return madeByStep || S_ISREG(walk.mode);
}

struct CParsedJournal {
    uint32_t pid = 0;
    std::string description;
    std::vector<CEntry> entries;
};

// A descriptor closed when it goes.
struct CJournalDescriptor {
    int fd;
    explicit CJournalDescriptor(int descriptor) : fd(descriptor) {}
    CJournalDescriptor(const CJournalDescriptor&) = delete;
    CJournalDescriptor& operator=(const CJournalDescriptor&) = delete;
    ~CJournalDescriptor() { ::close(fd); }
};

// A journal's file, read a stretch at a time.
class CJournalSource {
public:
    CJournalSource(int fd, uint64_t size) : m_fd(fd), m_size(size) {}
    uint64_t Size() const { return m_size; }
    int Descriptor() const { return m_fd; }
    // The size bytes at `at` (fewer past the end); false when a read failed.
    bool Read(uint64_t at, std::size_t size, std::string& out) const {
        out.resize(at < m_size ? static_cast<std::size_t>(std::min<uint64_t>(size, m_size - at)) : 0);
        const long long got = ReadUpToAt(m_fd, static_cast<int64_t>(at), out.data(), out.size());
        if (got < 0)
            return false;
        out.resize(static_cast<std::size_t>(got));
        return true;
    }

private:
    int m_fd;
    uint64_t m_size;
};

// Gives use(offset in the data, bytes, size) the entry's data a chunk at a time: from memory, or
// read from the journal. False when a read or a use failed.
template <typename Use> bool ForEachChunk(const CEntry& entry, const CJournalSource& source, const Use& use) {
    if (entry.held)
        return entry.data.empty() || use(uint64_t{0}, entry.data.data(), entry.data.size());
    std::string chunk;
    for (uint64_t done = 0; done < entry.dataSize;) {
        const std::size_t size = static_cast<std::size_t>(std::min<uint64_t>(g_chunkBytes, entry.dataSize - done));
        if (!source.Read(entry.dataAt + done, size, chunk) || chunk.size() != size ||
            !use(done, chunk.data(), chunk.size()))
            return false;
        done += size;
    }
    return true;
}

// A whole description entry just past the sealed length is the step's latest description (a
// note, or the first of entries being sealed when the step was cut short); anything else
// there is ignored, as unsealed entries are.
void ReadDescriptionNote(const CJournalSource& source, uint64_t at, CParsedJournal& out) {
    std::string bytes;
    if (!source.Read(at, ENTRY_FIXED + MAX_DESCRIPTION + 8, bytes) || bytes.size() < ENTRY_FIXED + 8 ||
        static_cast<uint8_t>(bytes[0]) != DESCRIPTION || GetWord(bytes, 2, 2) != 0)
        return;
    const uint64_t dataSize = GetWord(bytes, 16, 8);
    if (dataSize > MAX_DESCRIPTION || bytes.size() < ENTRY_FIXED + dataSize + 8)
        return;
    const std::size_t total = ENTRY_FIXED + static_cast<std::size_t>(dataSize);
    if (GetWord(bytes, total, 8) != JournalChecksum(bytes.data(), total))
        return;
    std::string description = bytes.substr(ENTRY_FIXED, static_cast<std::size_t>(dataSize));
    for (const char c : description)
        if (static_cast<unsigned char>(c) < 32)
            return;
    out.description = std::move(description);
}

// The problem with the journal's bytes, empty when they are sound. Read an entry at a time: the
// entries' small data is held (up to HELD_DATA_LIMIT in all), the rest checked a chunk at a time
// and read again when applied.
std::string ParseJournal(const CJournalSource& source, CParsedJournal& out) {
    const std::size_t fixed = sizeof MAGIC + 4 + 4;
    std::string bytes;
    if (!source.Read(0, fixed + MAX_DESCRIPTION + 8 + 16, bytes))
        return "it cannot be read";
    if (bytes.size() < sizeof MAGIC || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0)
        return bytes.size() < sizeof MAGIC ? "it is cut short" : "it is not a journal of this program";
    if (bytes.size() < fixed + 8)
        return "it is cut short";
    out.pid = static_cast<uint32_t>(GetWord(bytes, sizeof MAGIC, 4));
    const uint64_t descriptionSize = GetWord(bytes, sizeof MAGIC + 4, 4);
    if (descriptionSize > MAX_DESCRIPTION)
        return "its header is damaged";
    if (bytes.size() < fixed + descriptionSize + 8)
        return "it is cut short";
    const std::size_t headerEnd = fixed + static_cast<std::size_t>(descriptionSize);
    if (GetWord(bytes, headerEnd, 8) != JournalChecksum(bytes.data(), headerEnd))
        return "its header is damaged";
    out.description = bytes.substr(fixed, static_cast<std::size_t>(descriptionSize));
    for (const char c : out.description)
        if (static_cast<unsigned char>(c) < 32)
            return "its header is damaged";
    const std::size_t sealedAt = headerEnd + 8;
    if (bytes.size() < sealedAt + 16)
        return "it is cut short";
    const uint64_t sealed = GetWord(bytes, sealedAt, 8);
    if (GetWord(bytes, sealedAt + 8, 8) != JournalChecksum(bytes.data() + sealedAt, 8) ||
        sealed < sealedAt + 16)
        return "its header is damaged";
    if (source.Size() < sealed)
        return "it is cut short";
    const uint64_t end = sealed;
    uint64_t at = sealedAt + 16;
    std::size_t heldData = 0;
    std::string chunk;
    while (at < end) {
        if (end - at < ENTRY_FIXED + 8)
            return "it is cut short";
        if (!source.Read(at, ENTRY_FIXED, bytes) || bytes.size() < ENTRY_FIXED)
            return "it cannot be read";
        CEntry entry;
        entry.kind = static_cast<uint8_t>(bytes[0]);
        const uint64_t pathSize = GetWord(bytes, 2, 2);
        entry.value = GetWord(bytes, 8, 8);
        const uint64_t dataSize = GetWord(bytes, 16, 8);
        if (pathSize > MAX_PATH_BYTES || dataSize > end)
            return "an entry is damaged";
        const uint64_t total = ENTRY_FIXED + pathSize + dataSize;
        if (end - at < total + 8)
            return "it is cut short";
        entry.dataSize = dataSize;
        entry.held = dataSize <= HELD_ENTRY_DATA && heldData + dataSize <= HELD_DATA_LIMIT;
        // Held: the entry read whole. Else its fixed part and path, then its data checked a
        // chunk at a time.
        const uint64_t first = entry.held ? total + 8 : ENTRY_FIXED + pathSize;
        if (!source.Read(at, static_cast<std::size_t>(first), bytes) || bytes.size() != first)
            return "it cannot be read";
        CChecksum checksum(static_cast<std::size_t>(total));
        checksum.Add(bytes.data(), static_cast<std::size_t>(std::min(first, total)));
        entry.dataAt = at + ENTRY_FIXED + pathSize;
        uint64_t stored = 0;
        if (entry.held) {
            stored = GetWord(bytes, static_cast<std::size_t>(total), 8);
            entry.data = bytes.substr(ENTRY_FIXED + static_cast<std::size_t>(pathSize),
                                      static_cast<std::size_t>(dataSize));
            heldData += entry.data.size();
        } else {
            if (!ForEachChunk(entry, source,
                              [&checksum](uint64_t, const char* data, std::size_t size) {
                                  checksum.Add(data, size);
                                  return true;
                              }) ||
                !source.Read(at + total, 8, chunk) || chunk.size() != 8)
                return "it cannot be read";
            stored = GetWord(chunk, 0, 8);
        }
        if (stored != checksum.Value())
            return "an entry's checksum is wrong";
        if (entry.kind < SPAN || entry.kind > DESCRIPTION)
            return "an entry is damaged";
        entry.path = bytes.substr(ENTRY_FIXED, static_cast<std::size_t>(pathSize));
        at += total + 8;
        if (entry.kind == DESCRIPTION) {
            if (!entry.path.empty() || !entry.held || entry.data.size() > MAX_DESCRIPTION)
                return "an entry is damaged";
            for (const char c : entry.data)
                if (static_cast<unsigned char>(c) < 32)
                    return "an entry is damaged";
            out.description = std::move(entry.data);
            continue;
        }
        if (!IsSafeRelativePath(entry.path) || entry.path == FILE_STEP_JOURNAL)
            return "it names a file outside the league folder";
        if (entry.kind == SPAN && entry.value > static_cast<uint64_t>(MAX_JOURNAL_BYTES))
            return "an entry is damaged";
        out.entries.push_back(std::move(entry));
    }
    ReadDescriptionNote(source, end, out);
    return {};
}

// ---- applying a journal ----

bool ApplyWhole(const std::string& path, const CEntry& entry, const CJournalSource& source) {
    const std::string temp = path + ".tmp" + std::to_string(static_cast<long>(::getpid()));
    if (!journal::MayWrite())
        return false;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = ForEachChunk(entry, source,
                           [fd](uint64_t, const char* data, std::size_t size) { return WriteFully(fd, data, size); }) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && journal::MayWrite())
        return ::rename(temp.c_str(), path.c_str()) == 0;
    ::unlink(temp.c_str());
    return false;
}

bool ApplyEntry(const std::string& folder, const CEntry& entry, const CJournalSource& source,
                std::set<std::string>& touched) {
    const std::string path = folder + "/" + entry.path;
    touched.insert(entry.kind == FOLDER_CREATED ? folder : path);
    switch (entry.kind) {
    case CREATED: {
        if (LengthOf(path) < 0)
            return true;
        return journal::MayWrite() && (::unlink(path.c_str()) == 0 || errno == ENOENT);
    }
    case FOLDER_CREATED:
        // Only an empty folder goes: what else is in it was not made by the step.
        if (journal::MayWrite())
            ::rmdir(path.c_str());
        return true;
    case WHOLE:
        return ApplyWhole(path, entry, source);
    case SPAN:
    case LENGTH: {
        if (!journal::MayWrite())
            return false;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0)
            return false;
        bool ok = true;
        if (entry.kind == LENGTH) {
            ok = ::ftruncate(fd, static_cast<off_t>(entry.value)) == 0;
        } else {
            ok = ForEachChunk(entry, source, [fd, &entry](uint64_t at, const char* data, std::size_t size) {
                return WriteAllAt(fd, static_cast<int64_t>(entry.value + at), data, size);
            });
        }
        return ::close(fd) == 0 && ok;
    }
    default:
        return false;
    }
}

// A folder's temporary files of one process ("<name>.tmp<pid>"), in the folder and the
// folders inside it: a step's replacements that never went in place.
void RemoveTempFilesOf(const std::string& folder, uint32_t pid, int depth) {
    const std::string suffix = ".tmp" + std::to_string(pid);
    for (const std::string& name : ListFolder(folder)) {
        const std::string path = folder + "/" + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode) && depth > 0)
            RemoveTempFilesOf(path, pid, depth - 1);
        else if (S_ISREG(st.st_mode) && name.size() > suffix.size() &&
                 name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 && journal::MayWrite())
            ::unlink(path.c_str());
    }
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// A description as the journal keeps it: bounded, no control characters.
std::string CleanDescription(const std::string& description) {
    std::string clean = description.substr(0, MAX_DESCRIPTION);
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
    return clean;
}

// A bulk run's step of eight weeks notes a few MB of old bytes of players.dat.
constexpr std::size_t PENDING_RESERVE = std::size_t{8} << 20;

// Forgets the open step, keeping the memory of its pending entries for the next one (a week's
// entries are megabytes).
void ResetStep() {
    for (const auto& [path, fd] : g_step.descriptors)
        ::close(fd);
    CLargeBytes pending = std::move(g_step.pending);
    pending.clear();
    // Reserved whole at once, in large pages: grown by doubling, each larger copy would be fresh
    // memory, and the smaller ones would go back to the system.
    pending.reserve(PENDING_RESERVE);
    g_step = CStep{};
    g_step.pending = std::move(pending);
    NoteGateState();
}

} // namespace

// ---- the journal of the open step ----

namespace journal {

bool g_anyFolderShut = false;

void Open(const std::string& folder, const std::string& description) {
    ResetStep();
    g_stepFailed = false;
    g_failure = CFileStepFailure{};
    g_step.open = true;
    g_step.form.Set(folder);
    g_step.folder = g_step.form.Spelled();
    g_step.description = CleanDescription(description);
}

bool IsOpen() { return g_step.open; }

void Describe(const std::string& description) {
    if (!g_step.open)
        return;
    const std::string clean = CleanDescription(description);
    if (clean == g_step.description)
        return;
    g_step.description = clean;
    if (g_step.fd < 0)
        return; // the header will hold it
    if (g_step.spilled > 0) {
        // Entries lie past the sealed length: the description goes in order with them.
        EncodeEntry(g_step.pending, DESCRIPTION, 0, {}, clean.data(), clean.size());
        return;
    }
    // Not worth a wait for the disk of its own: a kill finds the note (a process's writes
    // survive it), and the next entries make it durable. A note cut short by a power cut fails
    // its checksum and the last durable description stands.
    g_step.described.clear();
    EncodeEntry(g_step.described, DESCRIPTION, 0, {}, clean.data(), clean.size());
    if (!MayWrite() || !WriteAt(g_step.fd, g_step.sealed, g_step.described))
        NoteFailure(JournalPathIn(g_step.folder), errno);
}

const CFolderForm& FolderForm() {
    static const CFolderForm none;
    return g_step.open ? g_step.form : none;
}

bool Covers(const std::string& resolved) {
    std::string scratch;
    std::string_view parts;
    return CoveredParts(resolved, scratch, parts);
}

namespace {
// The step's record of a file written in place, its old length or that it is new journalled
// on its first change; null when the folder is not the step's. Looked up at the notes' first
// span and kept for the rest.
const CTouchedFile* TouchedFile(const std::string& resolved, journal::CSpanNotes& notes) {
    if (!notes.looked) {
        notes.looked = true;
        notes.covered = Covers(resolved);
    }
    if (!notes.covered)
        return nullptr;
    if (notes.file == nullptr)
        notes.file = &Touch(resolved); // the map's elements stay where they are as it grows
    return static_cast<const CTouchedFile*>(notes.file);
}

// How many old bytes of a span about to be written the journal must keep: none when the folder
// is not the step's, the file is kept whole already or the span starts past the old end; bytes
// past the old end go with the old length.
std::size_t OldSpanSize(const std::string& resolved, int64_t offset, std::size_t size, journal::CSpanNotes& notes) {
    if (offset < 0)
        return 0;
    const CTouchedFile* touched = TouchedFile(resolved, notes);
    if (touched == nullptr)
        return 0;
    const CTouchedFile& file = *touched;
    if (file.complete || offset >= file.oldLength)
        return 0;
    return static_cast<std::size_t>(std::min<int64_t>(offset + static_cast<int64_t>(size), file.oldLength) - offset);
}
} // namespace

namespace {
// Once the noted entries hold a few chunks they go to the journal's file, past its sealed
// length and without a wait for the disk: nothing they undo has happened yet, so a kill finds
// them ignored, and the next barrier seals them with the rest. The first ones make the journal.
// False when they could not be written: the step failed.
bool SpillPending() {
    if (g_step.pending.size() < SPILL_CHUNKS * g_chunkBytes)
        return true;
    bool ok = true;
    if (g_step.fd < 0) {
        ok = Barrier();
    } else {
        // A description noted since the last barrier lies at the sealed length: it goes first.
        const uint64_t at = g_step.sealed + g_step.spilled;
        ok = MayWrite() && WriteAt(g_step.fd, at, g_step.described) &&
             WriteAt(g_step.fd, at + g_step.described.size(), g_step.pending);
        if (ok) {
            g_step.spilled += g_step.described.size() + g_step.pending.size();
            g_step.described.clear();
            g_step.pending.clear();
        }
    }
    if (!ok)
        NoteFailure(JournalPathIn(g_step.folder), errno);
    return ok;
}

// The old bytes of [offset, offset + size) of the file, read from the disk a chunk at a time
// into SPAN entries. False when the file could not be read whole there, or the entries could not
// go to the journal (the step failed with it).
bool NoteOldBytesFromDisk(const std::string& resolved, int64_t offset, std::size_t size,
                          const std::string& relative) {
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string chunk;
    bool whole = true;
    for (std::size_t done = 0; done < size;) {
        chunk.resize(std::min(g_chunkBytes, size - done));
        const int64_t at = offset + static_cast<int64_t>(done);
        const long long read = ReadUpToAt(fd, at, chunk.data(), chunk.size());
        if (read <= 0) {
            whole = false;
            break;
        }
        EncodeEntry(g_step.pending, SPAN, static_cast<uint64_t>(at), relative, chunk.data(),
                    static_cast<std::size_t>(read));
        done += static_cast<std::size_t>(read);
        if (!SpillPending()) {
            whole = false;
            break;
        }
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return whole;
}

// Whether the folder of the path takes no change (the gate's answer): nothing of it is read or
// noted, and the failure is the step's.
bool TakesNoChange(const std::string& resolved) {
    if (!g_anyFolderShut || (!IsBlocked(resolved) && !IsRefused(resolved)))
        return false;
    NoteFailure(resolved, EEXIST);
    errno = EEXIST;
    return true;
}

// A file's old bytes that could not be read (or noted): the step fails with it, as nothing could
// undo the change. Always false.
bool OldBytesUnread(const std::string& resolved) {
    NoteFailure(resolved, errno != 0 ? errno : EIO);
    return false;
}
} // namespace

bool NoteSpan(const std::string& resolved, int64_t offset, std::size_t size) {
    if (g_step.open && TakesNoChange(resolved))
        return false;
    CSpanNotes notes;
    const std::size_t oldSize = OldSpanSize(resolved, offset, size, notes);
    if (oldSize == 0)
        return true;
    errno = 0;
    return NoteOldBytesFromDisk(resolved, offset, oldSize, TouchedFile(resolved, notes)->relative) ||
           OldBytesUnread(resolved);
}

void NoteSpanBytes(const std::string& resolved, int64_t offset, const char* old, std::size_t size,
                   CSpanNotes& notes) {
    const std::size_t oldSize = OldSpanSize(resolved, offset, size, notes);
    const std::string& relative = oldSize > 0 ? TouchedFile(resolved, notes)->relative : std::string();
    for (std::size_t done = 0; done < oldSize;) {
        const std::size_t chunk = std::min(g_chunkBytes, oldSize - done);
        EncodeEntry(g_step.pending, SPAN, static_cast<uint64_t>(offset) + done, relative, old + done, chunk);
        if (!SpillPending())
            return;
        done += chunk;
    }
}

void NoteGrowth(const std::string& resolved, CSpanNotes& notes) { TouchedFile(resolved, notes); }

void NoteAppend(const std::string& resolved, bool knownNew) {
    if (Covers(resolved))
        Touch(resolved, knownNew);
}

namespace {
bool NoteReplaceOf(const std::string& resolved, bool knownNew) {
    if (!Covers(resolved))
        return true;
    if (TakesNoChange(resolved))
        return false;
    // A descriptor kept for the commit's sync would sync the file that goes.
    if (const auto kept = g_step.descriptors.find(resolved); kept != g_step.descriptors.end()) {
        ::close(kept->second);
        g_step.descriptors.erase(kept);
    }
    const bool first = g_step.touched.count(resolved) == 0;
    CTouchedFile& file = Touch(resolved, knownNew);
    if (file.complete)
        return true;
    const int64_t length = knownNew ? -1 : LengthOf(resolved);
    errno = 0;
    if (length > static_cast<int64_t>(g_chunkBytes)) {
        // Larger than a chunk: its length now and its bytes a chunk at a time, which applied
        // from the last give the file back as it is now, as a whole copy would. (Its first
        // change noted that length already.)
        if (!first)
            EncodeEntry(g_step.pending, LENGTH, static_cast<uint64_t>(length), file.relative, nullptr, 0);
        if (!NoteOldBytesFromDisk(resolved, 0, static_cast<std::size_t>(length), file.relative))
            return OldBytesUnread(resolved);
        file.complete = true;
        return true;
    }
    std::string old;
    // A file that has gone since its first change is brought back by the entries before. One
    // whose old bytes cannot be read could not be undone: the step fails, and the file is not
    // changed.
    if (length >= 0 && !ReadFrom(resolved, 0, static_cast<std::size_t>(length), old))
        return OldBytesUnread(resolved);
    if (length >= 0 || !first) {
        EncodeEntry(g_step.pending, WHOLE, 0, file.relative, old.data(), old.size());
        if (!SpillPending())
            return false;
    }
    file.complete = true;
    return true;
}
} // namespace

bool NoteReplace(const std::string& resolved) { return NoteReplaceOf(resolved, false); }

bool NoteCreated(const std::string& resolved) { return NoteReplaceOf(resolved, true); }

void NoteFolderCreated(const std::string& path) {
    const std::string resolved = WithoutTrailingSlashes(path);
    std::string scratch;
    std::string_view parts;
    if (!CoveredParts(resolved, scratch, parts) || !g_step.folders.insert(resolved).second)
        return;
    EncodeEntry(g_step.pending, FOLDER_CREATED, 0, parts, nullptr, 0);
}

namespace {
// Whether the commit makes the written file durable: a file that existed before the step, or
// one whose writer syncs.
bool IsSyncedAtFinish(const std::string& resolved, bool synced) {
    if (synced)
        return true;
    const auto touched = g_step.touched.find(resolved);
    return touched == g_step.touched.end() || touched->second.oldLength >= 0;
}

// Notes the folder of a new file written without a sync.
void NoteNewTextFolder(const std::string& resolved) {
    const std::size_t slash = resolved.rfind('/');
    const std::string_view folder = slash == std::string::npos || slash == 0
                                        ? std::string_view("/")
                                        : std::string_view(resolved).substr(0, slash);
    // A step's new texts go to a few folders, one after another: the last one is asked first.
    if (g_step.lastNewTextFolder != nullptr && *g_step.lastNewTextFolder == folder)
        return;
    g_step.lastNewTextFolder = &*g_step.newTextFolders.emplace(ParentOf(resolved)).first;
}
} // namespace

void NoteWritten(const std::string& resolved, bool synced) {
    if (!Covers(resolved))
        return;
    // A new file that nobody syncs is not synced at the commit: only its folder is.
    if (!synced && !IsSyncedAtFinish(resolved, false) && g_step.written.count(resolved) == 0) {
        NoteNewTextFolder(resolved);
        return;
    }
    g_step.written[resolved] |= synced;
}

bool NoteWrittenThrough(const std::string& resolved, bool synced, int fd) {
    NoteWritten(resolved, synced);
    if (!Covers(resolved) || g_step.descriptors.size() >= KEPT_DESCRIPTORS)
        return false;
    const auto written = g_step.written.find(resolved);
    if (written == g_step.written.end() || !IsSyncedAtFinish(resolved, written->second))
        return false;
    return g_step.descriptors.emplace(resolved, fd).second;
}

bool Barrier() {
    if (!g_step.open || (g_step.fd >= 0 && g_step.pending.empty() && g_step.spilled == 0))
        return true;
    // A folder refused every change gets no journal either.
    if (g_step.refused) {
        errno = EEXIST;
        return false;
    }
    if (g_step.fd < 0) {
        // A journal left by a step never rolled back is never written over: its undo would be lost.
        if (::access(JournalPathIn(g_step.folder).c_str(), F_OK) == 0) {
            errno = EEXIST;
            return false;
        }
        // Made whole under a temporary name and put in place: a journal is never half a header.
        const std::string temp = JournalTempIn(g_step.folder);
        const std::string header = EncodeHeader(static_cast<uint32_t>(::getpid()), g_step.description);
        g_step.sealedAt = header.size();
        g_step.sealed = header.size() + 16 + g_step.pending.size();
        const std::string head = header + EncodeSealed(g_step.sealed);
        if (!MayWrite())
            return false;
        const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0)
            return false;
        if (!WriteFully(fd, head.data(), head.size()) ||
            !WriteFully(fd, g_step.pending.data(), g_step.pending.size()) || ::fdatasync(fd) != 0 || !MayWrite() ||
            ::rename(temp.c_str(), JournalPathIn(g_step.folder).c_str()) != 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            errno = error;
            return false;
        }
        SyncPath(g_step.folder);
        g_step.fd = fd;
        g_step.journalled = true;
    } else {
        // The entries go past the sealed length, then the length moves over them: a kill in
        // between leaves entries that are ignored, and no change they would undo was made.
        // Entries spilled before (SpillPending) lie there already.
        const uint64_t start = g_step.sealed + g_step.spilled;
        const uint64_t sealed = start + g_step.described.size() + g_step.pending.size();
        const std::string length = EncodeSealed(sealed);
        if (!MayWrite() || !WriteAt(g_step.fd, start, g_step.described) ||
            !WriteAt(g_step.fd, start + g_step.described.size(), g_step.pending) ||
            ::fdatasync(g_step.fd) != 0 || !MayWrite() || !WriteAt(g_step.fd, g_step.sealedAt, length) ||
            ::fdatasync(g_step.fd) != 0)
            return false;
        g_step.sealed = sealed;
        g_step.spilled = 0;
    }
    g_step.described.clear();
    g_step.pending.clear();
    return true;
}

bool Finish() {
    if (!g_step.open)
        return true;
    const bool journalled = g_step.fd >= 0;
    bool ok = true;
    if (journalled) {
        std::set<std::string> folders = g_step.folders;
        folders.insert(g_step.folder);
        folders.insert(g_step.newTextFolders.begin(), g_step.newTextFolders.end());
        // Every file's write-back is started before the first wait: the disk takes them
        // together, and the waits after the first find their work mostly done.
        // A new file's bytes go with the kernel's write-back; a power cut soon after the commit
        // may leave such a text (a box score, a story) empty, never a record file half old.
        // A file written through a descriptor the journal kept is synced through it.
        std::vector<std::pair<int, const std::string*>> files;
        for (const auto& [path, synced] : g_step.written) {
            folders.insert(ParentOf(path));
            if (!IsSyncedAtFinish(path, synced))
                continue;
            int fd = -1;
            if (const auto kept = g_step.descriptors.find(path); kept != g_step.descriptors.end()) {
                fd = kept->second;
                g_step.descriptors.erase(kept);
            } else {
                fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            }
            if (fd < 0)
                continue;
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            files.emplace_back(fd, &path);
        }
        // A file the disk could not make durable (an I/O error) fails the commit: the journal
        // stays to undo the step, which the caller does.
        for (const auto& [fd, path] : files) {
            const bool synced = ::fdatasync(fd) == 0 && !g_failFileSyncs;
            if (!synced)
                NoteFailure(*path, g_failFileSyncs ? EIO : errno);
            ok = synced && ok;
            ::close(fd);
        }
        if (!ok)
            return false;
        // Folders made durable before the journal goes: the new names with them.
        for (const std::string& folder : folders)
            SyncPath(folder);
        ::close(g_step.fd);
        g_step.fd = -1;
        ok = MayWrite() && ::unlink(JournalPathIn(g_step.folder).c_str()) == 0;
        if (ok)
            SyncPath(g_step.folder);
        else
            NoteFailure(JournalPathIn(g_step.folder), errno);
    }
    if (ok)
        ResetStep();
    return ok;
}

bool Undo() {
    if (!g_step.open)
        return true;
    const std::string folder = g_step.folder;
    const CFolderForm form = g_step.form;
    const bool journalled = g_step.journalled;
    if (g_step.fd >= 0)
        ::close(g_step.fd);
    g_step.fd = -1;
    ResetStep();
    // Nothing reached the folder before its journal did: a step that never wrote one changed
    // nothing. A journal there all the same is an older step's that could not be undone.
    if (journalled)
        RollBackFileStep(folder);
    struct stat st {};
    const bool undone = ::lstat(JournalPathIn(folder).c_str(), &st) != 0;
    if (!undone)
        g_blockedFolders.emplace(form.Normal(), form);
    NoteGateState();
    return undone;
}

void Forget() {
    if (g_step.fd >= 0)
        ::close(g_step.fd);
    ResetStep();
    // A dead process kept nothing: the next one finds a folder's journal on the disk.
    g_blockedFolders.clear();
    NoteGateState();
}

bool MayWrite() {
    if (g_crashed)
        return false;
    ++g_writesCounted;
    if (g_crashArmed && --g_writesLeft < 0) {
        g_crashed = true;
        return false;
    }
    if (g_failArmed && g_writesCounted > g_failAt) {
        g_failHappened = true;
        g_failArmed = g_failLasting;
        errno = g_failError;
        return false;
    }
    return true;
}

bool NoteFailure(const std::string& resolved, int error) {
    if (!g_step.open)
        return false;
    // Any path spelled below the folder: the journal, a temporary file, a path refused.
    std::string scratch;
    const EBelow where = CPathBelow::Of(resolved, g_step.form, scratch).where;
    if (where != EBelow::BELOW && where != EBelow::LEAVES)
        return false;
    if (!std::exchange(g_stepFailed, true)) {
        g_failure.path = resolved;
        g_failure.error = error;
    }
    return true;
}

bool HasFailed() { return g_stepFailed; }

bool IsStepFolderGone() {
    struct stat st {};
    return g_step.open && (::stat(g_step.folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode));
}

bool IsBlocked(const std::string& resolved) {
    if (g_blockedFolders.empty())
        return false;
    std::string scratch;
    for (const auto& [normal, folder] : g_blockedFolders)
        if (CPathBelow::Of(resolved, folder, scratch).where != EBelow::OUTSIDE)
            return true;
    return false;
}

bool IsRefused(const std::string& resolved) {
    if (!g_step.open || !g_step.refused)
        return false;
    std::string scratch;
    return CPathBelow::Of(resolved, g_step.form, scratch).where != EBelow::OUTSIDE;
}

} // namespace journal

namespace {
// The length the entry gives its file when it is applied: the old length, the end of the old
// span, the old file's size; 0 for an entry that makes nothing longer.
uint64_t LengthAfter(const CEntry& entry) {
    switch (entry.kind) {
    case LENGTH:
        return entry.value;
    case SPAN:
        return entry.value + entry.dataSize;
    case WHOLE:
        return entry.dataSize;
    default:
        return 0;
    }
}

// The problem with an entry that would make its file longer than it can be; empty when none.
std::string CheckLengths(const std::vector<CEntry>& entries, const CFileLengthBound& largest) {
    for (const CEntry& entry : entries) {
        const int64_t owned = largest ? largest(entry.path) : -1;
        const uint64_t bound = owned >= 0 ? static_cast<uint64_t>(owned) : MAX_FILE_BYTES;
        if (const uint64_t length = LengthAfter(entry); length > bound)
            return "it would make " + entry.path + " " + std::to_string(length) + " bytes long, more than the " +
                   std::to_string(bound) + " it can hold";
    }
    return {};
}

CFileStepRollback RollBackFileStepIn(const std::string& folderPath, const CFileLengthBound& largest);

// Whatever the layer keeps of files and folders is dropped, when no step of this process holds
// any of it: the folder may have changed behind the process's back.
void ForgetKeptFolders() {
    if (!IsFileStepOpen())
        InvalidatePathCache();
}
} // namespace

bool SyncFolder(const std::string& path) { return SyncPath(WithoutTrailingSlashes(ResolvePath(path))); }

CFileStepRollback RollBackFileStep(const std::string& folderPath, const CFileLengthBound& largest) {
    ForgetKeptFolders();
    CFileStepRollback result = RollBackFileStepIn(folderPath, largest);
    ForgetKeptFolders();
    return result;
}

namespace {
CFileStepRollback RollBackFileStepIn(const std::string& folderPath, const CFileLengthBound& largest) {
    CFileStepRollback result;
    const std::string folder = WithoutTrailingSlashes(ResolvePath(folderPath));
    // A journal never put in place undoes nothing: nothing was changed before it.
    for (const std::string& name : ListFolder(folder))
        if (name.rfind(std::string(FILE_STEP_JOURNAL) + ".tmp", 0) == 0 && journal::MayWrite())
            ::unlink((folder + "/" + name).c_str());
    const std::string path = JournalPathIn(folder);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        Unblock(folder);
        return result;
    }
    result.result = CFileStepRollback::EResult::REFUSED;
    if (!S_ISREG(st.st_mode)) {
        result.problem = "it is not a plain file";
        return result;
    }
    if (st.st_size > MAX_JOURNAL_BYTES) {
        result.problem = "it is too large to be a journal of this program";
        return result;
    }
    // Read an entry at a time, never whole: its chunks are those of files the step replaced.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        result.result = CFileStepRollback::EResult::FAILED;
        result.problem = "it cannot be read";
        return result;
    }
    const CJournalDescriptor closeAtEnd{fd};
    const CJournalSource source(fd, static_cast<uint64_t>(st.st_size));
    CParsedJournal parsed;
    result.problem = ParseJournal(source, parsed);
    if (result.problem == "it cannot be read")
        result.result = CFileStepRollback::EResult::FAILED;
    if (!result.problem.empty())
        return result;
    for (const CEntry& entry : parsed.entries)
        if (!StaysInside(folder, entry.path, entry.kind == FOLDER_CREATED || entry.kind == CREATED)) {
            result.problem = "it names a file outside the league folder";
            return result;
        }
    result.problem = CheckLengths(parsed.entries, largest);
    if (!result.problem.empty())
        return result;
    result.description = parsed.description;
    std::set<std::string> touched;
    for (auto it = parsed.entries.rbegin(); it != parsed.entries.rend(); ++it)
        if (!ApplyEntry(folder, *it, source, touched)) {
            result.result = CFileStepRollback::EResult::FAILED;
            result.problem = "the file " + it->path + " could not be put back";
            return result;
        }
    for (const std::string& file : touched) {
        SyncPath(file);
        SyncPath(ParentOf(file));
    }
    RemoveTempFilesOf(folder, parsed.pid, 2);
    if (!journal::MayWrite() || ::unlink(path.c_str()) != 0) {
        result.result = CFileStepRollback::EResult::FAILED;
        result.problem = "it could not be removed";
        return result;
    }
    SyncPath(folder);
    // The resolver may remember names the rollback removed.
    InvalidatePathCache();
    Unblock(folder);
    result.result = CFileStepRollback::EResult::UNDONE;
    return result;
}
} // namespace

bool HasFileStepFailed() { return journal::HasFailed(); }

CFileStepFailure FileStepFailure() { return g_failure; }

bool NoteFileStepFailure(const std::string& path, int error) {
    return journal::IsOpen() && journal::NoteFailure(WithoutTrailingSlashes(ResolvePath(path)), error);
}

void RefuseFileStepChanges() {
    g_step.refused = g_step.open;
    NoteGateState();
}

bool FileStepCovers(const std::string& path) { return journal::Covers(WithoutTrailingSlashes(ResolvePath(path))); }

EFileStepEnd LastFileStepEnd() { return g_lastEnd; }

void journal::SetLastEnd(EFileStepEnd end) { g_lastEnd = end; }

std::string WriteErrorText(int error) {
    switch (error) {
    case 0:
        return {};
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EFBIG:
        return "the file would be larger than the system allows";
    case EROFS:
        return "the disk is read-only";
    case EACCES:
    case EPERM:
        return "writing it is not permitted";
    case EIO:
        return "the disk reported an error";
    case EEXIST:
        return "an earlier change could not be undone";
    case ENOENT:
        return "the folder it belongs in is missing";
    case ENOTDIR:
        return "a file stands where its folder belongs";
    case EISDIR:
        return "a folder stands in its place";
    case ENODEV:
        return "it is not a plain file";
    case ELOOP:
        return "it is a link: Korvane writes no file through a link inside a league folder";
    case EXDEV:
        return "its path leaves the league folder";
    case EINVAL:
        return "a file's name cannot end in \"/\"";
    case ENOTEMPTY:
        return "a step cannot undo the removal or move of a folder";
    default: {
        std::string text = std::strerror(error);
        if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
            text[0] = static_cast<char>(text[0] - 'A' + 'a');
        return text;
    }
    }
}

namespace filetest {
void CrashAfterWrites(int n) {
    g_crashArmed = n >= 0;
    g_writesLeft = n;
    g_writesCounted = 0;
    g_crashed = false;
}
int CountedWrites() { return g_writesCounted; }
void FailFileSyncs(bool fail) { g_failFileSyncs = fail; }
void FailWriteAfter(int n, int error) {
    g_failArmed = n >= 0;
    g_failLasting = false;
    g_failAt = n;
    g_failError = error;
    g_failHappened = false;
    g_writesCounted = 0;
}
void FailWritesFrom(int n, int error) {
    FailWriteAfter(n, error);
    g_failLasting = n >= 0;
}
bool HasFailedWrite() { return g_failHappened; }
std::size_t SetJournalChunkBytes(std::size_t bytes) {
    return std::exchange(g_chunkBytes, bytes > 0 ? bytes : JOURNAL_CHUNK);
}
bool HasCrashed() { return g_crashed; }
} // namespace filetest
