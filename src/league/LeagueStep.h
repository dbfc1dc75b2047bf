// A step of the game over the open league's folder: all or nothing. The game logic marks where
// a step begins (with the sentence that tells the user it was undone, should it be cut short)
// and commits it; the file layer journals what undoes every write in between (journal.h).
//
// The first write of a step that fails (a full disk, a read-only folder, an I/O error, or a save
// whose failure its owner reports with ShowSaveFailure) fails the whole step: its commit puts
// the folder back as it was before the step, the league the program holds in memory is read
// again from the folder, and the user is told once, naming the file, the reason and the step
// undone. A run of steps (a bulk simulation, a draft) stops at a failed one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/journal.h"

class CLeagueStep {
public:
    // undoneMessage: shown when the step is rolled back at the next opening, e.g. "The last
    // simulated day (5/12/2001) was interrupted and has been undone."
    // readAgain false: the step changes nothing the program holds (a text file written whole),
    // so an undone one reads nothing again.
    explicit CLeagueStep(const std::string& undoneMessage, bool readAgain = true);
    ~CLeagueStep();
    CLeagueStep(const CLeagueStep&) = delete;
    CLeagueStep& operator=(const CLeagueStep&) = delete;

    // Ends the step; false when it failed. The outermost step that failed is undone, the
    // league reloaded (ReloadLeagueFromFolder) and the user told once; an inner one joins the
    // outer step and leaves that to it.
    bool Commit();
    // Whether the step has failed (a write of it failed, or its commit did): a run stops. An
    // owner asks it before it changes anything of the league. Asked in a step over a league
    // that cannot be written (its folder gone, or the league awaiting its rollback:
    // IsLeagueAwaitingRollback), the answer is true and the step is refused: the owner does not
    // run it, and nothing of it reaches the folder. A step there which writes and changes
    // nothing (a screen that only looks) commits; one refused tells the user why, each time, and
    // the league's record and feats it changed go back, and whatever else of the league it
    // changed (the players, the record book) is read again from the folder, or, over a folder
    // that holds a failed step's journal (no league to read), goes back as the step found it.
    bool Failed() const;
    // A new sentence for a step that grows as it runs (the days of a bulk run).
    void Describe(const std::string& undoneMessage);
    // What the screen shows, drawn again as the folder holds it once the step is undone and
    // before the user is told: never the figures of what was undone under the message. The
    // redraw must write nothing (no step is open then).
    void RedrawWhenUndone(std::function<void()> redraw);
    // The owner writes, in its own order, everything the program holds of the league (Save
    // League, the program's exit): the commit compares nothing with the folder.
    void WritesEverythingItself() { m_writesEverything = true; }
    // What the user is told after the failed file and its reason when the step fails and is
    // undone, in place of "<the step> has been undone.": for a step that undoes no command (the
    // program's exit, whose compare may fail before anything needed saving).
    void SayWhenUndone(std::string sentence) { m_saidWhenUndone = std::move(sentence); }

private:
    // At the outermost commit: the league's record, the feats, the record book the calendar
    // holds and every player, each written where it differs from the folder's file.
    void WriteWhatDiffersFromFolder() const;
    // The commit of an outermost step begun over a league that cannot be written.
    bool CommitRefused();

    bool m_outermost;
    bool m_readAgain;
    CFileStep m_step;
    std::string m_message;
    // The league's record and the season's feats as the step found them: a step that changed
    // them writes league.dat and special.dat.
    std::string m_leagueBefore;
    std::string m_featsBefore;
    // A refused step's digest of the rest the program holds (the players, the record book): a
    // step that changed it reads the league again from the folder.
    uint64_t m_heldBefore = 0;
    std::function<void()> m_redraw;
    bool m_writesEverything = false;
    std::string m_saidWhenUndone;
    bool m_open = true;
    bool m_committed = true;
};

// What follows a command once its step has committed: the message that tells the user it was
// done, a question that leads to a step of its own. Outside a step it runs at once. Inside one
// it waits for the outermost step: dropped when that step fails, kept when it commits, until the
// screen, drawn again as the command left the league, runs it (RunAfterCommits). So nothing is
// told as done while a kill could still undo it, and no dialog waits with a step open.
void AfterCommit(std::function<void()> follow);
// AfterCommit of the message panel with the two lines.
void TellAfterCommit(const std::string& line1, const std::string& line2);
// Runs, in order, what committed steps left to follow them; nothing while a step is open.
void RunAfterCommits();
// Whether anything waits to follow a commit: of the open step, or of steps committed.
bool HasAfterCommits();
// What waits to follow the open league's steps, taken away while another league is made in its
// place: nothing of it runs over the new one. Given back (GiveBackAfterCommits) when the league
// made fails and the one before is current again, in place of what the making's steps left.
std::vector<std::function<void()>> TakeAfterCommits();
void GiveBackAfterCommits(std::vector<std::function<void()>> followers);

