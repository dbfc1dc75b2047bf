// A step of the game over the open league's folder.
#include "league/LeagueStep.h"

#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/LookedAtRatings.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/SeasonFeats.h"
#include "platform/below.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace {
std::vector<void (*)()>& ReloadHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

// The folder (as g_leagueFolder names it) whose failed step could not be undone, and what its
// user was told of it: told again at every step refused until the league is opened again.
std::string g_awaitingRollback;
std::string g_awaitingTitle;
std::string g_awaitingText;
bool g_lastStepFailed = false;

// The open outermost step began over a league that cannot be written (its folder gone, or the
// league awaiting its rollback): no change of it goes through, and whether an owner asked
// Failed() before it would change the league.
bool g_stepRefused = false;
bool g_refusalAsked = false;
// A refused step changed what the program holds of the league while its folder could not be
// read again (gone, or put back without its files): read again from it once it holds them.
bool g_heldApartFromFolder = false;

// The file as the user knows it: its path inside the league folder, else the whole path.
std::string FileInLeague(const std::string& resolved) {
    std::string inside = PathBelowFolder(resolved, ProgramPath(g_leagueFolder));
    return inside.empty() ? resolved : inside;
}

bool IsLeagueFolderGone() { return !g_leagueFolder.empty() && !FolderExists(ProgramPath(g_leagueFolder)); }

// The league the program holds has a team or a player: an empty one (the start-up's, when the
// folder setup.dat names is missing) was never any folder's.
bool LeagueHoldsData() { return g_league && (g_league->GetTeamCount() > 0 || !g_allPlayers.empty()); }

std::string FeatsBytes() {
    if (!g_specialFeats)
        return {};
    return std::string(reinterpret_cast<const char*>(g_specialFeats.get()), sizeof(CSpecialFeats));
}

std::string LeagueBytes() {
    if (!g_league)
        return {};
    return std::string(reinterpret_cast<const char*>(&g_league->GetRecord()), sizeof(CLeagueRecord));
}

// What an owner that did not ask Failed() first could change of the league the program holds,
// beyond its record and the feats (which a refused step keeps whole): the players, but for the
// bytes a look writes again (WorkedOutBytes), and the record book the calendar holds. A digest,
// not a copy: a refused step that changed it reads the league again from the folder.
uint64_t HeldLeagueDigest() {
    const std::hash<std::string_view> hash;
    uint64_t digest = g_allPlayers.size();
    const auto mix = [&digest](uint64_t bytes) { digest = (digest ^ bytes) * 0x100000001b3ULL; };
    for (const auto& player : g_allPlayers) {
        if (!player) {
            mix(0);
            continue;
        }
        const CPlayerRecord record = WithoutWorkedOutFields(player->Record());
        mix(hash(std::string_view(reinterpret_cast<const char*>(&record), sizeof record)));
    }
    if (g_recordBook)
        mix(hash(std::string_view(reinterpret_cast<const char*>(g_recordBook.get()), sizeof(CRecordBook))));
    return digest;
}

// Whether the league's folder holds the journal of a step (one whose undo could not be written,
// or one cut short): it awaits its rollback, and what it holds is part of that step, a league
// that never was.
bool FolderAwaitsRollback() {
    if (g_leagueFolder.empty())
        return false;
    const std::string journal = LeaguePath(FILE_STEP_JOURNAL);
    return FileExists(journal) || FolderExists(journal);
}

// Whether the league's folder holds a whole league to read again, as the disk has it now: a
// folder put back empty holds none, and reading it would empty the league the program holds;
// nor does one that awaits its rollback.
bool FolderHoldsLeague() {
    if (g_leagueFolder.empty() || IsLeagueFolderGone())
        return false;
    InvalidatePathCache();
    return IsPlainFile(LeaguePath("league.dat")) && IsPlainFile(LeaguePath("players.dat")) &&
           !FolderAwaitsRollback();
}

