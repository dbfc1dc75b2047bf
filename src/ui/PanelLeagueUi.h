// The league panel seam shown through the program's own panels.
#pragma once

#include <optional>
#include <string>

#include "league/LeagueUi.h"

class CPanelLeagueUi : public CLeagueUi {
public:
    void ShowProgressWait(const std::string& message, int percent) override;
    void ShowPleaseWait(const std::string& message) override;
    void ShowMessage(const std::string& line1, const std::string& line2) override;
    EAnswer AskQuestion(const std::string& line1, const std::string& line2) override;
    // The new-player position popup: 1..9, 10 for Random, 0 for a window close.
    int ChooseNewPlayerPosition() override;
    std::optional<std::string> PromptForPassword(const std::string& line1, const std::string& line2) override;
    std::optional<std::string> PromptForText(const std::string& line1, const std::string& line2) override;
    void FinishChallengeSeason() override;
};

// The prompts for a number, as CLeagueUi::PromptForNumberText and PromptForNumber on these
// panels whatever g_leagueUi points at, for the screens that prompt through the kit itself:
// nothing for a cancel, and nothing for a text that is no number, refused with its message.
std::optional<std::string> PromptForNumberText(const std::string& line1, const std::string& line2);
std::optional<int> PromptForNumber(const std::string& line1, const std::string& line2);

// Points g_leagueUi at the panels (the start-up calls it once the display is up) and returns
// the previous pointer, for whoever restores it.
CLeagueUi* InstallPanelLeagueUi();
