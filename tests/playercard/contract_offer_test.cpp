// The player contract offer dialog on a generated league: who gets a minor-league deal, the
// player's comments, the prompts' limits, and what signing, submitting and refusing write.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "common/helpers.h"
#include "common/randomscript.h"
#include "league/LeagueUi.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "playercard/ContractOfferDialog.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/StepJournal.h"
#include "support/UnsteppedChanges.h"
#include "teamops/contracts.h"
#include "ui/commands.h"

namespace {

// The dialog may draw any one of these five, so the tests look the comment up in the list and
// don't expect a particular line.
const std::vector<std::string> BROKEN_OFF = {
    "I have better things to do than talking with you again!",
    "You had your chance!",
    "No way, now I won't talk contract anymore with you.",
    "Your offers make me sick. I want to test the market now.",
    "Your chance is gone, I will play elsewhere next year.",
};

// The sentence as the player words his demand, with "years" in the plural even for one year.
std::string Wish(const CContractTerms& terms) {
    return "I would like $" + FormatThousands(terms.m_salary) + " per year, for " +
           std::to_string(terms.m_years) + " years.";
}

// A file that can't be read gives an empty string, so a comparison with "" passes for a missing
// file as well as for an empty one.
std::string FileBytes(const std::string& name) { return ReadWholeFile(LeaguePath(name)).value_or(""); }

// Only the end of a line is checked: the text must be followed by a line break, written either
// way, but anything may stand before it. Text at the very end of a file without a line break is
// not found.
bool HasLine(const std::string& text, const std::string& line) {
    return text.find(line + "\n") != std::string::npos || text.find(line + "\r\n") != std::string::npos;
}

// The tests queue clicks, typed text and keys first and then run the dialog, which works through
// them. What was drawn, what the player object holds and what the league folder contains are
// checked afterwards. Tests that need only the first draw construct the dialog without running it.
// m_team is the fixture's own copy of team 1: changes made to it here reach Teams.dat only if the
// dialog saves it.
class ContractOfferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 11;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        {
            // The guard covers just the creation of the news folder and ends with the block,
            // before any dialog runs and its writes are checked.
            CLayingOutLeague layingOut;
            ASSERT_TRUE(CreateFolder(LeaguePath("news")));
        }
        // Outside the period an accepted offer signs the player at once; tests of the period
        // switch this on themselves.
        g_league->m_isFreeAgencyPeriod = 0;
        g_league->m_freeAgencyRound = 2;
        m_team.Load(1);
        // Enough for the offers of 20,000,000 a year that the tests make. The value is set in
        // memory only.
        m_team.m_cash = 200'000'000;
        // Past the 20 games from which a player talks about an extension, so the extension tests
        // don't meet the "too early" text unless they lower it.
        m_team.m_gamesPlayed = 30;
        m_team.m_wins = 15;
        m_team.m_losses = 15;
    }

    // The n-th batter of the team's organisation with at-bats this season, in his last
    // contract year, of average loyalty and desire.
    CPlayer& Batter(int team, int nth = 0) {
        // The record is local, yet a player from its list is returned by reference, so m_players
        // must point at players that outlive the record.
        CTeam record;
        record.Load(team);
        record.BuildOrganizationList();
        for (CPlayer* player : record.m_players) {
            // Pitchers are skipped before nth is touched, so only batters count. With nth = 1 the
            // first batter gives 1 > 0 and is passed over, leaving 0; the second gives 0 > 0 and
            // is taken.
            if (player->m_isPitcher != 0 || nth-- > 0)
                continue;
            // The template argument is spelled out because the field and the literal 50 have
            // different types and std::max could not deduce a common one.
            player->m_seasonBatting.m_atBats = std::max<uint16_t>(player->m_seasonBatting.m_atBats, 50);
            player->m_previousSeasonBatting.m_atBats = 420;
            // A value the tests recognise: 31 is what the card must show when it draws last
            // season's line.
            player->m_previousSeasonBatting.m_homeRuns = 31;
            player->m_overallValues[0] = 600;
            player->m_experience = 5;
            player->m_loyalty = 1;
            player->m_desireForWinner = 0;
            // Contract and extension are cleared before the few needed fields are set, so nothing
            // from the generated league or an earlier call on the same player remains.
            player->m_contract = {};
            player->m_contract.m_isBigLeague = 1;
            player->m_contract.m_years = 1;
            player->m_contract.m_salary = 1'000'000;
            player->m_extension = {};
            player->RejectedOffers() = 0;
            return *player;
        }
        // FAIL() can't be used in a function that returns a value, so the failure is recorded and
        // some player is still returned.
        ADD_FAILURE() << "no batter";
        return *record.m_players.front();
    }

    // A batter of team 2 released into the pool.
    CPlayer& FreeAgent() {
        // The second batter of another club, so that signing him for team 1 is a real change of
        // organisation.
        CPlayer& player = Batter(2, 1);
        CLayingOutLeague layingOut;
        CTeam record;
        record.Load(2);
        record.ReleasePlayer(player.m_id, true);
        // The release has to reach the file too, or team 2 would still list him there.
        EXPECT_TRUE(record.Save(2));
        // In these tests 1 marks a free agent; a signing is recognised by its turning 0.
        player.m_isDraftEligible = 1;
        // Rating and refusals are set again after the release, so the player's starting point
        // doesn't depend on what the release does to them.
        player.m_overallValues[0] = 600;
        player.RejectedOffers() = 0;
        return player;
    }

    // A player who takes only a minor-league contract.
    static void MakeQualifier(CPlayer& player) {
        // At-bats and innings are both emptied and the ratings lowered, undoing the 50 at-bats and
        // the 600 that Batter gives. Call this after Batter or FreeAgent, as either would
        // overwrite it.
        player.m_seasonBatting.m_atBats = 0;
        player.m_seasonPitching.m_innings = 0;
        player.m_seasonPitching.m_thirds = 0;
        for (int16_t& value : player.m_overallValues)
            value = 100;
        // Asks the game's own rule whether the values suffice. A failure here ends only this
        // helper; the calling test goes on.
        ASSERT_TRUE(QualifiesForMinorLeagueContract(player));
    }

    // Two steps: the click, then the mouse resting on the same spot. It fits only clicks after
    // which a window still takes input, since an unused step would fail the check in RunDialog.
    static void Click(int x, int y) {
        headless::Click(x, y, x, y);
        headless::MoveMouse(x, y);
    }
    // The click lands 10 below the button's top edge, so the salary prompt opens at 453 and the
    // years prompt at 478. Return confirms the typed text.
    static void Enter(int buttonY, const std::string& typed) {
        Click(460, buttonY + 10);
        headless::Type(typed);
        headless::Key(VK_RETURN);
    }
    static void Salary(const std::string& typed) { Enter(443, typed); }
    static void Years(const std::string& typed) { Enter(468, typed); }
    // The dialog closes on the press: no rest of the mouse after it.
    static void Sign() { headless::Click(510, 585, 510, 585); }

    // Runs a dialog over the scripted steps; the draw log starts empty.
    void RunDialog(CPlayer& player, bool extension) {
        // The log is cleared before construction because the constructor already draws.
        headless::ClearDrawLog();
        filetest::StartJournal();
        auto dialog = std::make_unique<CContractOfferDialog>(&m_team, &player, extension);
        dialog->Run();
        // What it writes, it writes inside a step.
        ExpectEveryWriteInAStep(filetest::TakeJournal());
        // A step left over means the dialog closed earlier than the script expected, and it would
        // spill into the next run of the same test.
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_EQ(g_command, CMD_NONE);
    }

    // Whether the last draw of the dialog drew the text.
    static bool InLastDraw(const std::string& text) {
        // The title is drawn once at the start of a draw and serves as its marker: each title
        // forgets what was found before it. For title, "SIGN CONTRACT", title, "$100.000" the
        // button counts as absent and the salary as present. Asking for the title itself gives
        // false.
        const std::vector<CDrawRecord>& log = headless::DrawLog();
        bool found = false;
        for (const CDrawRecord& r : log) {
            if (r.kind != EDrawKind::Text)
                continue;
            if (r.text == "MAKE CONTRACT OFFER")
                found = false;
            else if (r.text == text)
                found = true;
        }
        return found;
    }

    // The comment of the last draw.
    static std::string Comment() {
        // The commentary is recognised by its position alone; the last text drawn there is the
        // current one, and an empty string means none was drawn.
        const std::vector<std::string> texts = TextsAt(510, 533);
        return texts.empty() ? "" : texts.back();
    }

    // Declared before the league, so the display is destroyed after it.
    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CTeam m_team;
};

