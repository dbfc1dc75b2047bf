// Whether a path lies below a folder, and by which parts; the walk along them.
#include "platform/below.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/paths.h"

namespace {
constexpr std::size_t NO_PART = std::string_view::npos;

// Parts as a path spelled as on the disk has them: none empty, "." or "..", no "/" at either end.
// A name that starts with "." is not told from a "." part here: it takes the longer way. A
// look at each "/" alone: the parts of a league's files are one or two.
bool ArePlainParts(std::string_view parts) {
    if (parts.empty() || parts.front() == '/' || parts.front() == '.' || parts.back() == '/')
        return false;
    for (std::size_t slash = parts.find('/'); slash != NO_PART; slash = parts.find('/', slash + 1))
        if (parts[slash + 1] == '/' || parts[slash + 1] == '.')
            return false;
    return true;
}

// The end of the last ".." part of a path in normal form; 0 when it has none.
std::size_t EndOfLastDotDot(std::string_view normal) {
    std::size_t at = normal.rfind("/..");
    while (at != NO_PART && at + 3 != normal.size() && normal[at + 3] != '/')
        at = at == 0 ? NO_PART : normal.rfind("/..", at - 1);
    return at == NO_PART ? 0 : at + 3;
}

bool HasDotDotPart(std::string_view parts) {
    return parts == ".." || parts.rfind("../", 0) == 0 || EndOfLastDotDot(parts) != 0;
}

// The path made absolute (a relative one taken from the current folder), each part written as
// "/part", empty and "." parts left out; true when the path ends in "/" or "/." (names a folder).
bool LiteralForm(std::string_view path, std::string& out) {
    out.clear();
    if (path.empty() || path.front() != '/') {
        char cwd[PATH_MAX];
        if (::getcwd(cwd, sizeof cwd) != nullptr && std::string_view(cwd) != "/")
            out = cwd;
    }
    bool namesFolder = false;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t slash = path.find('/', start);
        if (slash == NO_PART)
            slash = path.size();
        const std::string_view part = path.substr(start, slash - start);
        namesFolder = part.empty() || part == ".";
        if (!namesFolder)
            out.append(1, '/').append(part);
        start = slash + 1;
    }
    return namesFolder;
}

// Resolves the ".." parts of a literal form by the system: what lies before the last of them is
// where the system takes it. Left as it is when that part of it is missing.
void ResolveDotDots(std::string& form) {
    const std::size_t end = EndOfLastDotDot(form);
    if (end == 0)
        return;
    char* real = ::realpath(form.substr(0, end).c_str(), nullptr);
    if (real == nullptr)
        return;
    const std::string_view head(real);
    form.replace(0, end, head == "/" ? std::string_view() : head);
    std::free(real);
}

// Where a path lies from a folder, both in one form.
CPathBelow CompareForms(std::string_view path, std::string_view folder) {
    CPathBelow below;
    if (path.size() < folder.size() || path.compare(0, folder.size(), folder) != 0)
        return below;
    if (path.size() == folder.size()) {
        below.where = EBelow::FOLDER;
    } else if (path[folder.size()] == '/') {
        below.parts = path.substr(folder.size() + 1);
        below.where = HasDotDotPart(below.parts) ? EBelow::LEAVES : EBelow::BELOW;
    }
    return below;
}
} // namespace

void CFolderForm::Set(const std::string& resolved) {
    m_spelled = resolved;
    while (m_spelled.size() > 1 && m_spelled.back() == '/')
        m_spelled.pop_back();
    if (m_spelled.empty()) {
        Clear();
        return;
    }
    LiteralForm(m_spelled, m_literal);
    m_normal = m_literal;
    ResolveDotDots(m_normal);
}

void CFolderForm::Clear() {
    m_spelled.clear();
    m_literal.clear();
    m_normal.clear();
}

namespace {
// CPathBelow::Of for any spelling.
[[gnu::noinline]] CPathBelow OfAnySpelling(const std::string& path, const CFolderForm& folder,
                                           std::string& scratch) {
    // An absolute path with plain parts is in normal form already.
    if (!path.empty() && path.front() == '/' &&
        (path.size() == 1 || ArePlainParts(std::string_view(path).substr(1))))
        return CompareForms(path.size() == 1 ? std::string_view() : std::string_view(path), folder.Normal());
    const bool namesFolder = LiteralForm(path, scratch);
    // Both spelled with the same ".." parts before the folder, or a ".." part below it.
    CPathBelow below = CompareForms(scratch, folder.Literal());
    if (below.where == EBelow::OUTSIDE) {
        ResolveDotDots(scratch);
        below = CompareForms(scratch, folder.Normal());
    }
    below.namesFolder = namesFolder;
    return below;
}
} // namespace

CPathBelow CPathBelow::Of(const std::string& path, const CFolderForm& folder, std::string& scratch) {
    if (folder.Empty())
        return {};
    // Spelled as the folder is, its parts plain: what nearly every write of a step is.
    const std::string& spelled = folder.Spelled();
    if (path.size() > spelled.size() + 1 && path[spelled.size()] == '/' &&
        path.compare(0, spelled.size(), spelled) == 0) {
        const std::string_view parts = std::string_view(path).substr(spelled.size() + 1);
        if (ArePlainParts(parts)) {
            CPathBelow below;
            below.where = EBelow::BELOW;
            below.parts = parts;
            return below;
        }
    }
    return OfAnySpelling(path, folder, scratch);
}

CPartsWalk WalkParts(const std::string& folder, std::string_view parts,
                     std::unordered_set<std::string>* knownFolders) {
    CPartsWalk walk;
    walk.at = folder;
    for (std::size_t start = 0;;) {
        const std::size_t slash = parts.find('/', start);
        walk.last = slash == NO_PART;
        walk.at.append(1, '/').append(parts.substr(start, walk.last ? NO_PART : slash - start));
        if (walk.last || knownFolders == nullptr || knownFolders->count(walk.at) == 0) {
            struct stat st {};
            if (::lstat(walk.at.c_str(), &st) != 0) {
                walk.stop = CPartsWalk::EStop::MISSING;
                walk.error = errno;
                return walk;
            }
            walk.mode = st.st_mode;
            if (S_ISLNK(st.st_mode)) {
                walk.stop = CPartsWalk::EStop::LINK;
                return walk;
            }
            if (walk.last)
                return walk;
            if (!S_ISDIR(st.st_mode)) {
                walk.stop = CPartsWalk::EStop::NOT_FOLDER;
                return walk;
            }
            if (knownFolders != nullptr)
                knownFolders->insert(walk.at);
        }
        start = slash + 1;
    }
}

std::string PathBelowFolder(const std::string& path, const std::string& folder) {
    CFolderForm form;
    form.Set(ResolvePath(folder));
    const std::string resolved = ResolvePath(path);
    std::string scratch;
    const CPathBelow below = CPathBelow::Of(resolved, form, scratch);
    if (below.where != EBelow::BELOW && below.where != EBelow::LEAVES)
        return {};
    return std::string(below.parts) + (below.namesFolder ? "/" : "");
}
