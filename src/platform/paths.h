// Program and league folders, and the path resolver every file access goes through.
//
// The program spells its file names as the original data files did, with "\" or "/"
// and in any mix of cases ("Graphics\bc1.bmp", "BOX\log7.txt"). On disk a component
// that already exists under another case is that file or folder, so lookups resolve
// each component case-insensitively; a new file keeps the program's spelling.
#pragma once

#include <string>

// The program folder, always ending in "/"; set once at start-up.
extern std::string g_programFolder;
// The current league's folder name inside the program folder, no trailing "/".
extern std::string g_leagueFolder;

// g_programFolder + name.
std::string ProgramPath(const std::string& name);
// g_programFolder + g_leagueFolder + "/" + name.
std::string LeaguePath(const std::string& name);
// LeaguePath(name) for a league file the program names with a constant ("Teams.dat"), built
// once per program and league folder: the hot record files are opened many times a day. The
// string stays in place; a change of folder rebuilds it in place on the next call.
const std::string& LeagueFilePath(const char* name);

// The path to use on disk for a path the program spells: "\" becomes "/", and every
// component that exists resolves to its existing spelling (the exact name when it
// exists, else the first case-insensitive match in sorted order). Components that do
// not exist keep the program's spelling. Relative paths stay relative.
std::string ResolvePath(const std::string& path);
// The same, without a copy where a file run keeps the resolution: the kept string, valid until
// the run forgets its resolutions (a removal, the run's end); else the resolution made in
// scratch. For the file helpers, which look up the same few hundred paths thousands of times.
const std::string& ResolvePath(const std::string& path, std::string& scratch);

// Folder listings are cached per folder and kept current by the layer's own writes;
// a folder whose modification time changed is listed again. Code that changes the
// file system behind the layer's back may call this to drop the cache.
void InvalidatePathCache();
// Tells the cache that a file or folder now exists at (or was removed from) a
// resolved path. The file helpers call these; nothing else needs to.
void NotePathCreated(const std::string& resolvedPath);
void NotePathRemoved(const std::string& resolvedPath);

// A name read from a file or typed by the user that may become one path component:
// not empty, no "/" or "\", not ".." (nor containing ".."), no control byte or NUL.
bool IsSafeFileName(const std::string& name);
