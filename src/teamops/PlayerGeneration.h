// Making fictional players: the 42 per team of a new league, the yearly draft class, a
// player created by the user, the minor leaguers that fill a team's clubs and the nameless
// fillers of a minor-league game. Every random decision goes through RandomInt and CoinFlip in
// a fixed order, so one seed always gives one league.
//
// A new player takes the first empty slot of g_allPlayers (its object is overwritten in place,
// so pointers held elsewhere stay valid), else a new slot past the end. His record is written
// first; a new slot is counted in players.dat only once the record is there. A failed write
// shows the save message once and makes nothing: the driver returns null (or false) and a
// batch stops there.
#pragma once

#include <memory>

class CPlayer;
class CTeam;

// Which club FillMinorLeagueLevel fills.
enum : int {
    MINOR_CLUB_A = 1,
    MINOR_CLUB_AA = 2,
    MINOR_CLUB_AAA = 3,
};

// A draft youngster (cut to a prospect, keeping the full player's potential) or an
// established free agent; in g_allPlayers and saved. Null when no slot is left or the
// write failed.
CPlayer* GenerateRandomPlayer(bool youngster);

// A player the user asked for: position code 1..9, or 10 for a random position. He takes a
// new slot past the end, or once players.dat holds its 32,767 slots the first empty one; into
// the rookie draft (experience 0) or a normal free agent (experience at least 1). Null when the
// write failed or every slot holds a player.
CPlayer* GenerateCreatedPlayer(bool youngster, int position, bool intoDraft);

// A player of a new league written straight into slot id of players.dat, with a contract;
// nothing is kept in memory. Leaves CLeague::m_freeAgencyRound at 1. False when the write
// failed (after the message).
bool GenerateLeaguePlayer(int id);

// A minor leaguer for a club of the team: position key 2..13, level ROSTER_LEVEL_AAA, _AA or
// _A, fitted to that level as the team's scouting director sees him; in g_allPlayers and
// saved, on a minor-league contract, not yet signed. Null when no slot is left or the write
// failed.
CPlayer* GenerateMinorLeaguePlayer(int key, int level, CTeam& team);

// A nameless filler of a minor-league game (game level 1 AAA, 2 AA, 3 A; key 2..9 or 11..13)
// made into the given fresh record, with every overall value 0. Nothing is saved and
// g_allPlayers is not touched; the game owns him. The team plays no part.
void RerollPlayer(int gameLevel, int key, int id, const CTeam* team, CPlayer& player);

// The yearly draft class: 5 youngsters per team ("GENERATING ROOKIES" before every fifth),
// each in the first empty slot or past the end. False when a write failed (the class stops
// there). When every slot of players.dat holds a player the class stops too, and how many of
// it were not made is told once the step has committed (TellAfterCommit).
bool GenerateRookies();

// Whether players.dat has room for a new player: an empty slot, or a slot past the end below
// its 32,767.
bool HasRoomForAnotherPlayer();
// What is told when it has none.
inline constexpr const char* NO_ROOM_FOR_PLAYER_TITLE = "No room for another player :";
inline constexpr const char* NO_ROOM_FOR_PLAYER_TEXT =
    "All 32,767 player slots of the league are in use; deleting free agents frees theirs.";

// The players of a new league: 42 x teams records written into slots 1.. of players.dat
// ("GENERATING PLAYERS"), then the count of the records written. The caller loads them.
// False when a write failed.
bool GenerateLeaguePlayers(int teamCount);

// "Create Player"'s questions, asked before its step opens: the position popup, then whether
// he goes into the rookie draft. False when the popup was left (position 0): nothing is made.
struct CCreatedPlayerChoice {
    int position = 0;
    bool intoDraft = false;
};
bool AskCreatedPlayer(CCreatedPlayerChoice& choice);
// "Create Player" once asked: the wait panel, then the player.
CPlayer* CreatePlayerFromMenu(bool youngster, const CCreatedPlayerChoice& choice);

// Fills the team's AAA, AA and A clubs up to 5 starters, 5 middle relievers, 1 closer, 2
// catchers and one player at each position 3..9, signing every new player; then sorts the
// minor levels out. The caller loads and saves the team. A full organisation ends the
// filling. False when a write failed.
bool FillMinorLeagueRosters(CTeam& team);
// The same for one club: MINOR_CLUB_AAA, _AA or _A.
bool FillMinorLeagueLevel(CTeam& team, int which);

// Puts a player object into g_allPlayers at index: past the end it is appended (the slots
// between become empty slots); inside, the object already there takes the record in place
// and keeps its address. Returns the object in the list, or null for an index outside
// 0..32,766.
CPlayer* InsertPlayerAt(int index, std::unique_ptr<CPlayer> player);
