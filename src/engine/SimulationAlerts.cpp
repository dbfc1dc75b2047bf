// The simulation alerts: a quick-simulated game switches to the game screen when a feat
// is in reach (a no-hitter in the ninth, 18 strikeouts, three homers, five hits, nine RBI,
// a 3000th hit or a 500th home run), each behind its league option, once per game.
#include <string>

#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"

namespace {
std::string FullName(const CPlayer& player) { return player.FirstName() + " " + player.LastName(); }

std::string InitialAndName(const CPlayer& player) {
    const std::string first = player.FirstName();
    return (first.empty() ? std::string() : first.substr(0, 1)) + ". " + player.LastName() + " has the";
}

struct CAlert {
    std::string line1;
    std::string line2;
};

// The first alert whose option is on and whose feat is in reach; false when none.
bool FindAlert(const CGameState& game, CAlert& alert) {
    const CLeague& league = *g_league;
    const CPlayer* pitcher = game.m_pitcher;
    const CPlayer* batter = game.m_batter;
    if (league.m_jumpIfNoHitter && game.m_inning == 9 && game.m_hits[game.m_battingTeam] == 0 &&
        pitcher != nullptr) {
        alert = {FullName(*pitcher), "has a no-hitter going!"};
        return true;
    }
    if (league.m_jumpIfEighteenStrikeouts && pitcher != nullptr &&
        pitcher->m_gamePitching.m_strikeouts >= 18) {
        alert = {FullName(*pitcher), "has already 18 K's!"};
        return true;
    }
    if (batter == nullptr)
        return false;
    if (league.m_jumpIfThreeHomers && batter->m_gameBatting.m_homeRuns >= 3) {
        alert = {FullName(*batter), "has already 3 homers!"};
        return true;
    }
    if (league.m_jumpIfFiveHits && batter->m_gameBatting.m_hits >= 5) {
        alert = {FullName(*batter), "has already 5 hits!"};
        return true;
    }
    if (league.m_jumpIfNineRbi && batter->m_gameBatting.m_rbi >= 9) {
        alert = {FullName(*batter), "has already 9 RBI!"};
        return true;
    }
    if (league.m_jumpIf3000thHit && GetCareerHits(batter->Record()) == 2999) {
        alert = {InitialAndName(*batter), "chance for his 3000th hit!"};
        return true;
    }
    if (league.m_jumpIf500thHomer && GetCareerHomeRuns(batter->Record()) == 499) {
        alert = {InitialAndName(*batter), "chance for his 500th HR!"};
        return true;
    }
    return false;
}
} // namespace

bool CGameState::MayShowSimulationAlert() const {
    if (m_backgroundGame || !m_quickSim || m_simulateUntil || m_alertShown || !m_keptAtSetUp || !g_league)
        return false;
    const CLeague& league = *g_league;
    return league.m_jumpIfNoHitter || league.m_jumpIfEighteenStrikeouts || league.m_jumpIfThreeHomers ||
           league.m_jumpIfFiveHits || league.m_jumpIfNineRbi || league.m_jumpIf3000thHit ||
           league.m_jumpIf500thHomer;
}

void CGameState::CheckSimulationAlerts() {
    if (!MayShowSimulationAlert())
        return;
    CAlert alert;
    if (!FindAlert(*this, alert))
        return;
    // Display resumes with the next pass of the loop, in this very inning.
    m_simulateUntil = true;
    m_alertShown = 1;
    m_simulateUntilInning = m_inning;
    g_leagueUi->ShowMessage(alert.line1, alert.line2);
    PrepareDisplayAfterAlert();
}