// What a refused step could change without asking (the players, the record book), copied as
// it begins over a folder that awaits its rollback: nothing can be read again from there, so
// what the step changed goes back from the copy, and the league in memory stays as it was.
struct CRefusedStepCopy {
    bool taken = false;
    CPlayerList players;
    std::unique_ptr<CRecordBook> book;

    void Take() {
        taken = true;
        players.clear();
        players.reserve(g_allPlayers.size());
        for (const auto& player : g_allPlayers)
            players.push_back(player ? std::make_unique<CPlayer>(*player) : nullptr);
        book = g_recordBook ? std::make_unique<CRecordBook>(*g_recordBook) : nullptr;
    }
    // Every player as he was, in his place (the objects callers point at stay), and the book.
    void PutBack() {
        g_allPlayers.resize(players.size());
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (!players[i])
                g_allPlayers[i].reset();
            else if (g_allPlayers[i])
                *g_allPlayers[i] = *players[i];
            else
                g_allPlayers[i] = std::move(players[i]);
        }
        if (g_recordBook && book)
            *g_recordBook = *book;
        Drop();
    }
    void Drop() {
        taken = false;
        players.clear();
        book.reset();
    }
};
CRefusedStepCopy g_refusedCopy;

// What follows the open outermost step once it has committed, and what follows steps that
// have committed, not yet run.
std::vector<std::function<void()>> g_afterOpenStep;
std::vector<std::function<void()>> g_afterCommitted;

// The folder whose loss the user has been told of: once a loss, however many steps fail on it,
// until the folder is back or another league is opened.
std::string g_toldGone;

// Whether the folder is gone; a folder that is back may be lost again, and that is told anew.
bool CheckLeagueFolderGone() {
    if (IsLeagueFolderGone())
        return true;
    g_toldGone.clear();
    return false;
}

// The league the program holds is no longer its folder's until it is opened again: every step
// over it is refused, and told this.
void AwaitRollback(const std::string& title, const std::string& text) {
    g_awaitingRollback = g_leagueFolder;
    g_awaitingTitle = title;
    g_awaitingText = text;
}

// Why a step over a league that cannot be written changed nothing, at every step refused: the
// folder's loss, else what the user was told as the league came to await its rollback.
void TellLeagueCannotChange() {
    if (IsLeagueFolderGone() || !IsLeagueAwaitingRollback()) {
        // Told once for the loss as it is found; a command refused again is told again.
        const bool toldBefore = g_toldGone == g_leagueFolder;
        TellLeagueFolderGone();
        if (!toldBefore)
            return;
    }
    g_leagueUi->ShowMessage(g_awaitingTitle, g_awaitingText);
}

// The open league takes no step: its folder is gone, or the league awaits its rollback.
bool LeagueCannotChange() { return CheckLeagueFolderGone() || IsLeagueAwaitingRollback(); }
} // namespace

// Nothing can be read again from a folder that is gone, nor put back into it: the league in
// memory is never saved anywhere (it holds the step), until a league is opened.
void TellLeagueFolderGone() {
    if (LeagueHoldsData())
        AwaitRollback(LEAGUE_FOLDER_GONE_TITLE, LeagueFolderGoneText(g_leagueFolder));
    else
        AwaitRollback(NO_LEAGUE_OPEN_TITLE, NO_LEAGUE_OPEN_TEXT);
    if (g_toldGone == g_leagueFolder)
        return;
    g_toldGone = g_leagueFolder;
    g_leagueUi->ShowMessage(g_awaitingTitle, g_awaitingText);
}

bool IsOpenLeagueFolderGone() { return LeagueHoldsData() && IsLeagueFolderGone(); }

CLeagueStatus OpenLeagueStatus() {
    if (!g_league)
        return {};
    const std::string wayOut = ": " + g_leagueFolder + " (File > Open League)";
    if (IsOpenLeagueFolderGone() ||
        (IsLeagueAwaitingRollback() && LeagueHoldsData() && g_awaitingTitle == LEAGUE_FOLDER_GONE_TITLE))
        return {"FOLDER GONE" + wayOut, true};
    if (IsLeagueAwaitingRollback() && LeagueHoldsData())
        return {"NOT SAVED" + wayOut, true};
    return {"LEAGUE: " + g_league->GetName(), false};
}

