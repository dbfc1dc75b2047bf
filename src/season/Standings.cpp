// Games behind, places and magic numbers of a group of teams, the standings cell texts, and the
// division teams as the screens load them.
#include "season/Standings.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Team.h"
#include "league/sortpredicates.h"

namespace {

// An entry of m_lastTenResults with neither of these codes counts as neither a win nor a loss, so
// the two totals can add up to less than ten.
constexpr uint8_t LAST_TEN_WIN = 2;
constexpr uint8_t LAST_TEN_LOSS = 1;

// save(team) stores a complete computation's values.
template <class Elem, class Save> void ComputeStandingsOf(std::vector<Elem>& teams, bool complete, Save save) {
    if (teams.empty())
        return;
    // Any team serves as the reference: the values are moved to the leader below.
    ShellSortObjects(teams, CompareTeamsWinPct);
    const CTeam& reference = *sortdetail::Element(teams.front());
    for (auto& element : teams) {
        CTeam& team = *sortdetail::Element(element);
        // Equals half the sum of the win and loss differences. With the reference at 50-40 and
        // this team at 48-41, it is 2 + (89 - 90) * 0.5 = 1.5. A team ahead of the reference gets
        // a negative value.
        team.m_gamesBehind =
            (reference.m_wins - team.m_wins) + (team.m_gamesPlayed - reference.m_gamesPlayed) * 0.5;
    }
    // The first sort used the caller's direction; this one must be ascending, because the code
    // below takes the front element as the leader and the index as the place.
    g_sortDescending = 0;
    ShellSortObjects(teams, CompareTeamsGamesBehind);
    const double lowest = sortdetail::Element(teams.front())->m_gamesBehind;
    // The reference itself has 0, so the lowest value can't be above 0. When the reference was 3
    // games behind the leader, the leader stands at -3 and the shift gives them 3 and 0.
    if (lowest < 0)
        for (auto& element : teams)
            sortdetail::Element(element)->m_gamesBehind -= lowest;
    if (!complete)
        return;

    const int seasonGames = g_league ? g_league->m_seasonGames : 0;
    // The second team's games behind are always whole or a half: taking half a game off before
    // rounding keeps its whole part, so a tie for the lead gives 0.
    const int secondBehind =
        teams.size() > 1 ? RoundToInt(sortdetail::Element(teams[1])->m_gamesBehind - 0.5) : 0;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        CTeam& team = *sortdetail::Element(teams[i]);
        // An exact comparison works here: the values are multiples of a half, which a double holds
        // exactly, and the lowest was taken off itself.
        const bool leads = team.m_gamesBehind == 0.0;
        // With 162 season games, 150 played and the second team 4.5 behind, the leader gets 162 -
        // 150 - 4 = 8. A team alone in its list keeps the magic number it had.
        if (teams.size() > 1)
            team.m_magicNumber = static_cast<int16_t>(leads ? seasonGames - team.m_gamesPlayed - secondBehind
                                                            : MAGIC_NUMBER_NONE);
        // Teams level with the leader share first place, but ties further down do not share: 0, 0,
        // 2, 2 games behind gives places 1, 1, 3, 4.
        team.m_divisionPlace = static_cast<uint8_t>(team.m_gamesBehind > 0 ? i + 1 : 1);
        save(team);
    }
}

void SaveWholeTeam(const CTeam& team) { team.Save(team.m_number); }

// The bytes of what a complete computation stores.
struct CStandingsBytes {
    const CTeam* team;
    // Sized as the plain sum of the three fields and filled without gaps, so comparing two of
    // these never involves padding bytes. A further stored value has to be added here and in
    // StandingsBytes, or a change in it alone would not be saved.
    unsigned char bytes[sizeof(CTeam::m_gamesBehind) + sizeof(CTeam::m_magicNumber) + sizeof(CTeam::m_divisionPlace)];
};

CStandingsBytes StandingsBytes(const CTeam& team) {
    CStandingsBytes kept{&team, {}};
    unsigned char* to = kept.bytes;
    std::memcpy(to, &team.m_gamesBehind, sizeof team.m_gamesBehind);
    to += sizeof team.m_gamesBehind;
    std::memcpy(to, &team.m_magicNumber, sizeof team.m_magicNumber);
    to += sizeof team.m_magicNumber;
    std::memcpy(to, &team.m_divisionPlace, sizeof team.m_divisionPlace);
    return kept;
}

// The member pointer chooses between loading the whole team and just its record. The result of the
// load is not used; the number found in the team afterwards decides.
std::unique_ptr<CTeam> LoadLeagueTeamWith(int number, bool (CTeam::*load)(int)) {
    if (!g_league || number < 1 || number > g_league->GetTeamCount())
        return nullptr;
    auto team = std::make_unique<CTeam>();
    (team.get()->*load)(number);
    if (team->m_number != number)
        return nullptr;
    return team;
}

// Teams that can't be loaded are left out, so the list may be shorter than numbers and its
// positions don't match the division's slots.
CObjectList<CTeam> LoadTeams(const std::vector<int>& numbers, bool (CTeam::*load)(int)) {
    CObjectList<CTeam> teams;
    for (const int number : numbers)
        if (auto team = LoadLeagueTeamWith(number, load))
            teams.push_back(std::move(team));
    return teams;
}

int CountLastTen(const CTeam& team, uint8_t result) {
    return static_cast<int>(
        std::count(std::begin(team.m_lastTenResults), std::end(team.m_lastTenResults), result));
}

} // namespace

void ComputeStandings(CObjectList<CTeam>& teams, bool complete) { ComputeStandingsOf(teams, complete, SaveWholeTeam); }

