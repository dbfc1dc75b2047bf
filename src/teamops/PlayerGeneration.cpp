// The player generation drivers: names, birthday, age and experience, ratings by position,
// grades and values, the prospect and minor-league cuts, a contract for a league player, and
// the player's slot. The draw order of each driver is part of its behaviour: one seed must
// always give one league.
#include "teamops/PlayerGeneration.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/NameLists.h"
#include "league/NameListsForBatch.h"
#include "league/PitcherRatingGeneration.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/PlayerRatingGeneration.h"
#include "league/RatingBands.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "teamops/RatingReductions.h"
#include "teamops/RosterLevels.h"
#include "teamops/contracts.h"

namespace {
constexpr int PLAYERS_PER_TEAM = 42;
constexpr int ROOKIES_PER_TEAM = 5;
constexpr int ROOKIE_PROGRESS_EVERY = 5;

constexpr int POSITION_PITCHER = 1;
constexpr int POSITION_RANDOM = 10;

// The positions of a generated player by r = R(1120); the rest are pitchers.
constexpr CBandRuleRow RANDOM_PLAYER_POSITIONS[] = {
    {90, {2}},  {165, {3}}, {247, {4}},
    {317, {5}}, {380, {6}}, {455, {7}},
    {525, {8}}, {600, {9}}, {BAND_ELSE, {POSITION_PITCHER}},
};
constexpr CBandRuleRow CREATED_PLAYER_POSITIONS[] = {
    {90, {2}},  {165, {3}}, {240, {4}},
    {310, {5}}, {370, {6}}, {445, {7}},
    {515, {8}}, {590, {9}}, {BAND_ELSE, {POSITION_PITCHER}},
};
constexpr int POSITION_DRAW = 1120;

constexpr CBandRuleRow INJURY_PRONENESS[] = {{4, {0}}, {89, {1}}, {BAND_ELSE, {2}}};

// A league player's contract.
constexpr double SALARY_MARKUP = 0.15;
constexpr int WEAK_YOUNG_SALARY = 100000;
constexpr int WEAK_YOUNG_EXPERIENCE = 5;
constexpr int WEAK_YOUNG_VALUE = 290;
constexpr int ASKING_CONTRACT_VALUE = 400;
constexpr int STAR_DESIRE_VALUE = 370;

// What each minor-league club should hold, in the order it is filled.
struct CClubNeed {
    int key;
    int count;
};
constexpr CClubNeed CLUB_NEEDS[] = {
    {POSITION_KEY_STARTER, 5},
    {POSITION_KEY_MIDDLE_RELIEVER, 5},
    {POSITION_KEY_CLOSER, 1},
    {2, 2},
    {3, 1},
    {4, 1},
    {5, 1},
    {6, 1},
    {7, 1},
    {8, 1},
    {9, 1},
};
constexpr int KEY_COUNT = POSITION_KEY_CLOSER + 1;

int LeagueYear() { return g_league->m_year; }

// One year more for each of three one-in-ten draws.
int OneInTenYears() {
    int years = 0;
    for (int i = 0; i < 3; ++i)
        if (RandomInt(10) == 1)
            ++years;
    return years;
}

void SetNames(CPlayer& player) {
    player.SetLastName(PickLastName());
    player.SetFirstName(PickFirstName());
}

void SetUniformAndBirthMonth(CPlayer& player) {
    player.m_uniformNumber = static_cast<int16_t>(RandomInt(100));
    player.m_birthMonth = static_cast<int16_t>(RandomInt(12));
}

// The birth day, then the age on the league's date.
void SetBirthDayAndAge(CPlayer& player) {
    player.m_birthDay = static_cast<int16_t>(RandomInt(DaysInMonth(player.m_birthMonth)));
    int age = LeagueYear() - player.m_birthYear;
    const bool birthdayToCome =
        player.m_birthMonth > g_league->m_month ||
        (player.m_birthMonth == g_league->m_month && player.m_birthDay > g_league->m_day);
    if (birthdayToCome)
        --age;
    player.m_age = static_cast<int16_t>(age);
}

void SetBirthYear(CPlayer& player, int year) { player.m_birthYear = static_cast<int16_t>(year); }

void GeneratePlatoonSplits(CPlayer& player) {
    if (player.m_isPitcher != 0)
        GeneratePitcherPlatoonSplits(player);
    else
        GenerateBatterPlatoonSplits(player);
}

void RecomputeAllGrades(CPlayer& player) {
    ComputeRatingGrades(player);
    ComputeGradesFromRatings(player);
    ComputeOverallValues(player);
}

// The steps every driver runs after the position's ratings.
void CompleteRatings(CPlayer& player) {
    player.m_isGeneratedProspect = 1;
    GeneratePlatoonSplits(player);
    player.m_injuryProneness = static_cast<int16_t>(DrawFromBands(100, INJURY_PRONENESS));
    RecomputeAllGrades(player);
}

void SetCharacter(CPlayer& player) {
    const int value = static_cast<uint16_t>(player.m_overallValues[0]);
    if (value > STAR_DESIRE_VALUE && RandomInt(3) == 1)
        player.m_desireForWinner = 2;
    else if (RandomInt(5) == 1)
        player.m_desireForWinner = 1;
    else
        player.m_desireForWinner = 0;

    if (RandomInt(3) == 1)
        player.m_loyalty = 1;
    else if (RandomInt(5) == 1)
        player.m_loyalty = 2;
    else
        player.m_loyalty = 0;
}

void GenerateRatingsForCode(CPlayer& player, int position) {
    GeneratePlayerRatingsForPosition(player, position);
    player.m_isPitcher = player.m_position == POSITION_PITCHER ? 1 : 0;
}

// Ratings, grades, values and character of a draft youngster or a free agent; a youngster is
// cut to today's prospect, keeping the 1..5 grades (his potential) of the full player.
void RateNewPlayer(CPlayer& player, int position, bool youngster) {
    GenerateRatingsForCode(player, position);
    CompleteRatings(player);
    SetCharacter(player);
    if (youngster) {
        ReduceToProspectRatings(player);
        ComputeRatingGrades(player);
        ComputeOverallValues(player);
    }
}

// The record first, then (for a slot past the end) the count, then the list: a failed write
// leaves no counted slot without its record.
CPlayer* StoreGeneratedPlayer(std::unique_ptr<CPlayer> player, int id, bool isNewSlot) {
    player->m_id = static_cast<int16_t>(id);
    player->m_isDraftEligible = 1;
    player->m_isEmptySlot = 0;
    if (!player->Save(id))
        return nullptr;
    if (isNewSlot && !WritePlayerCount(id))
        return nullptr;
    return InsertPlayerAt(id - 1, std::move(player));
}

// "Id and list": the first empty slot, else a new one past the end.
CPlayer* StoreInFreeSlot(std::unique_ptr<CPlayer> player) {
    bool isNewSlot = false;
    const int id = PeekFreePlayerId(isNewSlot);
    if (id == 0)
        return nullptr;
    return StoreGeneratedPlayer(std::move(player), id, isNewSlot);
}

// The generator of a minor leaguer's position key; key 10 is a first baseman.
bool GenerateRatingsForKey(CPlayer& player, int key) {
    using CGenerator = void (*)(CPlayerRecord&);
    static constexpr CGenerator BATTERS[] = {
        GenerateCatcherRatings,     GenerateFirstBaseRatings,  GenerateSecondBaseRatings,
        GenerateThirdBaseRatings,   GenerateShortstopRatings,  GenerateLeftFieldRatings,
        GenerateCenterFieldRatings, GenerateRightFieldRatings, GenerateFirstBaseRatings};
    if (key >= 2 && key <= POSITION_CODE_DESIGNATED_HITTER) {
        BATTERS[key - 2](player);
        return true;
    }
    if (key >= POSITION_KEY_STARTER && key <= POSITION_KEY_CLOSER) {
        GeneratePitcherRatings(player, key - POSITION_KEY_STARTER + PITCHER_ROLE_STARTER);
        player.m_isPitcher = 1;
        return true;
    }
    return false;
}

void BuildClubList(CTeam& team, int level) {
    switch (level) {
    case ROSTER_LEVEL_AAA:
        team.BuildAaaList();
        break;
    case ROSTER_LEVEL_AA:
        team.BuildAaList();
        break;
    default:
        team.BuildAList();
        break;
    }
}

bool HasFreeOrganizationSlot(const CTeam& team) { return team.FindSlot(ORGANIZATION_SLOTS, 0) >= 0; }

// Counts the club once, then makes its shortfall. True also when a full organisation ends it
// early; false when a write failed.
bool FillClub(CTeam& team, int level) {
    BuildClubList(team, level);
    int counts[KEY_COUNT] = {};
    for (const CPlayer* player : team.m_players) {
        const int key = GetPlayerPositionKey(*player);
        if (key >= 0 && key < KEY_COUNT)
            ++counts[key];
    }
    team.m_players.clear();
    for (const CClubNeed& need : CLUB_NEEDS) {
        for (int made = counts[need.key]; made < need.count; ++made) {
            if (!HasFreeOrganizationSlot(team))
                return true;
            CPlayer* player = GenerateMinorLeaguePlayer(need.key, level, team);
            if (player == nullptr)
                return false;
            team.AddPlayerToOrganization(player->m_id);
        }
    }
    return true;
}

int LevelOfClub(int which) {
    switch (which) {
    case MINOR_CLUB_AAA:
        return ROSTER_LEVEL_AAA;
    case MINOR_CLUB_AA:
        return ROSTER_LEVEL_AA;
    case MINOR_CLUB_A:
        return ROSTER_LEVEL_A;
    default:
        return 0;
    }
}

void ClearGenerationFlags() {
    g_generateWeakPlayer = 0;
    g_generateStarPlayer = 0;
}
} // namespace

