// Figures: the historical statistics database. Writes a synthetic database of 100 seasons
// (about 1,000 players a season, careers of up to 15 seasons) into a temporary folder, then
// prints the seconds of one load, the rows kept per list, and the microseconds per player of
// the season converters and the ratings, for the league and the single-player variants; then
// the seconds of the whole league import into a generated 16-team league of the database's teams.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchLeague.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "setup/HistoricImport.h"
#include "setup/HistoricPlayer.h"
#include "setup/StatsDatabase.h"

namespace {
constexpr int FIRST_YEAR = 1901;
constexpr int SEASONS = 100;
constexpr int PLAYERS_PER_SEASON = 1000;
constexpr int CAREER = 10;
constexpr int IMPORT_YEAR = 1955;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::string N(int v) { return std::to_string(v); }

// Players start each season so that about PLAYERS_PER_SEASON are active in every one;
// player p plays from his first year for CAREER seasons, every fourth is a pitcher.
void WriteDatabase(const std::string& folder) {
    std::string master = "playerID,nameLast,nameFirst,bats,throws,birthMonth,birthDay,birthYear,debutYear\n";
    std::string batting = "playerID,yearID,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SH,SF,SB,CS,BB,IBB,HBP,SO,POS\n";
    std::string pitching = "playerID,yearID,teamID,lgID,W,L,G,GS,CG,SHO,SV,IP,H,ER,HR,BB,SO\n";
    std::string fielding = "playerID,yearID,teamID,lgID,POS,G,PO,A,E,DP\n";
    const char* positions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "OF"};
    const int newPerSeason = PLAYERS_PER_SEASON / CAREER;
    int id = 0;
    for (int start = FIRST_YEAR - CAREER + 1; start < FIRST_YEAR + SEASONS; ++start) {
        for (int k = 0; k < newPerSeason; ++k) {
            const std::string pid = "syn" + N(++id);
            const bool pitcher = id % 4 == 0;
            master += pid + ",Last" + N(id) + ",First,R,R,5,5," + N(start - 22) + "," + N(start) + "\n";
            for (int year = std::max(start, FIRST_YEAR); year < start + CAREER && year < FIRST_YEAR + SEASONS;
                 ++year) {
                const std::string head = pid + "," + N(year) + ",T" + N(id % 16) + ",AL,";
                const int atBats = pitcher ? 60 : 200 + id % 400;
                batting += head + "120," + N(atBats) + ",50," + N(atBats / 4) +
                           ",20,3,10,50,2,3,8,3,40,4,2,60," + (pitcher ? "P" : "O") + "\n";
                if (pitcher)
                    pitching += head + "10,8,30,25,5,1,2,180.33,170,70,15,60,110\n";
                fielding += head + (pitcher ? "P" : positions[id % 9]) + ",100,200,50,6,10\n";
            }
        }
    }
    WriteWholeFileAtomic(folder + "master.csv", master);
    WriteWholeFileAtomic(folder + "batting.csv", batting);
    WriteWholeFileAtomic(folder + "pitching.csv", pitching);
    WriteWholeFileAtomic(folder + "fielding.csv", fielding);
}

// The ids of the players with batting rows of the import year, in row order.
std::vector<std::string> ImportYearIds() {
    std::vector<std::string> ids;
    for (int i = 0; i < g_statsBattingRows.GetSize(); ++i) {
        const std::string text = g_statsBattingRows.GetAt(i)->m_text + ",";
        if (ParseIntLikeAtoi(GetCsvField(2, text)) == IMPORT_YEAR)
            ids.push_back(GetCsvField(1, text));
    }
    return ids;
}

template <class F> void MeasurePlayers(const char* what, const std::vector<std::string>& ids, F make) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& id : ids) {
        CPlayer player;
        make(id, player);
    }
    const double s = Seconds(std::chrono::steady_clock::now() - start);
    std::printf("%-34s %6zu players  %8.1f us/player\n", what, ids.size(),
                s * 1e6 / std::max<std::size_t>(1, ids.size()));
}
// The whole league import into a generated 16-team league whose teams are the database's.
int TimeLeagueImport(const std::string& database) {
    CBenchFolder work("historic_import");
    CTestLeagueSpec spec;
    spec.m_teamCount = 16;
    spec.m_leagueCount = 1;
    spec.m_divisionsPerLeague = 2;
    spec.m_fillMinorClubs = false;
    spec.m_year = IMPORT_YEAR;
    if (!PrepareBenchLeague(work, nullptr, spec))
        return 1;
    for (int number = 1; number <= 16; ++number) {
        CTeam team;
        team.Load(number);
        team.SetAbbreviation("T" + N(number - 1));
        team.Save(number);
    }
    g_league->GetConference(0).SetAbbreviation("A");
    g_league->m_databasePath = database;
    const std::size_t before = g_allPlayers.size();
    const auto start = std::chrono::steady_clock::now();
    ImportHistoricLeague(IMPORT_YEAR);
    std::printf("ImportHistoricLeague(%d), 16 teams    %8.3f s, %zu players imported\n", IMPORT_YEAR,
                Seconds(std::chrono::steady_clock::now() - start), g_allPlayers.size() - before);
    return 0;
}
} // namespace

int main() {
    std::string folder = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    folder += "/";
    g_league = std::make_unique<CLeague>();
    g_league->m_year = IMPORT_YEAR;

    WriteDatabase(folder);
    std::printf("database: %.1f MB of batting rows\n", GetFileSize(folder + "batting.csv") / 1e6);

    const auto start = std::chrono::steady_clock::now();
    LoadStatsDatabase(folder, IMPORT_YEAR);
    std::printf("LoadStatsDatabase(%d)                %8.3f s\n", IMPORT_YEAR,
                Seconds(std::chrono::steady_clock::now() - start));
    std::printf("rows kept: master %d, batting %d, pitching %d, fielding %d\n", g_statsMasterRows.GetSize(),
                g_statsBattingRows.GetSize(), g_statsPitchingRows.GetSize(), g_statsFieldingRows.GetSize());

    const std::vector<std::string> ids = ImportYearIds();
    MeasurePlayers("league converters", ids, [](const std::string& id, CPlayer& player) {
        ImportFieldingForYear(IMPORT_YEAR, id, player);
        ImportBattingSeasons(IMPORT_YEAR, id, player);
        ImportPitchingSeasons(IMPORT_YEAR, id, player);
    });
    MeasurePlayers("league converters and ratings", ids, [](const std::string& id, CPlayer& player) {
        ImportFieldingForYear(IMPORT_YEAR, id, player);
        ImportBattingSeasons(IMPORT_YEAR, id, player);
        ImportPitchingSeasons(IMPORT_YEAR, id, player);
        ComputeHistoricalBattingRatings(player);
        ComputeHistoricalRatings2(player, true);
    });
    MeasurePlayers("single-player converters, ratings", ids, [](const std::string& id, CPlayer& player) {
        ImportFieldingForYear(IMPORT_YEAR, id, player);
        ImportPlayerBattingSeasons(IMPORT_YEAR, id, player);
        ImportPlayerPitchingSeasons(IMPORT_YEAR, id, player);
        ComputeHistoricalBattingRatings(player);
        ComputeHistoricalRatings2(player, false);
    });

    ClearStatsDatabase();
    const int result = TimeLeagueImport(folder);
    RemoveFolder(folder);
    return result;
}