void ComputeStandings(std::vector<CTeam*>& teams, bool complete) { ComputeStandingsOf(teams, complete, SaveWholeTeam); }

void ComputeStandingsUnsaved(CObjectList<CTeam>& teams) {
    // The save does nothing, but the teams in memory still receive their new games behind, places
    // and magic numbers, and the list is still reordered.
    ComputeStandingsOf(teams, true, [](const CTeam&) {});
}

void ComputeStandingsUnsaved(std::vector<CTeam*>& teams) {
    ComputeStandingsOf(teams, true, [](const CTeam&) {});
}

namespace {
template <class Elem>
void UpdateStandingsRecordsOf(std::vector<Elem>& teams, const std::function<void()>& beforeFirstSave) {
    // Taken before the computation, which overwrites these fields in place. Each entry keeps the
    // team's address, since the sorts change positions in the list.
    std::vector<CStandingsBytes> before;
    before.reserve(teams.size());
    for (const auto& team : teams)
        before.push_back(StandingsBytes(*team));
    bool saved = false;
    ComputeStandingsOf(teams, true, [&](const CTeam& team) {
        const auto kept = std::find_if(before.begin(), before.end(),
                                       [&team](const CStandingsBytes& entry) { return entry.team == &team; });
        // The record as read, written back unchanged, would leave the file as it is.
        if (kept != before.end() && std::memcmp(kept->bytes, StandingsBytes(team).bytes, sizeof kept->bytes) == 0)
            return;
        // The exchange marks the first save as it tests for it, so the callback runs at most once,
        // and not at all when no team changed. An empty function is skipped.
        if (!std::exchange(saved, true) && beforeFirstSave)
            beforeFirstSave();
        team.SaveRecord(team.m_number);
    });
}
} // namespace

void UpdateStandingsRecords(CObjectList<CTeam>& teams) { UpdateStandingsRecordsOf(teams, {}); }

void UpdateStandingsRecords(std::vector<CTeam*>& teams, const std::function<void()>& beforeFirstSave) {
    UpdateStandingsRecordsOf(teams, beforeFirstSave);
}

std::string FormatGamesBehind(double gamesBehind) {
    if (gamesBehind == 0.0)
        return "-";
    // A trailing zero goes together with its decimal point: 3.0 becomes 3, while 2.5 stays.
    std::string text = FormatDecimal(gamesBehind, 1);
    if (text.size() >= 2 && text.back() == '0')
        text.resize(text.size() - 2);
    return text;
}

std::string FormatStreak(int streak) {
    if (streak == 0)
        return " ";
    // Appended rather than "W" + text, which GCC 12 wrongly warns of in optimised builds.
    std::string text(1, streak > 0 ? 'W' : 'L');
    text += IntToString(streak > 0 ? streak : -streak);
    return text;
}

std::string FormatMagicNumber(int magicNumber) {
    // Must come before the test for a positive number, as MAGIC_NUMBER_NONE is 1000 and would be
    // printed as a number.
    if (magicNumber == MAGIC_NUMBER_NONE)
        return "-";
    if (magicNumber > 0)
        return IntToString(magicNumber);
    return "*";
}

int LastTenWins(const CTeam& team) { return CountLastTen(team, LAST_TEN_WIN); }

int LastTenLosses(const CTeam& team) { return CountLastTen(team, LAST_TEN_LOSS); }

std::string FormatLastTen(const CTeam& team) {
    return IntToString(LastTenWins(team)) + "-" + IntToString(LastTenLosses(team));
}

std::vector<int> DivisionTeamNumbers(const CLeagueConference& league, int division) {
    std::vector<int> numbers;
    // Without a league the count is 0, so no number passes the range check and the result is
    // empty.
    const int teamCount = g_league ? g_league->GetTeamCount() : 0;
    for (int slot = 0; slot < LEAGUE_DIVISION_SLOTS; ++slot) {
        const int number = league.GetDivisionTeam(division, slot);
        if (number >= 1 && number <= teamCount)
            numbers.push_back(number);
    }
    return numbers;
}

// Finds out whether any division before this one, in league order, holds a team. If one does, the
// direction is 0, the value a computation leaves behind; if none does, it stays 1.
void InStoredStandingsDirection(const CLeague& league, int l, int d, const std::function<void()>& compute) {
    int direction = 1;
    for (int before = 0; before <= l && before < league.GetLeagueCount() && direction != 0; ++before) {
        const CLeagueConference& conference = league.GetConference(before);
        // Earlier leagues are searched in full, league l only up to the division before d. For the
        // first division of league 0 nothing is searched, so the direction is 1.
        const int divisions = before < l ? conference.GetDivisionCount() : d;
        for (int division = 0; division < divisions && direction != 0; ++division)
            if (!DivisionTeamNumbers(conference, division).empty())
                direction = 0;
    }
    // The old value has to be kept, because a computation on a list with teams sets
    // g_sortDescending to 0 itself.
    const int found = std::exchange(g_sortDescending, direction);
    compute();
    g_sortDescending = found;
}

std::unique_ptr<CTeam> LoadLeagueTeam(int number) { return LoadLeagueTeamWith(number, &CTeam::Load); }

CObjectList<CTeam> LoadDivisionTeams(const CLeagueConference& league, int division) {
    return LoadTeams(DivisionTeamNumbers(league, division), &CTeam::Load);
}

CObjectList<CTeam> LoadDivisionTeamRecords(const CLeagueConference& league, int division) {
    return LoadTeams(DivisionTeamNumbers(league, division), &CTeam::LoadRecord);
}
