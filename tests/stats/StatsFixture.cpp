/*
 * Builds a game in play in memory and lets a test steer it. The constructor dates the league,
 * connects the statistics, stories and record book to the game state, then creates each side's
 * team from a name table and hands it to the game. From then on PutUp and PutOnMound rewrite the
 * game's pointers to batter and pitcher, and Bat sends credits for the batter who is up. Both look
 * teams up through the game, so they work only once the teams are installed.
 */
#include "StatsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"

namespace {
struct CSideSpec {
    const char* name;
    const char* abbreviation;
    int conference;
    const char* firstNames[CStatsFixture::PLAYERS_PER_TEAM];
    const char* lastNames[CStatsFixture::PLAYERS_PER_TEAM];
};

const CSideSpec SIDES[2] = {
    {"Harbor City Gulls",
     "HBC",
     1,
     {"Walt", "Lefty", "John", "Ben", "Sam", "Carl", "Dave", "Ed", "Frank", "Gus"},
     {"Abbott", "Baker", "Smith", "Cole", "Dunn", "Evans", "Fisher", "Grant", "Hale", "Irwin"}},
    {"Millbrook Miners",
     "MIL",
     0,
     {"Roy", "Mitch", "Hank", "Ike", "Jack", "Kurt", "Lou", "Max", "Ned", "Otto"},
     {"Jensen", "Kramer", "Lane", "Moss", "Nash", "Olson", "Price", "Quinn", "Reed", "Stone"}},
};

// Batting hands of the position players at positions 2..9.
constexpr char BATS[10] = {0, 0, 'R', 'L', 'S', 'R', 'R', 'L', 'S', 'R'};

constexpr int DAY_NUMBER = 166;
} // namespace

CStatsFixture::CStatsFixture() : m_league(8) {
    CLeague& league = *m_league;
    league.m_leagueCount = 2;
    league.m_dayNumber = DAY_NUMBER;
    league.m_day = 15;
    league.m_month = 6;
    league.m_year = 2001;
    league.m_weekday = 5;
    league.GetConference(0).SetAbbreviation("ALP");
    league.GetConference(1).SetAbbreviation("NAT");
    // The day's headers are out already, so the logs hold only the statistics' lines.
    league.m_lnewsHeaderDay = DAY_NUMBER;

    // The game keeps plain pointers to the fixture's own members, which are declared before m_game
    // and therefore outlive it.
    m_game.m_statistics = &m_statistics;
    m_game.m_stories = &m_stories;
    m_game.m_recordBook = &m_book;
    m_game.m_gameNumber = 7;
    m_game.m_inning = 1;
    m_game.m_inningsPlayed = 1;

    for (int side = 0; side < 2; ++side) {
        const CSideSpec& spec = SIDES[side];
        auto team = std::make_unique<CTeam>();
        team->SetName(spec.name);
        team->SetAbbreviation(spec.abbreviation);
        team->m_number = static_cast<uint8_t>(TEAM_NUMBER[side]);
        team->m_conference = static_cast<uint8_t>(spec.conference);
        team->m_tnewsHeaderDay = DAY_NUMBER;
        for (int index = 0; index < PLAYERS_PER_TEAM; ++index) {
            // Indexes 0 and 1 are the pitchers; from 2 on the index is also the fielding position,
            // which lets the loop below find players by position.
            const bool pitcher = index < 2;
            CPlayer& player = m_players.Add(Id(side, index), spec.lastNames[index], 0, pitcher ? 1 : index,
                                            pitcher ? index + 1 : 0);
            player.SetFirstName(spec.firstNames[index]);
            player.m_throws = index == 1 ? 'L' : 'R';
            // The first two entries of BATS are fillers and are not read, because both pitchers
            // bat right.
            player.m_bats = pitcher ? 'R' : BATS[index];
            player.m_age = 27;
            team->m_players.push_back(&player);
        }
        for (int position = 2; position <= 9; ++position) {
            CPlayer& player = *team->m_players[static_cast<std::size_t>(position)];
            // Fielders are stored from zero: position 2 goes to element 1, position 9 to element
            // 8. Element 0 is left for PutOnMound.
            team->m_fielders[position - 1] = &player;
            player.m_gamePosition = static_cast<uint8_t>(position);
            // Position 2 bats in slot 0 and position 9 in slot 7, leaving slot 8 for the pitcher.
            LineupSlot(*team, position - 2) = {player.m_id, static_cast<uint8_t>(position)};
            m_game.m_slotPlayers[side][position - 2].push_back(&player);
        }
        CPlayer& starter = *team->m_players[0];
        starter.m_gamePosition = POSITION_PITCHER;
        LineupSlot(*team, 8) = {starter.m_id, POSITION_PITCHER};
        m_game.m_slotPlayers[side][8].push_back(&starter);
        m_game.m_pitcherBattingSlot[side] = 8;
        m_game.m_pitchersUsed[side].push_back(&starter);
        // The team has to move into the game before PutOnMound, which reaches it through m_teams.
        m_game.m_teams[side] = std::move(team);
        PutOnMound(side, starter);
    }
    // Comes after the loop because it takes the pitcher from the home team, which is installed
    // last.
    PutUp(Fielder(VISITORS, 2));
}