// The table amounts to one rule: a minor-league deal needs a player who qualifies, and either an
// extension or a time outside the free agency period.
TEST_F(ContractOfferTest, MinorLeagueDealByPeriodKindAndPlayer) {
    CPlayer& player = Batter(1);
    const struct {
        bool period, extension, qualifies, minor;
    } cases[] = {
        {true, false, true, false}, // a free agent in the period gets a big-league offer
        {false, false, true, true},
        {true, true, true, true},
        {false, true, false, false},
    };
    for (const auto& c : cases) {
        // Called for its effect only: it gives the same player his at-bats and ratings back.
        // Without it the last case, which must not qualify, would inherit the emptied record of
        // the one before.
        Batter(1);
        if (c.qualifies)
            MakeQualifier(player);
        g_league->m_isFreeAgencyPeriod = c.period ? 1 : 0;
        headless::ClearDrawLog();
        CContractOfferDialog dialog(&m_team, &player, c.extension);
        EXPECT_EQ(dialog.m_isMinorLeagueDeal, c.minor ? 1 : 0) << c.period << c.extension;
        EXPECT_EQ(dialog.m_offer.m_isMinorLeague, c.minor ? 1 : 0);
        EXPECT_EQ(dialog.m_offer.m_isBigLeague, c.minor ? 0 : 1);
        EXPECT_EQ(WasDrawn("Yearly Salary:"), !c.minor);
        EXPECT_EQ(WasDrawn("I will agree to a minor league contract."), c.minor);
        // A minor-league deal has no terms to settle, so its button is there from the first draw;
        // a big-league offer still has neither salary nor years.
        EXPECT_EQ(WasDrawn(c.extension ? "SIGN EXTENTION" : "SIGN CONTRACT"), c.minor);
    }
}

