// One historical player into the free-agent pool: the user names a player of the
// historical statistics database and a season, and the player is made as he was in that
// season (his earlier seasons as history, ratings from his statistics, a contract demand)
// and added to the league as a free agent.
#pragma once

// Asks for the database folder (once a run), the player's id, the season and the database
// version, then adds the player to g_allPlayers, belonging to no team; his record reaches
// players.dat with the next save of the league. True when a player was added.
bool ImportHistoricalPlayerToFreeAgents();
