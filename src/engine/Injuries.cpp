// Injuries during play: whether a player involved in a play is hurt, for how long and with
// which injury of the table, and the report to the team's and the league's injury logs,
// the game notes and, for a serious injury to a good player, the newspaper.
#include "league/Injuries.h"

#include <algorithm>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/Player.h"
#include "teamops/Development.h"

namespace {

// How each situation injures: the base chance (divided by the league's frequency factor),
// the length rolls, and whose injury log and which words report it.
struct CInjuryRule {
    int baseChance;
    int shortCoins;      // short unless this many coin flips all come up (0: RandomInt(10) below 7)
    int shortExtra;      // a short injury lasts RandomInt(10) + this
    int extraOnThree;    // a long one gains this when RandomInt(3) is 1 (-1: RandomInt(30))
    int secondExtraDraw; // and, when RandomInt(this) is 1, secondExtra more (0: no such roll)
    int secondExtra;
    int seasonOverDraw; // a long one ends the season when RandomInt(this) is 1
    bool battingTeam;   // reported for the batting team, else the fielding team
    const char* text;
};

constexpr CInjuryRule INJURY_RULES[8] = {
    {2000, 2, 1, -1, 0, 0, 12, true, " was injured being hit by a pitch."},
    {3200, 2, 1, 10, 5, 30, 9, false, " was injured while making a catch."},
    {38000, 3, 1, 10, 10, 20, 20, false, " was injured while throwing a ball."},
    {6000, 1, 1, 10, 5, 20, 10, false, " was injured when he was hit by a line drive."},
    {7000, 1, 1, 10, 5, 20, 7, false, " was injured in a collision at home plate."},
    {6200, 2, 2, -1, 0, 0, 7, true, " was injured while running the bases."},
    {32000, 0, 3, 10, 5, 20, 10, false, " was injured while pitching."},
    {8500, 2, 3, 10, 5, 20, 12, true, " was injured as he tried to steal a base."},
};

// A pitcher who is hurt pitching ends his career now and then.
constexpr int CAREER_OVER_DRAW = 50;

int RollInjuryLength(int situation) {
    const CInjuryRule& rule = INJURY_RULES[situation];
    bool isShort;
    if (rule.shortCoins == 0) {
        isShort = RandomInt(10) < 7;
    } else {
        bool allUp = true;
        for (int coin = 0; coin < rule.shortCoins && allUp; ++coin)
            allUp = CoinFlip();
        isShort = !allUp;
    }
    if (isShort)
        return RandomInt(10) + rule.shortExtra;

    int days = RandomInt(30) + 10;
    if (RandomInt(3) == 1)
        days += rule.extraOnThree < 0 ? RandomInt(30) : rule.extraOnThree;
    if (rule.secondExtraDraw != 0 && RandomInt(rule.secondExtraDraw) == 1)
        days += rule.secondExtra;
    if (RandomInt(rule.seasonOverDraw) == 1)
        days = INJURY_DAYS_SEASON;
    if (situation == INJURY_PITCHING && RandomInt(CAREER_OVER_DRAW) == 1)
        days = INJURY_DAYS_CAREER;
    return days;
}

// The situation fits the player: line drives hurt pitchers only, pitching anybody, every
// other play non-pitchers only.
bool FitsSituation(const CPlayer& player, int situation) {
    if (situation == INJURY_HIT_BY_LINE_DRIVE)
        return player.m_isPitcher != 0;
    return situation == INJURY_PITCHING || player.m_isPitcher == 0;
}

bool HasSituationKey(const CInjuryType& type, int key) {
    return std::find(std::begin(type.m_situations), std::end(type.m_situations), key) !=
           std::end(type.m_situations);
}
} // namespace

