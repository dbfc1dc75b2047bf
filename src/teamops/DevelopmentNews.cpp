// Rating change news: one-step moves of talent grades, speed, stealing, pitching duration
// and fielding range, each with its line in the team's development log.
#include <string>

#include "common/helpers.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "teamops/Development.h"
#include "teamops/TalentBands.h"

namespace {

// Both limits are tested before a move, so the unsigned byte grades are stepped only while there
// is room and cannot wrap round.
constexpr int GRADE_MIN = 1;
constexpr int GRADE_MAX = 5;
// Positions index m_defense, m_fieldingPct and FieldingLine directly, so entry 0 is not touched
// here.
constexpr int POSITION_FIRST = 1;
constexpr int POSITION_LAST = 9;
// More games than this at a position this season make his range there move.
constexpr int RANGE_GAMES_ABOVE = 10;
// A lowered talent of a player of these ages holds unless RandomInt(4) = 4.
constexpr int SPARED_AGE_FROM = 21;
// Both ends count: 21, 22 and 23 are spared, 20 and 24 are not.
constexpr int SPARED_AGE_TO = 23;
constexpr int ROLE_STARTER = 1;
constexpr int FIELDING_PCT_LOSS_MAX = 15; // thousandths

// Talent sentences by component 1..6: raised and dropped, of a position player and a pitcher.
struct CTalentSentences {
    // Each text is joined straight onto the last name, so a raise starts with a space and a drop
    // with "'s".
    const char* hitterRaise;
    const char* pitcherRaise;
    const char* hitterDrop;
    const char* pitcherDrop; // null: a pitcher's triples allowed never drop
};
// The order must follow the component numbers, since SentencesOf looks up component - 1. A null
// drop sentence also blocks the move itself, not just its line.
constexpr CTalentSentences TALENT_SENTENCES[DEV_COMP_LAST] = {
    {" increases his talent in hitting for average!", " increases his talent in avoiding hits!",
     "'s talent in hitting for average drops...", "'s talent in avoiding hits drops..."},
    {" increases his talent in hitting doubles!", " increases his talent in avoiding doubles!",
     "'s talent in hitting doubles drops...", "'s talent in avoiding doubles drops..."},
    {" increases his talent in hitting triples!", " increases his talent in avoiding triples!",
     "'s talent in hitting triples drops...", nullptr},
    {" increases his talent in hitting homers!", " increases his talent in avoiding homers!",
     "'s talent in hitting homers drops...", "'s talent in avoiding homers drops..."},
    {" increases his talent in taking walks!", " increases his talent in avoiding walks!",
     "'s talent in taking walks drops...", "'s talent in avoiding walks drops..."},
    {" increases his talent in avoiding strikeouts!", " increases his talent in getting strikeouts!",
     "'s talent in avoiding strikeouts drops...", "'s talent in getting strikeouts drops..."},
};

void WriteLine(const CPlayer& player, CTeam& team, const std::string& sentence) {
    team.AppendDevelopmentNews("1   " + SanitizeName(player.FirstName()) + " " +
                               SanitizeName(player.LastName()) + sentence);
}

// "<first piece><grade letter><closing piece>"
std::string GradeSentence(const std::string& first, int grade, const char* closing) {
    return first + GradeLetter(grade) + closing;
}

// There is no range check: the component must be 1..6. Both callers come here only after
// TalentGradeOf has given them a grade.
const CTalentSentences& SentencesOf(int component) { return TALENT_SENTENCES[component - 1]; }

} // namespace

void RaiseTalentGrade(CPlayer& player, int component, CTeam& team) {
    // The pointer leads to the stored grade, so the step below changes the player at once. Overall
    // values are not worked out again here; ApplyTalentBreakthrough does that once after all its
    // raises.
    uint8_t* grade = TalentGradeOf(player, component);
    if (grade == nullptr || *grade >= GRADE_MAX)
        return;
    ++*grade;
    const CTalentSentences& s = SentencesOf(component);
    WriteLine(player, team, player.m_isPitcher != 0 ? s.pitcherRaise : s.hitterRaise);
}