CPlayer& CStatsFixture::Starter(int side) { return *Team(side).m_players[0]; }
CPlayer& CStatsFixture::Reliever(int side) { return *Team(side).m_players[1]; }

CPlayer& CStatsFixture::Fielder(int side, int position) {
    // A failed expectation does not stop the function, so the clamp below keeps the index in
    // range: 12 reports a failure and returns the player at 9.
    EXPECT_TRUE(position >= 2 && position <= 9) << "no position player at " << position;
    return *Team(side).m_players[static_cast<std::size_t>(std::clamp(position, 2, 9))];
}

int CStatsFixture::SideOf(const CPlayer& player) const {
    // Holds for the fixture's own ids only: 10 is the last visitor, 11 the first home player.
    return player.m_id > PLAYERS_PER_TEAM ? HOME : VISITORS;
}

void CStatsFixture::PutUp(CPlayer& batter) {
    const int side = SideOf(batter);
    m_game.m_battingTeam = side;
    m_game.m_fieldingTeam = 1 - side;
    m_game.m_batter = &batter;
    m_game.m_pitcher = m_game.m_teams[1 - side]->m_fielders[0];
}

void CStatsFixture::PutOnMound(int side, CPlayer& pitcher) {
    m_game.m_teams[side]->m_fielders[0] = &pitcher;
    m_game.m_startingPitchers[side] = &pitcher;
    // For the batting side only the mound changes; its new pitcher becomes the game's current one
    // when PutUp next sends up an opponent.
    if (m_game.m_fieldingTeam == side)
        m_game.m_pitcher = &pitcher;
}

void CStatsFixture::Bat(const CBatterCredit& c) {
    m_game.CreditBatterEvent(c.plateAppearances, c.atBats, c.hits, c.singles, c.doubles, c.triples,
                             c.homeRuns, c.rbi, c.walks, c.strikeouts, c.hitByPitch, c.unused11, c.unused12,
                             c.unused13, c.sacrificeHits, c.sacrificeFlies);
}

void CStatsFixture::Bat(const CBatterCredit& credit, int times) {
    for (int i = 0; i < times; ++i)
        Bat(credit);
}

std::vector<std::string> CStatsFixture::TeamNews(int side) const {
    return m_logs.Lines("tnews" + std::to_string(TEAM_NUMBER[side]) + ".txt");
}

std::string CStatsFixture::Notes() const {
    std::string notes;
    auto add = [&notes](const std::string& line) {
        // The minimum guards substr, which throws when the start lies past the end; a line shorter
        // than the prefix yields nothing.
        std::string text = line.substr(std::min(line.size(), NOTE_LINE_PREFIX.size()));
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        notes += text;
    };
    for (const auto& line : m_game.m_gameNotes)
        add(line->m_text);
    // The note still being written is not in the list yet and comes last.
    if (m_game.m_currentNote)
        add(m_game.m_currentNote->m_text);
    return notes;
}
