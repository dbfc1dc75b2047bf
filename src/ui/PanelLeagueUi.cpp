// League code's messages, questions and wait panels on the screen.
#include "ui/PanelLeagueUi.h"

#include "ui/ChallengeScore.h"
#include "ui/ChoicePopups.h"
#include "ui/MessagePanel.h"

// The leading :: picks the free function of the same name; without it, the call would find this
// member again and recurse without end. The other overrides here forward in the same way and pass
// any result back unchanged.
void CPanelLeagueUi::ShowProgressWait(const std::string& message, int percent) {
    ::ShowProgressWait(message, percent);
}

void CPanelLeagueUi::ShowPleaseWait(const std::string& message) { ::ShowPleaseWait(message); }

void CPanelLeagueUi::ShowMessage(const std::string& line1, const std::string& line2) {
    ::ShowMessage(line1, line2);
}

void CPanelLeagueUi::FinishChallengeSeason() { ::FinishChallengeSeason(); }

EAnswer CPanelLeagueUi::AskQuestion(const std::string& line1, const std::string& line2) {
    return ::AskQuestion(line1, line2);
}

int CPanelLeagueUi::ChooseNewPlayerPosition() { return ::ChooseNewPlayerPosition(); }

std::optional<std::string> CPanelLeagueUi::PromptForPassword(const std::string& line1, const std::string& line2) {
    return ::PromptForPassword(line1, line2);
}

std::optional<std::string> CPanelLeagueUi::PromptForText(const std::string& line1, const std::string& line2) {
    return ::PromptForText(line1, line2);
}

// The seam's one reading of a number, shown on these panels.
std::optional<std::string> PromptForNumberText(const std::string& line1, const std::string& line2) {
    // A local object is enough, since this class adds no fields; the call goes to its inherited
    // member, so g_leagueUi is neither read nor changed.
    CPanelLeagueUi panels;
    return panels.PromptForNumberText(line1, line2);
}

std::optional<int> PromptForNumber(const std::string& line1, const std::string& line2) {
    CPanelLeagueUi panels;
    return panels.PromptForNumber(line1, line2);
}

CLeagueUi* InstallPanelLeagueUi() {
    // Built on the first call and kept until the program exits, so g_leagueUi stays valid after
    // the return. A second call returns this same object as the previous pointer, so whoever
    // restores must keep the first call's result.
    static CPanelLeagueUi s_panelLeagueUi;
    CLeagueUi* previous = g_leagueUi;
    g_leagueUi = &s_panelLeagueUi;
    return previous;
}
