// Making fictional coaches and scouts: six for every team of a new league, a pool of
// unemployed coaches, a replacement at the new year and one on demand. Each coach is written
// straight into his slot of Coaches.dat: the first slot marked empty, else a new one past
// the last record, counted only once its record is in the file.
#pragma once

class CCoach;
class CTeam;

// The six skills and m_overall from m_type and m_experience; any type but 1..4 leaves them.
void GenerateCoachSkills(CCoach& coach);

// An employed coach of type 1..4 (0 draws the type) with a contract; returns his id, 0 when
// the write failed or no slot is left (Coaches.dat holds 32,767 coaches and none is free);
// both show "Could not save file :" with the path. Relies on loaded name lists.
int GenerateCoach(int type);

// An unemployed coach in the pool, without contract; with announce the user is told
// "Generated " + his name. Returns his id, 0 on failure. Relies on loaded name lists.
int GenerateAvailableCoach(int type, bool announce);

// A new coach for each of the team's six jobs, the ids written into its m_coachIds; the
// caller saves the team. False when a write failed.
bool GenerateTeamCoaches(CTeam& team);

// The staffs of every team (each team loaded, its coach block cleared, six coaches made,
// saved; "GENERATING COACHES"), then 24 unemployed coaches: 4 hitting coaches, 4 pitching
// coaches, 4 scouts and 12 minors managers. False, after the one message of the first
// coach that could not be written, when a write failed or Coaches.dat is full.
bool GenerateLeagueCoaches();

// One unemployed coach of the type (the replacement for a coach who left).
int GenerateYearlyCoach(int type);

// One announced unemployed coach for the coach hiring screen.
int CreateCoachFromMenu(int type);
