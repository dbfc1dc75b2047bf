// The silent default of the league panel seam.
#include "league/LeagueUi.h"

#include "platform/files.h"
#include "platform/journal.h"

void CLeagueUi::ShowProgressWait(const std::string&, int) {}

void CLeagueUi::ShowPleaseWait(const std::string&) {}

void CLeagueUi::ShowMessage(const std::string&, const std::string&) {}

bool CLeagueUi::AskYesNo(const std::string&, const std::string&) { return false; }

int CLeagueUi::ChooseNewPlayerPosition() { return 0; }

void CLeagueUi::FinishChallengeSeason() {}

std::string CLeagueUi::PromptForPassword(const std::string&, const std::string&) { return {}; }

std::string CLeagueUi::PromptForText(const std::string&, const std::string&) { return {}; }

namespace {
// Constant-initialised, so g_leagueUi is valid before any other static initialiser runs.
CLeagueUi s_defaultLeagueUi;
} // namespace

CLeagueUi& DefaultLeagueUi() { return s_defaultLeagueUi; }

CLeagueUi* g_leagueUi = &s_defaultLeagueUi;

namespace {
int s_saveFailures = 0;
} // namespace

void ShowSaveFailure(const std::string& path) {
    // What the file layer knows of the failed write: the reason a failed step names.
    const int error = LastWriteError(path);
    ++s_saveFailures;
    // A file spelled inside the open step's folder (a path that leaves it through ".." too,
    // which the step refused) fails the step: its end undoes it and tells the first failure
    // once (LeagueStep.h).
    if (NoteFileStepFailure(path, error))
        return;
    // Outside the league's steps (the program folder's setup, a file written elsewhere): the
    // file and, when the file layer knows it, why.
    std::string named = path;
    if (const std::string reason = WriteErrorText(error); !reason.empty())
        named += " (" + reason + ")";
    g_leagueUi->ShowMessage("Could not save file :", named);
}

int SaveFailureCount() { return s_saveFailures; }
