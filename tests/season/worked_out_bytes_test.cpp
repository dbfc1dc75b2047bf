// The bytes of a player's record that a commit passes over (WorkedOutBytes): exactly those a
// look writes. Every look, of every kind, writes no byte outside them and, over a few players of
// varied bytes, every one of them; an empty commit writes a change of any other byte and none
// of these; the folder compare of the checks sees what the commit sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "StepLeagueFixture.h"
#include "engine/TrueRatingsInPlay.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LookedAtRatings.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/PlayerRatingGeneration.h"
#include "league/PlayerRecord.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "platform/files.h"
#include "teamops/scouting.h"
#include "testkit/LeagueFolderDifferences.h"

namespace {

constexpr std::size_t RECORD_BYTES = sizeof(CPlayerRecord);

const unsigned char* BytesOf(const CPlayerRecord& record) {
    return reinterpret_cast<const unsigned char*>(&record);
}

class WorkedOutBytesTest : public CStepLeagueFixture {
protected:
    // The league built, and what the fixture set in memory written by a first step.
    void BuildAndSettle() {
        Build(CTestLeagueSpec{});
        CLeagueStep step("The test's command was interrupted and has been undone.");
        ASSERT_TRUE(step.Commit());
    }

    std::string PlayersFile() const { return m_folder + "/players.dat"; }

