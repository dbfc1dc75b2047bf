// Spring-training plans: the whole of Spring.dat while the screen is open, and the league's
// spring training.
#include "teamops/SpringTrainingPlans.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "teamops/SpringTraining.h"

namespace {
constexpr int RATINGS = 4;
constexpr const char* SPRING_FILE = "Spring.dat";
constexpr const char* EXCHANGE_FOLDER = "EXPIMP";
// Page order of a pitcher's ratings (stuff, velocity, control, stamina) in the plan's
// pitcher fields (stuff, control, velocity, stamina).
constexpr int PITCHER_FIELD_OF_RATING[RATINGS] = {0, 2, 1, 3};

// The accessors give out writable references, so the plan cannot be const here; callers with a
// const plan pass a copy. A new position or role costs its fixed price once, whichever it is.
int SpentPoints(CSpringTrainingPlan& plan, bool pitcher) {
    int spent = plan.m_newPosition > 0 ? NEW_POSITION_COST : 0;
    for (int i = 0; i < RATINGS; ++i)
        spent += pitcher ? plan.PitcherPoints(i) : plan.BatterPoints(i);
    return spent;
}

// A planned new position does not count here: with all four ratings at the default, the plan is
// still taken as default and SuggestPlans may change its points.
bool IsDefaultPlan(CSpringTrainingPlan& plan, bool pitcher) {
    for (int i = 0; i < RATINGS; ++i)
        if ((pitcher ? plan.PitcherPoints(i) : plan.BatterPoints(i)) != DEFAULT_PLAN_FIELD_POINTS)
            return false;
    return true;
}

// Grades 0..10 of the overall lines.
int BattingGrade(const CPlayer& player, int kind) {
    return player.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + kind];
}
int PitchingGrade(const CPlayer& player, int kind) {
    return player.m_pitchingDisplayGrades[PITCHING_DISPLAY_OVERALL + kind];
}

// Each rule takes as many points as it gives, so the suggestion spends exactly what the default
// did. The rules add up: several can lower stuff in one call. A coin flip stands last in its
// condition and is drawn only when the grades already fit.
void SuggestPitcherPlan(const CPlayer& player, CSpringTrainingPlan& plan) {
    const int hits = PitchingGrade(player, GRADE_AVERAGE);
    const int walks = PitchingGrade(player, GRADE_WALKS);
    const int strikeouts = PitchingGrade(player, GRADE_STRIKEOUTS);
    int32_t& stuff = plan.m_pitcherStuffPoints;
    int32_t& velocity = plan.m_pitcherVelocityPoints;
    int32_t& control = plan.m_pitcherControlPoints;
    if (player.m_pitcherRole == 1 && player.m_durationAsStarter == 1 && hits >= 5 && CoinFlip()) {
        --stuff;
        --velocity;
        plan.m_pitcherStaminaPoints += 2;
    }
    if (hits > 5 && walks < 5 && CoinFlip()) {
        --stuff;
        --velocity;
        control += 2;
    }
    if (walks >= 7 && hits <= 5 && CoinFlip()) {
        ++stuff;
        ++velocity;
        control -= 2;
    }
    if (strikeouts < 5 && hits >= 6 && CoinFlip()) {
        --stuff;
        ++velocity;
    }
    if (RandomInt(3) == 2) {
        ++stuff;
        --velocity;
    }
}

// The rules here sum to zero as well: a weak glove, for instance, takes one point each from
// contact and eye and gains two.
void SuggestHitterPlan(const CPlayer& player, CSpringTrainingPlan& plan) {
    const int avg = BattingGrade(player, GRADE_AVERAGE);
    const int hr = BattingGrade(player, GRADE_HOME_RUNS);
    const int bb = BattingGrade(player, GRADE_WALKS);
    const bool fielder = player.m_position >= 1 && player.m_position <= 9;
    const int defense = fielder ? player.m_defense[player.m_position] : 0;
    int32_t& contact = plan.BatterPoints(0);
    int32_t& power = plan.BatterPoints(1);
    int32_t& eye = plan.BatterPoints(2);
    int32_t& glove = plan.BatterPoints(3);
    if (fielder && defense == 1 && CoinFlip()) {
        --contact;
        --eye;
        glove += 2;
    }
    if (fielder && defense == 2 && CoinFlip()) {
        --eye;
        ++glove;
    }
    if (avg <= 4 && hr >= 7 && CoinFlip()) {
        --power;
        ++contact;
    }
    if (avg >= 6 && hr < 4 && CoinFlip()) {
        --contact;
        ++power;
    }
    if (bb < 4 && avg >= 6 && CoinFlip()) {
        eye += 2;
        contact -= 2;
    }
    // The draw from 3 comes first and is made for every hitter, unlike the coin flips, so moving
    // it behind the grade tests would shift the later draws.
    if (RandomInt(3) == 2 && hr < avg && hr > 4 && player.m_age > 24) {
        --contact;
        ++power;
    }
    if (RandomInt(3) == 2 && avg < hr && avg < 6 && player.m_age > 24) {
        ++contact;
        --power;
    }
    if (avg <= 4 && bb >= 5 && CoinFlip()) {
        eye -= 2;
        contact += 2;
    }
}
} // namespace

