// The silent default of the league panel seam.
#include "league/LeagueUi.h"

#include "platform/files.h"
#include "platform/journal.h"

void CLeagueUi::ShowProgressWait(const std::string&, int) {}

void CLeagueUi::ShowPleaseWait(const std::string&) {}

void CLeagueUi::ShowMessage(const std::string&, const std::string&) {}

EAnswer CLeagueUi::AskQuestion(const std::string&, const std::string&) { return EAnswer::NO; }

int CLeagueUi::ChooseNewPlayerPosition() { return 0; }

void CLeagueUi::FinishChallengeSeason() {}

std::optional<std::string> CLeagueUi::PromptForPassword(const std::string&, const std::string&) {
    return std::nullopt;
}

std::optional<std::string> CLeagueUi::PromptForText(const std::string&, const std::string&) {
    return std::nullopt;
}

std::optional<std::string> CLeagueUi::PromptForNumberText(const std::string& line1, const std::string& line2) {
    std::optional<std::string> typed = PromptForText(line1, line2);
    if (!typed || BeginsWithNumber(*typed))
        return typed;
    ShowMessage(NUMBER_REFUSED_LINE1, typed->empty() ? "Nothing was typed." : "\"" + *typed + "\" is no number.");
    return std::nullopt;
}

std::optional<int> CLeagueUi::PromptForNumber(const std::string& line1, const std::string& line2) {
    const std::optional<std::string> typed = PromptForNumberText(line1, line2);
    if (!typed)
        return std::nullopt;
    return ParseIntLikeAtoi(*typed);
}

bool BeginsWithNumber(const std::string& text) {
    const auto isDigit = [&text](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    std::size_t at = text.find_first_not_of(" \t\n\r\v\f");
    if (at == std::string::npos)
        return false;
    if (text[at] == '+' || text[at] == '-')
        ++at;
    return isDigit(at) || (at < text.size() && text[at] == '.' && isDigit(at + 1));
}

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