bool CGameState::CheckForInjury(CPlayer& player, int situation) {
    // Nobody is hurt in a farm game.
    if (situation < INJURY_HIT_BY_PITCH || situation > INJURY_STEALING || IsMinorLeague())
        return false;
    if (m_nonCounting || !g_league || g_league->InjuriesEnabled() == 0 || !FitsSituation(player, situation))
        return false;
    const CInjuryRule& rule = INJURY_RULES[situation];

    // The league's frequency 1..5 makes injuries rarer or more common (factor 0.25 .. 1.05).
    const int frequency = std::clamp<int>(g_league->m_injuryFrequency, 1, 5);
    const double factor = (frequency - 3) / 5.0 + 1 - 0.35;
    int range = RoundToInt(rule.baseChance / factor);
    if (situation == INJURY_PITCHING) {
        if (player.m_healthStatus == GAME_STATUS_TIRED)
            range = 18000;
        else if (player.m_pitcherRole == 1)
            range = 35000;
    }
    const int roll = RandomInt(range);
    int threshold = player.m_injuryProneness * 50 + 10;
    if (situation == INJURY_HIT_BY_PITCH || situation == INJURY_MAKING_CATCH)
        threshold -= player.m_battingRatings[0].m_hitByPitch;
    else if (situation == INJURY_STEALING)
        threshold -= player.m_speed * 10;
    else if (situation == INJURY_PITCHING)
        threshold = player.m_injuryProneness * 30 + 10;
    if (roll >= threshold)
        return false;

    const int days = RollInjuryLength(situation);
    const CInjuryType* type = ChooseInjuryType(situation + 1, days);
    // No type of that length for the play: he is not hurt, and his record stays as it was.
    if (type == nullptr)
        return false;
    m_injuredPlayer = &player;
    player.m_injuryDays = static_cast<int16_t>(days);
    player.m_injuryType = static_cast<int16_t>(type->m_id);
    if (type->m_effectivenessLoss == 0 || (days > 7 && CoinFlip())) {
        player.m_healthStatus = GAME_STATUS_INJURED;
    } else {
        player.m_healthStatus = GAME_STATUS_DAY_TO_DAY;
        player.m_playingHurt = 1;
        player.m_injuryPenaltyPct = static_cast<int16_t>(type->m_effectivenessLoss);
    }
    ReportInjury(player, rule.battingTeam ? m_battingTeam : m_fieldingTeam, situation, *type);
    return true;
}

const CInjuryType* CGameState::ChooseInjuryType(int key, int days) {
    m_injuryCandidates.clear();
    for (const auto& type : g_injuryTypes)
        if (type != nullptr && type->m_minDays <= days && type->m_maxDays >= days &&
            HasSituationKey(*type, key))
            m_injuryCandidates.push_back(type.get());
    if (m_injuryCandidates.empty())
        return nullptr;
    const int count = static_cast<int>(m_injuryCandidates.size());
    return m_injuryCandidates[std::clamp(RandomInt(count), 1, count) - 1];
}

void CGameState::ReportInjury(CPlayer& player, int teamIndex, int situation, const CInjuryType& type) {
    CTeam& team = *m_teams[teamIndex == HOME ? HOME : VISITORS];
    player.m_injuredThisGame = 1;
    player.m_gameInjuryKind = static_cast<uint16_t>(situation);
    m_teamHadInjury[teamIndex == HOME ? HOME : VISITORS] = 1;
    const int days = player.m_injuryDays;
    if (days == INJURY_DAYS_SEASON && CoinFlip())
        ApplyMajorRatingSetback(player, team);

    // A serious injury to a good player makes the paper; relievers count as good sooner.
    const double weight = player.m_pitcherRole == 1 ? 0.9 : player.m_pitcherRole == 2 ? 0.75 : 1.0;
    if (days >= 30 && player.m_overallValues[0] > 375 * weight)
        WriteInjuryStory(situation, player, team);

    const std::string name = SanitizeName(player.FullName());
    const std::string what = name + INJURY_RULES[situation].text;
    const std::string diagnosis = "Diagnosis: " + SanitizeName(type.GetName());
    AddGameNote(what);

    // The outlook follows this injury's verdict, not a mark left by an earlier one.
    const std::string duration = FormatInjuryDuration(days);
    std::string outlook;
    if (player.m_healthStatus == GAME_STATUS_DAY_TO_DAY)
        outlook = "He is day-to-day, but full recovery will take " + duration + ".";
    else if (days == INJURY_DAYS_SEASON)
        outlook = "He is definitely out for the season!";
    else if (days == INJURY_DAYS_CAREER)
        outlook = "This is a career ending injury for him!!!";
    else if (CoinFlip())
        outlook = "He is out for about " + duration + ".";
    else
        outlook = "He will be OK in about " + duration + ".";
    // Each log gets its four lines in one append: the same bytes as four, one write.
    team.AppendTeamInjuryNews("1   " + what + "\n1   " + diagnosis + "\n1   " + outlook + "\n ");
    g_league->AppendInjuryNews("1   " + SanitizeName(team.GetName()) + ": " + what + "\n1              " +
                               diagnosis + "\n1              " + outlook + "\n ");
}