CLeagueStep::CLeagueStep(const std::string& undoneMessage, bool readAgain)
    : m_outermost(!IsFileStepOpen()), m_readAgain(readAgain),
      m_step(ProgramPath(g_leagueFolder), undoneMessage), m_message(undoneMessage) {
    if (!m_outermost)
        return;
    m_leagueBefore = LeagueBytes();
    m_featsBefore = FeatsBytes();
    // A folder that is gone, or that the league awaits the rollback of, takes nothing: its
    // owner, asking Failed(), does not run the step in memory either, and the step is refused.
    // One that writes nothing (a look) has nothing to refuse.
    g_stepRefused = LeagueCannotChange();
    g_refusalAsked = false;
    if (!g_stepRefused)
        return;
    RefuseFileStepChanges();
    g_refusedCopy.Drop();
    if (m_readAgain && LeagueHoldsData()) {
        m_heldBefore = HeldLeagueDigest();
        if (!IsLeagueFolderGone() && FolderAwaitsRollback())
            g_refusedCopy.Take();
    }
}

CLeagueStep::~CLeagueStep() { Commit(); }

bool CLeagueStep::Commit() {
    if (!std::exchange(m_open, false))
        return m_committed;
    if (m_outermost && std::exchange(g_stepRefused, false))
        return CommitRefused();
    // What the program holds of the league and the folder does not goes with the step, whoever
    // changed it: nothing a command changed waits in memory for a later save.
    if (m_outermost && !HasFileStepFailed() && !m_writesEverything)
        WriteWhatDiffersFromFolder();
    m_committed = m_step.Commit();
    if (m_outermost) {
        g_lastStepFailed = !m_committed;
        // What would tell of an undone change, or ask on from it, goes with it.
        if (m_committed)
            std::move(g_afterOpenStep.begin(), g_afterOpenStep.end(), std::back_inserter(g_afterCommitted));
        g_afterOpenStep.clear();
    }
    if (m_committed || !m_outermost)
        return m_committed;
    if (IsLeagueFolderGone()) {
        TellLeagueFolderGone();
        return false;
    }
    const CFileStepFailure failure = FileStepFailure();
    const bool undone = LastFileStepEnd() != EFileStepEnd::NOT_UNDONE;
    const std::string file = failure.path.empty() ? std::string(FILE_STEP_JOURNAL) : FileInLeague(failure.path);
    if (undone) {
        if (m_readAgain)
            ReloadLeagueFromFolder();
        if (m_redraw)
            m_redraw();
    }
    const std::string text = undone && !m_saidWhenUndone.empty()
                                 ? FailedFileText(file, failure.error) + ". " + m_saidWhenUndone
                                 : StepFailureText(file, failure.error, m_message, undone);
    // The folder holds part of the step: the league in memory is never saved over it.
    if (!undone)
        AwaitRollback("Could not save file :", text);
    g_leagueUi->ShowMessage("Could not save file :", text);
    return false;
}

bool CLeagueStep::CommitRefused() {
    // Nothing the program holds changes that cannot be written: the league's record and the
    // feats an owner changed without asking go back as the step found them.
    bool changed = false;
    if (g_league && LeagueBytes() != m_leagueBefore) {
        std::memcpy(&g_league->GetRecord(), m_leagueBefore.data(), sizeof(CLeagueRecord));
        changed = true;
    }
    if (g_specialFeats && FeatsBytes() != m_featsBefore) {
        std::memcpy(static_cast<void*>(g_specialFeats.get()), m_featsBefore.data(), sizeof(CSpecialFeats));
        changed = true;
    }
    // Whatever else it changed (players, the record book) is read again from the folder, as an
    // undone step reads it: the program holds what the folder holds. A folder that holds no
    // league now (gone, put back empty) is read once it does, at a step refused then. Over a
    // folder that awaits its rollback it goes back from the step's copy: the league stays as the
    // failed step left it, which the folder's rollback replaces once the league is opened again.
    if (m_readAgain && LeagueHoldsData() && HeldLeagueDigest() != m_heldBefore) {
        if (g_refusedCopy.taken) {
            g_refusedCopy.PutBack();
            for (void (*hook)() : ReloadHooks())
                hook();
            if (m_redraw)
                m_redraw();
        } else {
            g_heldApartFromFolder = true;
        }
        changed = true;
    }
    g_refusedCopy.Drop();
    // A step whose owner asked, wrote or changed the league is refused whole (its writes
    // failed, nothing reached the folder); one that only looked commits.
    m_committed = m_step.Commit() && !g_refusalAsked && !changed;
    g_lastStepFailed = !m_committed;
    g_afterOpenStep.clear();
    if (g_heldApartFromFolder && FolderHoldsLeague()) {
        g_heldApartFromFolder = false;
        ReloadLeagueFromFolder();
        if (m_redraw)
            m_redraw();
    }
    if (!m_committed)
        TellLeagueCannotChange();
    return m_committed;
}

