// Two copies of one internet league in one program folder, played side by side as two users
// play one league on two machines: each day every copy simulates its share of the day's games
// from the calendar with the export on, the exchange files are carried to the other copy's
// exchange folder and imported there from the calendar, and the last import of the day changes
// it there as it does on the copy that played. Shared by the tests and the benchmarks (the
// control that every file the export writes imports), never part of the program.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// What the run's files and games showed.
struct CExchangeTally {
    int exported = 0; // files written (each imported on the other copy, or a problem)
    int booked = 0;
    int regularSeason = 0;
    int postseason = 0;
    std::set<int> postseasonRounds; // rounds 1.. of the booked postseason games
    int allStarGames = 0;           // played on each copy; no file is written for them
    int extraInnings = 0;
    int doubleheaderGames = 0;
    // Games in which a pitcher who started was charged with runs of runners he left on base
    // (his season line's runners left who scored grew with the game).
    int starterChargedWithRunnersHeLeft = 0;
    // Games in which a pitcher was charged with more runs than batters he faced.
    int moreRunsThanBattersFaced = 0;
};

class CExchangeCopies {
public:
    // The open league (g_leagueFolder) becomes copy 0, an internet league with a folder of its
    // own to exchange by, and a copy of its folder named second beside it copy 1; copy 0 is
    // open afterwards. Problems() tells what could not be arranged.
    explicit CExchangeCopies(const std::string& second);
    ~CExchangeCopies();
    CExchangeCopies(const CExchangeCopies&) = delete;
    CExchangeCopies& operator=(const CExchangeCopies&) = delete;

    // The seed each copy's generator takes before its part of a day: copy c on day d draws from
    // seed + 1000 * d + c, as two machines' generators draw apart. What both copies work out
    // for themselves draws alike all the same (common/SharedDraws.h).
    void SeedDraws(uint64_t seed) { m_seed = seed; }

    // Plays the current day on both copies: the copies' shares (the games of the odd-numbered
    // home teams on copy 0, the others on copy 1, the all-star game on both), then the imports.
    // False once a game was not played or a file not booked (Problems() says which and why),
    // or when the copies are not on the same day.
    bool PlayDay();
    // Whether both copies' seasons are over (the postseason played out).
    bool IsSeasonOver();
    // The current day of copy 0.
    int DayNumber();

    // What differs between the two copies' standings, series, schedule results (the all-star
    // game aside) and the season and postseason lines of every player on a major-league roster
    // of either; empty when they agree.
    std::vector<std::string> Differences();
    // Every difference of the two folders file by file, players record by record, the exchange
    // folders, news, box scores and logs aside: how far the copies drifted.
    std::vector<std::string> FolderDifferences();

    const CExchangeTally& Tally() const { return m_tally; }
    const std::vector<std::string>& Problems() const { return m_problems; }
    const std::string& Folder(int copy) const { return m_folders[copy]; }
    // Opens copy 0 or 1 as File > Open League opens a league.
    bool Open(int copy);

private:
    bool PlayShare(int copy, int dayNumber, std::vector<int>& exported);
    bool ImportFiles(int copy, int dayNumber, const std::vector<int>& games);
    // Counts the file of a game about to be imported on the open copy.
    void CountFile(const std::string& bytes, bool doubleheader);

    std::string m_folders[2];
    int m_open = 0;
    uint64_t m_seed = 1;
    CExchangeTally m_tally;
    std::vector<std::string> m_problems;
};
