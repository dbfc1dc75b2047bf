// The scripted full run of an internet league on two copies: the league (the shipped car2000.lg
// by default, "test" for the generated test league) is copied, and the two copies play its whole
// season and postseason against each other, each simulating its share of every day's games from
// the calendar with the export on (the odd-numbered home teams' games on the first copy, the
// others on the second, the all-star game on both) and importing the other's exchange files from
// the calendar, as two users of one league do.
//
//   exchange_season [seed] [league folder] [--days N] [--drift] [--to-postseason] [--keep DIR]
//
// Each copy's part of day d draws from the seed, d and the copy. It prints the files exported
// and booked, of them the regular-season and postseason ones (with the rounds), the extra-inning
// and doubleheader games, the games whose starter was charged with runners he left and those of
// a pitcher charged with more runs than batters he faced, the all-star games, the seconds, and
// then every refusal and every difference of the two copies' standings, series, schedule results
// and major-league lines. With --drift it prints, after each day that changes what differs between
// the copies' folders, what differs file by file, and so at the end. --days N stops after N days,
// --to-postseason before the first day of the postseason; --keep DIR copies the program folder
// with both copies (car2000.lg or test.lg, and copy.lg) to DIR at the end, to open them in the
// program. Exit code 1 when a file was refused or the copies do not agree at the end.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BenchLeague.h"
#include "league/League.h"
#include "testkit/ExchangeCopies.h"

int main(int argc, char** argv) {
    std::vector<const char*> args(argv + 1, argv + argc);
    const bool drift = TakeFlag(args, "--drift");
    const bool toPostseason = TakeFlag(args, "--to-postseason");
    std::string keep;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (std::strcmp(args[i], "--keep") == 0) {
            keep = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            break;
        }
    int maxDays = 1000;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (std::strcmp(args[i], "--days") == 0) {
            maxDays = std::atoi(args[i + 1]);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            break;
        }
    const uint64_t seed = !args.empty() ? std::strtoull(args[0], nullptr, 10) : 1;
    const std::string league = args.size() > 1 ? args[1] : DefaultBenchLeague(argv[0]);
    CBenchFolder work("exchange_season");
    if (!PrepareGivenBenchLeague(work, league))
        return 1;

    const auto start = std::chrono::steady_clock::now();
    CExchangeCopies copies("copy.lg");
    copies.SeedDraws(seed);
    std::vector<std::string> drifted;
    int days = 0;
    while (copies.Problems().empty() && !copies.IsSeasonOver() && days < maxDays &&
           !(toPostseason && g_league && g_league->m_isPostseason != 0)) {
        const int dayNumber = copies.DayNumber();
        if (!copies.PlayDay())
            break;
        ++days;
        if (drift) {
            // What differs after each day the folders differ from the day before's.
            std::vector<std::string> differences = copies.FolderDifferences();
            if (differences != drifted) {
                std::printf("drift after day %d:\n", dayNumber);
                for (const std::string& line : differences)
                    std::printf("  %s\n", line.c_str());
                drifted = std::move(differences);
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const CExchangeTally& tally = copies.Tally();
    std::string rounds;
    for (int round : tally.postseasonRounds)
        rounds += (rounds.empty() ? "" : ",") + std::to_string(round);
    std::printf("days: %d\n", days);
    std::printf("files_exported: %d\n", tally.exported);
    std::printf("files_booked: %d\n", tally.booked);
    std::printf("regular_season_games: %d\n", tally.regularSeason);
    std::printf("postseason_games: %d (rounds %s)\n", tally.postseason, rounds.empty() ? "none" : rounds.c_str());
    std::printf("all_star_games: %d\n", tally.allStarGames);
    std::printf("extra_inning_games: %d\n", tally.extraInnings);
    std::printf("doubleheader_games: %d\n", tally.doubleheaderGames);
    std::printf("starter_charged_with_runners_he_left: %d\n", tally.starterChargedWithRunnersHeLeft);
    std::printf("more_runs_than_batters_faced: %d\n", tally.moreRunsThanBattersFaced);
    std::printf("season_over: %s\n", copies.IsSeasonOver() ? "yes" : "no");
    std::printf("seconds: %.1f\n", seconds);
    for (const std::string& problem : copies.Problems())
        std::printf("refused: %s\n", problem.c_str());
    const std::vector<std::string> differences = copies.Differences();
    for (const std::string& line : differences)
        std::printf("differs: %s\n", line.c_str());
    if (drift)
        for (const std::string& line : copies.FolderDifferences())
            std::printf("drift: %s\n", line.c_str());
    if (!keep.empty()) {
        std::error_code ec;
        std::filesystem::copy(work.Path(), keep, std::filesystem::copy_options::recursive, ec);
        std::printf("kept: %s%s\n", keep.c_str(), ec ? (" (" + ec.message() + ")").c_str() : "");
    }
    const bool ok = copies.Problems().empty() && differences.empty();
    std::printf("exchange: %s\n", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