void CLeagueStep::WriteWhatDiffersFromFolder() const {
    // A step that changes nothing the program holds (a report written whole) compares nothing,
    // and one of a league that holds nothing has no file to compare with: what it changed of
    // the league's record and the feats is written.
    if (!m_readAgain || !LeagueHoldsData()) {
        if (g_league && LeagueBytes() != m_leagueBefore)
            g_league->Save();
        if (g_specialFeats && FeatsBytes() != m_featsBefore)
            g_specialFeats->Save();
        return;
    }
    // The league's record last, as the day change writes it: its date moves once all else is in.
    SaveChangedPlayers();
    if (g_recordBook && !g_recordBook->IsSaved())
        g_recordBook->Save();
    if (g_specialFeats && !g_specialFeats->IsSaved())
        g_specialFeats->Save();
    if (g_league && !g_league->IsSaved())
        g_league->Save();
}

bool CLeagueStep::Failed() const {
    if (!m_open)
        return !m_committed;
    // The owner asked before changing a league that cannot be written: the step is refused.
    if (g_stepRefused) {
        g_refusalAsked = true;
        return true;
    }
    return HasFileStepFailed();
}

void CLeagueStep::Describe(const std::string& undoneMessage) {
    if (!m_open)
        return;
    m_message = undoneMessage;
    DescribeFileStep(undoneMessage);
}

void CLeagueStep::RedrawWhenUndone(std::function<void()> redraw) { m_redraw = std::move(redraw); }

void AfterCommit(std::function<void()> follow) {
    if (!IsFileStepOpen()) {
        follow();
        return;
    }
    g_afterOpenStep.push_back(std::move(follow));
}

void TellAfterCommit(const std::string& line1, const std::string& line2) {
    AfterCommit([line1, line2] { g_leagueUi->ShowMessage(line1, line2); });
}

void RunAfterCommits() {
    // One at a time: what one runs may commit steps with followers of their own, run after it.
    while (!IsFileStepOpen() && !g_afterCommitted.empty()) {
        std::function<void()> follow = std::move(g_afterCommitted.front());
        g_afterCommitted.erase(g_afterCommitted.begin());
        follow();
    }
}

bool HasAfterCommits() { return !g_afterOpenStep.empty() || !g_afterCommitted.empty(); }

std::vector<std::function<void()>> TakeAfterCommits() {
    g_afterOpenStep.clear();
    return std::exchange(g_afterCommitted, {});
}

void GiveBackAfterCommits(std::vector<std::function<void()>> followers) {
    g_afterOpenStep.clear();
    g_afterCommitted = std::move(followers);
}

bool ExportExchangeFile(const std::string& path, const std::string& bytes, const std::string& undoneMessage) {
    bool written = false;
    {
        CLeagueStep step(undoneMessage, false);
        written = !step.Failed() && CreateFolder(LeaguePath("EXPIMP")) && WriteWholeFileAtomic(path, bytes);
        if (!step.Commit())
            return false;
    }
    if (!written) {
        g_leagueUi->ShowMessage("Could not create file :", path);
        return false;
    }
    g_leagueUi->ShowMessage("Export done :", path);
    return true;
}

