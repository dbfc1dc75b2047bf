// Assembling a complete league from one seed: program tables, league record, parks, teams,
// players dealt out and managed by the computer's own rules, coaches, schedule and the empty
// season files.
#include "setup/TestLeagueBuilder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/Calendar.h"
#include "league/CoachGeneration.h"
#include "league/DraftState.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/PlayerRatingGeneration.h"
#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "setup/ScheduleFile.h"
#include "teamops/LeagueTotals.h"
#include "teamops/PlayerGeneration.h"
#include "teamops/RosterLevels.h"

namespace {
// ---- Fixed tables --------------------------------------------------------------------------

struct CTeamIdentity {
    // The city does more than name the team: WriteParks adds " Park" to it for the ballpark, and
    // SetTeamIdentity adds a suffix for each of the three minor-league clubs.
    const char* city;
    const char* nickname;
    const char* abbreviation;
};
// Row number - 1 belongs to team `number`, so the order of the rows decides which identity a team
// gets: team 1 is Ashford, team 40 Willow Bend. A league of fewer teams uses the first rows only.
constexpr CTeamIdentity TEAM_IDENTITIES[LEAGUE_TEAM_MAX] = {
    {"Ashford", "Anchors", "ASH"},        {"Bayview", "Herons", "BAY"},
    {"Cedar Falls", "Comets", "CED"},     {"Dunmore", "Drovers", "DUN"},
    {"Eastport", "Gulls", "EAS"},         {"Fairhaven", "Foxes", "FAI"},
    {"Glenwood", "Stags", "GLE"},         {"Harbor City", "Tides", "HAR"},
    {"Ironton", "Forgers", "IRO"},        {"Juniper", "Jackrabbits", "JUN"},
    {"Kingsbridge", "Knights", "KIN"},    {"Lakeland", "Loons", "LAK"},
    {"Millbrook", "Millers", "MIL"},      {"Northgate", "Owls", "NOR"},
    {"Oakridge", "Acorns", "ORK"},        {"Pinecrest", "Pioneers", "PIN"},
    {"Queensport", "Monarchs", "QUE"},    {"Riverton", "Rapids", "RIV"},
    {"Stonegate", "Sentinels", "STO"},    {"Thornbury", "Thunder", "THO"},
    {"Upton", "Unicorns", "UPT"},         {"Valemont", "Vipers", "VAL"},
    {"Westfield", "Wolves", "WES"},       {"Yarrow", "Yaks", "YAR"},
    {"Zenith", "Zephyrs", "ZEN"},         {"Brightwater", "Beacons", "BRI"},
    {"Copper Hill", "Miners", "COP"},     {"Deerfield", "Bucks", "DEE"},
    {"Elmhurst", "Elks", "ELM"},          {"Foxborough", "Flyers", "FOX"},
    {"Granite Peak", "Goats", "GRA"},     {"Hollow Creek", "Hawks", "HOL"},
    {"Lighthouse", "Keepers", "LIG"},     {"Maple Grove", "Maples", "MAP"},
    {"Newcastle", "Navigators", "NEW"},   {"Port Royal", "Privateers", "POR"},
    {"Redstone", "Rockets", "RED"},       {"Silver Lake", "Swans", "SIL"},
    {"Timberline", "Lumberjacks", "TIM"}, {"Willow Bend", "Wildcats", "WIL"},
};

constexpr const char* CONFERENCE_NAMES[2][2] = {{"First League", "FL"}, {"Second League", "SL"}};
// The first index is the number of divisions minus 1, the second the division. A league of two
// divisions reads row 1, "East" and "West"; the empty strings only fill up the shorter rows.
constexpr const char* DIVISION_NAMES[3][3] = {
    {"Division", "", ""}, {"East", "West", ""}, {"East", "Central", "West"}};

constexpr const char* LAST_NAMES =
    "Adams 30\nBaker 28\nCarter 26\nDalton 14\nEllis 18\nFoster 22\nGarrett 16\nHayes 24\nIngram 10\n"
    "Jensen 15\nKeller 17\nLawson 19\nMorgan 25\nNolan 13\nOwens 20\nParker 27\nQuinn 9\nReyes 21\n"
    "Sawyer 12\nTurner 23\nUnderwood 8\nVaughn 11\nWalsh 18\nYoung 24\nZimmer 7\nBrennan 14\nCortez 16\n"
    "Doyle 13\nFleming 12\nHolt 15\n";
constexpr const char* FIRST_NAMES =
    "Aaron 20\nBen 24\nCarl 14\nDan 26\nEddie 16\nFrank 18\nGeorge 22\nHank 12\nIan 10\nJack 28\n"
    "Kevin 19\nLarry 13\nMike 30\nNate 15\nOscar 9\nPete 21\nRay 17\nSam 23\nTom 25\nVic 8\n"
    "Walt 11\nAl 14\nBill 22\nChris 20\nDoug 12\n";

struct CEraRow {
    // WriteProgramFiles copies each row into a CEra and saves it under its position plus 1, so
    // "Early Era" becomes era 1. A spec's m_eraIndex selects by that number, and reordering the
    // rows would change what existing specs mean.
    const char* name;
    int endurance, hitAndRun, bunting, relievers, rotation, pinchHitting;
};
constexpr CEraRow ERA_ROWS[ERA_NUMBER_MAX] = {
    {"Early Era", 2, 2, 2, -2, 4, -1}, {"Lively Ball Era", 1, 1, 1, -1, 4, 0},
    {"Postwar Era", 0, 0, 0, 0, 4, 0}, {"Expansion Era", 0, 0, -1, 1, 5, 0},
    {"Modern Era", 0, 0, 0, 1, 5, 0},
};

// Every game situation (1..8) over every length (1..255 days).
constexpr const char* INJURY_TABLE = "Injury,Loss,Shortest,Longest,Situations,\n"
                                     "Bruised hand,10,1,7,1,2,3,4,\n"
                                     "Tight hamstring,15,1,7,5,6,7,8,\n"
                                     "Sprained wrist,20,8,30,1,2,3,4,\n"
                                     "Strained groin,25,8,30,5,6,7,8,\n"
                                     "Broken finger,0,31,90,1,2,3,4,\n"
                                     "Torn muscle,0,31,90,5,6,7,8,\n"
                                     "Broken leg,0,91,255,1,2,3,4,\n"
                                     "Torn ligament,0,91,255,5,6,7,8,\n";

// Where the game screen draws on a park's field picture (graphics/field1.bmp, 700 x 560 at
// 162, 78): the fielders at their usual depths, the runners on the bases and the batters
// beside the plate, as seen from the picture's camera behind home plate.
constexpr int16_t SCREEN_POINTS_X[PARK_POINT_COUNT] = {0, 512, 512, 659, 590, 365, 434, 312, 512, 712,
                                                       0, 657, 512, 367, 503, 521, 162, 700, 0,   0};
// Read together with SCREEN_POINTS_X by index: entry 1 of both tables is the point (512, 427). An
// entry added to or moved in one table has to be added or moved in the other.
constexpr int16_t SCREEN_POINTS_Y[PARK_POINT_COUNT] = {0, 427, 617, 379, 289, 379, 289, 169, 140, 169,
                                                       0, 421, 312, 421, 598, 598, 78,  560, 0,   0};
constexpr int16_t FENCES[7] = {330, 370, 385, 400, 385, 370, 330};
constexpr int PARK_PICTURES = 6;

// BuildTestLeague removes these before it writes anything, so that no file of an earlier league in
// the same folder is mixed with the new one. Files in the folder that are not listed here stay.
constexpr const char* LEAGUE_FILES[] = {"league.dat",     "special.dat",  "Teams.dat",   "Teams2.dat",
                                        "players.dat",    "retired.dat",  "Coaches.dat", "Park.dat",
                                        "Parkconfig.dat", "schedule.dat", "records.dat", "Spring.dat",
                                        "draft.dat"};

// ---- Program files -------------------------------------------------------------------------

bool WriteProgramFiles(const std::string& leagueFolder) {
    // The && chain stops at the first write that fails; the later files are then not attempted,
    // and the era loop below does not start either.
    bool ok = WriteWholeFileAtomic(ProgramPath("names.dat"), std::string(LAST_NAMES)) &&
              WriteWholeFileAtomic(ProgramPath("fnames.dat"), std::string(FIRST_NAMES)) &&
              WriteWholeFileAtomic(ProgramPath("injury.txt"), std::string(INJURY_TABLE));
    // `ok` is part of the condition, so one failed save ends the loop and the function returns
    // false without writing setup.dat.
    for (int number = 1; ok && number <= ERA_NUMBER_MAX; ++number) {
        const CEraRow& row = ERA_ROWS[number - 1];
        CEra era;
        era.SetName(row.name);
        era.m_pitcherEndurance = row.endurance;
        era.m_hitAndRun = row.hitAndRun;
        era.m_bunting = row.bunting;
        era.m_useRelievers = row.relievers;
        era.m_typicalRotation = row.rotation;
        era.m_pinchHitting = row.pinchHitting;
        ok = era.Save(number);
    }
    // setup.dat is one block of exactly SETUP_FILE_SIZE bytes that holds the league folder's name,
    // which is why a fixed buffer is written and not the string itself.
    char setup[SETUP_FILE_SIZE];
    CopyToFixedField(leagueFolder, setup, SETUP_FILE_SIZE);
    return ok && WriteWholeFileAtomic(ProgramPath("setup.dat"), setup, SETUP_FILE_SIZE);
}

// ---- Structure and calendar ----------------------------------------------------------------

// 1 = Monday: the weekday of January 1 of the year in the real calendar.
int FirstWeekdayOfYear(int year) {
    // A year of 365 days moves the weekday on by one and a leap year by two, so the years before
    // this one count once each plus once per leap day. For 2024, y is 2023 and the sum 2023 + 505
    // - 20 + 5 + 1 = 2514 leaves 1, a Monday.
    const int y = year - 1;
    const int sundayBased = (y + y / 4 - y / 100 + y / 400 + 1) % 7;
    // Turns 0 = Sunday .. 6 = Saturday into 1 = Monday .. 7 = Sunday. Sunday is the case that
    // needs the detour: 0 becomes 6 % 7 + 1 = 7, while Monday's 1 stays 1.
    return (sundayBased + 6) % 7 + 1;
}

// The first team of league `conference` and how many it has: the first league takes the
// larger half.
int TeamsInConference(const CTestLeagueSpec& spec, int conference) {
    // Division rounded up: 31 teams in two leagues give (31 + 1) / 2 = 16 for the first and 15 for
    // the second. With one league the first takes all the teams. The league count must not be 0,
    // which CheckTestLeagueSpec tests before it calls this.
    const int first = (spec.m_teamCount + spec.m_leagueCount - 1) / spec.m_leagueCount;
    return conference == 0 ? first : spec.m_teamCount - first;
}

// Team numbers start at 1 and run on from the first league into the second without a gap, so with
// 31 teams the second league begins at team 17.
int FirstTeamOfConference(const CTestLeagueSpec& spec, int conference) {
    return conference == 0 ? 1 : TeamsInConference(spec, 0) + 1;
}

// The teams left over by the division go one each to the earliest divisions: 16 teams in three
// divisions become 6, 5 and 5. Division 0 is therefore never smaller than another, and
// CheckTestLeagueSpec relies on that when it tests only division 0 for size.
int TeamsInDivision(int teamsInConference, int divisions, int division) {
    const int base = teamsInConference / divisions;
    return base + (division < teamsInConference % divisions ? 1 : 0);
}

// The result counts from 0. The league count is tested first because a single league has no second
// block of teams to compare with.
int ConferenceOfTeam(const CTestLeagueSpec& spec, int team) {
    return spec.m_leagueCount == 2 && team >= FirstTeamOfConference(spec, 1) ? 1 : 0;
}

// Fills the league record's side of the structure. ConferenceOfTeam derives the same split for the
// team records, so both must keep using FirstTeamOfConference, or a team would name a league that
// does not list it.
void SetStructure(CLeague& league, const CTestLeagueSpec& spec) {
    league.m_teamCount = static_cast<int16_t>(spec.m_teamCount);
    league.m_leagueCount = static_cast<int16_t>(spec.m_leagueCount);
    for (int c = 0; c < spec.m_leagueCount; ++c) {
        CLeagueConference& conference = league.m_leagues[c];
        conference.SetName(CONFERENCE_NAMES[c][0]);
        conference.SetAbbreviation(CONFERENCE_NAMES[c][1]);
        const int teams = TeamsInConference(spec, c);
        const int first = FirstTeamOfConference(spec, c);
        conference.m_firstTeam = static_cast<uint8_t>(first);
        conference.m_lastTeam = static_cast<uint8_t>(first + teams - 1);
        conference.m_divisionCount = static_cast<uint8_t>(spec.m_divisionsPerLeague);
        conference.m_designatedHitter = spec.m_designatedHitter[c];
        // Runs on through all divisions of the league, so each division gets a block of
        // consecutive numbers. With 31 teams and three divisions the first league holds 1-6, 7-11
        // and 12-16. The division sizes add up to `teams`, so the last number handed out equals
        // m_lastTeam.
        int team = first;
        for (int d = 0; d < spec.m_divisionsPerLeague; ++d) {
            conference.SetDivisionName(d, DIVISION_NAMES[spec.m_divisionsPerLeague - 1][d]);
            for (int slot = 0; slot < TeamsInDivision(teams, spec.m_divisionsPerLeague, d); ++slot)
                conference.m_divisionTeams[d][slot] = static_cast<uint8_t>(team++);
        }
    }
    league.InjuriesEnabled() = 1;
    league.ComputerTradesOn() = 1;
}

void SetDateAndOptions(CLeague& league, const CTestLeagueSpec& spec) {
    CopyToFixedField(spec.m_leagueName, league.m_name, sizeof(league.m_name));
    // The league starts on its opening day. The weekday of January 1 comes from the same function
    // that WriteSchedule uses, which keeps the league's date and the schedule's weekdays in step.
    SetLeagueDate(league, spec.m_year, FirstWeekdayOfYear(spec.m_year), spec.m_openingDay);
    league.m_openingDay = static_cast<int16_t>(spec.m_openingDay);
    league.m_rosterLimit = static_cast<int16_t>(spec.m_rosterLimit);
    league.m_eraIndex = spec.m_eraIndex;

    // The postseason is a single best-of-seven round, so only entry 0 of the lengths and of the
    // round names is filled. A higher round count would need entries for the added rounds as well.
    league.m_postseasonRoundCount = 1;
    league.m_postseasonBestOf[0] = 7;
    CopyToFixedField("World Championship", league.m_roundNames[0].m_name,
                     sizeof(league.m_roundNames[0].m_name));
    CopyToFixedField("Pitcher of the Year", league.m_pitcherAwardName, sizeof(league.m_pitcherAwardName));
    CopyToFixedField("Batter of the Year", league.m_batterAwardName, sizeof(league.m_batterAwardName));
    CopyToFixedField("Rookie of the Year", league.m_rookieAwardName, sizeof(league.m_rookieAwardName));

    league.m_isFinancialSystemOn = 1;
    league.m_isCoachSystemOn = 1;
    league.m_simulateMinors = 1;
    league.m_generateGameLogs = 1;
    league.m_noticeInjuries = 1;
    league.m_noticeTradeOffers = 1;
    league.m_tradeFrequency = 3;
    league.m_injuryFrequency = 3;
    league.m_pbpSpeed = 3;
    league.m_teamCashMaximum = 100000000;
    league.m_freeAgencyRound = 0;

    league.m_hofBatterHits = 3000;
    league.m_hofBatterHomeRuns = 500;
    league.m_hofBatterHitsWithAvg = 2500;
    league.m_hofBatterAvg = 0.300;
    league.m_hofPitcherWins = 300;
    league.m_hofPitcherSaves = 400;
    league.m_hofPitcherWinsWithEra = 250;
    league.m_hofPitcherEra = 3.00;
}

// ---- Parks and teams -----------------------------------------------------------------------

bool WriteParks(int teamCount) {
    // Each team gets a park of its own under its own number; SetTeamIdentity stores that same
    // number in m_ballpark.
    for (int number = 1; number <= teamCount; ++number) {
        const CTeamIdentity& identity = TEAM_IDENTITIES[number - 1];
        CPark park;
        park.SetName(std::string(identity.city) + " Park");
        // The pictures repeat after PARK_PICTURES parks: park 6 shows park6.bmp, park 7 park1.bmp
        // again and park 40 park4.bmp.
        park.SetPictureFile("park" + std::to_string((number - 1) % PARK_PICTURES + 1) + ".bmp");
        park.SetFieldPictureFile("field1.bmp");
        std::copy(std::begin(FENCES), std::end(FENCES), park.m_fenceDistances);
        std::fill(std::begin(park.m_wallHeights), std::end(park.m_wallHeights), int16_t{10});
        std::fill(std::begin(park.m_parkFactors), std::end(park.m_parkFactors), int16_t{100});
        park.ComputeOverallFactors();
        // Capacities run from 40000 to 49000 by the last digit of the number: park 9 has 49000
        // seats, park 10 is back at 40000.
        park.m_capacity = 40000 + 1000 * (number % 10);
        std::copy(std::begin(SCREEN_POINTS_X), std::end(SCREEN_POINTS_X), park.m_screenPoints[0]);
        std::copy(std::begin(SCREEN_POINTS_Y), std::end(SCREEN_POINTS_Y), park.m_screenPoints[1]);
        if (!park.Save(number))
            return false;
    }
    // The count is written only after every park has been saved, so a failed save returns before
    // the count is touched.
    return WriteParkCount(teamCount);
}

void SetTeamIdentity(CTeam& team, const CTestLeagueSpec& spec, int number, int rotationSize) {
    const CTeamIdentity& identity = TEAM_IDENTITIES[number - 1];
    const std::string city = identity.city;
    team.SetName(city);
    team.SetNickname(identity.nickname);
    team.SetAbbreviation(identity.abbreviation);
    team.SetAffiliateName(ROSTER_LEVEL_AAA, city + " Stars");
    team.SetAffiliateName(ROSTER_LEVEL_AA, city + " Sparks");
    team.SetAffiliateName(ROSTER_LEVEL_A, city + " Saplings");
    team.m_number = static_cast<uint8_t>(number);
    // Counts from 0 and also picks the spec's designated hitter entry. SetStructure copies the
    // same entry into the league record, so a team and its league agree on the rule.
    const int conference = ConferenceOfTeam(spec, number);
    team.m_conference = static_cast<uint8_t>(conference);
    team.m_usesDesignatedHitter = spec.m_designatedHitter[conference];
    team.m_ballpark = static_cast<uint8_t>(number);
    team.m_rotationSize = static_cast<uint8_t>(rotationSize);
    team.m_nextStarter = 1;
    team.m_magicNumber = 1000;
    // Spreads the market sizes over 3..8 in a repeating pattern: team 5 gets 8, team 6 gets 3.
    team.m_marketSize = static_cast<uint8_t>(3 + number % 6);
    team.m_fanLoyalty = 4;
    team.m_cash = 20000000;
    team.m_ticketPrice = 15;
}

} // namespace

