// Routines of the league options that other set-up steps share: who counts as an established
// player, and the rotation size every team takes from the league's era.
#pragma once

// Sets m_isGeneratedProspect of every player of g_allPlayers: 1 in a career league; in a
// replay league 1 only for a player with more than 300 plate appearances last season, a
// starter with at least 10 games started last season or a reliever or closer with more than
// 24 innings pitched last season; 0 for everybody else. In memory only.
void MarkEstablishedPlayers();

// Gives every team 1..team count the typical rotation of the league's era (its low byte),
// each team loaded, changed and saved. False when a save failed (after the message); the
// other teams are still done.
bool ApplyEraRotationSize();
