// The seam through which league code shows its panels (progress, messages, questions).
// League code never draws: it calls g_leagueUi, which the program points at its panels
// and tests point at a recording stand-in.
#pragma once

#include <string>

class CLeagueUi {
public:
    virtual ~CLeagueUi() = default;

    // The wait panel with a progress bar filled to percent (0..100); returns at once.
    virtual void ShowProgressWait(const std::string& message, int percent);
    // The wait panel with "Please wait ..." and the message; returns at once.
    virtual void ShowPleaseWait(const std::string& message);
    // The information panel with two lines and OK; returns when it is closed.
    virtual void ShowMessage(const std::string& line1, const std::string& line2);
    // The question panel; true for Yes, false for No (and for Escape).
    virtual bool AskYesNo(const std::string& line1, const std::string& line2);
    // The position popup for a player to be generated: 1..9 (P..RF), 10 for Random, 0 when escaped.
    virtual int ChooseNewPlayerPosition();
    // The password prompt with the typed characters masked: the text typed, empty on Escape.
    virtual std::string PromptForPassword(const std::string& line1, const std::string& line2);
    // The one-line text prompt with two lines above it: the typed text, empty on Escape.
    virtual std::string PromptForText(const std::string& line1, const std::string& line2);
    // The challenge-mode end of a season with a postseason (score and score screen), once
    // after the final series.
    virtual void FinishChallengeSeason();
};

// Never null. Points at a default that shows nothing and answers No / 0 / empty text until the program
// (or a test) installs its own; whoever installs one restores the previous pointer.
extern CLeagueUi* g_leagueUi;

// The default: shows nothing, answers No / 0 / empty text.
CLeagueUi& DefaultLeagueUi();

// The one message of a failed league-file write: "Could not save file :" and the path, with the
// reason when the file layer knows it ("... (the disk is full)"). Inside a
// step of the league (LeagueStep.h), a file of its folder is not told now: the step fails, and
// its end tells the first failure once.
void ShowSaveFailure(const std::string& path);
// How many write failures ShowSaveFailure has shown since the program started: a long run of
// writes compares it before and after to learn whether any of them failed.
int SaveFailureCount();