CPlayer* InsertPlayerAt(int index, std::unique_ptr<CPlayer> player) {
    if (!player || index < 0 || index >= MAX_PLAYER_SLOTS)
        return nullptr;
    const int id = index + 1;
    if (static_cast<std::size_t>(index) != g_allPlayers.size())
        return PlaceNewPlayer(player->Record(), id);
    player->ClearTransient();
    player->m_id = static_cast<int16_t>(id);
    player->m_isEmptySlot = 0;
    g_allPlayers.push_back(std::move(player));
    return g_allPlayers.back().get();
}

CPlayer* GenerateRandomPlayer(bool youngster) {
    if (!g_league)
        return nullptr;
    g_generateWeakPlayer = youngster && RandomInt(20) >= 12 ? 1 : 0;
    auto player = std::make_unique<CPlayer>();
    SetNames(*player);
    SetUniformAndBirthMonth(*player);
    if (youngster) {
        int year = LeagueYear() - 20 - RandomInt(4);
        if (RandomInt(10) <= 4)
            year = LeagueYear() - 19;
        SetBirthYear(*player, year);
        player->m_experience = 0;
    } else {
        SetBirthYear(*player, LeagueYear() - 40 + RandomInt(20) + OneInTenYears());
        player->m_experience = 5;
    }
    SetBirthDayAndAge(*player);
    g_generateStarPlayer = RandomInt(30) == 1 ? 1 : 0;
    if (g_generateStarPlayer)
        g_generateWeakPlayer = 0;

    RateNewPlayer(*player, DrawFromBands(POSITION_DRAW, RANDOM_PLAYER_POSITIONS), youngster);
    return StoreInFreeSlot(std::move(player));
}

