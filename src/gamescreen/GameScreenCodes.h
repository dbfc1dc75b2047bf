// The command codes of the game screen's own buttons. Codes above 10 that the input loop
// does not handle itself are the menu items' strategy codes.
#pragma once

constexpr int CMD_GAME_OFFENSIVE_ROSTER = 1;
constexpr int CMD_GAME_DEFENSIVE_ROSTER = 2;
constexpr int CMD_GAME_BOX_SCORE = 5;
constexpr int CMD_GAME_REPLAY_PBP = 6;
constexpr int CMD_GAME_SIMULATE = 7;
constexpr int CMD_GAME_QUIT = 11;