TEST_F(ContractOfferTest, FreeAgentNamesHisDemandThenAnswersTheCompleteOffer) {
    CPlayer& agent = FreeAgent();
    // Taken before the dialog runs, so the drawn sentence is compared with a demand worked out
    // independently of it.
    const CContractTerms demand = ComputeSalaryDemand(agent, false);
    const std::string name = agent.FirstName() + " " + agent.LastName();

    headless::Key(VK_ESCAPE);
    RunDialog(agent, false);
    // His years may be drawn again for a demand below 300,000: the salary says it.
    EXPECT_EQ(Comment().rfind(Wish(demand).substr(0, Wish(demand).find(" for ")), 0), 0u) << Comment();
    EXPECT_TRUE(WasDrawn(name));
    EXPECT_TRUE(WasDrawn("CONTRACT OFFER"));
    EXPECT_TRUE(WasDrawn("$0"));
    EXPECT_TRUE(WasDrawn("0 Years"));
    EXPECT_TRUE(WasDrawn(m_team.GetName() + " available money:  $" +
                         FormatThousands(m_team.ComputeAvailableMoney(false))));
    EXPECT_FALSE(WasDrawn("SIGN CONTRACT"));
    // A new contract shows last season's line.
    EXPECT_EQ(TextsAt(490, 344), std::vector<std::string>{"31"});

    // The salary alone: shown, no answer to it yet; the years complete it and he answers.
    Salary("20000000");
    headless::Key(VK_ESCAPE);
    RunDialog(agent, false);
    EXPECT_TRUE(WasDrawn("$20.000.000"));
    EXPECT_TRUE(WasDrawn("0 Years"));
    EXPECT_FALSE(WasDrawn("SIGN CONTRACT"));

    Salary("20000000");
    Years("1");
    headless::Key(VK_ESCAPE);
    RunDialog(agent, false);
    EXPECT_TRUE(WasDrawn("1 Year"));
    const std::string accepted = Comment();
    // Either line means acceptance, and which one he picks is left open.
    EXPECT_TRUE(accepted == "That's a good offer!" || accepted == "OK, let's make a deal!") << accepted;
    EXPECT_TRUE(WasDrawn("SIGN CONTRACT"));

    // A lower salary is answered again and the button goes.
    Salary("20000000");
    Years("1");
    // The third entry changes an offer he has already accepted, which must make him answer anew.
    Salary("100000");
    headless::Key(VK_ESCAPE);
    RunDialog(agent, false);
    // WasDrawn would look through the whole run, where the button did appear after the first two
    // entries; only the last draw shows that it has gone.
    EXPECT_TRUE(InLastDraw("$100.000"));
    EXPECT_NE(Comment(), "That's a good offer!");
    EXPECT_NE(Comment(), "OK, let's make a deal!");
    EXPECT_FALSE(InLastDraw("SIGN CONTRACT"));
    EXPECT_EQ(agent.m_isDraftEligible, 1);
}

