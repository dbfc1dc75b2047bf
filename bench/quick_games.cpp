// Figures of the game engine: how many quick-simulated games it plays a second, and the
// batting those games produce next to the batting of the league's own totals.
//
//   quick_games [games] [seed] [league folder] [--minors]
//
// Plays that many seeded counting games (default 2,000, seed 1), each constructed, played
// and deleted as the season simulation does it during a bulk simulation, cycling through
// every pair of the league's teams. It works on a temporary copy: by default a league built
// by the test-league builder; given a league folder inside a program folder (such as
// build/program/car2000.lg), that program folder's tables and that league. Before each game,
// outside the timing, every player's record is put back as it was (there is no day change).
//
// It prints one figure a line: games_per_second, play_games_per_second (Play alone), avg, obp ((H + BB + HBP)
// / (AB + BB + HBP + SF)), slg, runs_per_game and hr_per_game (per team and game), k_per_pa and bb_per_pa;
// then the same figures from the league's totals in league.dat, prefixed league_. Those totals hold no runs
// and no games: league runs are runs created, (H + BB + HBP) x TB / PA, and the per-game figures scale the
// league's rates per plate appearance by the games' plate appearances per team and game. Last come the
// managers' figures: relievers and pinch hitters per team and game, and the share of games with a winning and
// a losing pitcher.
//
// "Simulate Minors" is off unless --minors is given: then every game is followed by the
// three minor-league games of its two organisations, as the season simulation plays them,
// and games_per_second counts major-league games with their farm games.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchLeague.h"
#include "common/helpers.h"
#include "engine/Game.h"
#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "league/startup.h"
#include "platform/filecache.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "setup/TestLeagueBuilder.h"

namespace {

constexpr int DEFAULT_GAMES = 2000;
// Game numbers name the games' log files; a bounded set keeps the folder small.
constexpr int GAME_NUMBERS = 100;

// Adds up every batting event on the way to the statistics the games were built with.
class CCountingStatistics : public CGameStatistics {
public:
    explicit CCountingStatistics(CGameStatistics* next) : m_next(next) {}

    void CreditBatterEvent(CGameState& game, const CBatterCredit& credit) override {
        m_total.plateAppearances += credit.plateAppearances;
        m_total.atBats += credit.atBats;
        m_total.hits += credit.hits;
        m_total.singles += credit.singles;
        m_total.doubles += credit.doubles;
        m_total.triples += credit.triples;
        m_total.homeRuns += credit.homeRuns;
        m_total.walks += credit.walks;
        m_total.strikeouts += credit.strikeouts;
        m_total.hitByPitch += credit.hitByPitch;
        m_total.sacrificeFlies += credit.sacrificeFlies;
        m_next->CreditBatterEvent(game, credit);
    }
    void CreditPitcherEvent(CGameState& game, const CPitcherCredit& credit, CPlayer& pitcher) override {
        m_next->CreditPitcherEvent(game, credit, pitcher);
    }
    void CreditRunnerEvent(CGameState& game, int runs, int stolenBases, int caughtStealing,
                           CPlayer& runner) override {
        m_next->CreditRunnerEvent(game, runs, stolenBases, caughtStealing, runner);
    }
    void CreditFielderEvent(CGameState& game, int position, int assists, int putouts, int errors,
                            int doublePlays) override {
        m_next->CreditFielderEvent(game, position, assists, putouts, errors, doublePlays);
    }
    void ChoosePlayerOfTheGame(CGameState& game) override { m_next->ChoosePlayerOfTheGame(game); }
    void CreditDecisionsAndStreaks(CGameState& game) override { m_next->CreditDecisionsAndStreaks(game); }
    void UpdateStandings(CGameState& game) override { m_next->UpdateStandings(game); }
    void ReportPlayerFeats(CGameState& game) override { m_next->ReportPlayerFeats(game); }
    bool WriteBoxScore(CGameState& game, bool counting) override {
        return m_next->WriteBoxScore(game, counting);
    }
    void ComputeLeagueLeaderRanks(CGameState& game) override { m_next->ComputeLeagueLeaderRanks(game); }

    const CBatterCredit& Total() const { return m_total; }

private:
    CGameStatistics* m_next;
    CBatterCredit m_total;
};

// Counts the pinch hitters announced on the way to the announcer the games were built with.
class CCountingAnnouncer : public CGameAnnouncer {
public:
    explicit CCountingAnnouncer(CGameAnnouncer* next) : m_next(next) {}

    void Announce(CGameState& game, int code) override {
        if (code / 10000 == EV_PINCH_HITTER)
            ++m_pinchHitters;
        m_next->Announce(game, code);
    }
    void ShowCommentary(CGameState& game, int code) override { m_next->ShowCommentary(game, code); }
    void ClearCommentaryBox(CGameState& game) override { m_next->ClearCommentaryBox(game); }
    void SayLine(CGameState& game, const std::string& text) override { m_next->SayLine(game, text); }
    void WriteHalfInningHeader(CGameState& game, int half) override {
        m_next->WriteHalfInningHeader(game, half);
    }

    long long PinchHitters() const { return m_pinchHitters; }

private:
    CGameAnnouncer* m_next;
    long long m_pinchHitters = 0;
};

struct CBattingFigures {
    double avg = 0, obp = 0, slg = 0, runsPerGame = 0, homeRunsPerGame = 0, strikeoutsPerPa = 0,
           walksPerPa = 0;
};

double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }

