// Whether a path lies below a folder, and by which parts; and the one walk along those parts that
// looks for links. The step's path check (files.cpp) and its journal (journal.cpp) both decide
// through these, so that a change the check lets through is one the journal can note and undo.
// Private to src/platform but for PathBelowFolder, by which a step's failure names its file.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <unordered_set>

// A folder as paths are compared with it. Paths are compared in one normal form: absolute (a
// relative path is taken from the current folder), without empty or "." parts, and with all of
// it up to its last ".." part resolved by the system, every link there followed (realpath: a
// link before a ".." decides where it leads); "./lg", "lg/" and the absolute path of lg are one
// folder. Links after the last ".." part, or in a path without one, are not followed: a league
// folder that is a link, or lies below one, is compared as it is spelled, unless a ".." comes
// after the link.
class CFolderForm {
public:
    // The folder, resolved (ResolvePath); empty for none.
    void Set(const std::string& resolved);
    void Clear();
    bool Empty() const { return m_spelled.empty(); }
    // As set, without a trailing "/": the spelling the disk is reached through.
    const std::string& Spelled() const { return m_spelled; }
    // Absolute, without empty or "." parts; its ".." parts as spelled.
    const std::string& Literal() const { return m_literal; }
    // The normal form ("" for the root).
    const std::string& Normal() const { return m_normal; }

private:
    std::string m_spelled;
    std::string m_literal; // absolute, no empty or "." part; ".." parts as spelled
    std::string m_normal;  // m_literal with its ".." resolved by the system
};

enum class EBelow {
    OUTSIDE, // elsewhere
    FOLDER,  // the folder itself
    BELOW,   // below it, by the parts
    LEAVES   // spelled below it, with a ".." part among the parts: it may lead anywhere
};

struct CPathBelow {
    EBelow where = EBelow::OUTSIDE;
    // The parts below the folder, "/" between them, none empty or "."; a view into the path or
    // into the caller's scratch string.
    std::string_view parts;
    // The path ends in "/" (or "/."): it names a folder, never a file.
    bool namesFolder = false;

    // Where the path (resolved) lies from the folder. On the hot path of every write: a path
    // spelled as the folder is, with plain parts, costs a comparison and no copy.
    static CPathBelow Of(const std::string& path, const CFolderForm& folder, std::string& scratch);
};

// What stands along the parts below a folder, looked at without following a link: the walk
// goes from the folder down and stops at the first part that is missing, that is a link, or that
// is not a folder before the last part.
struct CPartsWalk {
    enum class EStop {
        END,       // every part stands; mode is the last one's
        MISSING,   // error is lstat's
        LINK,      // the part is a link
        NOT_FOLDER // a part before the last is no folder; mode is its
    };
    EStop stop = EStop::END;
    std::string at; // the folder's spelling and the parts up to where the walk stopped
    bool last = false;
    mode_t mode = 0;
    int error = 0;
};
// knownFolders, when given, holds folders (as `at` spells them) already found to be folders: they
// are not looked at again, and the folders the walk passes are added.
CPartsWalk WalkParts(const std::string& folder, std::string_view parts,
                     std::unordered_set<std::string>* knownFolders = nullptr);

// The part of the path below the folder ("news/tnews1.txt"; "records.dat/" for a path ending in
// "/"), as a step over the folder decides it (CPathBelow::Of, both resolved first): "./lg/x",
// "lg//x" and the absolute path of lg/x lie below "lg"; a path spelled below it that leaves it
// through ".." keeps that part. Empty when the path is the folder itself or lies elsewhere.
std::string PathBelowFolder(const std::string& path, const std::string& folder);