    // The record of g_allPlayers' element `index` as players.dat holds it (its slots follow the
    // count's slot).
    static CPlayerRecord StoredRecord(const std::string& file, std::size_t index) {
        CPlayerRecord record;
        std::memcpy(&record, file.data() + (index + 1) * RECORD_BYTES, RECORD_BYTES);
        return record;
    }
};

// A player of varied bytes: every byte of his record drawn, but his slot and his kind, which the
// case gives, and the averages of his lines against left and right, which are finite: a look
// mends one that is not to 0, a change of the truth that the commit writes as any other.
struct CKind {
    const char* what;
    bool pitcher;
    int role;
    char throws;
    int position;
};

void FillWithVariedBytes(CPlayer& player, uint32_t seed, const CKind& kind) {
    const int16_t id = player.m_id;
    auto* bytes = reinterpret_cast<unsigned char*>(&player.Record());
    uint32_t state = seed * 2654435761u + 12345u;
    for (std::size_t at = 0; at < RECORD_BYTES; ++at) {
        state = state * 1103515245u + 12345u;
        bytes[at] = static_cast<unsigned char>(state >> 23);
    }
    player.m_id = id;
    player.m_isEmptySlot = 0;
    player.m_isPitcher = kind.pitcher ? 1 : 0;
    player.m_pitcherRole = static_cast<uint8_t>(kind.role);
    player.m_throws = kind.throws;
    player.m_position = static_cast<int16_t>(kind.position);
    for (int line : {RATING_LINE_VS_LEFT, RATING_LINE_VS_RIGHT}) {
        player.m_battingRatings[line].m_avg = 0.21 + 0.013 * (seed % 7) + 0.02 * line;
        player.m_pitchingRatings[line].m_avgAgainst = 0.29 - 0.011 * (seed % 5) - 0.02 * line;
    }
    // Changed behind the marks' back otherwise: what is kept of him must be worked out again.
    MarkPlayerChanged(player);
}

CCoach Scout(int skill, int birthYear) {
    CCoach scout;
    scout.m_id = 9;
    scout.m_type = COACH_TYPE_SCOUT;
    scout.m_scoutHitting = skill;
    scout.m_scoutPitching = skill;
    scout.m_birthYear = birthYear;
    scout.m_birthMonth = 4;
    scout.m_birthDay = 9;
    return scout;
}

// Every look at a player, of every kind (a list's, a development coach's, a look left for the
// next one, the organisation list's, a game's round trip into his truth and back, the card's
// editor), with and without a scout and the coaches and scouts system, at players of varied
// bytes: none writes a byte outside the rule, and the looks together write every byte of it (but
// the position in a game, which a game's set-up writes).
TEST_F(WorkedOutBytesTest, ALookWritesNoByteOutsideTheRuleAndTheLooksWriteAllOfIt) {
    Build(CTestLeagueSpec{});
    CTeam team;
    ASSERT_TRUE(team.Load(1));
    const auto [batter, pitcher] = FirstBatterAndPitcher(team);
    ASSERT_NE(batter, nullptr);
    ASSERT_NE(pitcher, nullptr);

    const CKind kinds[] = {
        {"shortstop", false, 0, 'R', 6},
        {"catcher throwing left", false, 0, 'L', 2},
        {"designated hitter", false, 0, 'R', 10},
        {"starter", true, 1, 'R', 1},
        {"left-handed middle reliever", true, 2, 'L', 1},
        {"closer", true, 3, 'R', 1},
    };
    const CCoach poorScout = Scout(1, 1961);
    const CCoach perfectEye = Scout(10, 1958);
    const CCoach* scouts[] = {nullptr, &poorScout, &perfectEye};

    using Look = std::function<void(CPlayer&, const CCoach*)>;
    const std::pair<const char*, Look> looks[] = {
        {"a list's look", [](CPlayer& p, const CCoach* scout) { ComputeScoutedRatings(p, scout); }},
        {"a list's look again",
         [](CPlayer& p, const CCoach* scout) {
             ComputeScoutedRatings(p, scout);
             ComputeScoutedRatings(p, scout);
         }},
        {"a development coach's look",
         [](CPlayer& p, const CCoach* scout) { ComputeScoutedRatingsOnce(p, scout); }},
        {"a look left for the next", [](CPlayer& p, const CCoach* scout) { LeaveLookForNextLook(p, scout); }},
        {"the stored players' look",
         [](CPlayer& p, const CCoach* scout) { ComputeScoutedRatingsOfStored({&p}, scout); }},
        {"the truth", [](CPlayer& p, const CCoach*) { ComputeTrueRatings(p); }},
        {"the truth kept",
         [](CPlayer& p, const CCoach*) {
             ComputeTrueRatings(p);
             KeptTruthOrWorkedOut(p);
         }},
        {"the card's editor",
         [](CPlayer& p, const CCoach*) {
             ComputeRatingGrades(p);
             ComputeOverallValues(p);
         }},
        {"the organisation list", [&team](CPlayer&, const CCoach*) { team.BuildOrganizationList(); }},
        {"a game's round trip, taken",
         [](CPlayer& p, const CCoach*) {
             CTrueRatingsInPlay inPlay;
             inPlay.Take({&p});
             inPlay.Forget();
         }},
        {"a game's round trip",
         [](CPlayer& p, const CCoach*) {
             CTrueRatingsInPlay inPlay;
             inPlay.Take({&p});
             inPlay.GiveBack();
         }},
        {"a game's round trip in a bulk run",
         [](CPlayer& p, const CCoach*) {
             const CTrustedPlayerMarks trusted;
             for (int game = 0; game < 2; ++game) {
                 CTrueRatingsInPlay inPlay;
                 inPlay.Take({&p});
                 inPlay.GiveBack();
             }
         }},
    };

    // Of each kind's rule (batters, pitchers), the bytes some look wrote.
    std::array<std::vector<bool>, 2> written{std::vector<bool>(RECORD_BYTES),
                                             std::vector<bool>(RECORD_BYTES)};
    int outside = 0;
    int differing = 0;
    uint32_t seed = 1;
    for (const CKind& kind : kinds) {
        CPlayer& player = kind.pitcher ? *pitcher : *batter;
        for (bool systemOn : {false, true}) {
            g_league->m_isCoachSystemOn = systemOn ? 1 : 0;
            for (const CCoach* scout : scouts) {
                for (const auto& [name, look] : looks) {
                    FillWithVariedBytes(player, ++seed, kind);
                    const CPlayerRecord before = player.Record();
                    look(player, scout);
                    const unsigned char* now = BytesOf(player.Record());
                    for (std::size_t at = 0; at < RECORD_BYTES; ++at) {
                        if (now[at] == BytesOf(before)[at])
                            continue;
                        if (IsWorkedOutByte(before, at))
                            written[kind.pitcher ? 1 : 0][at] = true;
                        else if (++outside <= 10)
                            ADD_FAILURE()
                                << name << " of a " << kind.what << (systemOn ? "" : ", system off")
                                << (scout != nullptr
                                        ? ", a scout of skill " + std::to_string(scout->m_scoutHitting)
                                        : std::string(", no scout"))
                                << ": byte " << at << " is outside the rule";
                    }
                    // The compare, by its own runs, finds him as he was.
                    differing += DifferBeyondWorkedOutFields(player.Record(), &before) ? 1 : 0;
                }
            }
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(differing, 0);

    // The works that keep, lend and give back what a look wrote do it by whole fields: the rule
    // lies inside them.
    std::vector<bool> inLookedAtFields(RECORD_BYTES);
    VisitLookedAtRatings(*batter, [&](const auto& field) {
        const auto from = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&field) -
                                                   BytesOf(batter->Record()));
        std::fill_n(inLookedAtFields.begin() + static_cast<std::ptrdiff_t>(from), sizeof field, true);
    });
    const std::size_t gamePosition = offsetof(CPlayerRecord, m_gamePosition);
    for (int k = 0; k < 2; ++k) {
        const CPlayer& of = k == 1 ? *pitcher : *batter;
        int unwritten = 0;
        for (const CRecordBytes& run : WorkedOutBytes(of.Record())) {
            for (std::size_t at = run.from; at < run.to; ++at) {
                if (at == gamePosition)
                    continue;
                EXPECT_TRUE(inLookedAtFields[at]) << "byte " << at;
                if (!written[k][at] && ++unwritten <= 10)
                    ADD_FAILURE() << "no look wrote byte " << at << " of a "
                                  << (k == 1 ? "pitcher" : "batter") << ", which the rule passes over";
            }
        }
        EXPECT_EQ(unwritten, 0);
    }
    scoutingtest::ForgetViews();
}

// A change of any byte of a player's record made in memory, committed by an empty step, is
// written to players.dat when it lies outside the rule, and leaves his record as the file holds
// it when it lies inside. Every byte of the record is tried, and every byte of the fields the
// rule passes over in part of a batter and of a pitcher (the rule follows his kind): one commit
// per byte would be some 12,500 commits, so each commit carries one changed byte of every player
// tried (each player's record is written or passed over on its own), and a second one puts them
// back.
TEST_F(WorkedOutBytesTest, AnEmptyCommitWritesAChangeOfAnyByteBeyondTheRuleAndNoneWithin) {
    BuildAndSettle();
    // Some bytes every case must find so, named.
    const std::size_t vsLeft =
        offsetof(CPlayerRecord, m_battingRatings) + RATING_LINE_VS_LEFT * sizeof(CBattingLine);
    const std::size_t pitchingVsRight =
        offsetof(CPlayerRecord, m_pitchingRatings) + RATING_LINE_VS_RIGHT * sizeof(CPitchingLine);
    const std::size_t mustBeWritten[] = {
        vsLeft + offsetof(CBattingLine, m_avg), vsLeft + offsetof(CBattingLine, m_homeRuns),
        pitchingVsRight + offsetof(CPitchingLine, m_walks), offsetof(CPlayerRecord, m_age),
        offsetof(CPlayerRecord, m_battingGrades)};
    const std::size_t mustBePassedOver[] = {
        offsetof(CPlayerRecord, m_battingRatings) + offsetof(CBattingLine, m_hits),
        vsLeft + offsetof(CBattingLine, m_slg), offsetof(CPlayerRecord, m_battingTalent) + 1,
        offsetof(CPlayerRecord, m_overallValues), offsetof(CPlayerRecord, m_gamePosition)};

    const std::optional<std::string> settled = ReadWholeFile(PlayersFile());
    ASSERT_TRUE(settled.has_value());
    std::vector<std::size_t> batters;
    std::vector<std::size_t> pitchers;
    std::vector<std::size_t> everybody;
    for (std::size_t i = 0; i < g_allPlayers.size(); ++i) {
        const CPlayer* player = g_allPlayers[i].get();
        if (player == nullptr || player->m_isEmptySlot != 0)
            continue;
        ASSERT_FALSE(DifferBeyondWorkedOutFields(player->Record(), settled->data() + (i + 1) * RECORD_BYTES))
            << "player " << player->m_id << " is not as the file holds him";
        (player->m_isPitcher != 0 ? pitchers : batters).push_back(i);
        everybody.push_back(i);
    }
    ASSERT_GE(batters.size(), 50u);
    ASSERT_GE(pitchers.size(), 50u);

    std::vector<std::size_t> wholeRecord(RECORD_BYTES);
    for (std::size_t at = 0; at < RECORD_BYTES; ++at)
        wholeRecord[at] = at;
    std::vector<std::size_t> lookedAt;
    CPlayer fields;
    VisitLookedAtRatings(fields, [&](const auto& field) {
        const std::size_t from = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&field) -
                                                          BytesOf(fields.Record()));
        for (std::size_t at = from; at < from + sizeof field; ++at)
            lookedAt.push_back(at);
    });

    int wrong = 0;
    std::size_t written = 0;
    std::size_t passedOver = 0;
    // Each player of the list gets the next byte of the list, until the bytes are all tried.
    const auto tryBytes = [&](const std::vector<std::size_t>& bytesToTry,
                              const std::vector<std::size_t>& players) {
        for (std::size_t first = 0; first < bytesToTry.size(); first += players.size()) {
            const std::optional<std::string> before = ReadWholeFile(PlayersFile());
            ASSERT_TRUE(before.has_value());
            // The byte of each player, and the change made to it (one that keeps his id a slot's).
            std::vector<std::pair<std::size_t, unsigned char>> changes;
            for (std::size_t k = 0; k < players.size() && first + k < bytesToTry.size(); ++k) {
                CPlayer& player = *g_allPlayers[players[k]];
                auto* bytes = reinterpret_cast<unsigned char*>(&player.Record());
                const std::size_t at = bytesToTry[first + k];
                unsigned char change = 0x10;
                bytes[at] ^= change;
                if (player.m_id < 1) {
                    bytes[at] ^= change ^ 0x20;
                    change = 0x20;
                }
                changes.emplace_back(at, change);
            }
            {
                CLeagueStep step("The test's command was interrupted and has been undone.");
                ASSERT_TRUE(step.Commit());
            }
            const std::optional<std::string> after = ReadWholeFile(PlayersFile());
            ASSERT_TRUE(after.has_value());
            for (std::size_t k = 0; k < changes.size(); ++k) {
                const std::size_t index = players[k];
                const CPlayerRecord& held = g_allPlayers[index]->Record();
                const std::size_t at = changes[k].first;
                const bool outside = !IsWorkedOutByte(held, at);
                const CPlayerRecord stored = StoredRecord(*after, index);
                const CPlayerRecord was = StoredRecord(*before, index);
                const bool asExpected = outside ? std::memcmp(&stored, &held, RECORD_BYTES) == 0
                                                : std::memcmp(&stored, &was, RECORD_BYTES) == 0;
                ++(outside ? written : passedOver);
                if (!asExpected && ++wrong <= 10)
                    ADD_FAILURE() << "byte " << at << " of player " << held.m_id << ", "
                                  << (outside ? "outside the rule, was not written"
                                              : "inside the rule, was written");
                for (std::size_t named : mustBeWritten)
                    if (at == named) {
                        EXPECT_TRUE(outside) << "byte " << at << " must be written";
                    }
                for (std::size_t named : mustBePassedOver)
                    if (at == named) {
                        EXPECT_FALSE(outside) << "byte " << at << " must be passed over";
                    }
            }
            // Put back, and written back where they were written.
            for (std::size_t k = 0; k < changes.size(); ++k)
                reinterpret_cast<unsigned char*>(&g_allPlayers[players[k]]->Record())[changes[k].first] ^=
                    changes[k].second;
            {
                CLeagueStep step("The test's command was interrupted and has been undone.");
                ASSERT_TRUE(step.Commit());
            }
        }
    };
    tryBytes(wholeRecord, everybody);
    tryBytes(lookedAt, batters);
    tryBytes(lookedAt, pitchers);
    EXPECT_EQ(wrong, 0);
    // Both kinds of byte were met, most of them the league's own.
    EXPECT_GT(passedOver, 300u);
    EXPECT_GT(written, RECORD_BYTES);
    EXPECT_EQ(ReadWholeFile(PlayersFile()), settled);
}

