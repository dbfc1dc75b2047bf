// Spring training effects: one player's training plan applied before the season. Points above
// 5 on a rating give a chance of improvement, fewer a chance of loss; a new position or role
// may be learned. The outcome goes to the development log of the player's team. The plan's
// bonus points of a young player stay in the plan.
#pragma once

class CPlayer;
class CTeam;
class CSpringTrainingPlan;

// The team's staff is loaded (its organisation list built) when the coaches system is on.
void ApplySpringTrainingHitter(CPlayer& player, CTeam& team, CSpringTrainingPlan& plan);
void ApplySpringTrainingPitcher(CPlayer& player, CTeam& team, CSpringTrainingPlan& plan);
