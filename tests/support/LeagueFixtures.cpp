/*
 * Puts test data in place of the program's league globals and returns the originals when a fixture
 * goes. Each fixture moves the old globals into its own members on construction and back in its
 * destructor, so nested fixtures must end in the reverse order of their making. The free functions
 * work on whatever league is then in the globals: they add the folders and logos a created league
 * has, pick players from a team, or move the league's date.
 */
#include "support/LeagueFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "league/LeagueStep.h"
#include "league/PlayerRatingGeneration.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/stepguard.h"
#include "platform/surface.h"

#include "ArtKit.h"
#include "TeamLogos.h"

// m_folder stays null here, which tells the destructor that g_league is the only global replaced.
CTestLeague::CTestLeague(int teamCount) : m_saved(std::move(g_league)) {
    // A league opened afresh: nothing said of the league of an earlier test holds for it.
    ForgetLeagueAwaitingRollback();
    g_league = std::make_unique<CLeague>();
    g_league->m_teamCount = static_cast<int16_t>(teamCount);
    g_league->m_leagueCount = 1;
    g_league->m_rosterLimit = 25;
    // Open as a league read from its folder is: its changes belong to steps.
    if (!g_leagueFolder.empty())
        GuardFolderChanges(ProgramPath(g_leagueFolder), g_league.get());
}

CTestLeague::CTestLeague(const CTestLeagueSpec& spec)
    : m_saved(std::move(g_league)), m_savedFeats(std::move(g_specialFeats)),
      m_savedInjuries(std::move(g_injuryTypes)), m_savedPlayers(std::move(g_allPlayers)),
      m_folder(std::make_unique<CTempProgramFolder>("")) {
    ForgetLeagueAwaitingRollback();
    // A moved-from list has no promised contents, so both are cleared outright; the feats pointer
    // is null after its move and needs a new object.
    g_injuryTypes.clear();
    g_allPlayers.clear();
    g_specialFeats = std::make_unique<CSpecialFeats>();
    const std::string problem = CheckTestLeagueSpec(spec);
    // The build runs only for a spec that passed the check, so an empty problem with m_built false
    // means that the writing failed.
    m_built = problem.empty() && BuildTestLeague(spec, "test.lg");
    g_generateWeakPlayer = 0;
    g_generateStarPlayer = 0;
    if (!problem.empty())
        ADD_FAILURE() << "The test league cannot be built: " << problem;
    else if (!m_built)
        ADD_FAILURE() << "The test league could not be written";
    // Loaded afresh, as the start-up loads a league.
    g_league = std::make_unique<CLeague>();
    // After a failed build g_league still points to an empty record, so a test that goes on can
    // use the operators without a null pointer.
    if (!m_built)
        return;
    g_league->Load();
    ReadInjuryTypes();
    LoadAllPlayers();
}

CTestLeague::~CTestLeague() {
    ForgetLeagueAwaitingRollback();
    g_league = std::move(m_saved);
    // Without a folder the other saved members were never filled, and moving them back would wipe
    // globals this fixture left alone.
    if (!m_folder)
        return;
    g_specialFeats = std::move(m_savedFeats);
    g_injuryTypes = std::move(m_savedInjuries);
    g_allPlayers = std::move(m_savedPlayers);
}

namespace {
// Two colours a team's badge is drawn in: its own and its ring's.
struct CBadgeColors {
    uint8_t own[3];
    uint8_t ring[3];
};
constexpr CBadgeColors BADGE_COLORS[] = {
    {{20, 48, 96}, {232, 196, 64}},   {{150, 28, 36}, {236, 236, 228}}, {{24, 96, 60}, {240, 220, 150}},
    {{92, 40, 120}, {210, 210, 220}}, {{210, 110, 30}, {30, 34, 44}},   {{30, 110, 140}, {250, 250, 244}},
    {{60, 60, 66}, {200, 40, 44}},    {{0, 86, 110}, {120, 200, 210}},  {{120, 70, 30}, {246, 214, 140}},
    {{170, 30, 90}, {250, 236, 240}},
};

bool DrawTeamBadge(int number) {
    CTeam team;
    team.Load(number);
    // Team numbers start at 1 and the ten pairs repeat: team 11 gives 10 % 10 = 0, the colours of
    // team 1.
    const CBadgeColors& colors = BADGE_COLORS[(number - 1) % std::size(BADGE_COLORS)];
    CCanvas canvas(TEAM_LOGO_SIZE, TEAM_LOGO_SIZE, true);
    DrawTeamLogo(canvas, team.GetAbbreviation(), ToPixel(Rgb(colors.own[0], colors.own[1], colors.own[2])),
                 ToPixel(Rgb(colors.ring[0], colors.ring[1], colors.ring[2])));
    return SaveBmp(canvas.Surface(), ResolvePath(LeaguePath("LOGOS/logo" + std::to_string(number) + ".bmp")));
}
} // namespace

