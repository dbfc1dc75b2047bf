// Program and league folders, and the case-insensitive path resolver.
#include "platform/paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/filecache.h"

std::string g_programFolder;
std::string g_leagueFolder;

namespace {
namespace fs = std::filesystem;

struct CFolderListing {
    // Sorted bytewise; a set, as a run adds a name at a time to folders of thousands.
    std::set<std::string> names;
    struct timespec modified {};
    unsigned trustedInRun = 0; // the run generation that checked it against the disk
    // How many names fold to each lower-case spelling; made when first needed.
    std::unordered_map<std::string, int> folded;
    bool foldedMade = false;
};

std::map<std::string, CFolderListing> g_listings;
// During a run: paths as spelled whose every component exists, resolved. A file created
// later never changes them (an existing exact name wins, and the layer never creates a
// name that another spelling already resolves to); a removal forgets them all.
std::unordered_map<std::string, std::string> g_resolved;
// During a run, on the same terms: the folders of the paths resolved, spelled with slashes.
// A new file in a known folder then costs the lookup of its own name alone.
std::unordered_map<std::string, std::string> g_resolvedFolders;
// Counts runs (and removals inside them). A listing checked against the disk during the
// current generation is kept current by the layer's own notes of what it creates and
// removes, so later lookups in its folder need no system call until the generation ends.
unsigned g_runGeneration = 1;

std::string Slashes(const std::string& path) {
    std::string out = path;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

bool SameModified(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The listing of a folder, listed again when the folder changed since it was cached.
// Null when the folder does not exist.
CFolderListing* Listing(const std::string& folder) {
    struct stat st {};
    if (stat(folder.empty() ? "." : folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        g_listings.erase(folder);
        return nullptr;
    }
    auto it = g_listings.find(folder);
    if (it != g_listings.end() && SameModified(it->second.modified, st.st_mtim))
        return &it->second;
    CFolderListing listing;
    listing.modified = st.st_mtim;
    std::error_code ec;
    for (fs::directory_iterator d(folder.empty() ? "." : folder, ec), end; !ec && d != end; d.increment(ec))
        listing.names.insert(d->path().filename().string());
    return &(g_listings[folder] = std::move(listing));
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca + 32);
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb + 32);
        if (ca != cb)
            return false;
    }
    return true;
}

// Lower case for A..Z alone, as EqualsIgnoringCase compares.
std::string Folded(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return out;
}

void NoteFolded(CFolderListing& listing, const std::string& name, int change) {
    if (!listing.foldedMade)
        return;
    auto it = listing.folded.try_emplace(Folded(name), 0).first;
    it->second += change;
    if (it->second <= 0)
        listing.folded.erase(it);
}

bool IsTrusted(const CFolderListing& listing) {
    return IsFileRunCacheOn() && listing.trustedInRun == g_runGeneration;
}

// The exact name if listed, else the first listed name equal to it ignoring case.
std::string FindInListing(CFolderListing& listing, const std::string& name) {
    if (listing.names.count(name) != 0)
        return name;
    // A new file matches no name: the folded count tells so without a walk over the whole
    // folder.
    if (!listing.foldedMade) {
        for (const std::string& listed : listing.names)
            ++listing.folded[Folded(listed)];
        listing.foldedMade = true;
    }
    if (listing.folded.count(Folded(name)) == 0)
        return std::string();
    for (const std::string& candidate : listing.names)
        if (EqualsIgnoringCase(candidate, name))
            return candidate;
    return std::string();
}

// The spelling on disk of one component inside a folder, or empty when none matches.
std::string FindComponent(const std::string& folder, const std::string& name) {
    // A run creates many new names in folders it has already listed.
    if (const auto known = g_listings.find(folder); known != g_listings.end() && IsTrusted(known->second))
        return FindInListing(known->second, name);
    // The exact name needs no listing: most opens take this path.
    struct stat st {};
    const std::string exact = (folder.empty() ? std::string() : folder == "/" ? folder : folder + "/") + name;
    if (lstat(exact.c_str(), &st) == 0)
        return name;
    CFolderListing* listing = Listing(folder);
    if (listing == nullptr)
        return std::string();
    if (IsFileRunCacheOn())
        listing->trustedInRun = g_runGeneration;
    return FindInListing(*listing, name);
}

void SplitParent(const std::string& path, std::string& parent, std::string& name) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        parent.clear();
        name = path;
    } else {
        parent = slash == 0 ? std::string("/") : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

void RefreshModified(const std::string& folder, CFolderListing& listing) {
    struct stat st {};
    if (stat(folder.empty() ? "." : folder.c_str(), &st) == 0)
        listing.modified = st.st_mtim;
}
} // namespace

