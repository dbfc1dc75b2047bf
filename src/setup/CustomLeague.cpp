// A custom league: the template's league copied, its teams replaced by city teams of the
// chosen structure, then players, coaches and finances.
#include "setup/CustomLeague.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/helpers.h"
#include "league/CoachGeneration.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/paths.h"
#include "setup/NewLeagueFolder.h"
#include "setup/StatsDatabase.h"
#include "teamops/PlayerGeneration.h"

namespace {

// Makes a league of the user's own structure in a new folder. CreateCustomLeague chooses which
// template files to copy and hands RunCustomSteps over as the work to do on them. Those steps
// change g_league in a fixed order: record and structure first, then teams, schedule, players,
// coaches, draft and finances, as the later ones need the team count or the loaded players. A step
// whose failure is tested ends the run with false, and the result then carries no success message.
constexpr int NEW_TEAM_ROTATION = 5;
// The first draw of a city favours the top of the list.
constexpr int FAVOURED_CITIES = 50;

// A list that cannot be opened stays empty, and NameCustomTeams then falls back to "Team 1", "Team
// 2" and so on. Blank lines are left out, because an empty text means that no city is left.
void ReadCityList(CCsvRowList& cities) {
    std::FILE* file = std::fopen(ProgramPath(CITY_LIST_FILE).c_str(), "rt");
    if (!file)
        return;
    std::string line;
    while (ReadCsvLine(file, line))
        if (!line.empty())
            cities.Add(line);
    std::fclose(file);
}

// A city drawn and taken off the list; "" when none is left.
std::string DrawCity(CCsvRowList& cities) {
    const int size = cities.GetSize();
    if (size == 0)
        return {};
    // RandomInt counts from 1, hence the - 1. With 100 cities left, a favoured draw takes index 0
    // to 49 and any other 0 to 99. Below 50 cities the whole list is used, which keeps the index
    // inside it.
    const int index =
        RandomInt(2) == 1 && size >= FAVOURED_CITIES ? RandomInt(FAVOURED_CITIES) - 1 : RandomInt(size) - 1;
    const std::unique_ptr<CCsvRow> row = cities.TakeAt(index);
    return row ? row->m_text : std::string();
}

std::string CityAbbreviation(const std::string& city) {
    std::string abbreviation = city.substr(0, 3);
    for (char& c : abbreviation)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return abbreviation;
}

// Teams 1..count as new city teams, each written over the template's record.
bool NameCustomTeams(int count) {
    CCsvRowList cities;
    ReadCityList(cities);
    for (int number = 1; number <= count; ++number) {
        std::string city = DrawCity(cities);
        if (city.empty())
            city = "Team " + std::to_string(number);
        // Starts from a fresh object and does not load the template's team, so nothing of the old
        // team is carried over into the new record.
        CTeam team;
        team.m_number = static_cast<uint8_t>(number);
        CopyToFixedField(city, team.m_name, sizeof(team.m_name));
        CopyToFixedField(CityAbbreviation(city), team.m_abbreviation, 3);
        team.m_ballpark = NEW_TEAM_PARK;
        team.m_nextStarter = 1;
        team.m_rotationSize = NEW_TEAM_ROTATION;
        if (!team.Save(number))
            return false;
    }
    cities.DeleteAllObjects();
    return true;
}

std::vector<const char*> CustomFiles(const CCustomLeagueRequest& request) {
    std::vector<const char*> files = {"league.dat", "schedule.dat"};
    // Only default players come from the template; for the other two modes RunCustomSteps writes a
    // player count of 0 instead.
    if (request.m_players == ECustomPlayers::DEFAULT)
        files.push_back("players.dat");
    for (const char* name : {"Park.dat", "Teams.dat", "Teams2.dat", "Parkconfig.dat"})
        files.push_back(name);
    if (request.m_defaultRecords)
        files.push_back("records.dat");
    return files;
}

bool RunCustomSteps(const CCustomLeagueRequest& request) {
    if (request.m_players != ECustomPlayers::DEFAULT && !WritePlayerCount(0))
        return false;
    CLeague& league = *g_league;
    league.Load();
    StartNewLeagueRecord(league, request.m_leagueName, request.m_year);
    ApplyNewLeagueStructure(league, request.m_structure);
    // GetTeamCount is right only after the structure has been applied above. The league is saved
    // only once all its teams are.
    if (!NameCustomTeams(league.GetTeamCount()) || !league.Save())
        return false;
    if (!SaveTeamLeagues(league))
        return false;
    SetNewLeaguePostseason(league, request.m_structure.m_leagueCount,
                           request.m_structure.m_divisionsPerLeague);
    if (!league.ClearSchedule())
        return false;
    if (request.m_players == ECustomPlayers::NONE) {
        if (!GenerateLeagueCoaches())
            return false;
    } else {
        if (request.m_players == ECustomPlayers::FICTIONAL) {
            g_leagueUi->ShowPleaseWait("GENERATING PLAYERS");
            if (!GenerateLeaguePlayers(league.GetTeamCount()))
                return false;
        }
        // Loads the players, copied or just generated, before the coaches and the draft are
        // prepared. A league without players skips both this and the draft.
        LoadAllPlayers();
        if (!GenerateLeagueCoaches())
            return false;
        g_leagueUi->ShowPleaseWait("INITIALIZING DRAFT");
        league.PrepareInitialDraft();
    }
    league.m_isFinancialSystemOn = 1;
    // The save comes last so that it also stores the financial switch set above; it is skipped
    // when the finances fail.
    return league.InitTeamFinances() && league.Save();
}

} // namespace

CCreateLeagueResult CreateCustomLeague(const CCustomLeagueRequest& request) {
    if (request.m_folderName.empty())
        return {};
    const std::vector<const char*> files = CustomFiles(request);
    CNewLeagueKind kind = TemplateLeagueKind(request.m_folderName, files, 0);
    // Holds the request by reference, which is enough because the folder is made before this
    // function returns.
    kind.m_steps = [&] { return RunCustomSteps(request); };
    CCreateLeagueResult result = NewLeagueFolderResult(NewLeagueFolder(kind));
    // Only a success gets this text; otherwise the result keeps the message it came with.
    if (result.m_created) {
        result.m_message = CUSTOM_LEAGUE_DONE[0];
        result.m_detail = CUSTOM_LEAGUE_DONE[1];
    }
    return result;
}