// The folder compare of the tests and the kill checks (LeagueFolderDifferences) sees what the
// commit writes: a changed average against left-handers, not a changed overall line's hits.
TEST_F(WorkedOutBytesTest, TheFolderCompareSeesWhatTheCommitWrites) {
    BuildAndSettle();
    const std::map<std::string, std::string> before = ReadLeagueFolderFiles(m_folder);
    ASSERT_EQ(before.count("players.dat"), 1u);
    const std::size_t slot = 3;
    const CPlayer* player = PlayerById(static_cast<int>(slot));
    ASSERT_NE(player, nullptr);
    const std::size_t batting = slot * RECORD_BYTES + offsetof(CPlayerRecord, m_battingRatings);
    const std::size_t vsLeftAverage =
        RATING_LINE_VS_LEFT * sizeof(CBattingLine) + offsetof(CBattingLine, m_avg) + sizeof(double) - 1;
    const std::size_t overallHits =
        RATING_LINE_OVERALL * sizeof(CBattingLine) + offsetof(CBattingLine, m_hits);
    const std::string line = "players.dat: player 3 (" + player->FullName() + "), byte " +
                             std::to_string(offsetof(CPlayerRecord, m_battingRatings) + vsLeftAverage) +
                             " of his record";
    struct {
        const char* what;
        std::vector<std::size_t> changed; // within his batting rating lines
        std::vector<std::string> differences;
    } const cases[] = {
        {"the average against left-handers", {vsLeftAverage}, {line}},
        {"the overall line's hits", {overallHits}, {}},
        {"both", {overallHits, vsLeftAverage}, {line}},
    };
    for (const auto& c : cases) {
        std::map<std::string, std::string> after = before;
        for (std::size_t at : c.changed)
            after["players.dat"][batting + at] ^= 0x01;
        EXPECT_EQ(LeagueFolderDifferences(before, after), c.differences) << c.what;
    }
}

} // namespace