void Print(const std::string& prefix, const CBattingFigures& f) {
    std::printf("%savg: %s\n", prefix.c_str(), FormatDecimal(f.avg, 3).c_str());
    std::printf("%sobp: %s\n", prefix.c_str(), FormatDecimal(f.obp, 3).c_str());
    std::printf("%sslg: %s\n", prefix.c_str(), FormatDecimal(f.slg, 3).c_str());
    std::printf("%sruns_per_game: %s\n", prefix.c_str(), FormatDecimal(f.runsPerGame, 2).c_str());
    std::printf("%shr_per_game: %s\n", prefix.c_str(), FormatDecimal(f.homeRunsPerGame, 2).c_str());
    std::printf("%sk_per_pa: %s\n", prefix.c_str(), FormatDecimal(f.strikeoutsPerPa, 3).c_str());
    std::printf("%sbb_per_pa: %s\n", prefix.c_str(), FormatDecimal(f.walksPerPa, 3).c_str());
}

CBattingFigures LeagueFigures(const CLeague& league, double plateAppearancesPerTeamGame) {
    const CStoredBatting stored = StoredBatting(league);
    CBattingFigures f;
    f.avg = stored.avg;
    f.obp = stored.obp;
    f.slg = stored.slg;
    f.runsPerGame = stored.runsPerPa * plateAppearancesPerTeamGame;
    f.homeRunsPerGame = stored.homeRunsPerPa * plateAppearancesPerTeamGame;
    f.strikeoutsPerPa = stored.strikeoutsPerPa;
    f.walksPerPa = stored.walksPerPa;
    return f;
}

} // namespace

int main(int argc, char** argv) {
    // ---- Minor-league games: the --minors switch, anywhere among the arguments ----
    bool simulateMinors = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::string(argv[i]) == "--minors")
            simulateMinors = true;
        else
            args.push_back(argv[i]);
    }
    argc = static_cast<int>(args.size());
    argv = args.data();

    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : DEFAULT_GAMES;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const char* leagueFolder = argc > 3 ? argv[3] : nullptr;

    CBenchFolder work("quick_games");
    if (!PrepareBenchLeague(work, leagueFolder))
        return 1;
    g_league->m_simulateMinors = simulateMinors ? 1 : 0;
    std::vector<CPlayerRecord> records;
    records.reserve(g_allPlayers.size());
    for (const auto& player : g_allPlayers)
        records.push_back(player->Record());
    std::vector<std::pair<int, int>> pairs;
    const int teams = g_league->GetTeamCount();
    for (int home = 1; home <= teams; ++home)
        for (int visitors = 1; visitors <= teams; ++visitors)
            if (home != visitors)
                pairs.emplace_back(home, visitors);

    CCountingStatistics counting(g_gameStatistics);
    g_gameStatistics = &counting;
    CGameAnnouncer* announcer = g_gameAnnouncer;
    CCountingAnnouncer announced(announcer);
    g_gameAnnouncer = &announced;
    g_bulkSimulation = true;
    SeedRandom(seed);

    long long runs = 0;
    long long relievers = 0;
    int decided = 0;
    int played = 0;
    double seconds = 0;
    double playSeconds = 0;
    // The games run as in a bulk simulation, which keeps the league's records in memory.
    const CFileRunCache fileCache;
    for (int i = 0; i < games; ++i) {
        for (std::size_t k = 0; k < records.size(); ++k) {
            g_allPlayers[k]->Record() = records[k];
            g_allPlayers[k]->ClearTransient();
        }
        const auto [home, visitors] = pairs[static_cast<std::size_t>(i) % pairs.size()];
        const auto start = std::chrono::steady_clock::now();
        auto game = std::make_unique<CGame>(home, visitors, true, false, 1 + i % GAME_NUMBERS);
        if (game->m_ready) {
            const auto playStart = std::chrono::steady_clock::now();
            game->Play();
            playSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - playStart).count();
            runs += game->m_runs[VISITORS] + game->m_runs[HOME];
            relievers += static_cast<long long>(game->m_pitchersUsed[VISITORS].size() +
                                                game->m_pitchersUsed[HOME].size()) -
                         2;
            decided += game->m_winningPitcher != nullptr && game->m_losingPitcher != nullptr ? 1 : 0;
            ++played;
        }
        game.reset();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    g_gameStatistics = &DefaultGameStatistics();
    g_gameAnnouncer = announcer;
    if (played == 0) {
        std::fprintf(stderr, "quick_games: no game could be set up\n");
        return 1;
    }

    const CBatterCredit& t = counting.Total();
    const double teamGames = 2.0 * played;
    CBattingFigures f;
    f.avg = Ratio(t.hits, t.atBats);
    f.obp = Ratio(t.hits + t.walks + t.hitByPitch, t.atBats + t.walks + t.hitByPitch + t.sacrificeFlies);
    f.slg = Ratio(t.singles + 2.0 * t.doubles + 3.0 * t.triples + 4.0 * t.homeRuns, t.atBats);
    f.runsPerGame = runs / teamGames;
    f.homeRunsPerGame = t.homeRuns / teamGames;
    f.strikeoutsPerPa = Ratio(t.strikeouts, t.plateAppearances);
    f.walksPerPa = Ratio(t.walks, t.plateAppearances);

    std::printf("simulate_minors: %s\n", simulateMinors ? "on" : "off");
    std::printf("games_per_second: %d\n", RoundToInt(played / seconds));
    std::printf("play_games_per_second: %d\n", RoundToInt(played / playSeconds));
    Print("", f);
    Print("league_", LeagueFigures(*g_league, t.plateAppearances / teamGames));
    std::printf("relievers_per_team_game: %s\n", FormatDecimal(relievers / teamGames, 2).c_str());
    std::printf("pinch_hitters_per_team_game: %s\n",
                FormatDecimal(announced.PinchHitters() / teamGames, 2).c_str());
    std::printf("games_with_decisions_pct: %s\n", FormatDecimal(100.0 * decided / played, 1).c_str());
    return 0;
}
