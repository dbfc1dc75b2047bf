// Figures of games played with everything a counting game books: the program's statistics
// (every play credited, decisions, streaks, logs, box scores, standings, feats), the news and
// the record book, the game logs, and with --minors the three farm games after each game. Unlike
// quick_games nothing is put back between games: the lines, standings and records grow as in
// a season, so the program also serves as a long run of the whole game under the sanitizers
// of the test build.
//
//   season_games [days] [seed] [league folder] [--minors]
//
// Each day (default 30, seed 1) every team plays at most once, the pairs rotating from day to day.
// Between days, outside the timing, the league's day change runs (CLeague::AdvanceDay); once
// the league's schedule is over it starts the playoffs, and the days after that play postseason
// games, which the standings do not count (the generated test league's schedule has 28 days).
// It prints games_per_second, the games played (and of them the postseason ones) and the games
// that could not be set up, then checks that the teams' saved standings add up: as many wins as
// losses as regular-season games played, and that the newspaper
// holds one recap for every won complete game of one or two hits without a run, no-hitter and
// perfect game, and one hitter story for every cycle, big hitting game and won three-homer
// game (milestone, injury and award stories are not counted). It exits 1 when they do not. With --headlines it prints the headline of every story.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchLeague.h"
#include "common/helpers.h"
#include "engine/Game.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "league/startup.h"
#include "news/NewspaperStories.h"
#include "news/StoryIndex.h"
#include "platform/files.h"
#include "platform/random.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "stats/PlayerStatistics.h"

namespace {
constexpr int DEFAULT_DAYS = 30;
// Game numbers name the box scores and logs; a bounded set keeps the folder small.
constexpr int GAME_NUMBERS = 200;

struct CStandingsSum {
    long long games = 0, wins = 0, losses = 0;
};

CStandingsSum SumStandings(int teams) {
    CStandingsSum sum;
    for (int number = 1; number <= teams; ++number) {
        CTeam team;
        team.Load(number);
        sum.games += team.m_gamesPlayed;
        sum.wins += team.m_wins;
        sum.losses += team.m_losses;
    }
    return sum;
}

// The winners' one pitcher threw a shutout of one or two hits or a no-hitter (the gems the
// end of a game asks the newspaper to tell).
bool IsWonPitchingGem(const CGame& game) {
    const int side = game.IsLeading(0) ? 0 : 1;
    if (game.m_pitchersUsed[side].size() != 1)
        return false;
    const CPitchingLine& line = game.m_pitchersUsed[side].front()->m_gamePitching;
    if (line.m_hits > 0)
        return line.m_runs == 0 && line.m_hits <= 2;
    return line.m_walks > 0 || line.m_hitBatsmen > 0 || game.m_errors[side] > 0 || line.m_battersFaced >= 27;
}
// The hitter stories the feats pass asks for after this game: a cycle, else a big hitting
// game of his winning side; and a three-homer game of his winning side.
int HitterStories(const CGame& game) {
    int stories = 0;
    for (int side : {0, 1}) {
        const bool won = game.IsLeading(side);
        for (const CPlayer* player : game.m_teams[side]->m_players) {
            const CBattingLine& line = player->m_gameBatting;
            const int singles = line.m_hits - line.m_doubles - line.m_triples - line.m_homeRuns;
            if (singles > 0 && line.m_doubles > 0 && line.m_triples > 0 && line.m_homeRuns > 0)
                ++stories;
            else if ((line.m_hits >= 6 || (line.m_hits >= 5 && line.m_totalBases >= 10)) && won &&
                     line.m_homeRuns < 3)
                ++stories;
            if (line.m_homeRuns >= 3 && won)
                ++stories;
        }
    }
    return stories;
}

// The newspaper, counting the stories written of the kinds checked against the games' feats:
// recaps, three-homer games, big hitting games and cycles. The games' milestone and injury
// stories and the day change's (player of the week, career-ending injuries) are written but
// not counted.
class CCheckedStories : public CNewspaperStories {
public:
    void WriteGameStory(int kind, CGameState& game, CPlayer* player) override {
        const int before = IndexedStoryCount();
        CNewspaperStories::WriteGameStory(kind, game, player);
        m_checked += IndexedStoryCount() - before;
    }
    void WriteBigGameStory(int kind, CGameState& game, CPlayer& player) override {
        const int before = IndexedStoryCount();
        CNewspaperStories::WriteBigGameStory(kind, game, player);
        m_checked += IndexedStoryCount() - before;
    }