namespace {
// ---- Schedule ------------------------------------------------------------------------------

// Every day of the year dated; the days of games each hold one round of a round robin
// (circle method, a bye for one team when the count is odd), home and away swapping from one
// pass of the round robin to the next. Returns the next game id.
bool WriteSchedule(const CTestLeagueSpec& spec, int& nextGameId, int& gamesOfTeamOne) {
    // An odd team count is rounded up to an even one by a phantom team that stands for the bye.
    // Four teams need 3 rounds to meet each other once; five count as six and need 5.
    const int teams = spec.m_teamCount + spec.m_teamCount % 2;
    const int rounds = std::max(1, teams - 1);
    // With m_scheduleDays at 0 this is the day before the opening day, so no day passes the test
    // below and the year is written without games.
    const int lastGameDay = spec.m_openingDay + spec.m_scheduleDays - 1;
    nextGameId = 1;
    gamesOfTeamOne = 0;
    for (int dayNumber = 1; dayNumber <= SCHEDULE_DAYS; ++dayNumber) {
        CScheduleDay day;
        const CCalendarDate date = DateOfDay(dayNumber);
        day.m_dayOfMonth = date.m_dayOfMonth;
        day.m_month = date.m_month;
        day.m_year = spec.m_year;
        day.m_dayNumber = dayNumber;
        day.SetWeekday(WeekdayOfDay(FirstWeekdayOfYear(spec.m_year), dayNumber));
        if (dayNumber >= spec.m_openingDay && dayNumber <= lastGameDay && spec.m_teamCount >= 2) {
            // Counts the days of games from 0. With four teams, days 0..2 are the first pass of
            // three rounds and days 3..5 the second, with the sides swapped.
            const int k = dayNumber - spec.m_openingDay;
            const int round = k % rounds;
            const bool swapSides = (k / rounds) % 2 == 1;
            // Circle method: team index 0 stays, the others turn by one place each round.
            auto teamAt = [&](int place) { return place == 0 ? 0 : (place - 1 + round) % (teams - 1) + 1; };
            // Counts the games stored, not the pairs tried, so a skipped bye leaves no gap in the
            // day's list. The largest league, 40 teams, fills 20 slots.
            int slot = 0;
            for (int pair = 0; pair < teams / 2; ++pair) {
                // Each place meets the one mirrored across the circle. With four teams, round 0
                // pairs 1 with 4 and 2 with 3, round 1 pairs 1 with 2 and 3 with 4, and round 2
                // pairs 1 with 3 and 4 with 2.
                int home = teamAt(pair) + 1;
                int visitors = teamAt(teams - 1 - pair) + 1;
                // Team 1 keeps place 0 and would be at home in every round of a pass without this
                // swap; with it, team 1 is at home in the even rounds and away in the odd ones.
                if ((pair + round) % 2 == 1)
                    std::swap(home, visitors);
                // Reverses the side chosen above in every second pass, so two teams that met in
                // one pass meet at the other's park in the next.
                if (swapSides)
                    std::swap(home, visitors);
                // Only the phantom team has a number above the real count, for example 6 in a
                // league of five. Its opponent has the day off.
                if (home > spec.m_teamCount || visitors > spec.m_teamCount)
                    continue; // the bye
                CScheduledGame* game = day.Game(slot++);
                game->m_gameId = nextGameId++;
                game->m_homeTeam = static_cast<uint8_t>(home);
                game->m_visitingTeam = static_cast<uint8_t>(visitors);
                // BuildTestLeague takes this count as the season's length. With an even number of
                // teams it equals the days of games; with an odd number the byes are missing, so
                // five teams over five days give 4.
                if (home == 1 || visitors == 1)
                    ++gamesOfTeamOne;
            }
        }
        // Days without games are saved too, because the schedule holds an entry for each day of
        // the year.
        if (!day.Save(dayNumber))
            return false;
    }
    return true;
}

void RemoveLeagueFiles() {
    for (const char* name : LEAGUE_FILES)
        if (FileExists(LeaguePath(name)))
            RemoveFile(LeaguePath(name));
}
} // namespace

