// Building the template league with the game's own records, generators and rules, and the
// default league from it.
#include "LeagueTemplateBuilder.h"

#include <memory>

#include "ArtKit.h"
#include "BuildError.h"
#include "TeamLogos.h"
#include "TemplateSources.h"
#include "common/helpers.h"
#include "league/CoachGeneration.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "setup/CareerLeague.h"
#include "setup/LeagueAssembly.h"
#include "setup/ScheduleFile.h"
#include "setup/ScheduleGenerator.h"
#include "teamops/LeagueTotals.h"

namespace {
// Hidden names no league can take.
const char* const TEMPLATE_BUILDING = ".create.building";

// Turns a failed step into an exception, so the builders read as a plain list of steps. Within
// BuildLeagueTemplate's try block the throw also leads to the removal of the half-built folder.
void Require(bool done, const std::string& what) {
    if (!done)
        throw CBuildError(what);
}

// Leaves the program's globals as a run without a league has them.
struct CLeagueGlobalsReset {
    // Being a destructor, it runs on a normal return and on an exception alike. g_programFolder is
    // left as it was set.
    ~CLeagueGlobalsReset() {
        g_league.reset();
        g_allPlayers.clear();
        g_leagueFolder.clear();
    }
};

// Copies the description into the league record and numbers the teams. The counts of conferences,
// divisions, teams and rounds have to fit the record's arrays, and team numbers have to fit one
// byte.
void SetLeagueRecord(CLeague& league, const CTemplateDescription& description) {
    const CTemplateLeague& source = description.m_league;
    CopyToFixedField(source.m_name, league.m_name, sizeof(league.m_name));
    SetLeagueDate(league, source.m_year, source.m_firstWeekday, source.m_currentDay);
    league.m_openingDay = static_cast<int16_t>(source.m_openingDay);
    league.m_nextGameId = 1;
    league.m_rosterLimit = static_cast<int16_t>(source.m_rosterLimit);
    league.m_isReplayMode = source.m_isReplay ? 1 : 0;
    league.m_isFinancialSystemOn = source.m_financialSystem ? 1 : 0;
    league.m_isCoachSystemOn = source.m_coachesAndScouts ? 1 : 0;
    league.InjuriesEnabled() = source.m_injuries ? 1 : 0;
    league.m_injuryFrequency = source.m_injuryFrequency;
    league.ComputerTradesOn() = source.m_computerTrades ? 1 : 0;
    league.m_tradeFrequency = source.m_tradeFrequency;
    league.m_simulateMinors = source.m_simulateMinors ? 1 : 0;
    league.m_generateGameLogs = source.m_gameLogs ? 1 : 0;
    league.m_noticeInjuries = source.m_noticeInjuries ? 1 : 0;
    league.m_noticeTradeOffers = source.m_noticeTradeOffers ? 1 : 0;
    league.m_pbpSpeed = source.m_playByPlaySpeed;
    league.m_eraIndex = source.m_era;
    league.m_teamCashMaximum = source.m_cashMaximum;

    // Teams are numbered from 1 straight through the conferences and divisions. With two
    // conferences of three divisions of five, the first holds 1 to 15 and the second 16 to 30. The
    // description's team list has to be in this same order, because WriteTeams numbers by
    // position.
    int team = 1;
    league.m_teamCount = static_cast<int16_t>(source.TeamCount());
    league.m_leagueCount = static_cast<int16_t>(source.m_conferences.size());
    for (std::size_t index = 0; index < source.m_conferences.size(); ++index) {
        const CTemplateConference& from = source.m_conferences[index];
        CLeagueConference& conference = league.m_leagues[index];
        conference.SetName(from.m_name);
        conference.SetAbbreviation(from.m_abbreviation);
        conference.m_designatedHitter = from.m_designatedHitter ? 1 : 0;
        conference.m_divisionCount = static_cast<uint8_t>(from.m_divisions.size());
        conference.m_firstTeam = static_cast<uint8_t>(team);
        for (std::size_t d = 0; d < from.m_divisions.size(); ++d) {
            conference.SetDivisionName(static_cast<int>(d), from.m_divisions[d].m_name);
            for (int slot = 0; slot < from.m_divisions[d].m_teams; ++slot)
                conference.m_divisionTeams[d][slot] = static_cast<uint8_t>(team++);
        }
        // team already holds the next free number here, hence the minus one.
        conference.m_lastTeam = static_cast<uint8_t>(team - 1);
    }

    league.m_postseasonRoundCount = static_cast<uint8_t>(source.m_rounds.size());
    for (std::size_t round = 0; round < source.m_rounds.size(); ++round) {
        league.m_postseasonBestOf[round] = static_cast<uint8_t>(source.m_rounds[round].m_bestOf);
        CopyToFixedField(source.m_rounds[round].m_name, league.m_roundNames[round].m_name,
                         sizeof(league.m_roundNames[round].m_name));
    }
    CopyToFixedField(source.m_pitcherAward, league.m_pitcherAwardName, sizeof(league.m_pitcherAwardName));
    CopyToFixedField(source.m_batterAward, league.m_batterAwardName, sizeof(league.m_batterAwardName));
    CopyToFixedField(source.m_rookieAward, league.m_rookieAwardName, sizeof(league.m_rookieAwardName));

    // The six limits are told apart by position alone: the first three are for batters, the last
    // three for pitchers.
    league.m_hofBatterHits = source.m_hallOfFame[0];
    league.m_hofBatterHomeRuns = source.m_hallOfFame[1];
    league.m_hofBatterHitsWithAvg = source.m_hallOfFame[2];
    league.m_hofPitcherWins = source.m_hallOfFame[3];
    league.m_hofPitcherSaves = source.m_hallOfFame[4];
    league.m_hofPitcherWinsWithEra = source.m_hallOfFame[5];
    league.m_hofBatterAvg = source.m_hallOfFameAverage;
    league.m_hofPitcherEra = source.m_hallOfFameEra;
}

// Parks are numbered from 1 in the order of the description. WriteTeams gives team n park n, so
// both lists have to be in step.
void WriteParks(const CTemplateDescription& description) {
    for (std::size_t index = 0; index < description.m_parks.size(); ++index) {
        const CTemplatePark& from = description.m_parks[index];
        CPark park;
        park.SetName(from.m_name);
        park.SetPictureFile(from.m_picture);
        park.SetFieldPictureFile(from.m_fieldPicture);
        for (int i = 0; i < 7; ++i) {
            park.m_fenceDistances[i] = static_cast<int16_t>(from.m_fences[i]);
            park.m_wallHeights[i] = static_cast<int16_t>(from.m_walls[i]);
        }
        park.m_parkFactors[PARK_FACTOR_AVG_RIGHT] = static_cast<int16_t>(from.m_averageRight);
        park.m_parkFactors[PARK_FACTOR_DOUBLES] = static_cast<int16_t>(from.m_doubles);
        park.m_parkFactors[PARK_FACTOR_TRIPLES] = static_cast<int16_t>(from.m_triples);
        park.m_parkFactors[PARK_FACTOR_HOME_RUNS_RIGHT] = static_cast<int16_t>(from.m_homeRunsRight);
        park.m_parkFactors[PARK_FACTOR_AVG_LEFT] = static_cast<int16_t>(from.m_averageLeft);
        park.m_parkFactors[PARK_FACTOR_HOME_RUNS_LEFT] = static_cast<int16_t>(from.m_homeRunsLeft);
        // Takes no arguments, so the left and right factors it can draw on must be in the park
        // before the call.
        park.ComputeOverallFactors();
        park.m_roofType = static_cast<int16_t>(from.m_roof);
        park.m_surface = static_cast<int16_t>(from.m_surface);
        park.m_capacity = from.m_capacity;
        // The screen points come from the description as a whole, so the parks all share the same
        // two sets.
        std::copy(std::begin(description.m_screenPoints[0]), std::end(description.m_screenPoints[0]),
                  park.m_screenPoints[0]);
        std::copy(std::begin(description.m_screenPoints[1]), std::end(description.m_screenPoints[1]),
                  park.m_screenPoints[1]);
        Require(park.Save(static_cast<int>(index) + 1), "Park.dat: cannot be written");
    }
    // The count is written after the records, once all of them have been saved.
    Require(WriteParkCount(static_cast<int>(description.m_parks.size())), "Park.dat: cannot be written");
}

// Reads the conference limits and designated hitter rules from g_league, so SetLeagueRecord must
// have run before.
void WriteTeams(const CTemplateDescription& description) {
    const CLeague& league = *g_league;
    for (std::size_t index = 0; index < description.m_teams.size(); ++index) {
        const CTemplateTeam& from = description.m_teams[index];
        const int number = static_cast<int>(index) + 1;
        // The index is zero-based: with a second conference starting at team 16, team 15 gets 0
        // and team 16 gets 1. A league with one conference always gives 0.
        const int conference =
            league.GetLeagueCount() == 2 && number >= league.m_leagues[1].m_firstTeam ? 1 : 0;
        CTeam team;
        team.SetName(from.m_city);
        team.SetNickname(from.m_nickname);
        team.SetAbbreviation(from.m_abbreviation);
        team.SetAffiliateName(ROSTER_LEVEL_AAA, from.m_affiliates[0]);
        team.SetAffiliateName(ROSTER_LEVEL_AA, from.m_affiliates[1]);
        team.SetAffiliateName(ROSTER_LEVEL_A, from.m_affiliates[2]);
        team.m_number = static_cast<uint8_t>(number);
        team.m_conference = static_cast<uint8_t>(conference);
        team.m_usesDesignatedHitter = league.m_leagues[conference].m_designatedHitter;
        team.m_ballpark = static_cast<uint8_t>(number);
        team.m_nextStarter = 1;
        team.m_magicNumber = 1000;
        team.m_lastAttendance = from.m_attendance;
        team.m_fanLoyalty = static_cast<uint8_t>(from.m_fanLoyalty);
        Require(team.Save(number), "Teams.dat: cannot be written");
    }
}

// Team numbers start at 1 and the list at 0, hence the shift when a team is looked up.
void DrawLogos(const CTemplateDescription& description) {
    // Thirty logos whatever the number of teams; a number without a team gets a plain badge.
    for (int number = 1; number <= LEAGUE_TEMPLATE_LOGOS; ++number) {
        CCanvas canvas(TEAM_LOGO_SIZE, TEAM_LOGO_SIZE, true);
        if (number <= static_cast<int>(description.m_teams.size())) {
            const CTemplateTeam& team = description.m_teams[static_cast<std::size_t>(number) - 1];
            DrawTeamLogo(canvas, team.m_abbreviation, team.m_colors[0], team.m_colors[1]);
        } else {
            DrawTeamLogo(canvas, std::to_string(number), MakeColor(96, 100, 108), MakeColor(214, 216, 220));
        }
        const std::string path = LeaguePath("logo" + std::to_string(number) + ".bmp");
        Require(SaveBmp(canvas.Surface(), path), path + ": cannot be written");
        // Reads the file back at once through the platform's own loader, so a bitmap that was
        // written but cannot be loaded stops the build here.
        CSurface check(TEAM_LOGO_SIZE, TEAM_LOGO_SIZE);
        Require(LoadBmpScaled(check, path), path + ": cannot be read back");
    }
}
} // namespace