std::string StepDateText(int month, int day, int year) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::string FailedFileText(const std::string& file, int error) {
    std::string text = file;
    if (const std::string reason = WriteErrorText(error); !reason.empty())
        text += " (" + reason + ")";
    return text;
}

std::string StepFailureText(const std::string& file, int error, const std::string& undoneMessage, bool undone) {
    const std::string text = FailedFileText(file, error);
    // "The change to the next year (2002) was interrupted and has been undone." names the step.
    std::string subject = undoneMessage;
    bool plural = false;
    for (const char* ending : {" was interrupted and has been undone.", " were interrupted and have been undone."}) {
        const std::string end(ending);
        if (subject.size() > end.size() && subject.compare(subject.size() - end.size(), end.size(), end) == 0) {
            subject.resize(subject.size() - end.size());
            plural = end[2] == 'e';
            break;
        }
    }
    if (subject == undoneMessage)
        subject = "The last change of the league";
    if (undone)
        return text + ". " + subject + (plural ? " have" : " has") + " been undone.";
    return text + ". " + subject + " could not be undone yet: free space on the disk (or make the league folder " +
           "writable), then open the league again (File > Open League).";
}

std::string LeagueFolderGoneText(const std::string& folder) {
    return "\"" + folder +
           "\" was deleted or moved while the league was open, so nothing more of it can be " +
           "saved. Put the folder back and open it again (File > Open League), or open another league.";
}

std::string LeagueCannotActText(const std::string& folder) {
    return "\"" + folder + "\" was deleted or moved while the league was open, so nothing of it can be " +
           "shown. Put the folder back and open it again (File > Open League), or open another league.";
}

void TellWhyLeagueCannotAct() {
    g_leagueUi->ShowMessage(LEAGUE_FOLDER_GONE_TITLE, LeagueCannotActText(g_leagueFolder));
}

bool SaveOpenLeague(bool putAway) {
    if (!LeagueHoldsData())
        return true;
    // A league whose folder is gone, or could not be put back after a failed step, is not the
    // folder's: nothing of it is saved (opening its folder again rolls the folder back).
    if (LeagueCannotChange()) {
        if (!putAway)
            TellLeagueCannotChange();
        return putAway;
    }
    // Every file goes in place only once all are written: a save cut short leaves the old ones.
    CLeagueStep step("The last save of the league was interrupted and has been undone.");
    step.WritesEverythingItself();
    CFileSaveBatch batch;
    bool saved = g_league->Save();
    saved = SaveAllPlayers() && saved;
    if (g_specialFeats)
        saved = g_specialFeats->Save() && saved;
    for (const std::string& path : batch.Finish()) {
        ShowSaveFailure(path);
        saved = false;
    }
    return step.Commit() && saved;
}

void ReloadLeagueFromFolder() {
    // Nothing the file layer kept of the folder is trusted: it is read from the disk.
    InvalidatePathCache();
    if (g_league)
        g_league->Load();
    // Refilled in place: the objects that the callers still point at stay.
    LoadAllPlayers(g_allPlayers);
    if (g_recordBook)
        g_recordBook->Load();
    for (void (*hook)() : ReloadHooks())
        hook();
}

bool HasLastLeagueStepFailed() { return g_lastStepFailed; }

void AddLeagueReloadHook(void (*hook)()) { ReloadHooks().push_back(hook); }

bool IsLeagueAwaitingRollback() { return !g_awaitingRollback.empty() && g_awaitingRollback == g_leagueFolder; }

bool RefuseChangeOfLeague() {
    if (!LeagueCannotChange())
        return false;
    TellLeagueCannotChange();
    return true;
}

void ForgetLeagueAwaitingRollback() {
    g_heldApartFromFolder = false;
    g_awaitingRollback.clear();
    g_awaitingTitle.clear();
    g_awaitingText.clear();
    g_toldGone.clear();
    g_afterOpenStep.clear();
    g_afterCommitted.clear();
}