// Returns the first problem found as text, or an empty string when the spec can be built. The
// order matters: the team, league and division counts are checked before the loop, which divides
// by the last two.
std::string CheckTestLeagueSpec(const CTestLeagueSpec& spec) {
    if (spec.m_teamCount < 1 || spec.m_teamCount > LEAGUE_TEAM_MAX)
        return "team count " + std::to_string(spec.m_teamCount) + " is outside 1..40";
    if (spec.m_leagueCount < 1 || spec.m_leagueCount > 2)
        return "league count " + std::to_string(spec.m_leagueCount) + " is outside 1..2";
    if (spec.m_divisionsPerLeague < 1 || spec.m_divisionsPerLeague > LEAGUE_DIVISION_MAX)
        return "divisions per league " + std::to_string(spec.m_divisionsPerLeague) + " is outside 1..3";
    for (int c = 0; c < spec.m_leagueCount; ++c) {
        const int teams = TeamsInConference(spec, c);
        // Prevents empty divisions, and an empty second league too: one team in two leagues leaves
        // 0 for the second. Three teams in two leagues of two divisions also fail here, since the
        // second league has only one team.
        if (teams < spec.m_divisionsPerLeague)
            return "league " + std::to_string(c + 1) + " has fewer teams than divisions";
        // Forty teams in one league of three divisions would put 14 into the first and are
        // refused; in two leagues of two divisions each gets exactly 10 and passes.
        if (TeamsInDivision(teams, spec.m_divisionsPerLeague, 0) > LEAGUE_DIVISION_SLOTS)
            return "league " + std::to_string(c + 1) + " has more than 10 teams in a division";
    }
    if (spec.m_rosterLimit < 1 || spec.m_rosterLimit > ACTIVE_ROSTER_SLOTS.count)
        return "roster limit " + std::to_string(spec.m_rosterLimit) + " is outside 1..50";
    if (spec.m_eraIndex < 1 || spec.m_eraIndex > ERA_NUMBER_MAX)
        return "era " + std::to_string(spec.m_eraIndex) + " is outside 1..5";
    // The last day of games is the opening day plus the days minus 1, so an opening on day 100
    // leaves room for at most 266 days.
    if (spec.m_openingDay < 1 || spec.m_scheduleDays < 0 ||
        spec.m_openingDay + spec.m_scheduleDays - 1 > SCHEDULE_DAYS)
        return "the days of games do not fit into days 1..365";
    if (spec.m_year < 1 || spec.m_year > 32000)
        return "year " + std::to_string(spec.m_year) + " is out of range";
    return {};
}