std::string ProgramPath(const std::string& name) { return g_programFolder + Slashes(name); }

std::string LeaguePath(const std::string& name) {
    std::string path;
    path.reserve(g_programFolder.size() + g_leagueFolder.size() + 1 + name.size());
    path += g_programFolder;
    path += g_leagueFolder;
    path += '/';
    const std::size_t start = path.size();
    path += name;
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(start), path.end(), '\\', '/');
    return path;
}

namespace {
// The paths LeagueFilePath has built, for the folders they were built in. A deque: the
// references handed out stay where they are as names are added.
struct CKeptLeaguePaths {
    std::string programFolder;
    std::string leagueFolder;
    std::deque<std::pair<std::string, std::string>> paths; // name, path
};
CKeptLeaguePaths g_keptLeaguePaths;
} // namespace

const std::string& LeagueFilePath(const char* name) {
    CKeptLeaguePaths& kept = g_keptLeaguePaths;
    // The folders are plain strings anyone may assign: compared, not trusted.
    if (kept.programFolder != g_programFolder || kept.leagueFolder != g_leagueFolder) {
        kept.programFolder = g_programFolder;
        kept.leagueFolder = g_leagueFolder;
        for (auto& [keptName, path] : kept.paths)
            path = LeaguePath(keptName);
    }
    const std::string_view wanted(name);
    for (const auto& [keptName, path] : kept.paths)
        if (keptName == wanted)
            return path;
    return kept.paths.emplace_back(name, LeaguePath(name)).second;
}

namespace {
// No empty, "." or ".." component: the path as spelled is already in its resolved form.
bool IsPlainPath(const std::string& spelled) {
    std::size_t pos = !spelled.empty() && spelled[0] == '/' ? 1 : 0;
    while (pos < spelled.size()) {
        std::size_t next = spelled.find('/', pos);
        if (next == std::string::npos)
            next = spelled.size();
        const std::size_t length = next - pos;
        if (length == 0 || (length == 1 && spelled[pos] == '.') ||
            (length == 2 && spelled[pos] == '.' && spelled[pos + 1] == '.'))
            return false;
        pos = next + 1;
    }
    return true;
}
} // namespace