TEST_F(ContractOfferTest, PromptsRefuseTooLittleAndKeepTheOldValue) {
    CPlayer& agent = FreeAgent();
    // Too little and a text that is no number are refused, each with its message; Escape in the
    // prompt is no answer and says nothing.
    const struct {
        // 99999 is one below the limit. "1,000,000" gets the message about the minimum, so commas
        // are not read over as thousands separators. A null stands for Escape in the prompt.
        const char* typed;
        const char* message;
    } cases[] = {{"99999", "The minimum is $ 100.000 !"},
                 {"1,000,000", "The minimum is $ 100.000 !"},
                 {"", NUMBER_REFUSED_LINE1},
                 {nullptr, nullptr}};
    for (const auto& c : cases) {
        // Each case first enters a valid salary, so there is an old value that the refused entry
        // must leave standing.
        Salary("250000");
        if (c.typed == nullptr) {
            // The prompt is opened by hand at the salary button (443 + 10), because the helper
            // would end it with Return.
            Click(460, 453);
            headless::Key(VK_ESCAPE);
        } else {
            Salary(c.typed);
            headless::Key(VK_RETURN); // OK of the message
        }
        // Closes the dialog itself; the message or the prompt is already gone by then.
        headless::Key(VK_ESCAPE);
        RunDialog(agent, false);
        const std::string name = c.typed ? c.typed : "(Escape)";
        if (c.message != nullptr)
            EXPECT_TRUE(WasDrawn(c.message)) << name;
        else
            EXPECT_FALSE(WasDrawn("The minimum is $ 100.000 !") || WasDrawn(NUMBER_REFUSED_LINE1)) << name;
        EXPECT_EQ(TextsAt(525, 445).back(), "$250.000") << name;
    }
    Years("3");
    Years("0");
    headless::Key(VK_RETURN);
    headless::Key(VK_ESCAPE);
    RunDialog(agent, false);
    EXPECT_TRUE(WasDrawn("The minimum is 1 year !"));
    EXPECT_EQ(TextsAt(525, 470).back(), "3 Years");
}