// Writes a whole file of the league's exchange folder (EXPIMP) for a partner copy of the
// league, as one step: a partner never picks up half a file. Says "Export done :" and the path
// once the step has committed, or "Could not create file :" and the path; a failed step is told
// once by the step itself.
bool ExportExchangeFile(const std::string& path, const std::string& bytes, const std::string& undoneMessage);

// The date as the step messages give it: "5/12/2001".
std::string StepDateText(int month, int day, int year);

// The message of a failed step, as the user is told it: "players.dat (the disk is full). The
// change to the next year (2002) has been undone." undoneMessage is the step's own sentence.
std::string StepFailureText(const std::string& file, int error, const std::string& undoneMessage, bool undone);
// Its first part: the file and the reason, "players.dat (the disk is full)".
std::string FailedFileText(const std::string& file, int error);

// The message of a step over a league folder that is gone (deleted or moved while the league
// was open), naming the folder and what the user can do.
std::string LeagueFolderGoneText(const std::string& folder);
// What a click on the league, on a screen, is told while its folder is gone: why nothing of it
// opens, and what the user can do.
std::string LeagueCannotActText(const std::string& folder);
// Tells it (LeagueCannotActText under LEAGUE_FOLDER_GONE_TITLE): at every such click, as each
// asks again why nothing opens.
void TellWhyLeagueCannotAct();

// Saves the open league (league.dat, players.dat, special.dat) as one step; a league without a
// team or a player writes nothing. A league whose folder is gone, or that awaits its rollback,
// writes nothing either: asked for (putAway false), the user is told why, as a refused step
// tells it, and the answer is false; put away before another league is opened or made, there
// is nothing to save it into and the answer is true. False when a write failed (the step's one
// message has been shown).
bool SaveOpenLeague(bool putAway = false);

// The title of the message of a league folder that is gone.
inline constexpr const char* LEAGUE_FOLDER_GONE_TITLE = "The league's folder is gone :";
// What a change is told in the empty league the program runs when the folder setup.dat names
// is missing: no folder was lost, there is no league to change.
inline constexpr const char* NO_LEAGUE_OPEN_TITLE = "No league is open :";
inline constexpr const char* NO_LEAGUE_OPEN_TEXT =
    "Open one with File > Open League, or make one with File > Create New League.";

// Tells the user that the open league's folder is gone (LeagueFolderGoneText), or, in the empty
// league, that no league is open: once for each loss of the folder, until it is back or a
// league is opened. Nothing of the league is saved after (IsLeagueAwaitingRollback).
void TellLeagueFolderGone();
// Whether the league the program holds (one with a team or a player) has lost its folder:
// deleted or moved while it was open. Nothing of it can be shown from the folder or saved.
bool IsOpenLeagueFolderGone();

// What every screen's main bar says of the open league where its name stands, as the refused
// commands tell it: "FOLDER GONE: <folder> (File > Open League)" while its folder is gone or the
// league awaits its rollback for that loss (the folder put back), "NOT SAVED: <folder> (File >
// Open League)" while it awaits the rollback of a failed step (alarm: either of them); else
// "LEAGUE: " and its name.
struct CLeagueStatus {
    std::string text;
    bool alarm = false;
};
CLeagueStatus OpenLeagueStatus();

// Reads the open league again from its folder into the objects the program holds (the league,
// every player refilled in place, the special feats, the record book when one is loaded), with
// nothing kept of the folder by the file layer, and lets the layers above put back what they
// hold of it (AddLeagueReloadHook).
void ReloadLeagueFromFolder();
// Whether the last outermost step of the league that ended failed (and was undone, or awaits
// its rollback).
bool HasLastLeagueStepFailed();

// A function run after every ReloadLeagueFromFolder, in the order added.
void AddLeagueReloadHook(void (*hook)());

// Whether the open league is not its folder's until it is opened again: a failed step could not
// be put back, or the folder was gone (deleted or moved) at a step, whether or not it is back
// since. Nothing of the league is saved, and every step over it is refused (Failed), until a
// league is opened again (File > Open League rolls the folder back once it can be written).
bool IsLeagueAwaitingRollback();
// Whether a command is refused before it begins because the open league takes no step (its
// folder gone, or the league awaiting its rollback): true after telling the user why, as a
// refused step tells it. For a command that would play or write elsewhere (a site's pages)
// before its first step: it is refused before it does anything.
bool RefuseChangeOfLeague();
// A league was opened: whatever was said of the one before no longer holds, and nothing that
// waited to follow its steps (AfterCommit) is run.
void ForgetLeagueAwaitingRollback();
