// Hand-built organisations for the team upkeep tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "league/Ratings.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"

// The players in the slots of a level, in slot order.
inline std::vector<const CPlayer*> PlayersOnLevel(const CTeam& team, int level) {
    std::vector<const CPlayer*> list;
    const CSlotRange range = RosterLevelSlots(level);
    for (int slot = range.first; slot < range.end(); ++slot)
        if (const CPlayer* player = PlayerById(team.GetPlayerSlot(slot)))
            list.push_back(player);
    return list;
}

// An organisation built player by player: every player signed into the next organisation
// slot, a regular of 28 with a big-league contract, his grade value equal to his overall
// value, fielding 3 at his own position, pitchers with the durations of their role.
class COrganization {
public:
    static constexpr int TEAM_NUMBER = 5;

    COrganization() {
        m_team.m_number = TEAM_NUMBER;
        m_team.SetAffiliateName(ROSTER_LEVEL_AAA, "Gulls");
        m_team.SetAffiliateName(ROSTER_LEVEL_AA, "Mudcats");
        m_team.SetAffiliateName(ROSTER_LEVEL_A, "Tide");
    }

    CPlayer& Add(int value, int position, int role = 0, const std::string& lastName = "Player") {
        const int id = m_nextId++;
        CPlayer& player = m_players.Add(id, lastName + std::to_string(id), value, position, role);
        player.SetFirstName("First");
        player.m_overallValues[7] = static_cast<int16_t>(value);
        player.m_age = 28;
        player.m_isGeneratedProspect = 1;
        player.m_contract.m_isBigLeague = 1;
        player.m_contract.m_years = 3;
        player.m_contract.m_salary = 500000;
        if (role == 0 && position <= 9) {
            player.m_defense[position] = 3;
        } else if (position == 10) {
            player.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_AVERAGE] = 5;
            player.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_HOME_RUNS] = 5;
            player.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_WALKS] = 5;
        } else if (role != 0) {
            player.m_durationAsStarter = role == 1 ? 3 : 0;
            player.m_durationAsReliever = role == 1 ? 0 : 3;
            player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] = 5;
        }
        m_team.SetPlayerSlot(m_nextSlot++, id);
        return player;
    }

    // Four players at each fielding position (450, 350, 280 and 250 + the position), two
    // designated hitters, eight starters, eight middle relievers and two closers: 52.
    void AddStandardPlayers() {
        for (int position = 2; position <= 9; ++position)
            for (int base : {450, 350, 280, 250})
                Add(base + position, position);
        for (int value : {420, 260})
            Add(value, 10);
        for (int value : {480, 470, 460, 450, 440, 300, 295, 260})
            Add(value, 1, 1);
        for (int value : {300, 290, 280, 270, 260, 250, 200, 150})
            Add(value, 1, 2);
        for (int value : {320, 200})
            Add(value, 1, 3);
    }

    void PutOn(int level, const CPlayer& player) {
        const CSlotRange range = RosterLevelSlots(level);
        m_team.SetPlayerSlot(m_team.FindSlot(range, 0), player.m_id);
    }

    std::vector<const CPlayer*> PlayersOn(int level) const { return PlayersOnLevel(m_team, level); }

    template <class Pred> int CountOn(int level, Pred pred) const {
        const auto list = PlayersOn(level);
        return static_cast<int>(
            std::count_if(list.begin(), list.end(), [&](const CPlayer* p) { return pred(*p); }));
    }

    CTeam& Team() { return m_team; }
    // The players' list, for players outside the organisation.
    CTestPlayers& Players() { return m_players; }

private:
    CTestPlayers m_players;
    CTeam m_team;
    int m_nextId = 1;
    int m_nextSlot = 0;
};

// The transaction lines of COrganization's team (its "1    " items), day headers left out.
inline std::vector<std::string> TransactionLines(const CRecordingLogSink& sink) {
    std::vector<std::string> lines;
    for (const std::string& line : sink.Lines("ttrans" + std::to_string(COrganization::TEAM_NUMBER) + ".txt"))
        if (line.rfind("1    ", 0) == 0)
            lines.push_back(line);
    return lines;
}
