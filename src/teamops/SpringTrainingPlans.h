// The spring-training plans of every player while the training-plan screen is open: points
// left, editing, the coaching staff's suggestions, running spring training for the league,
// and the exchange of a team's plans with other managers (EXPIMP\TEAMST<n>.EXP).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "league/SpringTrainingPlan.h"

class CPlayer;
class CTeam;

// The cost of learning a new position or role, and the points of a default field.
constexpr int NEW_POSITION_COST = 5;
constexpr int DEFAULT_PLAN_FIELD_POINTS = 5;

class CSpringTrainingPlans {
public:
    // One read of Spring.dat: plan k - 1 is record k for every player id k of g_allPlayers.
    // A plan that does not fit its player (points outside 0..20, more than 20 spent, a new
    // position or role he cannot learn) is set to the default plan; one the file lacks stays
    // all zero (20 points left). Every plan carries its player's id.
    void Load();
    // The whole file at once, a step of its own with the sentence given: record 0 and any
    // records past the list as they were read. False after the step's message when the write
    // failed; the plans are then read back from the file and redrawWhenUndone (when given)
    // draws the screen so before the message.
    bool
    Save(const std::string& undoneMessage = "The saving of the spring training plans was interrupted and "
                                            "has been undone.",
         const std::function<void()>& redrawWhenUndone = {});

    // Null for an id outside 1..number of plans.
    CSpringTrainingPlan* GetPlan(int playerId);
    // 20 less the four fields of the player's kind, less 5 for a new position or role.
    int PointsLeft(int playerId) const;
    // Rating 0..3 of the page's kind: contact, power, strike zone judgement, defence; or pure
    // stuff, velocity, control, stamina. "-" above 0; "+" while points are left.
    bool LowerPoints(int playerId, int rating, bool pitcher);
    bool RaisePoints(int playerId, int rating, bool pitcher);
    static int32_t& RatingPoints(CSpringTrainingPlan& plan, int rating, bool pitcher);

    // The coaching staff's suggestions for every listed player whose plan is the default.
    void SuggestPlans(const CTeam& team);
    // Every team 1..team count: heading lines in its development log, suggestions for a
    // computer-managed team, every plan applied, players and team saved. Clears the league's
    // spring-training flag and saves league.dat. All of it is one step: one that fails is undone
    // whole, the user told once. Once it has committed, afterTeam runs for each human-managed
    // team (AfterCommit: no dialog of it waits with the step open).
    void RunSpringTraining(const std::function<void(CTeam&)>& afterTeam);
    // Team n (1..team count): its organisation's plans to the exchange file, or the plans of
    // the file taken in. Messages as the program shows them.
    bool ExportTeamPlans(int team);
    bool ImportTeamPlans(int team);

    std::vector<CSpringTrainingPlan> m_plans;

private:
    std::string m_head; // record 0 as read
    std::string m_tail; // records past the list as read
};

// A plan fits its player: his kind's four fields each 0..20, at most 20 points spent, and no
// new position, or a fielding position 2..9 (a position player), or a role 1..3 (a pitcher).
bool IsPlanValidFor(const CPlayer& player, const CSpringTrainingPlan& plan);
// The exchange file of team n.
std::string TeamPlansPath(int team);