std::string TeamPlansPath(int team) {
    return LeaguePath(std::string(EXCHANGE_FOLDER) + "/TEAMST" + IntToString(team) + ".EXP");
}

// Each field is checked before the sum, which keeps huge values of a damaged file from overflowing
// it. The new-position field means a role 1..3 for a pitcher and a position 2..9 for a hitter, so
// a plan fit for one kind can be refused for the other.
bool IsPlanValidFor(const CPlayer& player, const CSpringTrainingPlan& plan) {
    CSpringTrainingPlan copy = plan;
    const bool pitcher = player.m_isPitcher != 0;
    for (int i = 0; i < RATINGS; ++i) {
        const int points = pitcher ? copy.PitcherPoints(i) : copy.BatterPoints(i);
        if (points < 0 || points > SPRING_PLAN_POINTS)
            return false;
    }
    const int n = plan.m_newPosition;
    const bool fits = n == 0 || (pitcher ? n >= 1 && n <= 3 : n >= 2 && n <= 9);
    return fits && SpentPoints(copy, pitcher) <= SPRING_PLAN_POINTS;
}

// Record k of the file belongs to player id k and lands in m_plans[k - 1], whatever id it carries.
// Record 0 and what follows the last player's record are kept as raw bytes for Save to write back.
// A missing file reads as an empty one, and a record cut short is not copied at all.
void CSpringTrainingPlans::Load() {
    const std::string bytes = ReadWholeFile(LeaguePath(SPRING_FILE)).value_or(std::string());
    m_plans.assign(g_allPlayers.size(), CSpringTrainingPlan());
    m_head = bytes.substr(0, std::min<std::size_t>(bytes.size(), SPRING_PLAN_SIZE));
    m_head.resize(SPRING_PLAN_SIZE, '\0');
    // With 3 players the records 0 to 3 fill four record sizes, and the tail starts right after
    // them.
    const std::size_t end = (m_plans.size() + 1) * SPRING_PLAN_SIZE;
    m_tail = bytes.size() > end ? bytes.substr(end) : std::string();
    for (std::size_t k = 1; k <= m_plans.size(); ++k) {
        CSpringTrainingPlan& plan = m_plans[k - 1];
        const std::size_t offset = k * SPRING_PLAN_SIZE;
        if (bytes.size() >= offset + SPRING_PLAN_SIZE)
            std::memcpy(&plan, bytes.data() + offset, SPRING_PLAN_SIZE);
        plan.m_playerId = static_cast<int32_t>(k);
        const CPlayer* player = g_allPlayers[k - 1].get();
        if (player != nullptr && !IsPlanValidFor(*player, plan))
            plan.SetDefaultPlan(player->m_isPitcher != 0);
    }
}

bool CSpringTrainingPlans::Save(const std::string& undoneMessage,
                                const std::function<void()>& redrawWhenUndone) {
    // Head, plans and tail go out in the order Load took them apart. The plans are written as raw
    // memory, so CSpringTrainingPlan must stay a plain struct of exactly SPRING_PLAN_SIZE bytes.
    std::string bytes = m_head;
    bytes.append(reinterpret_cast<const char*>(m_plans.data()), m_plans.size() * SPRING_PLAN_SIZE);
    bytes += m_tail;
    const std::string path = LeaguePath(SPRING_FILE);
    // Nothing the program holds is read from the plans' file but these plans: an undone save
    // reads them back itself.
    CLeagueStep step(undoneMessage, false);
    step.RedrawWhenUndone([this, &redrawWhenUndone] {
        Load();
        if (redrawWhenUndone)
            redrawWhenUndone();
    });
    if (!step.Failed() && !WriteWholeFileAtomic(path, bytes))
        ShowSaveFailure(path);
    return step.Commit();
}

