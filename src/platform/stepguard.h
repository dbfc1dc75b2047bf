// The folder whose every change belongs to a step: the league the program has open. The league
// layer names it once it has read a league from its folder and lets go of it with that league;
// the file layer then knows, for each change it makes, whether the change is one a step can undo.
// The test builds fail any test whose changes to it were made with no step open over them.
#pragma once

#include <string>
#include <vector>

// The folder (a path) whose changes belong to a step, named by its owner (the league object
// read from it); a later owner takes its place.
void GuardFolderChanges(const std::string& folder, const void* owner);
// The owner lets go of the folder; nothing happens when another owner holds it now.
void StopGuardingFolder(const void* owner);
// The guarded folder, resolved, ending in "/"; empty when none is.
const std::string& GuardedFolder();
// A folder being made whole under a name of its own before it is given a league's name (a new
// league): its changes are the making's, all undone at once by removing the folder, so it is not
// guarded while it is made, even when a league read from it names it. Its maker guards the
// folder under its final name once it has one.
void BeginMakingFolder(const std::string& folder);
void EndMakingFolder();

namespace filetest {
// From now on each change the layer makes inside the guarded folder with no step open over it is
// noted, by its resolved path (once per path), until StopNotingUnsteppedChanges.
void StartNotingUnsteppedChanges();
void StopNotingUnsteppedChanges();
// The paths noted since the last call, in the order first changed.
std::vector<std::string> TakeUnsteppedChanges();
// Changes made while a test lays out a league folder on purpose (before the program runs over
// it) are not noted; calls nest.
void BeginLayingOutLeague();
void EndLayingOutLeague();
} // namespace filetest
