// The schedule generator: a whole regular season written into schedule.dat. Every team of
// the league plays on every game day, always a team of its own league, in series of a typical
// length with random off-days after them and an all-star break at the halfway point.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CLeague;
class CScheduleDay;
class CScreenButtons;

// Team numbers the working tables hold, and the pairs of one game day.
constexpr int SCHEDULE_TEAM_TABLE = 70;
constexpr int SCHEDULE_PAIR_MAX = 40;
// Team game counters are bytes.
constexpr int SCHEDULE_GAMES_MIN = 2;
constexpr int SCHEDULE_GAMES_MAX = 254;

struct CSeriesPair {
    int m_home = 0;
    int m_visitor = 0;
};

class CScheduleGenerator {
public:
    // The default options; every table zero.
    CScheduleGenerator();

    // Replaces the whole schedule of g_league's folder (played games too) with a new regular
    // season and sets CLeague::m_seasonGames, m_openingDay (moved to the current day when the
    // opening day has passed), m_nextGameId and, with two leagues, m_allStarDay, in memory
    // only. The days 1..365 are worked out in memory and schedule.dat is written once.
    //
    // Refused, with the message and nothing changed, when the number of games is odd or
    // outside 2..254 ("Enter an even number, please."), when a league has an odd number of
    // teams or the leagues do not hold the teams 1..team count (2..40) in turn ("Each league
    // has to have" / "an even number of teams !"), or when the season would run past day 365
    // ("Season does not fit into the calendar !"). A series length below 1 counts as 1.
    // False also when schedule.dat could not be read or written (after that message).
    bool Generate();

    // The "GENERATE SCHEDULE" dialog (ScheduleGeneratorDialog.cpp): draws it and loops until
    // "CONTINUE" (which generates), "Cancel", Escape or CMD_QUIT, which stays in g_command.
    // True when a generation ran and succeeded.
    bool RunScheduleGenerator();
    void Draw();
    void FocusNextButton();
    void FocusPreviousButton();
    void PressFocusedButton();
    // One code of the dialog; true when it ends the dialog.
    bool HandleDialogCommand(int code);
    // What "Number of Games:" does with the typed answer: an odd number shows "Enter an even
    // number, please." and keeps the old value; an empty answer keeps it too.
    void SetNumberOfGames(const std::string& answer);

    // Options.
    int m_numberOfGames;  // per team
    int m_seriesLength;   // typical series, in game days
    uint8_t m_addOffDays; // a random off-day may follow a series
    uint8_t m_allStarBreak;

    // Working tables of one generation, by team number.
    int m_homeGames[SCHEDULE_TEAM_TABLE];
    int m_awayGames[SCHEDULE_TEAM_TABLE];
    int m_gamesScheduled[SCHEDULE_TEAM_TABLE];
    int m_meetings[SCHEDULE_TEAM_TABLE][SCHEDULE_TEAM_TABLE]; // both [a][b] and [b][a] count
    CSeriesPair m_seriesPairs[SCHEDULE_PAIR_MAX];             // the current series
    uint8_t m_isPaired[SCHEDULE_TEAM_TABLE];
    int m_plannedGames; // games per team of the series begun so far

    // The dialog's buttons while it runs.
    std::shared_ptr<CScreenButtons> m_dialogButtons;

private:
    void ClearTables();
    // The league whose teams are paired next: 0 while it has unpaired teams, then 1.
    int ChooseLeagueToPair() const;
    // The next pair of unpaired teams of league 0..1: the pair that met least (late in the
    // season among pairs whose first team has fewer home games), the last such pair in the
    // scan order; home is the team with fewer home games.
    CSeriesPair PairTeams(int league);
    bool AreAllTeamsPaired() const;
    void AddGameToDay(int home, int visitor, CScheduleDay& day);
    bool IsSeasonComplete() const;
    // The teams 1..team count lie in the leagues in turn, an even number in each.
    bool CanPairEveryTeam() const;

    int m_nextGameId = 1; // of the generation under way
};