TEST_F(ContractOfferTest, ExtensionTimingTexts) {
    CPlayer& player = Batter(1);
    // The rows sit on both sides of each limit: 19 games is too early and 20 is not, and two years
    // left is not the final year while one is. Loyalty 2 lifts only the first limit here.
    const struct {
        int games, yearsLeft, loyalty;
        const char* text; // null: neither timing text
    } cases[] = {
        {19, 1, 1, "It's too early in the season to talk about an extention!"},
        {19, 1, 2, nullptr}, // a loyal player talks at once
        {20, 2, 1, "I'm not in my final year. I won't talk right now."},
        {20, 1, 1, nullptr},
    };
    for (const auto& c : cases) {
        m_team.m_gamesPlayed = static_cast<uint8_t>(c.games);
        player.m_contract.m_years = c.yearsLeft;
        player.m_loyalty = static_cast<uint8_t>(c.loyalty);
        headless::ClearDrawLog();
        CContractOfferDialog dialog(&m_team, &player, true);
        const std::string comment = Comment();
        if (c.text != nullptr) {
            EXPECT_EQ(comment, c.text) << c.games;
        } else {
            // With no timing text due, his answer may be any other line, so only these two are
            // ruled out.
            EXPECT_NE(comment, "It's too early in the season to talk about an extention!") << c.games;
            EXPECT_NE(comment, "I'm not in my final year. I won't talk right now.") << c.games;
        }
        EXPECT_TRUE(WasDrawn("EXTENTION OFFER"));
    }
    // This season's line for an extension.
    player.m_seasonBatting.m_homeRuns = 7;
    headless::ClearDrawLog();
    CContractOfferDialog dialog(&m_team, &player, true);
    // The same spot showed 31 from last season for a new contract; Batter sets that value here
    // too, so a 7 proves that the other season was read.
    EXPECT_EQ(TextsAt(490, 344), std::vector<std::string>{"7"});
}

TEST_F(ContractOfferTest, WinningTeamTextComesBeforeTheTooEarlyText) {
    CPlayer& player = Batter(1);
    player.m_desireForWinner = 2;
    // Whether he wants a winner also depends on his birthday. Each pass tests the present day
    // before setting the next, so the last one set, 28, is tested only by the assertion below.
    // Days up to 28 exist in every month.
    for (int day = 1; day <= 28 && !PlayerWantsWinningTeam(player); ++day)
        player.m_birthDay = static_cast<int16_t>(day);
    ASSERT_TRUE(PlayerWantsWinningTeam(player));
    // Ten games are under the limit of 20 and 2-8 is a losing record, so both texts would apply
    // and the test shows which goes first.
    m_team.m_gamesPlayed = 10;
    m_team.m_wins = 2;
    m_team.m_losses = 8;
    CContractOfferDialog dialog(&m_team, &player, true);
    EXPECT_EQ(Comment(), "I want to play for a winning team next year.");
}

TEST_F(ContractOfferTest, RefusedExtensionsEndTheTalksAlsoOnReopening) {
    CPlayer& player = Batter(1);
    player.RejectedOffers() = 4;
    // At four refusals every answer flips a coin on ending the talks at once; from seed 3 the
    // coins keep them open until the fifth refusal, whatever the league's build drew before.
    randomtest::Seed(3);
    // The lowest salary the prompt accepts, so the refusal comes from the player. He answers only
    // once the years complete the offer, which makes this one refusal, from 4 to 5.
    Salary("100000");
    Years("1"); // the fifth refusal
    headless::Key(VK_ESCAPE);
    RunDialog(player, true);
    EXPECT_EQ(player.RejectedOffers(), 5);
    EXPECT_NE(std::find(BROKEN_OFF.begin(), BROKEN_OFF.end(), Comment()), BROKEN_OFF.end()) << Comment();

    headless::ClearDrawLog();
    // A new dialog has only the player to go by, so the broken-off talks must follow from the
    // count stored with him.
    CContractOfferDialog reopened(&m_team, &player, true);
    EXPECT_NE(std::find(BROKEN_OFF.begin(), BROKEN_OFF.end(), Comment()), BROKEN_OFF.end()) << Comment();
    EXPECT_FALSE(WasDrawn("SIGN EXTENTION"));
    // Gives the random numbers back, so that the seed doesn't carry over into later tests.
    randomtest::Reset();
}