void LowerTalentGrade(CPlayer& player, int component, CTeam& team) {
    uint8_t* grade = TalentGradeOf(player, component);
    if (grade == nullptr)
        return;
    // This draw comes before the limit and the sentence are looked at, so a player of 22 whose
    // grade is already 1 still uses up a random number. Testing the limit first would shift every
    // later draw of the same seed.
    if (player.m_age >= SPARED_AGE_FROM && player.m_age <= SPARED_AGE_TO && RandomInt(4) != 4)
        return;
    const CTalentSentences& s = SentencesOf(component);
    const char* sentence = player.m_isPitcher != 0 ? s.pitcherDrop : s.hitterDrop;
    if (sentence == nullptr || *grade <= GRADE_MIN)
        return;
    --*grade;
    WriteLine(player, team, sentence);
}

void RaiseSpeedOrStealing(CPlayer& player, CTeam& team) {
    // The coin settles the attribute before its limit is known, and the other one is not tried
    // instead. With speed 5 and stealing 2, a flip for speed changes nothing.
    const bool speed = CoinFlip();
    uint8_t& value = speed ? player.m_speed : player.m_stealing;
    if (value >= GRADE_MAX)
        return;
    ++value;
    // value refers to the stored attribute and has already been stepped, so the line names the new
    // grade: from 3 it reports the letter of 4.
    WriteLine(player, team,
              GradeSentence(speed ? " speed increases to " : " stealing ability raises to ", value, " ..."));
}

void LowerSpeedOrStealing(CPlayer& player, CTeam& team) {
    const bool speed = CoinFlip();
    uint8_t& value = speed ? player.m_speed : player.m_stealing;
    if (value <= GRADE_MIN)
        return;
    --value;
    WriteLine(player, team,
              GradeSentence(speed ? " speed drops to " : " stealing ability drops to ", value, " ..."));
}

void RaisePitcherDuration(CPlayer& player, CTeam& team) {
    // Every role other than starter raises the reliever duration.
    uint8_t& duration =
        player.m_pitcherRole == ROLE_STARTER ? player.m_durationAsStarter : player.m_durationAsReliever;
    if (duration >= GRADE_MAX)
        return;
    ++duration;
    WriteLine(player, team, GradeSentence(" duration raises to ", duration, " ..."));
}

void LowerPitcherDuration(CPlayer& player, CTeam& team) {
    uint8_t* duration = nullptr;
    // The role plays no part here, unlike in raising: a reliever with 3 as starter and 4 as
    // reliever drops to 2 as starter and keeps his 4.
    if (player.m_durationAsStarter > GRADE_MIN)
        duration = &player.m_durationAsStarter;
    else if (player.m_durationAsReliever > GRADE_MIN)
        duration = &player.m_durationAsReliever;
    // Both durations are already at 1, so nothing is lowered or written.
    if (duration == nullptr)
        return;
    --*duration;
    WriteLine(player, team, GradeSentence(" duration drops to ", *duration, " ..."));
}

void RaiseFieldingRange(CPlayer& player, CTeam& team) {
    for (int p = POSITION_FIRST; p <= POSITION_LAST; ++p) {
        uint8_t& range = player.m_defense[p];
        // Each position is judged by its own games: 10 leave the range alone, 11 move it. One call
        // can therefore write several lines.
        if (range >= GRADE_MAX || player.FieldingLine(p).m_games <= RANGE_GAMES_ABOVE)
            continue;
        ++range;
        WriteLine(player, team,
                  GradeSentence(" range at " + PositionAbbrev(p) + " increases to ", range, " !"));
    }
}

// Ranges drop in a first pass and percentages in a second, which sees the lowered ranges. A range
// going from 2 to 1 costs no percentage there, while a 3 at a position without games does; a draw
// of 15 takes off 0.015.
void LowerFieldingRange(CPlayer& player, CTeam& team) {
    for (int p = POSITION_FIRST; p <= POSITION_LAST; ++p) {
        uint8_t& range = player.m_defense[p];
        if (range <= GRADE_MIN || player.FieldingLine(p).m_games <= RANGE_GAMES_ABOVE)
            continue;
        --range;
        WriteLine(player, team,
                  GradeSentence(" range at " + PositionAbbrev(p) + " drops to ", range, " ..."));
    }
    // Wherever he still has some range, played there or not, his sure hands suffer too.
    for (int p = POSITION_FIRST; p <= POSITION_LAST; ++p)
        if (player.m_defense[p] > GRADE_MIN)
            player.m_fieldingPct[p] -= RandomInt(FIELDING_PCT_LOSS_MAX) / 1000.0;
}