CPlayer* GenerateCreatedPlayer(bool youngster, int position, bool intoDraft) {
    if (!g_league)
        return nullptr;
    ClearGenerationFlags();
    auto player = std::make_unique<CPlayer>();
    SetNames(*player);
    SetUniformAndBirthMonth(*player);
    if (youngster) {
        SetBirthYear(*player, LeagueYear() - 20 - RandomInt(3) + OneInTenYears());
        player->m_experience = 0;
    } else {
        SetBirthYear(*player, LeagueYear() - 38 + RandomInt(20) + OneInTenYears());
        player->m_experience = static_cast<int16_t>(2 + RandomInt(5));
    }
    SetBirthDayAndAge(*player);

    if (position == POSITION_RANDOM)
        position = DrawFromBands(POSITION_DRAW, CREATED_PLAYER_POSITIONS);
    RateNewPlayer(*player, position, youngster);

    // The amateur draft takes the players without experience.
    if (intoDraft)
        player->m_experience = 0;
    else if (player->m_experience == 0)
        player->m_experience = 1;

    // A new slot past the end while players.dat has room for one; at its 32,767 slots, the
    // first empty slot, as a generated player takes it. Null when every slot holds a player.
    const int id = std::max<int>(ReadPlayerCount(), static_cast<int>(g_allPlayers.size())) + 1;
    if (id > MAX_PLAYER_SLOTS)
        return StoreInFreeSlot(std::move(player));
    return StoreGeneratedPlayer(std::move(player), id, true);
}

