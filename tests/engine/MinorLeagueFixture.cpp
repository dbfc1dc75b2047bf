/*
 * Stocks farm clubs by cloning roster players into the global player list. Each clone is tied to
 * its team by an id in a roster slot, and the league is laid out again once all slots are filled.
 */
#include "MinorLeagueFixture.h"

#include "league/League.h"

std::vector<int> CFarmLeague::AllIndices() {
    std::vector<int> indices;
    for (int index = 0; index < CEngineLeague::ROSTER; ++index)
        indices.push_back(index);
    return indices;
}

std::vector<int> CFarmLeague::PositionPlayerIndices() {
    std::vector<int> indices;
    for (int index = 10; index < CEngineLeague::ROSTER; ++index)
        indices.push_back(index);
    return indices;
}

CFarmLeague::CFarmLeague() { g_league->m_simulateMinors = 1; }

std::vector<CPlayer*> CFarmLeague::Stock(int number, int rosterLevel, const std::vector<int>& indices) {
    std::vector<CPlayer*> copies;
    const CSlotRange slots = RosterLevelSlots(rosterLevel);
    int slot = slots.first;
    for (int index : indices) {
        auto copy = std::make_unique<CPlayer>();
        copy->Record() = league.Player(number, index).Record();
        // Ids run one ahead of the list index: with 50 players the copy gets id 51. It must be
        // pushed before the next pass, or two copies would share an id.
        copy->m_id = static_cast<int16_t>(g_allPlayers.size() + 1);
        league.Team(number).SetPlayerSlot(slot++, copy->m_id);
        copies.push_back(copy.get());
        g_allPlayers.push_back(std::move(copy));
    }
    LayOut(league);
    return copies;
}