// Ids start at 1; zero, negative and too large ids give null. The pointer goes into m_plans, and
// Load refills that vector, so it must not be kept across a Load or an undone Save.
CSpringTrainingPlan* CSpringTrainingPlans::GetPlan(int playerId) {
    if (playerId < 1 || static_cast<std::size_t>(playerId) > m_plans.size())
        return nullptr;
    return &m_plans[static_cast<std::size_t>(playerId) - 1];
}

// An unknown player has 0 points left, which makes RaisePoints refuse him. The copy is needed
// because SpentPoints wants a plan it could write to.
int CSpringTrainingPlans::PointsLeft(int playerId) const {
    const CPlayer* player = PlayerById(playerId);
    if (player == nullptr || static_cast<std::size_t>(playerId) > m_plans.size())
        return 0;
    CSpringTrainingPlan plan = m_plans[static_cast<std::size_t>(playerId) - 1];
    return SPRING_PLAN_POINTS - SpentPoints(plan, player->m_isPitcher != 0);
}

// A pitcher's rating 1, velocity, is field 2 of the plan; a hitter's ratings need no mapping. A
// rating out of range is clamped, so 7 is taken as 3.
int32_t& CSpringTrainingPlans::RatingPoints(CSpringTrainingPlan& plan, int rating, bool pitcher) {
    const int r = std::clamp(rating, 0, RATINGS - 1);
    return pitcher ? plan.PitcherPoints(PITCHER_FIELD_OF_RATING[r]) : plan.BatterPoints(r);
}

bool CSpringTrainingPlans::LowerPoints(int playerId, int rating, bool pitcher) {
    CSpringTrainingPlan* plan = GetPlan(playerId);
    if (plan == nullptr || RatingPoints(*plan, rating, pitcher) <= 0)
        return false;
    --RatingPoints(*plan, rating, pitcher);
    return true;
}

// PointsLeft goes by the player's own kind while the field follows the pitcher argument, so the
// caller must pass the kind that matches the player.
bool CSpringTrainingPlans::RaisePoints(int playerId, int rating, bool pitcher) {
    CSpringTrainingPlan* plan = GetPlan(playerId);
    if (plan == nullptr || PointsLeft(playerId) <= 0)
        return false;
    ++RatingPoints(*plan, rating, pitcher);
    return true;
}

// Plans that already differ from the default are left as they are, so choices made earlier
// survive. The team's player list must be built before the call.
void CSpringTrainingPlans::SuggestPlans(const CTeam& team) {
    for (const CPlayer* player : team.m_players) {
        CSpringTrainingPlan* plan = GetPlan(player->m_id);
        const bool pitcher = player->m_isPitcher != 0;
        if (plan == nullptr || !IsDefaultPlan(*plan, pitcher))
            continue;
        if (pitcher)
            SuggestPitcherPlan(*player, *plan);
        else
            SuggestHitterPlan(*player, *plan);
    }
}

// Load must have run before: while m_plans is empty GetPlan gives null and no player trains. Each
// team is loaded, trained and saved in turn; a failed step stops the loop before the next one.
void CSpringTrainingPlans::RunSpringTraining(const std::function<void(CTeam&)>& afterTeam) {
    if (!g_league)
        return;
    // Every team trains, and the league is marked as trained, all together or not at all.
    CLeagueStep step("Spring training was interrupted and has been undone.");
    std::vector<int> humanTeams;
    for (int number = 1; number <= g_league->GetTeamCount() && !step.Failed(); ++number) {
        g_leagueUi->ShowPleaseWait("Spring Training");
        CTeam team;
        team.Load(number);
        team.AppendDevelopmentNews("2 SPRING TRAINING NEWS:");
        team.AppendDevelopmentNews(" ");
        team.BuildOrganizationList();
        if (team.m_isHumanManaged == 0)
            SuggestPlans(team);
        for (CPlayer* player : team.m_players) {
            CSpringTrainingPlan* plan = GetPlan(player->m_id);
            if (plan == nullptr)
                continue;
            if (player->m_isPitcher != 0)
                ApplySpringTrainingPitcher(*player, team, *plan);
            else
                ApplySpringTrainingHitter(*player, team, *plan);
        }
        team.SavePlayers();
        team.Save(number);
        if (team.m_isHumanManaged != 0)
            humanTeams.push_back(number);
    }
    // After a failure neither the league's flag nor the plans' file is written; Commit is still
    // called to end the step.
    if (step.Failed()) {
        step.Commit();
        return;
    }
    g_league->m_isSpringTraining = 0;
    // The league is marked in the same step: it never trains twice, nor is marked untrained.
    // The plans trained on (the computer clubs' suggestions among them) are kept with it.
    g_league->Save();
    Save();
    if (!step.Commit() || !afterTeam)
        return;
    // What the user is shown of each club comes once the training is kept.
    for (const int number : humanTeams)
        AfterCommit([afterTeam, number] {
            CTeam team;
            team.Load(number);
            afterTeam(team);
        });
}