bool GenerateLeaguePlayer(int id) {
    if (!g_league)
        return false;
    g_generateWeakPlayer = CoinFlip() ? 1 : 0;
    auto player = std::make_unique<CPlayer>();
    SetNames(*player);
    SetUniformAndBirthMonth(*player);
    const int year = CoinFlip() ? LeagueYear() - 34 + RandomInt(10) : LeagueYear() - 40 + RandomInt(20);
    SetBirthYear(*player, year + OneInTenYears());
    SetBirthDayAndAge(*player);
    player->m_experience = static_cast<int16_t>(std::max(1, player->m_age - 22));
    g_generateStarPlayer = RandomInt(30) == 1 ? 1 : 0;

    GenerateRatingsForCode(*player, DrawFromBands(POSITION_DRAW, CREATED_PLAYER_POSITIONS));
    CompleteRatings(*player);

    // The demand is priced as in free agency; the round stays at 1.
    const uint8_t wasFreeAgencyPeriod = g_league->m_isFreeAgencyPeriod;
    g_league->m_isFreeAgencyPeriod = 1;
    g_league->m_freeAgencyRound = 1;
    SetCharacter(*player);

    player->m_contract = ComputeSalaryDemand(*player, false);
    player->m_contract.m_salary += RoundToTenThousands(player->m_contract.m_salary * SALARY_MARKUP);
    const int value = static_cast<uint16_t>(player->m_overallValues[0]);
    if (player->m_experience < WEAK_YOUNG_EXPERIENCE && value < WEAK_YOUNG_VALUE)
        player->m_contract.m_salary = WEAK_YOUNG_SALARY;
    if (value > ASKING_CONTRACT_VALUE && RandomInt(4) == 1)
        player->m_contract = ComputeAskingContract(*player, false);
    player->m_contract.m_years = RandomInt(4);
    g_league->m_isFreeAgencyPeriod = wasFreeAgencyPeriod;

    player->m_id = static_cast<int16_t>(id);
    player->m_isDraftEligible = 1;
    player->m_isEmptySlot = 0;
    return player->Save(id);
}

CPlayer* GenerateMinorLeaguePlayer(int key, int level, CTeam& team) {
    if (!g_league || level < ROSTER_LEVEL_AAA || level > ROSTER_LEVEL_A)
        return nullptr;
    if (key < 2 || key > POSITION_KEY_CLOSER)
        return nullptr;
    g_generateWeakPlayer = key == POSITION_KEY_CLOSER ? 1 : 0;
    g_generateStarPlayer = 0;
    auto player = std::make_unique<CPlayer>();
    SetNames(*player);
    SetUniformAndBirthMonth(*player);
    SetBirthYear(*player, LeagueYear() - 22 - RandomInt(3) + OneInTenYears());
    SetBirthDayAndAge(*player);
    player->m_experience = 0;

    GenerateRatingsForKey(*player, key);
    CompleteRatings(*player);
    SetCharacter(*player);
    FitRatingsToMinorLevel(*player, level, team.GetCoach(COACH_JOB_SCOUTING_DIRECTOR));
    // His grades and talent are those of the fitted player.
    RecomputeAllGrades(*player);
    player->m_contract.m_isBigLeague = 0;
    return StoreInFreeSlot(std::move(player));
}

void RerollPlayer(int gameLevel, int key, int id, const CTeam* /*team*/, CPlayer& player) {
    if (!g_league)
        return;
    ClearGenerationFlags();
    SetUniformAndBirthMonth(player);
    SetBirthYear(player, LeagueYear() - 20 - RandomInt(3) + OneInTenYears());
    SetBirthDayAndAge(player);

    if (key < POSITION_CODE_DESIGNATED_HITTER) {
        GeneratePlayerRatingsForPosition(player, key);
        player.m_isPitcher = 0;
    } else {
        GeneratePitcherRatings(player, key - 10);
        player.m_isPitcher = 1;
    }
    player.m_isGeneratedProspect = 1;
    GeneratePlatoonSplits(player);
    player.m_injuryProneness = static_cast<int16_t>(DrawFromBands(100, INJURY_PRONENESS));
    // The grades come from the overall lines the split lines derive. The lines, display
    // grades, work lines and talents of a full grading are all worked out again by the
    // reduction, so only the grades are taken first: a season's farm games draw tens of
    // thousands of fillers.
    ComputeGradesFromSplitRatings(player);
    if (!ReduceRatingsForMinorGame(player, gameLevel))
        ComputeRatingGrades(player);
    std::fill(std::begin(player.m_overallValues), std::end(player.m_overallValues), int16_t{0});
    // A new player under the id, which an earlier filler may have had.
    player.m_id = static_cast<int16_t>(id);
    MarkPlayerChanged(player);
}

