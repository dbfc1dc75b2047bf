// The draft: the pool of draftable players, the computer's picks and the recording of any
// pick. The draft state itself (order, round, slot, options) is CDraftState
// (league/DraftState.h), whose pick operations live in Draft.cpp.
//
// The services work on the draft state and a scratch team, the team on the clock, which
// RebuildDraftPool loads. The draft screen, the computer's loops and the tests share them;
// only CDraftState::Save (by whoever opened the draft) writes draft.dat.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDraftState;
class CPlayer;
class CTeam;

// The draftable players, pointers into g_allPlayers (not owned), rebuilt for every pick and
// ranked in place.
extern std::vector<CPlayer*> g_draftPool;

// A used player slot that belongs to no organisation and either never played
// professionally or may be drafted because the initial draft is pending.
bool IsDraftable(const CPlayer& player);
// True when no player of g_allPlayers is draftable.
bool IsDraftPoolExhausted();

// The team number in the slot on the clock; 0 (no team) for a slot or a number outside the
// league's teams.
int TeamOnTheClock(const CDraftState& state);
// Sorts g_draftPool by the draft value, highest first: the grade value in an amateur draft,
// value plus grade value in a career draft, the overall value in a replay draft. A pool
// already in that order is left as it is.
void RankDraftPool(const CDraftState& state);

// False for the designated hitter when the team plays without one; otherwise true when no
// player of the team's list (m_players, pitchers at position 1) has the position.
bool TeamLacksPosition(int position, const CTeam& team);
// The position key the organisation (the team's m_players) needs most, judged on players
// younger than 36: a fielding position 2..9 with nobody, then 11 (six starters), 12 (five
// middle relievers), 13 (a closer), then a position 2..9 with fewer than two; else 15.
int FindTeamDraftNeed(const CTeam& team);

// Loads the team on the clock into team (with its coaches; an empty team when the slot
// names none) and fills g_draftPool with the draftable players in g_allPlayers order, each
// rated as the team's scouting director sees him (true ratings for a computer team in
// challenge mode).
void RebuildDraftPool(CDraftState& state, CTeam& team);

// Records the team's pick of the player: signed into the organisation, the draft-log line,
// the team's history lines, the team saved; an announced computer pick tells who was taken
// once its step has committed (TellAfterCommit), as the end of an amateur draft is told.
// No player, no team on the clock, a player no longer draftable or a full organisation
// make the pick empty ("NO PICK !!!" in the log; the player stays in the pool). True when
// the player was signed. The caller then moves on (AdvancePick, RebuildDraftPool).
bool RecordDraftPick(CDraftState& state, CTeam& team, CPlayer* player, bool byComputer,
                     bool announce = false);

// What the user is told of a pick's step cut short: "The last draft pick (round 2, pick 5) was
// interrupted and has been undone." for the pick the state is on.
std::string DraftPickUndoneText(const CDraftState& state);
// RecordDraftPick and AdvancePick as one step of the game, with the draft's position saved:
// a kill undoes the pick and the move together.
bool RecordDraftPickStep(CDraftState& state, CTeam& team, CPlayer* player, bool byComputer,
                         bool announce = false);

// One computer pick for the team on the clock, recorded, then AdvancePick and the pool
// rebuilt for the next team. Nothing happens once the draft is finished. True when a
// player was signed.
bool MakeComputerPick(CDraftState& state, CTeam& team, bool showMessage);
// Computer picks until the draft is over, with the "DRAFTING" progress panel (the plain
// wait panel when one pick is left). A whole round of picks that signs nobody ends the
// draft, so a damaged order or full organisations never keep it running.
void RunComputerPicks(CDraftState& state, CTeam& team);
// Computer picks until a human-managed team is on the clock or the draft is over.
void AutodraftUntilHumanTeam(CDraftState& state, CTeam& team);

// done x 100 / total, truncated, kept within 0..100.
int DraftProgressPercent(int64_t done, int64_t total);
