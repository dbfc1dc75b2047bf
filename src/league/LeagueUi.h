// The seam through which league code shows its panels (progress, messages, questions).
// League code never draws: it calls g_leagueUi, which the program points at its panels
// and tests point at a recording stand-in.
#pragma once

#include <optional>
#include <string>

// A question's answer. Escape, the window's close and the end of the program asked are no
// answer: CANCELLED, which a question whose answers both go ahead takes as "do not start".
enum class EAnswer { YES, NO, CANCELLED };

class CLeagueUi {
public:
    virtual ~CLeagueUi() = default;

    // The wait panel with a progress bar filled to percent (0..100); returns at once.
    virtual void ShowProgressWait(const std::string& message, int percent);
    // The wait panel with "Please wait ..." and the message; returns at once.
    virtual void ShowPleaseWait(const std::string& message);
    // The information panel with two lines and OK; returns when it is closed.
    virtual void ShowMessage(const std::string& line1, const std::string& line2);
    // The question panel: Yes, No, or CANCELLED for Escape, a window close and the end asked.
    virtual EAnswer AskQuestion(const std::string& line1, const std::string& line2);
    // For a question whose No means "do nothing": true only for Yes, so a cancel is a No.
    bool AskYesNo(const std::string& line1, const std::string& line2) {
        return AskQuestion(line1, line2) == EAnswer::YES;
    }
    // The position popup for a player to be generated: 1..9 (P..RF), 10 for Random, 0 when escaped.
    virtual int ChooseNewPlayerPosition();
    // The password prompt with the typed characters masked: the text typed with Return (maybe
    // empty), nothing (std::nullopt) for Escape, a window close and the end asked.
    virtual std::optional<std::string> PromptForPassword(const std::string& line1, const std::string& line2);
    // The one-line text prompt with two lines above it; answers as the password prompt does.
    virtual std::optional<std::string> PromptForText(const std::string& line1, const std::string& line2);
    // The text prompt for an answer that is a number (a decimal, a date "4,13,1951"): the text
    // typed when it begins with one (BeginsWithNumber); nothing when it was cancelled, and
    // nothing when the text is no number (empty, letters), which is then refused with a message
    // (NUMBER_REFUSED_LINE1).
    std::optional<std::string> PromptForNumberText(const std::string& line1, const std::string& line2);
    // The same for a whole number, read as atoi reads it ("12 games" is 12; kept to int's range).
    std::optional<int> PromptForNumber(const std::string& line1, const std::string& line2);
    // The challenge-mode end of a season with a postseason (score and score screen), once
    // after the final series.
    virtual void FinishChallengeSeason();
};

// The message a number prompt refuses a text with that is no number; its second line is the text.
inline constexpr const char* NUMBER_REFUSED_LINE1 = "Please enter a number.";

// Whether a typed text begins with a number, as atoi and atof read one: blanks, a sign, then a
// digit or a point and a digit ("12 games", "-3", ".976"). The empty text does not.
bool BeginsWithNumber(const std::string& text);

// Never null. Points at a default that shows nothing, answers No / 0 and types nothing until the
// program (or a test) installs its own; whoever installs one restores the previous pointer.
extern CLeagueUi* g_leagueUi;

// The default: shows nothing, answers No / 0, and its prompts are cancelled (nobody types).
CLeagueUi& DefaultLeagueUi();

// The one message of a failed league-file write: "Could not save file :" and the path, with the
// reason when the file layer knows it ("... (the disk is full)"). Inside a
// step of the league (LeagueStep.h), a file of its folder is not told now: the step fails, and
// its end tells the first failure once.
void ShowSaveFailure(const std::string& path);
// How many write failures ShowSaveFailure has shown since the program started: a long run of
// writes compares it before and after to learn whether any of them failed.
int SaveFailureCount();