namespace {
std::string ResolveOnDisk(const std::string& path, bool& exists);

// ResolveOnDisk during a run: a plain path is its folder's resolution (kept) and its last
// name looked up in it, which is what the component walk gives.
std::string ResolveInKnownFolder(const std::string& spelled, bool& exists) {
    const std::size_t slash = spelled.find_last_of('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == spelled.size() || !IsPlainPath(spelled))
        return ResolveOnDisk(spelled, exists);
    const std::string folder = spelled.substr(0, slash);
    auto known = g_resolvedFolders.find(folder);
    if (known == g_resolvedFolders.end()) {
        bool folderExists = false;
        std::string resolvedFolder = ResolveOnDisk(folder, folderExists);
        if (!folderExists)
            return ResolveOnDisk(spelled, exists);
        known = g_resolvedFolders.emplace(folder, std::move(resolvedFolder)).first;
    }
    const std::string name = spelled.substr(slash + 1);
    const std::string onDisk = FindComponent(known->second, name);
    exists = !onDisk.empty();
    return known->second + "/" + (exists ? onDisk : name);
}
} // namespace

const std::string& ResolvePath(const std::string& path, std::string& scratch) {
    bool exists = false;
    if (!IsFileRunCacheOn()) {
        scratch = ResolveOnDisk(path, exists);
        return scratch;
    }
    const auto it = g_resolved.find(path);
    if (it != g_resolved.end())
        return it->second;
    scratch = ResolveInKnownFolder(Slashes(path), exists);
    if (exists)
        return g_resolved.emplace(path, std::move(scratch)).first->second;
    return scratch;
}

std::string ResolvePath(const std::string& path) {
    std::string scratch;
    return ResolvePath(path, scratch);
}

void ForgetResolvedPaths() {
    ++g_runGeneration;
    g_resolved.clear();
    g_resolvedFolders.clear();
}

namespace {
// The resolution, and whether every component of it exists.
std::string ResolveOnDisk(const std::string& path, bool& exists) {
    const std::string spelled = Slashes(path);
    // Most paths are spelled as on disk: one lstat in place of one per component.
    struct stat st {};
    exists = true;
    if (!spelled.empty() && spelled.back() != '/' && IsPlainPath(spelled) && lstat(spelled.c_str(), &st) == 0)
        return spelled;
    std::string resolved;
    std::size_t pos = 0;
    if (!spelled.empty() && spelled[0] == '/') {
        resolved.push_back('/');
        pos = 1;
    }
    while (pos <= spelled.size()) {
        std::size_t next = spelled.find('/', pos);
        if (next == std::string::npos)
            next = spelled.size();
        const std::string component = spelled.substr(pos, next - pos);
        const bool last = next >= spelled.size();
        if (!component.empty()) {
            std::string folder = resolved;
            if (folder.size() > 1 && folder.back() == '/')
                folder.pop_back();
            std::string onDisk;
            if (exists && component != "." && component != "..")
                onDisk = FindComponent(folder, component);
            if (onDisk.empty() && component != "." && component != "..")
                exists = false;
            resolved += onDisk.empty() ? component : onDisk;
            if (!last)
                resolved += '/';
        } else if (!last && !resolved.empty() && resolved.back() != '/') {
            resolved += '/';
        }
        if (last)
            break;
        pos = next + 1;
    }
    if (!spelled.empty() && spelled.back() == '/' && (resolved.empty() || resolved.back() != '/'))
        resolved += '/';
    return resolved;
}
} // namespace

void InvalidatePathCache() {
    g_listings.clear();
    DropFileRunCache();
}

void NotePathCreated(const std::string& resolvedPath) {
    std::string parent, name;
    SplitParent(resolvedPath, parent, name);
    auto it = g_listings.find(parent);
    if (it == g_listings.end() || name.empty())
        return;
    if (it->second.names.insert(name).second)
        NoteFolded(it->second, name, 1);
    // A trusted listing is not checked against the folder's time again in this run; the
    // first check after it lists the folder afresh.
    if (!IsTrusted(it->second))
        RefreshModified(parent, it->second);
}

bool IsKnownMissing(const std::string& resolvedPath) {
    std::string parent, name;
    SplitParent(resolvedPath, parent, name);
    const auto it = g_listings.find(parent);
    return !name.empty() && it != g_listings.end() && IsTrusted(it->second) &&
           FindInListing(it->second, name).empty();
}

void NotePathRemoved(const std::string& resolvedPath) {
    ForgetResolvedPaths();
    std::string parent, name;
    SplitParent(resolvedPath, parent, name);
    auto it = g_listings.find(parent);
    if (it == g_listings.end())
        return;
    if (it->second.names.erase(name) != 0)
        NoteFolded(it->second, name, -1);
    RefreshModified(parent, it->second);
    g_listings.erase(resolvedPath);
}

bool IsSafeFileName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos)
        return false;
    for (const char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 32 || u == 127)
            return false;
    }
    return true;
}