// Builds the league in a hidden folder, checks it there and only then renames it into place, so a
// build that fails before that leaves the previous template untouched. The order inside matters:
// the league record comes first because the later steps read g_league, and the check comes last
// because it looks at the finished folder.
void BuildLeagueTemplate(const CTemplateDescription& description, const std::string& programFolder) {
    g_programFolder = programFolder;
    // Paths cached for an earlier program folder must not be used for the new one.
    InvalidatePathCache();
    const std::string building = programFolder + TEMPLATE_BUILDING;
    RemoveFolder(building); // what an interrupted build left
    Require(CreateFolders(building), building + ": cannot be made");
    try {
        // Declared inside the try block, so the globals are cleared before the catch block deletes
        // the folder and before the rename after a success.
        const CLeagueGlobalsReset reset;
        g_leagueFolder = TEMPLATE_BUILDING;
        // A fixed seed makes the generators draw the same numbers on each run, so the same
        // description gives the same league again.
        SeedRandom(TEMPLATE_SEED);
        g_league = std::make_unique<CLeague>();
        CLeague& league = *g_league;
        SetLeagueRecord(league, description);
        league.m_era->Load(league.m_eraIndex);
        // The result of Load is not looked at; a typical rotation of zero is what shows that the
        // era is missing.
        Require(league.m_era->m_typicalRotation > 0,
                programFolder + "Eras.dat: era " + std::to_string(league.m_eraIndex) + " is missing");

        WriteParks(description);
        WriteTeams(description);
        // UpdateAllStandings hands back no result that is checked here, so failed saves are found
        // by comparing this counter afterwards. It is read before the coaches and players are
        // made, so a failure counted during those steps stops the build as well.
        const int failuresBefore = SaveFailureCount();
        // Gives the calendar's days their dates and stores it; the games follow further down,
        // through CScheduleGenerator.
        CScheduleFile calendar;
        calendar.DateAllDays(description.m_league.m_year, description.m_league.m_firstWeekday);
        Require(calendar.Save(), "schedule.dat: cannot be written");

        Require(GenerateLeagueCoaches(), "Coaches.dat: the coaches cannot be written");
        Require(AssembleLeaguePlayers(true), "players.dat: the players cannot be written");
        // The totals the plate appearance normalises by are the season these players stand for.
        SetLeagueTotalsFromRatings(league);
        league.ComputeAverageRatingsByPosition();
        Require(league.InitTeamFinances(), "Teams.dat: the finances cannot be written");
        CScheduleGenerator schedule;
        Require(schedule.Generate(), "schedule.dat: the schedule cannot be made");
        // The standings of the opening day as the program computes them (every team first, the
        // leaders' magic numbers the season's games): the first look at a new league finds
        // them stored and writes nothing.
        league.UpdateAllStandings();
        Require(SaveFailureCount() == failuresBefore, "Teams.dat: the standings cannot be written");
        // No history yet: an empty record book.
        Require(CRecordBook().Save(), "records.dat: cannot be written");
        Require(league.Save(), "league.dat: cannot be written");
        DrawLogos(description);

        // An empty text means that no problem was found. A failed check throws inside the try
        // block, so the rejected folder is removed like any other failed build.
        const std::string problem = ValidateLeagueTemplate(building);
        Require(problem.empty(), "the template league fails its check: " + problem);
    } catch (...) {
        // Catches exceptions of any type, not just CBuildError, and passes the same one on after
        // cleaning up.
        RemoveFolder(building);
        throw;
    }
    const std::string target = programFolder + LEAGUE_TEMPLATE_FOLDER;
    // Clears the target name for the rename, and only now that the new template has passed its
    // check.
    RemoveFolder(target);
    if (!RenamePath(building, target)) {
        RemoveFolder(building);
        throw CBuildError(target + ": cannot be put in place");
    }
}