TEST_F(ContractOfferTest, PeriodSubmissionRecordsOnlyAnAcceptedOffer) {
    g_league->m_isFreeAgencyPeriod = 1;
    CPlayer& agent = FreeAgent();
    Salary("100000");
    Years("1");
    Sign(); // refused: nothing, no message
    RunDialog(agent, false);
    EXPECT_TRUE(WasDrawn("SUBMIT OFFER"));
    // During the period he doesn't say whether the offer is good enough, though only an acceptable
    // one is recorded.
    EXPECT_EQ(Comment(), "I will consider your offer.");
    EXPECT_FALSE(WasDrawn("SIGN CONTRACT"));
    EXPECT_EQ(agent.m_bestOffer.m_offeringTeam, 0);
    EXPECT_FALSE(WasDrawn("You cannot afford this deal !"));

    Salary("5000000");
    Years("2");
    Sign();
    RunDialog(agent, false);
    // The offer is kept with the player under the number of the offering team; 0 means that nobody
    // has made one.
    EXPECT_EQ(agent.m_bestOffer.m_offeringTeam, 1);
    EXPECT_EQ(agent.m_bestOffer.m_salary, 5'000'000);
    EXPECT_EQ(agent.m_bestOffer.m_years, 2);
    EXPECT_EQ(agent.m_isDraftEligible, 1); // still a free agent
}

TEST_F(ContractOfferTest, SigningAFreeAgentJoinsTheTeamAndLogsBothLines) {
    CPlayer& agent = FreeAgent();
    // Fixed names, so that the log lines can be written out in full below.
    agent.SetFirstName("Al");
    agent.SetLastName("Brook");
    Salary("20000000");
    Years("1");
    Sign();
    RunDialog(agent, false);
    EXPECT_EQ(agent.m_isDraftEligible, 0);
    EXPECT_EQ(agent.m_contract.m_salary, 20'000'000);
    EXPECT_EQ(agent.m_contract.m_years, 1);
    // Read again from the file: m_team would show the signing even if it had never been saved.
    CTeam stored;
    stored.Load(1);
    EXPECT_GE(stored.FindSlot(ORGANIZATION_SLOTS, agent.m_id), 0);
    // Team 1 has its own log, while the league's log puts the team's name before the same news.
    const std::string team = FileBytes("news/ttrans1.txt");
    const std::string league = FileBytes("news/ltrans.txt");
    EXPECT_TRUE(HasLine(team, "1     Free agent Al Brook has been signed to a contract of")) << team;
    // The logs keep "1 years", unlike the dialog, which draws "1 Year".
    EXPECT_TRUE(HasLine(team, "1     $20.000.000 per year, for 1 years.")) << team;
    EXPECT_TRUE(HasLine(league, "1     " + m_team.GetName() +
                                    " : Free agent Al Brook has been signed to a contract of"))
        << league;
    EXPECT_TRUE(HasLine(league, "1       $20.000.000 per year, for 1 years.")) << league;
}

