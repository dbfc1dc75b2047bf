// What the report tests share: a league with a report file to replace, a team, and the
// link part of a player row.
#pragma once

#include <string>
#include <vector>

#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"

namespace reporttest {

inline const std::string S = "\xA7";

inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Lines of one part, then another.
inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The ids of team.m_players in list order.
inline std::vector<int> Ids(const CTeam& team) {
    std::vector<int> ids;
    for (const CPlayer* player : team.m_players)
        ids.push_back(player->m_id);
    return ids;
}

// The link part and the visible text, padded to the name width (a longer row stays whole).
inline std::string Link(int id, const std::string& visible, std::size_t width) {
    std::string row = S + std::to_string(id) + ".htm";
    row += std::string(10 - row.size(), ' ') + "$" + visible + S;
    return row + std::string(row.size() < width ? width - row.size() : 0, ' ');
}

struct CReportFixture {
    CTempProgramFolder folder;
    CTestLeague league;
    CTestPlayers players;
    CTeam team;

    CReportFixture() {
        folder.WriteFile("test.lg/news/report.txt", "old\n");
        team.SetName("Ashford");
    }
    // A player with a first name, in an organisation slot.
    CPlayer& Add(int slot, int id, const std::string& first, const std::string& last, int value = 0,
                 int position = 2, int role = 0) {
        CPlayer& player = players.Add(id, last, value, position, role);
        player.SetFirstName(first);
        team.SetPlayerSlot(slot, id);
        return player;
    }
    std::string Report() const { return folder.ReadFile("test.lg/news/report.txt"); }
};

} // namespace reporttest
