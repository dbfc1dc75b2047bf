// A historic league: the template's league made into the real leagues of the year, then the
// import of the year's players and the coaches.
#include "setup/HistoricLeague.h"

#include "common/helpers.h"
#include "league/CoachGeneration.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/paths.h"
#include "setup/HistoricImport.h"
#include "setup/HistoricTables.h"
#include "setup/NewLeagueFolder.h"
#include "setup/NewLeagueStructure.h"

namespace {

constexpr const char* HISTORIC_FILES[] = {"league.dat", "schedule.dat", "Park.dat", "Parkconfig.dat",
                                          "Teams.dat"};
// The designated hitter came to league 1 in this year.
constexpr int LEAGUE1_DESIGNATED_HITTER_YEAR = 1973;
// A team with fewer players than this cannot field a game and rest its pitchers: the database
// had next to nothing of it (another franchise id, a year it lacks).
constexpr int NEARLY_EMPTY_TEAM_PLAYERS = 15;

// What the import brought: the players, and the teams it left nearly empty.
void ShowImportedPlayers() {
    int players = 0;
    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0)
            ++players;
    int nearlyEmpty = 0;
    const int teams = g_league->GetTeamCount();
    for (int number = 1; number <= teams; ++number) {
        CTeam team;
        team.Load(number);
        team.BuildOrganizationListUnscouted();
        if (static_cast<int>(team.m_players.size()) < NEARLY_EMPTY_TEAM_PLAYERS)
            ++nearlyEmpty;
    }
    const std::string imported = std::to_string(players) + (players == 1 ? " player" : " players") + " imported.";
    std::string warning;
    if (nearlyEmpty > 0)
        warning = std::to_string(nearlyEmpty) + " of " + std::to_string(teams) + (teams == 1 ? " team has" : " teams have") +
                  " fewer than " + std::to_string(NEARLY_EMPTY_TEAM_PLAYERS) + " players.";
    g_leagueUi->ShowMessage(imported, warning);
}

void LoadEraOfYear(CLeague& league, int year) {
    league.m_eraIndex = HistoricEraIndex(year);
    league.m_era->Load(league.m_eraIndex);
}

bool RunHistoricSteps(const CHistoricLeagueRequest& request) {
    // The new folder has no players.dat of its own: the import appends to an empty one.
    if (!WritePlayerCount(0))
        return false;
    CLeague& league = *g_league;
    league.Load();
    league.m_isHistoricImport = request.m_isDatabaseVersion4 ? 1 : 0;
    StartNewLeagueRecord(league, request.m_leagueName, request.m_year);

    const CHistoricStructure years = HistoricStructure(request.m_year);
    CNewLeagueStructure structure;
    structure.m_leagueCount = years.m_leagueCount;
    structure.m_divisionsPerLeague = years.m_divisionsPerLeague;
    for (int l = 0; l < 2; ++l)
        for (int d = 0; d < 3; ++d)
            structure.m_teamsPerDivision[l][d] = years.m_teamsPerDivision[l][d];
    structure.m_abbreviations[0] = "A";
    structure.m_abbreviations[1] = "N";
    ApplyNewLeagueStructure(league, structure);
    LoadEraOfYear(league, request.m_year);
    if (!NameHistoricTeams(request.m_year))
        return false;
    if (request.m_year < LEAGUE1_DESIGNATED_HITTER_YEAR)
        league.m_leagues[0].m_designatedHitter = 0;
    if (!league.Save() || !SaveTeamLeagues(league))
        return false;
    SetNewLeaguePostseason(league, structure.m_leagueCount, structure.m_divisionsPerLeague);
    if (!league.ClearSchedule())
        return false;
    LoadEraOfYear(league, request.m_year);
    if (!ImportHistoricLeague(request.m_year))
        return false;
    league.RecomputeLeagueTotals();
    return GenerateLeagueCoaches() && league.Save();
}

} // namespace

bool NameHistoricTeams(int year) {
    const CLeague& league = *g_league;
    for (int number = 1; number <= league.GetTeamCount(); ++number) {
        const std::string name = HistoricFranchiseName(number, year <= 1900 ? 1901 : year);
        CTeam team;
        team.m_number = static_cast<uint8_t>(number);
        CopyToFixedField(name, team.m_name, sizeof(team.m_name));
        CopyToFixedField(HistoricFranchiseAbbreviation(name, year, league.m_isHistoricImport != 0),
                         team.m_abbreviation, 3);
        team.m_ballpark = NEW_TEAM_PARK;
        team.m_nextStarter = 1;
        const int rotation = league.m_era->m_typicalRotation;
        team.m_rotationSize = static_cast<uint8_t>(rotation >= 1 && rotation <= 6 ? rotation : 5);
        if (!team.Save(number))
            return false;
    }
    return true;
}

CCreateLeagueResult CreateHistoricLeague(const CHistoricLeagueRequest& request) {
    if (request.m_folderName.empty())
        return {};
    CNewLeagueKind kind = TemplateLeagueKind(request.m_folderName, HISTORIC_FILES, 0);
    kind.m_steps = [&] { return RunHistoricSteps(request); };
    const CNewLeagueFolderResult made = NewLeagueFolder(kind);
    CCreateLeagueResult result = NewLeagueFolderResult(made);
    if (result.m_created) {
        ShowImportedPlayers();
        return {true, HISTORIC_LEAGUE_DONE[0], HISTORIC_LEAGUE_DONE[1]};
    }
    // This page's own wording, without the path.
    if (made.m_outcome == ENewLeagueOutcome::FOLDER_EXISTS ||
        made.m_outcome == ENewLeagueOutcome::COPY_FAILED || made.m_outcome == ENewLeagueOutcome::DAMAGED)
        return {false, "Could not create folder !", {}};
    return result;
}
