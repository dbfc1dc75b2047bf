// The score that ends a season: 0..100 for the user's management of a team, written into the
// league history and shown on the score screen. In a challenge-mode league only the
// challenge team is scored, and a score of 80 or more leaves score.dat in the program folder
// for the user to send in; in any other league every human-managed team is scored.
#pragma once

#include <string>

#include "league/ChallengeScoreTable.h"
#include "ui/ScreenButtons.h"

class CLeague;
class CTeam;

// The score of one team and what it was made of.
struct CTeamChallengeScore {
    // The winning percentage and market size as scored (kept within 0..1 and 1..10).
    double m_winPct = 0;
    int m_marketSize = 1;
    int m_postseasonWins = 0;
    int m_postseasonLosses = 0;
    bool m_isChampion = false;
    // Before the scaling to 0..100.
    double m_raw = 0;
    int m_score = 0;
};

// The formula, on the team record and the league's bracket and champion; no side effect.
CTeamChallengeScore ComputeTeamChallengeScore(const CTeam& team, const CLeague& league);
// The verification record of a scored team, sealed.
CChallengeScoreTable BuildChallengeScoreTable(const CTeam& team, const CLeague& league,
                                              const CTeamChallengeScore& score);
// Replaces score.dat of the program folder; on failure says "Could not write the score file :"
// with the path and returns false.
bool WriteScoreFile(const CChallengeScoreTable& table);
// The path score.dat has on disk.
std::string ScoreFilePath();

// The end of the season, called once after the final series: scores the challenge team in
// challenge mode, every human-managed team otherwise.
void FinishChallengeSeason();
// Every human-managed team in team-number order: history lines and score screen, no file.
void ComputeChallengeScore();
// The score screen; then, in challenge mode with a score above 80 whose file was saved,
// the message naming score.dat. Returns 0.
int ShowChallengeScore(const std::string& teamName, int score, bool isChampion, bool scoreFileSaved = true);

// The verdict of a score band; the 50-59 band asks the coin whether it is the hitting or
// the pitching coach.
std::string ChallengeVerdict(int score);

class CChallengeScoreScreen {
public:
    // Stores the values, chooses the verdict and draws the screen.
    CChallengeScoreScreen(std::string teamName, int score, bool isChampion);

    // The panel, the headline, the trophy for a champion, the score and verdict and "Close",
    // in one batch.
    void Draw();
    // Until Close, Escape, Enter on Close or any other command (consumed); a restored display
    // redraws the screen and keeps it open. Returns 0.
    int Run();
    bool HandleClick() { return m_buttons.HandleClick(); }
    void ActivateFocused() { m_buttons.ActivateFocused(); }

    const CScreenButtons& Buttons() const { return m_buttons; }

private:
    CScreenButtons m_buttons;
    std::string m_teamName;
    bool m_isChampion;
    int m_score;
    // Chosen once, so a redraw keeps the same job suggestion.
    std::string m_verdict;
};
