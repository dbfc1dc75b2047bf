// Player development: the weekly growth, stalling and decline of the season, the yearly
// settling at the change of year, setbacks and breakthroughs, and the one-step moves of
// graded attributes with their lines in the team's development log (tdev<n>.txt). Every
// routine changes the player in memory only; its caller saves him. Rating moves go through
// the band steps of teamops/TalentBands.h.
#pragma once

class CCoach;
class CPlayer;
class CTeam;

// ---- Rating change news ------------------------------------------------------------------
// Each moves one graded attribute by one step within 1..5 and writes one line per move to
// the team's development log; where the limit stops the move nothing is written.

// The true talent grade of a development component 1..6 (teamops/TalentBands.h). Lowering
// spares a player aged 21..23 unless RandomInt(4) = 4; a pitcher's triples allowed are
// never lowered.
void RaiseTalentGrade(CPlayer& player, int component, CTeam& team);
void LowerTalentGrade(CPlayer& player, int component, CTeam& team);
// Running speed when CoinFlip(), else stealing ability.
void RaiseSpeedOrStealing(CPlayer& player, CTeam& team);
void LowerSpeedOrStealing(CPlayer& player, CTeam& team);
// Raising: the duration of the player's role (starter or reliever). Lowering: the duration as
// starter while it is above 1, else the duration as reliever.
void RaisePitcherDuration(CPlayer& player, CTeam& team);
void LowerPitcherDuration(CPlayer& player, CTeam& team);
// The range at every position 1..9 where he played more than 10 games this season. Lowering
// then also costs the fielding percentage of every position whose range stays above 1.
void RaiseFieldingRange(CPlayer& player, CTeam& team);
void LowerFieldingRange(CPlayer& player, CTeam& team);

// ---- Weekly development ------------------------------------------------------------------
// One week for a position player or a pitcher of the team's organisation (the team loaded,
// its organisation list built and, with the coaches system on, its staff loaded). Ends with
// the player's ratings re-derived and shown as his development coach sees them.
void DevelopHitterWeekly(CPlayer& player, CTeam& team);
void DevelopPitcherWeekly(CPlayer& player, CTeam& team);
// The week of either kind (by m_isPitcher) without its last look, the player's level given
// (team.GetPlayerLevel(player.m_id); GetListedPlayerLevels gives a listed organisation's at
// once): gives the development coach (null when the team has none), for a caller that shows
// the player to him itself (ComputeScoutedRatingsOnce) or leaves the look for the next one
// (LeaveLookForNextLook in teamops/scouting.h). Until then the grades and values are those
// from before the week.
const CCoach* DevelopWeeklyUnshown(CPlayer& player, CTeam& team, int level);
// Asks the memory early for the parts of the player's record a week reads and may write
// (a walk of an organisation's cold records asks a few players ahead); changes nothing.
void PrefetchWeeklyDevelopment(const CPlayer& player);

// ---- Yearly development, setbacks and breakthroughs --------------------------------------
// A setback: talent grades may drop, a pitcher may lose duration, and every component above
// its band takes ten worsening steps. Also called when an injury ends a player's season.
void ApplyMajorRatingSetback(CPlayer& player, CTeam& team);
// Talent grades only: averages, home runs, walks and strikeouts, each on a coin flip.
void ApplyTalentSetback(CPlayer& player, CTeam& team);
void ApplyTalentBreakthrough(CPlayer& player, CTeam& team);
// The change of year: a chance of setback or breakthrough, then passes that bring the
// ratings back into their bands.
void DevelopHitterYearly(CPlayer& player, CTeam& team);
void DevelopPitcherYearly(CPlayer& player, CTeam& team);