bool CSpringTrainingPlans::ExportTeamPlans(int teamNumber) {
    const std::string path = TeamPlansPath(teamNumber);
    if (!g_league || teamNumber < 1 || teamNumber > g_league->GetTeamCount())
        return false;
    CTeam team;
    team.Load(teamNumber);
    team.BuildOrganizationListUnscouted();
    // The file is a 32-bit count followed by that many plan records. They come from the plans in
    // memory, so edits not yet saved are exported too.
    const int32_t count = static_cast<int32_t>(team.m_players.size());
    std::string bytes(reinterpret_cast<const char*>(&count), sizeof(count));
    for (const CPlayer* player : team.m_players) {
        CSpringTrainingPlan plan;
        if (const CSpringTrainingPlan* own = GetPlan(player->m_id))
            plan = *own;
        bytes.append(reinterpret_cast<const char*>(&plan), SPRING_PLAN_SIZE);
    }
    return ExportExchangeFile(path, bytes, "The export of the training plans was interrupted and has been undone.");
}

// Changes the plans in memory alone; Save must follow for them to reach the league's file. Returns
// true even if records were skipped, which the user learns from a message.
bool CSpringTrainingPlans::ImportTeamPlans(int teamNumber) {
    const std::string path = TeamPlansPath(teamNumber);
    if (!g_league || teamNumber < 1 || teamNumber > g_league->GetTeamCount())
        return false;
    const std::optional<std::string> bytes = FileExists(path) ? ReadWholeFile(path) : std::nullopt;
    if (!bytes) {
        g_leagueUi->ShowMessage("Could not open :", path);
        return false;
    }
    CTeam team;
    team.Load(teamNumber);
    int32_t count = 0;
    if (bytes->size() >= sizeof(count))
        std::memcpy(&count, bytes->data(), sizeof(count));
    // The file bounds the count, whatever it claims.
    const int64_t inFile = bytes->size() >= sizeof(count)
                               ? static_cast<int64_t>((bytes->size() - sizeof(count)) / SPRING_PLAN_SIZE)
                               : 0;
    // A file with room for 10 records that claims 25 gives 10 and the message about skipped plans;
    // a negative count gives none and no message.
    const int64_t records = std::clamp<int64_t>(count, 0, inFile);
    bool skipped = records < count;
    for (int64_t k = 0; k < records; ++k) {
        CSpringTrainingPlan plan;
        std::memcpy(&plan, bytes->data() + sizeof(count) + k * SPRING_PLAN_SIZE, SPRING_PLAN_SIZE);
        const CPlayer* player = PlayerById(plan.m_playerId);
        CSpringTrainingPlan* own = GetPlan(plan.m_playerId);
        // A record is taken only if its id names a player with a plan here who belongs to this
        // club, and the plan fits his kind; otherwise the existing plan stays.
        if (player == nullptr || own == nullptr || team.FindSlot(ORGANIZATION_SLOTS, plan.m_playerId) < 0 ||
            !IsPlanValidFor(*player, plan)) {
            skipped = true;
            continue;
        }
        *own = plan;
    }
    if (skipped)
        g_leagueUi->ShowMessage("Some training plans were not imported !", path);
    return true;
}

// Works on the file, not on plans already loaded, which need a Load to see the reset. Record 0 and
// anything after the last player's record are kept; a short file is first filled up with zero
// bytes.
bool CLeague::ResetSpringTrainingPlans() {
    const std::string path = LeaguePath(SPRING_FILE);
    std::string bytes = ReadWholeFile(path).value_or(std::string());
    const std::size_t end = (g_allPlayers.size() + 1) * SPRING_PLAN_SIZE;
    if (bytes.size() < end)
        bytes.resize(end, '\0');
    for (std::size_t k = 1; k <= g_allPlayers.size(); ++k) {
        const CPlayer* player = g_allPlayers[k - 1].get();
        CSpringTrainingPlan plan;
        plan.m_playerId = static_cast<int32_t>(k);
        plan.SetDefaultPlan(player != nullptr && player->m_isPitcher != 0);
        std::memcpy(bytes.data() + k * SPRING_PLAN_SIZE, &plan, SPRING_PLAN_SIZE);
    }
    if (!WriteWholeFileAtomic(path, bytes)) {
        ShowSaveFailure(path);
        return false;
    }
    return true;
}