// Builds in an order where later steps use what earlier ones saved or set in g_league. A refused
// spec or folder name returns before anything changes; a later failure returns false but leaves
// the new folder setting and the files written so far.
bool BuildTestLeague(const CTestLeagueSpec& spec, const std::string& leagueFolder) {
    if (!CheckTestLeagueSpec(spec).empty() || !IsSafeFileName(leagueFolder))
        return false;
    g_leagueFolder = leagueFolder;
    if (!CreateFolders(ProgramPath(leagueFolder)))
        return false;
    RemoveLeagueFiles();
    // Must come before the players, the coaches and the challenge code are generated, so that
    // their draws start from the spec's seed.
    SeedRandom(spec.m_seed);
    // When the spec leaves this out, the era loaded below comes from the program files that are
    // already there.
    if (spec.m_writeProgramFiles && !WriteProgramFiles(leagueFolder))
        return false;

    g_league = std::make_unique<CLeague>();
    CLeague& league = *g_league;
    SetStructure(league, spec);
    SetDateAndOptions(league, spec);
    league.m_era->Load(spec.m_eraIndex);
    // The built-in eras give 4 starters for eras 1 to 3 and 5 for eras 4 and 5. The fallback of 5
    // applies when the loaded era has no positive value.
    const int rotationSize = league.m_era->m_typicalRotation > 0 ? league.m_era->m_typicalRotation : 5;
    if (!WriteParks(spec.m_teamCount))
        return false;

    // Each CTeam lives for one pass only, so its saved record is what carries it to the steps that
    // follow; the teams have to be written before the players are assembled.
    for (int number = 1; number <= spec.m_teamCount; ++number) {
        CTeam team;
        SetTeamIdentity(team, spec, number, rotationSize);
        if (!team.Save(number))
            return false;
    }
    if (!AssembleLeaguePlayers(spec.m_fillMinorClubs))
        return false;

    SetLeagueTotalsFromRatings(league);

    if (!GenerateLeagueCoaches())
        return false;
    int nextGameId = 1;
    int gamesOfTeamOne = 0;
    if (!WriteSchedule(spec, nextGameId, gamesOfTeamOne))
        return false;
    // Fits into 16 bits for any spec that passed the check: 20 games on each of 365 days are 7300
    // games, so the next id is at most 7301.
    league.m_nextGameId = static_cast<int16_t>(nextGameId);
    league.m_seasonGames = static_cast<int16_t>(gamesOfTeamOne);
    league.ComputeAverageRatingsByPosition();
    league.m_challengeCode = RandomInt(99999);

    // Creates the season's empty files. The chain stops at the first failure, and the league
    // record comes last so that it is saved with everything set above and only when the other
    // files were written.
    return std::make_unique<CRecordBook>()->Save() && CSpecialFeats().Save() && CDraftState().Save() &&
           league.ResetSpringTrainingPlans() && league.Save();
}