    int m_checked = 0;
};
} // namespace

int main(int argc, char** argv) {
    bool simulateMinors = false;
    bool headlines = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::string(argv[i]) == "--minors")
            simulateMinors = true;
        else if (i > 0 && std::string(argv[i]) == "--headlines")
            headlines = true;
        else
            args.push_back(argv[i]);
    }
    const int days = args.size() > 1 ? std::max(1, std::atoi(args[1])) : DEFAULT_DAYS;
    const uint64_t seed = args.size() > 2 ? std::strtoull(args[2], nullptr, 10) : 1;
    const char* leagueFolder = args.size() > 3 ? args[3] : nullptr;

    CBenchFolder work("season_games");
    if (!PrepareBenchLeague(work, leagueFolder))
        return 1;
    g_league->m_simulateMinors = simulateMinors ? 1 : 0;
    g_recordBook = std::make_unique<CRecordBook>();
    CPlayerStatistics statistics;
    CAnnouncer announcer{CommentaryPanel()}; // every game writes its log while the option is on
    CCheckedStories stories;
    g_bulkSimulation = true;
    SeedRandom(seed);

    const int teams = g_league->GetTeamCount();
    const CStandingsSum before = SumStandings(teams);
    int played = 0;
    int postseasonPlayed = 0;
    int refused = 0;
    int gameNumber = 0;
    int gems = 0;
    int hitterStories = 0;
    const int storiesBefore = IndexedStoryCount();
    double seconds = 0;
    for (int day = 0; day < days; ++day) {
        // Between days, outside the timing, the league's own day change.
        if (day > 0)
            g_league->AdvanceDay();
        // Team t meets team t + offset (wrapping); a team already busy that day sits out.
        const int offset = 1 + day % (teams - 1);
        std::vector<bool> busy(static_cast<std::size_t>(teams) + 1, false);
        for (int home = 1; home <= teams; ++home) {
            const int visitors = 1 + (home - 1 + offset) % teams;
            if (busy[static_cast<std::size_t>(home)] || busy[static_cast<std::size_t>(visitors)])
                continue;
            busy[static_cast<std::size_t>(home)] = busy[static_cast<std::size_t>(visitors)] = true;
            const auto start = std::chrono::steady_clock::now();
            {
                CGame game(home, visitors, true, false, 1 + gameNumber++ % GAME_NUMBERS);
                if (game.m_ready) {
                    game.Play();
                    ++played;
                    postseasonPlayed += g_league->m_isPostseason != 0 ? 1 : 0;
                    gems += IsWonPitchingGem(game) ? 1 : 0;
                    hitterStories += HitterStories(game);
                } else {
                    ++refused;
                }
            }
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    g_bulkSimulation = false;

    const CStandingsSum after = SumStandings(teams);
    const long long games = after.games - before.games;
    const long long wins = after.wins - before.wins;
    const long long losses = after.losses - before.losses;
    std::printf("simulate_minors: %s\n", simulateMinors ? "on" : "off");
    std::printf("games_per_second: %d\n", seconds > 0 ? RoundToInt(played / seconds) : 0);
    std::printf("games_played: %d postseason: %d\n", played, postseasonPlayed);
    std::printf("games_refused: %d\n", refused);
    std::printf("team_games: %lld wins: %lld losses: %lld\n", games, wins, losses);
    const int written = IndexedStoryCount() - storiesBefore;
    std::printf("stories: %d checked: %d gems won: %d hitter stories: %d\n", written, stories.m_checked, gems,
                hitterStories);
    if (headlines) {
        for (int n = storiesBefore + 1; n <= IndexedStoryCount(); ++n) {
            CStoryHeader header;
            header.Read(n);
            std::string first;
            if (std::FILE* file = OpenFile(StoryFilePath(n), "rb")) {
                for (int c = std::fgetc(file); c != EOF && c != '\n'; c = std::fgetc(file))
                    first.push_back(static_cast<char>(c));
                std::fclose(file);
            }
            std::printf("story %d (team %d): %s\n", n, header.m_teamIndex, first.c_str());
        }
    }
    if (stories.m_checked != gems + hitterStories) {
        std::fprintf(stderr, "season_games: the newspaper does not hold one story per gem and hitter feat\n");
        return 1;
    }
    const long long regularSeason = played - postseasonPlayed;
    if (games != 2 * regularSeason || wins != regularSeason || losses != regularSeason) {
        std::fprintf(stderr, "season_games: the saved standings do not add up to the games played\n");
        return 1;
    }
    return 0;
}