bool AddCreatedLeagueFolders() {
    for (const char* folder : {"NEWS", "BOX", "EXPIMP"})
        if (!CreateFolders(LeaguePath(folder)) ||
            !WriteWholeFileAtomic(LeaguePath(std::string(folder) + "/info.txt"), std::string("INFO\n")))
            return false;
    if (!CreateFolders(LeaguePath("LOGOS")))
        return false;
    // The badges are saved through ResolvePath, which must not answer from lookups cached before
    // LOGOS existed.
    InvalidatePathCache();
    for (int number = 1; number <= g_league->GetTeamCount(); ++number)
        if (!DrawTeamBadge(number))
            return false;
    InvalidatePathCache();
    return true;
}

CTestPlayers::CTestPlayers() : m_saved(std::move(g_allPlayers)) { g_allPlayers.clear(); }

CTestPlayers::~CTestPlayers() { g_allPlayers = std::move(m_saved); }

CPlayer& CTestPlayers::Add(int id, const std::string& lastName, int overallValue, int position,
                           int pitcherRole) {
    // Ids start at 1 and id n lives at index n - 1, so id must be at least 1. Add(3) on an empty
    // list makes three empty slots, then fills index 2; a later Add(1) reuses the first slot.
    while (g_allPlayers.size() < static_cast<std::size_t>(id)) {
        auto empty = std::make_unique<CPlayer>();
        empty->m_id = static_cast<int16_t>(g_allPlayers.size() + 1);
        empty->m_isEmptySlot = 1;
        g_allPlayers.push_back(std::move(empty));
    }
    CPlayer& player = *g_allPlayers[static_cast<std::size_t>(id) - 1];
    // Adding an id twice replaces the earlier player in the same object, so references to it then
    // show the new one.
    player.Clear();
    player.m_id = static_cast<int16_t>(id);
    player.SetLastName(lastName);
    player.m_overallValues[0] = static_cast<int16_t>(overallValue);
    // Any role other than 0 overrides the position passed in: position 6 with role 3 gives a
    // pitcher at position 1.
    player.m_position = static_cast<int16_t>(pitcherRole != 0 ? 1 : position);
    player.m_isPitcher = pitcherRole != 0 ? 1 : 0;
    player.m_pitcherRole = static_cast<uint8_t>(pitcherRole);
    return player;
}

COrganizationFirsts FirstBatterAndPitcher(CTeam& team) {
    team.BuildOrganizationListUnscouted();
    COrganizationFirsts firsts;
    for (CPlayer* player : team.m_players) {
        // A reference to the pointer, so the assignment below writes into firsts; once set, later
        // players of that kind leave it alone.
        CPlayer*& first = player->m_isPitcher != 0 ? firsts.pitcher : firsts.batter;
        if (first == nullptr)
            first = player;
    }
    return firsts;
}

// Changes only the record in memory and saves nothing. The day number and the calendar date
// describe the same day, so all five fields are set together from the schedule.
void GoToDay(int number) {
    CScheduleDay day;
    day.Load(number);
    g_league->m_dayNumber = static_cast<int16_t>(number);
    g_league->m_day = static_cast<int16_t>(day.m_dayOfMonth);
    g_league->m_month = static_cast<int16_t>(day.m_month);
    g_league->m_year = static_cast<int16_t>(day.m_year);
    g_league->m_weekday = static_cast<int16_t>(day.GetWeekday());
}