TEST_F(ContractOfferTest, SigningAnExtensionWritesItsTermsAndSavesNoTeam) {
    CPlayer& player = Batter(1);
    player.SetFirstName("Cy");
    player.SetLastName("Dale");
    // Since SetUp changed cash and record in memory only, a save of m_team would carry those
    // values into this file.
    const std::string teams = FileBytes("Teams.dat");
    Salary("20000000");
    Years("2");
    Sign();
    RunDialog(player, true);
    EXPECT_EQ(player.m_extension.m_salary, 20'000'000);
    EXPECT_EQ(player.m_extension.m_years, 2);
    // The running contract keeps its one year; the new terms wait in the extension.
    EXPECT_EQ(player.m_contract.m_years, 1);
    EXPECT_EQ(FileBytes("Teams.dat"), teams);
    const std::string team = FileBytes("news/ttrans1.txt");
    const std::string league = FileBytes("news/ltrans.txt");
    // The spaces count: extension lines have one fewer after the leading 1 than those of a free
    // agent, and so does the salary line in the league's log.
    EXPECT_TRUE(HasLine(team, "1    Cy Dale has been signed to a contract extention,")) << team;
    EXPECT_TRUE(HasLine(team, "1     $20.000.000 per year, for 2 years.")) << team;
    EXPECT_TRUE(
        HasLine(league, "1    " + m_team.GetName() + " : Cy Dale has been signed to a contract extention,"))
        << league;
    EXPECT_TRUE(HasLine(league, "1      $20.000.000 per year, for 2 years.")) << league;
}

TEST_F(ContractOfferTest, UnaffordableDealOrFullOrganizationSignsNothing) {
    CPlayer& agent = FreeAgent();
    // Taken after FreeAgent, whose release of the player writes to the league itself.
    const std::string players = FileBytes("players.dat");
    const std::string teams = FileBytes("Teams.dat");

    m_team.m_cash = 0;
    // The last revenues go to zero along with the cash, so no income can make the deal affordable.
    m_team.m_lastAttendanceRevenue = m_team.m_lastBroadcastRevenue = m_team.m_lastMerchandisingRevenue = 0;
    Salary("20000000");
    Years("1");
    Sign();
    headless::Key(VK_RETURN); // the message; the dialog closes
    RunDialog(agent, false);
    EXPECT_TRUE(WasDrawn("You cannot afford this deal !"));
    EXPECT_EQ(agent.m_isDraftEligible, 1);

    // With money available again, the second refusal can only come from the full organisation.
    m_team.m_cash = 200'000'000;
    // Occupies each empty slot with a placeholder id, in memory only; slots already taken keep
    // their players.
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
        if (m_team.GetPlayerSlot(slot) == 0)
            m_team.SetPlayerSlot(slot, 32000);
    // A copy, not a reference, so it still holds the old terms if the dialog changes the player's.
    const CContractTerms contract = agent.m_contract;
    Salary("20000000");
    Years("1");
    Sign();
    headless::Key(VK_RETURN);
    RunDialog(agent, false);
    EXPECT_TRUE(WasDrawn("The organization is full !"));
    EXPECT_EQ(agent.m_isDraftEligible, 1);
    EXPECT_EQ(agent.m_contract.m_salary, contract.m_salary);
    EXPECT_EQ(agent.m_contract.m_years, contract.m_years);
    // The files are compared once for both refusals, so neither of them may have written anything.
    EXPECT_EQ(FileBytes("players.dat"), players);
    EXPECT_EQ(FileBytes("Teams.dat"), teams);
    EXPECT_EQ(FileBytes("news/ltrans.txt"), "");
}

TEST_F(ContractOfferTest, MinorLeagueDealSignsAtOnceForNothing) {
    CPlayer& agent = FreeAgent();
    // Must follow FreeAgent, which sets the first rating to 600.
    MakeQualifier(agent);
    // The button sits higher than in a big-league offer, so Sign() would miss it. The plain click
    // leaves no mouse step behind after the dialog has closed.
    headless::Click(510, 497, 510, 497); // "SIGN CONTRACT" below the commentary
    RunDialog(agent, false);
    EXPECT_EQ(agent.m_isDraftEligible, 0);
    EXPECT_EQ(agent.m_contract.m_isMinorLeague, 1);
    EXPECT_EQ(agent.m_contract.m_years, 0);
    EXPECT_EQ(agent.m_contract.m_salary, 0);
    // Even a deal without salary or years gets its line in the log, with both written as 0.
    EXPECT_TRUE(HasLine(FileBytes("news/ttrans1.txt"), "1     $0 per year, for 0 years."));
}

} // namespace