// Creates the default league from the finished template, so BuildLeagueTemplate has to come first.
// A folder that already exists is left alone, which keeps a league that has been played in.
void BuildDefaultLeague(const std::string& programFolder) {
    g_programFolder = programFolder;
    InvalidatePathCache();
    if (FolderExists(programFolder + DEFAULT_LEAGUE_FOLDER))
        return;
    // The template's record is read only for the league name, which the new league takes over.
    CLeagueRecord record{};
    Require(ReadRecord(programFolder + LEAGUE_TEMPLATE_FOLDER + "/league.dat", 0, &record, sizeof(record)),
            programFolder + LEAGUE_TEMPLATE_FOLDER + "/league.dat: cannot be read");

    const CLeagueGlobalsReset reset;
    SeedRandom(TEMPLATE_SEED);
    CCareerLeagueRequest request;
    std::string folder = DEFAULT_LEAGUE_FOLDER;
    // The request wants the bare name, so the three characters of the ending are cut off; the
    // folder constant must therefore end in ".lg".
    request.m_folderName = folder.substr(0, folder.size() - 3); // without ".lg"
    request.m_leagueName = ReadFixedField(record.m_name, sizeof(record.m_name));
    const CCreateLeagueResult result = CreateCareerLeague(request);
    if (!result.m_created)
        throw CBuildError(programFolder + DEFAULT_LEAGUE_FOLDER + ": " + result.m_message + " " +
                          result.m_detail);
    // CreateCareerLeague leaves the new league in g_league. If saving it fails, the folder has to
    // go: otherwise the next run would find it, return early and keep an incomplete league.
    if (!g_league->Save()) {
        RemoveFolder(programFolder + DEFAULT_LEAGUE_FOLDER);
        throw CBuildError(programFolder + DEFAULT_LEAGUE_FOLDER + "/league.dat: cannot be written");
    }
}