bool GenerateRookies() {
    if (!g_league)
        return false;
    const CNameListsForBatch names;
    const int count = ROOKIES_PER_TEAM * g_league->GetTeamCount();
    for (int i = 1; i <= count; ++i) {
        if (i % ROOKIE_PROGRESS_EVERY == 0)
            g_leagueUi->ShowProgressWait("GENERATING ROOKIES", RoundToInt(i * 100.0 / count));
        if (GenerateRandomPlayer(true) != nullptr)
            continue;
        // A write failed, or every slot of players.dat holds a player: then the rest of the
        // class is not made, and the user is told so once the year has changed.
        if (HasRoomForAnotherPlayer())
            return false;
        TellAfterCommit(NO_ROOM_FOR_PLAYER_TITLE, std::to_string(count - i + 1) + " of the year's " +
                                                      std::to_string(count) + " rookies were not made. " +
                                                      NO_ROOM_FOR_PLAYER_TEXT);
        return true;
    }
    return true;
}

bool GenerateLeaguePlayers(int teamCount) {
    if (!g_league || teamCount < 1)
        return false;
    const CNameListsForBatch names;
    const int count = PLAYERS_PER_TEAM * teamCount;
    int written = 0;
    int step = 0;
    for (int i = 1; i <= count; ++i) {
        if (i % teamCount == 0)
            g_leagueUi->ShowProgressWait("GENERATING PLAYERS", RoundToInt(++step * 100.0 / PLAYERS_PER_TEAM));
        if (!GenerateLeaguePlayer(i))
            break;
        written = i;
    }
    return WritePlayerCount(written) && written == count;
}

bool HasRoomForAnotherPlayer() {
    bool isNewSlot = false;
    return PeekFreePlayerId(isNewSlot) != 0;
}

bool AskCreatedPlayer(CCreatedPlayerChoice& choice) {
    choice.position = g_leagueUi->ChooseNewPlayerPosition();
    if (choice.position < POSITION_PITCHER || choice.position > POSITION_RANDOM)
        return false;
    // Both answers make a player: a cancel makes none.
    const EAnswer intoDraft =
        g_leagueUi->AskQuestion("Make him available for rookie draft ?", "(Normal free agent otherwise)");
    if (intoDraft == EAnswer::CANCELLED)
        return false;
    choice.intoDraft = intoDraft == EAnswer::YES;
    return true;
}

CPlayer* CreatePlayerFromMenu(bool youngster, const CCreatedPlayerChoice& choice) {
    g_generateWeakPlayer = 0;
    const CNameListsForBatch names;
    g_leagueUi->ShowPleaseWait("GENERATING PLAYER");
    return GenerateCreatedPlayer(youngster, choice.position, choice.intoDraft);
}

bool FillMinorLeagueRosters(CTeam& team) {
    ClearGenerationFlags();
    g_leagueUi->ShowPleaseWait("GENERATING PLAYERS");
    const CNameListsForBatch names;
    team.LoadCoaches();
    bool ok = true;
    for (int level : {ROSTER_LEVEL_AAA, ROSTER_LEVEL_AA, ROSTER_LEVEL_A})
        if (ok)
            ok = FillClub(team, level);
    team.AutoAssignMinorLevels();
    return ok;
}

bool FillMinorLeagueLevel(CTeam& team, int which) {
    const int level = LevelOfClub(which);
    if (level == 0)
        return true;
    ClearGenerationFlags();
    g_leagueUi->ShowPleaseWait("GENERATING PLAYERS");
    const CNameListsForBatch names;
    team.LoadCoaches();
    const bool ok = FillClub(team, level);
    team.AutoAssignMinorLevels();
    return ok;
}
