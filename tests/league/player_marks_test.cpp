// Change marks: what each kind of mark says about a player since a kept result was taken,
// and that nothing is trusted outside a bulk run.
#include <gtest/gtest.h>

#include "league/PlayerMarks.h"

namespace {
constexpr int PLAYER = 7;
constexpr int OTHER = 8;

enum class EMark { NONE, PLAY_STATE, FULL, OTHER_PLAYER, EVERYBODY };

void Make(EMark mark) {
    switch (mark) {
    case EMark::NONE:
        break;
    case EMark::PLAY_STATE:
        MarkPlayerPlayStateChanged(PLAYER);
        break;
    case EMark::FULL:
        MarkPlayerChanged(PLAYER);
        break;
    case EMark::OTHER_PLAYER:
        MarkPlayerChanged(OTHER);
        break;
    case EMark::EVERYBODY:
        MarkAllPlayersChanged();
        break;
    }
}
} // namespace

TEST(PlayerMarks, EachKindOfMarkTellsWhatMayHaveChanged) {
    struct CCase {
        const char* name;
        EMark before; // made before the kept result is taken: it must not count
        EMark after;
        bool unchanged;
        bool unchangedBeyondPlayState;
    };
    const CCase cases[] = {
        {"no mark", EMark::FULL, EMark::NONE, true, true},
        {"his play state", EMark::NONE, EMark::PLAY_STATE, false, true},
        {"more than his play state", EMark::PLAY_STATE, EMark::FULL, false, false},
        {"another player", EMark::NONE, EMark::OTHER_PLAYER, true, true},
        {"everybody", EMark::NONE, EMark::EVERYBODY, false, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CTrustedPlayerMarks trusted;
        Make(c.before);
        const PlayerMark kept = CurrentPlayerMark();
        Make(c.after);
        EXPECT_EQ(IsPlayerUnchangedSince(PLAYER, kept), c.unchanged);
        EXPECT_EQ(IsPlayerUnchangedBeyondPlayStateSince(PLAYER, kept), c.unchangedBeyondPlayState);
        // The one look at both says the same.
        const EPlayerChange both = c.unchanged                  ? EPlayerChange::NONE
                                   : c.unchangedBeyondPlayState ? EPlayerChange::PLAY_STATE
                                                                : EPlayerChange::BEYOND;
        EXPECT_EQ(PlayerChangeSince(PLAYER, kept), both);
        // A later full mark undoes what an earlier narrow one left standing.
        MarkPlayerPlayStateChanged(PLAYER);
        MarkPlayerChanged(PLAYER);
        EXPECT_FALSE(IsPlayerUnchangedBeyondPlayStateSince(PLAYER, kept));
    }
}

TEST(PlayerMarks, NothingIsTrustedOutsideABulkRunNorAcrossItsStart) {
    PlayerMark kept = CurrentPlayerMark();
    EXPECT_FALSE(IsPlayerUnchangedSince(PLAYER, kept));
    EXPECT_FALSE(IsPlayerUnchangedBeyondPlayStateSince(PLAYER, kept));
    {
        const CTrustedPlayerMarks trusted;
        // Taken before the run opened.
        EXPECT_FALSE(IsPlayerUnchangedBeyondPlayStateSince(PLAYER, kept));
        kept = CurrentPlayerMark();
        EXPECT_TRUE(IsPlayerUnchangedBeyondPlayStateSince(PLAYER, kept));
        // Ids outside the store are never unchanged, and marking them changes nobody.
        MarkPlayerChanged(0);
        MarkPlayerPlayStateChanged(-3);
        EXPECT_FALSE(IsPlayerUnchangedSince(0, kept));
        EXPECT_EQ(PlayerChangeSince(0, kept), EPlayerChange::BEYOND);
        EXPECT_TRUE(IsPlayerUnchangedSince(PLAYER, kept));
    }
    EXPECT_FALSE(IsPlayerUnchangedBeyondPlayStateSince(PLAYER, kept));
    EXPECT_EQ(PlayerChangeSince(PLAYER, kept), EPlayerChange::BEYOND);
}

// A walk's view of the marks answers as PlayerChangeSince while nobody is marked, for players
// of every kind of change, ids never marked and ids outside the store alike.
TEST(PlayerMarks, AViewAnswersAsTheMarksWhileNobodyIsMarked) {
    const CTrustedPlayerMarks trusted;
    MarkPlayerChanged(PLAYER);
    const PlayerMark kept = CurrentPlayerMark();
    MarkPlayerPlayStateChanged(PLAYER);
    MarkPlayerChanged(OTHER);
    const CPlayerMarksView view;
    for (int id : {PLAYER, OTHER, 0, -2, 30000})
        EXPECT_EQ(view.ChangeSince(id, kept), PlayerChangeSince(id, kept)) << id;
    EXPECT_EQ(view.ChangeSince(PLAYER, kept), EPlayerChange::PLAY_STATE);
    EXPECT_EQ(view.ChangeSince(30000, kept), EPlayerChange::NONE);
}

#ifndef NDEBUG
// A view asked after a mark could miss that mark (or read a moved store): debug builds stop.
TEST(PlayerMarksDeathTest, AViewAskedAfterALaterMarkAborts) {
    EXPECT_DEATH(
        {
            const CTrustedPlayerMarks trusted;
            const CPlayerMarksView view;
            MarkPlayerChanged(PLAYER);
            (void)view.ChangeSince(PLAYER, 0);
        },
        "asked through a view taken before a later mark");
}
#endif
