// Figures: one career leaders report over 5,000 retired players and a 40-team league with
// full organisations, every player with a career of varied totals; prints the milliseconds of
// the report and how many players each group of boards ranks.
#include <chrono>
#include <cstdio>
#include <string>

#include "BenchLeague.h"
#include "common/helpers.h"
#include "league/CareerTotals.h"
#include "league/Player.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "reports/LeagueReports.h"
#include "setup/TestLeagueBuilder.h"

namespace {
constexpr int RETIRED = 5000;

// Up to fifteen stored seasons of batting or pitching.
void GiveCareer(CPlayerRecord& player) {
    // Drawn once per player, so careers differ in length and the totals fall on both sides of the
    // limits counted in main.
    const int seasons = RandomInt(15) + 1;
    for (int i = 0; i < seasons; ++i) {
        CBattingSeason& batting = player.m_battingHistory[i];
        batting.m_year = static_cast<int16_t>(1990 + i);
        batting.m_atBats = static_cast<uint16_t>(player.m_isPitcher ? RandomInt(80) : RandomInt(600));
        // The average is drawn in thousandths and multiplied before the division, in int: 500
        // at-bats with a draw of 100 give 500 * 300 / 1000 = 150 hits, a .300 season.
        batting.m_hits = static_cast<uint16_t>(batting.m_atBats * (200 + RandomInt(150)) / 1000);
        batting.m_homeRuns = static_cast<uint8_t>(RandomInt(45));
        batting.m_rbi = static_cast<uint8_t>(RandomInt(130));
        batting.m_doubles = static_cast<uint8_t>(RandomInt(45));
        batting.m_triples = static_cast<uint8_t>(RandomInt(12));
        batting.m_walks = static_cast<uint8_t>(RandomInt(100));
        batting.m_runs = static_cast<uint8_t>(RandomInt(120));
        batting.m_stolenBases = static_cast<uint8_t>(RandomInt(40));
        // Batters get no pitching seasons, so m_isPitcher has to be set before this function is
        // called.
        if (player.m_isPitcher == 0)
            continue;
        CPitchingSeason& pitching = player.m_pitchingHistory[i];
        pitching.m_year = batting.m_year;
        pitching.m_innings = static_cast<uint16_t>(RandomInt(240));
        // The draw is an earned run average in tenths: earned runs are innings * average / 9,
        // hence the 90. With 180 innings and a draw of 15, 180 * 40 / 90 = 80 runs, an average of
        // 4.00. The highest case, 240 * 55 / 90 = 146, still fits the eight bits.
        pitching.m_earnedRuns = static_cast<uint8_t>(pitching.m_innings * (25 + RandomInt(30)) / 90);
        pitching.m_wins = static_cast<uint8_t>(RandomInt(22));
        pitching.m_losses = static_cast<uint8_t>(RandomInt(18));
        pitching.m_strikeouts = static_cast<uint16_t>(RandomInt(250));
        pitching.m_completeGames = static_cast<uint8_t>(RandomInt(8));
        pitching.m_shutouts = static_cast<uint8_t>(RandomInt(4));
        pitching.m_saves = static_cast<uint8_t>(RandomInt(40));
    }
}
} // namespace

int main() {
    // Lives until main returns, so the early failure return removes the temporary folder too.
    CBenchFolder folder("career_leaders");
    g_programFolder = folder.Path().string() + "/";
    CTestLeagueSpec spec;
    spec.m_teamCount = 40;
    spec.m_divisionsPerLeague = 2;
    if (!BuildTestLeague(spec, "forty.lg")) {
        std::fprintf(stderr, "career_leaders: the 40-team league could not be built\n");
        return 1;
    }
    // Has to be the name the league was built under, and set before the players are loaded.
    g_leagueFolder = "forty.lg";
    InvalidatePathCache();
    LoadAllPlayers();
    // Seeded after the league is built, so the careers do not depend on how many numbers the
    // builder drew.
    SeedRandom(7);
    for (auto& player : g_allPlayers)
        if (player->m_isEmptySlot == 0)
            GiveCareer(*player);

    for (int id = 1; id <= RETIRED; ++id) {
        auto player = std::make_unique<CPlayer>();
        player->m_id = static_cast<int16_t>(id);
        player->m_isRetiring = 1;
        // Even ids become pitchers, 2,500 of the 5,000; set before GiveCareer, which reads it.
        player->m_isPitcher = id % 2 == 0 ? 1 : 0;
        player->SetFirstName("Old");
        player->SetLastName("Retired" + std::to_string(id));
        GiveCareer(*player);
        g_retiredPlayers.push_back(std::move(player));
    }
    WriteRetiredCount(RETIRED);
    SaveRetiredPlayers();
    // The retired players are now stored, and the list in memory is emptied so that it does not
    // stand in for them.
    g_retiredPlayers.clear();
    CreateFolder(LeaguePath("news"));

    // Only the report call is timed; making the careers, saving them and the counting below stay
    // outside.
    const auto start = std::chrono::steady_clock::now();
    const bool written = WriteCareerLeadersReport();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    // The groups' candidates: the retired players and the league's, as the report takes them.
    CPlayerList retired;
    // Read into a list of its own, leaving g_retiredPlayers as the report left it.
    LoadRetiredPlayers(retired);
    int average = 0, batting = 0, era = 0, pitching = 0;
    // The groups overlap: a batter with 2,500 at-bats counts under both average and batting, and a
    // pitcher with 1,200 innings under both ERA and pitching, so the four figures do not add up to
    // the number of players.
    const auto count = [&](const CPlayer& player) {
        average += GetCareerAtBats(player) >= 2000;
        batting += player.m_isPitcher == 0;
        era += GetCareerInningsPitched(player) >= 1000;
        pitching += GetCareerInningsPitched(player) >= 10;
    };
    for (const auto& player : retired)
        count(*player);
    for (const auto& player : g_allPlayers)
        if (player->m_isEmptySlot == 0)
            count(*player);
    std::printf("career leaders report%s: %.1f ms; candidates: average %d, batting %d, ERA %d, pitching %d\n",
                written ? "" : " (not written)", ms, average, batting, era, pitching);
    // A failed report still prints its figures, marked as not written, and shows in the exit code.
    return written ? 0 : 1;
}
