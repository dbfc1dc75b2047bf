// Object lists and the Shell sort, on small test records with a key table of every variant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/keysort.h"
#include "common/objectlists.h"
#include "league/sortkeys.h"

namespace {
// Sorts small records with ShellSortObjects and ShellSortByKey and checks the order they end in,
// ties included, along with the predicates, StringLess and DeleteAllObjects. The predicates are
// generated from a key table and answer -1 when the first record belongs ahead of the second,
// otherwise 0. They read the direction from the global g_sortDescending, so it must be set before
// a sort or a direct call. The typed fixture runs each sort test on an owning and on a borrowing
// list and puts the global back afterwards.
struct CTestRecord {
    int m_id = 0;
    int16_t m_position = 0;
    uint8_t m_pitcherRole = 0;
    char m_lastName[15] = {};
    double m_era = 0.0; // follows the name, so a full name has no terminator after it
    uint8_t m_isPitcher = 0;
    double m_gamesBehind = 0.0;
    double m_winPct = 0.0;
    int m_experience = 0;
    uint8_t m_homeRuns = 0;

    // Counts every destructor call, those of temporaries and copies included, so a test has to
    // zero it after building its records.
    static int s_destroyed;
    CTestRecord() = default;
    CTestRecord(const CTestRecord&) = default;
    CTestRecord& operator=(const CTestRecord&) = default;
    ~CTestRecord() { ++s_destroyed; }
};
int CTestRecord::s_destroyed = 0;

// One row per variant, as the record tables of the game are written.
#define TEST_RECORD_SORT_KEYS(X)                                                                             \
    X(CompareTestName, CTestRecord, sortdetail::FieldText(r->m_lastName), TEXT, none)                        \
    X(CompareTestRole, CTestRecord, r->m_pitcherRole, CHAIN, CompareTestName)                                \
    X(CompareTestPosition, CTestRecord, r->m_position, CHAIN, CompareTestRole)                               \
    X(CompareTestHomeRuns, CTestRecord, r->m_homeRuns, PLAIN, none)                                          \
    X(CompareTestEra, CTestRecord, r->m_era, PITCHER, none)                                                  \
    X(CompareTestWinPct, CTestRecord, r->m_winPct, PLAIN, none)                                              \
    X(CompareTestGamesBehind, CTestRecord, r->m_gamesBehind, WINPCT, CompareTestWinPct)                      \
    X(CompareTestExperience, CTestRecord, r->m_experience, LOWBYTE, none)

// All predicates are declared before any is defined, so a row can name any other as its tie-break,
// whatever the order of the rows.
TEST_RECORD_SORT_KEYS(KORVANE_DECLARE_SORT_PREDICATE)
TEST_RECORD_SORT_KEYS(KORVANE_DEFINE_SORT_PREDICATE)

CTestRecord Record(int id) {
    CTestRecord r;
    r.m_id = id;
    return r;
}

// Copies at most 15 bytes and no terminator. A shorter name ends at the zeros the record starts
// with, a name of 15 fills the field, and a longer one is cut.
CTestRecord Named(int id, const char* name) {
    CTestRecord r = Record(id);
    std::memcpy(r.m_lastName, name, std::min(std::strlen(name), sizeof r.m_lastName));
    return r;
}

// Where each record stands in the list being sorted, and the positions of every pair
// the recording predicate was given (first argument, second argument).
std::function<int(const CTestRecord*)> g_positionOf;
std::vector<std::pair<int, int>> g_calls;

// Looks both positions up at the moment of the call, while the sort is under way. g_positionOf
// must be set first, since calling an empty std::function throws.
int CompareRecordingHomeRuns(const CTestRecord* a, const CTestRecord* b) {
    g_calls.emplace_back(g_positionOf(a), g_positionOf(b));
    return CompareTestHomeRuns(a, b);
}

struct COwningList {
    using List = std::vector<std::unique_ptr<CTestRecord>>;
};
struct CBorrowingList {
    using List = std::vector<CTestRecord*>;
};

// Kind selects the list type, so the same test body runs on lists that own their records and on
// lists of plain pointers.
template <class Kind> class SortTest : public ::testing::Test {
protected:
    using List = typename Kind::List;
    static constexpr bool BORROWING = std::is_same_v<List, std::vector<CTestRecord*>>;

    // Copies the records, so a test can build several equal lists from one vector and sort each in
    // place.
    List Make(const std::vector<CTestRecord>& records) {
        List list;
        for (const CTestRecord& r : records) {
            auto owned = std::make_unique<CTestRecord>(r);
            if constexpr (BORROWING) {
                // The plain pointer is taken before the move empties `owned`. It stays valid when
                // m_storage grows, because only the unique_ptr moves and not the record.
                list.push_back(owned.get());
                m_storage.push_back(std::move(owned));
            } else {
                list.push_back(std::move(owned));
            }
        }
        return list;
    }

    static std::vector<int> Ids(const List& list) {
        std::vector<int> ids;
        for (const auto& element : list)
            ids.push_back(element->m_id);
        return ids;
    }

    // Puts back the default direction for the next test. g_positionOf has to go as well, since its
    // lambda refers to a list local to the finished test.
    void TearDown() override {
        g_sortDescending = 1;
        g_positionOf = nullptr;
        g_calls.clear();
    }

    // Owns the records behind borrowing lists until the fixture is destroyed, so all lists made in
    // one test stay usable together. Owning lists leave it empty.
    std::vector<std::unique_ptr<CTestRecord>> m_storage;
};

using ListKinds = ::testing::Types<COwningList, CBorrowingList>;
TYPED_TEST_SUITE(SortTest, ListKinds);

// Distinct gaps in the order the sort used them.
std::vector<int> GapsUsed() {
    // A gap is the first position less the second, as the sort passes the later element first.
    // Only neighbouring repeats are merged, so a gap that came back later would be listed again.
    std::vector<int> gaps;
    for (const auto& [first, second] : g_calls)
        if (gaps.empty() || gaps.back() != first - second)
            gaps.push_back(first - second);
    return gaps;
}

// The gaps come from the series 1, 4, 13, 40, in which each is three times the last plus one. 100
// elements start at 40 and 10 start at 4, while lists of one or none are never compared.
TYPED_TEST(SortTest, GapsFallByThirdsAndTheLaterElementComesFirst) {
    for (const auto& [count, expectedGaps] : std::vector<std::pair<int, std::vector<int>>>{
             {10, {4, 1}}, {100, {40, 13, 4, 1}}, {3, {1}}, {1, {}}, {0, {}}}) {
        std::vector<CTestRecord> records;
        for (int i = 0; i < count; ++i) {
            CTestRecord r = Record(i);
            // Gives a fixed, unsorted mix: 11, 48, 32 and so on. The keys repeat after 53 records,
            // so the list of 100 has ties too.
            r.m_homeRuns = static_cast<uint8_t>((i * 37 + 11) % 53);
            records.push_back(r);
        }
        auto list = this->Make(records);
        // Captures the list by reference to see the order as it stands during the sort. `&*` gives
        // the record's address for a unique_ptr and a plain pointer alike.
        g_positionOf = [&list](const CTestRecord* r) {
            for (std::size_t i = 0; i < list.size(); ++i)
                if (&*list[i] == r)
                    return static_cast<int>(i);
            return -1;
        };
        g_calls.clear();
        g_sortDescending = 1;
        ShellSortObjects(list, CompareRecordingHomeRuns);

        EXPECT_EQ(GapsUsed(), expectedGaps) << count << " elements";
        for (const auto& [first, second] : g_calls)
            ASSERT_GT(first, second) << "the later element is passed first";
        // Starts at 1 and looks back, so an empty list needs no size() - 1, which would wrap
        // around.
        for (std::size_t i = 1; i < list.size(); ++i)
            ASSERT_GE(list[i - 1]->m_homeRuns, list[i]->m_homeRuns);
    }
}

TYPED_TEST(SortTest, DirectionPicksLargestOrSmallestFirst) {
    std::vector<CTestRecord> records;
    const int homeRuns[] = {12, 40, 0, 7, 33, 255, 19, 1, 28, 5};
    for (int i = 0; i < 10; ++i) {
        CTestRecord r = Record(i);
        r.m_homeRuns = static_cast<uint8_t>(homeRuns[i]);
        records.push_back(r);
    }
    auto list = this->Make(records);
    g_sortDescending = 1;
    ShellSortObjects(list, CompareTestHomeRuns);
    EXPECT_EQ(this->Ids(list), (std::vector<int>{5, 1, 4, 8, 6, 0, 3, 9, 7, 2}));
    // The second round starts from a list already in ascending order, so it fails if 2 were taken
    // as descending.
    for (int direction : {0, 2}) { // anything but 1 puts the smallest first
        g_sortDescending = direction;
        ShellSortObjects(list, CompareTestHomeRuns);
        EXPECT_EQ(this->Ids(list), (std::vector<int>{2, 7, 9, 3, 0, 6, 8, 4, 1, 5}));
    }
}

// The key sort must leave every list exactly as the predicate sort does, ties included:
// callers rely on the order of equal keys. Lists with few distinct keys (many ties), many,
// already in order, in reverse order, and of sizes at and around the gap steps.
TYPED_TEST(SortTest, KeySortGivesThePredicateSortsOrderTiesIncluded) {
    // The fixed seed draws the same keys on each run, so a failing combination can be repeated.
    std::mt19937 draw(20261214);
    const auto homeRunsOf = [](const CTestRecord* r) { return r->m_homeRuns; };
    for (int count : {0, 1, 2, 3, 4, 5, 13, 14, 40, 41, 97, 150}) {
        // From all keys tied up to the full range of a byte.
        for (int distinct : {1, 2, 5, 256}) {
            for (int start = 0; start < 3; ++start) { // drawn, ascending, descending
                std::vector<CTestRecord> records;
                for (int i = 0; i < count; ++i) {
                    CTestRecord r = Record(i);
                    r.m_homeRuns = static_cast<uint8_t>(draw() % distinct);
                    records.push_back(r);
                }
                // Sorting the records beforehand leaves their ids in drawn order among equal keys,
                // so the ids compared below still show where each tied record went.
                if (start != 0)
                    std::stable_sort(records.begin(), records.end(), [start](const auto& a, const auto& b) {
                        return start == 1 ? a.m_homeRuns < b.m_homeRuns : a.m_homeRuns > b.m_homeRuns;
                    });
                for (int direction : {1, 0}) {
                    auto byPredicate = this->Make(records);
                    auto byKey = this->Make(records);
                    g_sortDescending = direction;
                    ShellSortObjects(byPredicate, CompareTestHomeRuns);
                    // The key sort gets its direction as an argument, while the predicate reads
                    // the global. Both must be given the same one for the lists to be comparable.
                    ShellSortByKey(byKey, homeRunsOf, direction == 1);
                    ASSERT_EQ(this->Ids(byKey), this->Ids(byPredicate))
                        << count << " records, " << distinct << " keys, start " << start << ", direction "
                        << direction;
                }
            }
        }
    }
}

// A tie answers 0, which moves nothing, so a list of equal keys keeps its order at every gap.
TYPED_TEST(SortTest, EqualKeysStayAndTiesFollowTheGaps) {
    std::vector<CTestRecord> same;
    for (int i = 0; i < 50; ++i) {
        CTestRecord r = Record(i);
        r.m_homeRuns = 9;
        same.push_back(r);
    }
    auto list = this->Make(same);
    ShellSortObjects(list, CompareTestHomeRuns);
    std::vector<int> inOrder(50);
    for (int i = 0; i < 50; ++i)
        inOrder[i] = i;
    EXPECT_EQ(this->Ids(list), inOrder);

    // The gap-4 pass moves the last record over the first, so the two records with 1 come
    // out in reverse order: the tie order callers get (and a stable sort would not give).
    std::vector<CTestRecord> ties;
    const int homeRuns[] = {1, 1, 9, 9, 0};
    for (int i = 0; i < 5; ++i) {
        CTestRecord r = Record(i + 1);
        r.m_homeRuns = static_cast<uint8_t>(homeRuns[i]);
        ties.push_back(r);
    }
    auto tieList = this->Make(ties);
    g_sortDescending = 0;
    ShellSortObjects(tieList, CompareTestHomeRuns);
    // Gap 4 swaps records 5 and 1, giving 5, 2, 3, 4, 1. At gap 1, record 1 passes the two nines
    // and stops behind record 2, whose key is equal.
    EXPECT_EQ(this->Ids(tieList), (std::vector<int>{5, 2, 1, 3, 4}));
}

// Position decides first, then role, then name. Ascending, position 1 gives role 1 with Young and
// Zane, then role 2 with Adams and Baker, and position 2 comes last. No two records tie on all
// three, so descending is the exact reverse.
TYPED_TEST(SortTest, PositionTiesGoToRoleAndRoleTiesToNameInTheSameDirection) {
    auto player = [](int id, int16_t position, uint8_t role, const char* name) {
        CTestRecord r = Named(id, name);
        r.m_position = position;
        r.m_pitcherRole = role;
        return r;
    };
    auto list = this->Make({player(1, 1, 2, "Baker"), player(2, 1, 1, "Zane"), player(3, 1, 2, "Adams"),
                            player(4, 2, 0, "Cole"), player(5, 1, 1, "Young")});
    g_sortDescending = 0;
    ShellSortObjects(list, CompareTestPosition);
    EXPECT_EQ(this->Ids(list), (std::vector<int>{5, 2, 3, 1, 4}));
    g_sortDescending = 1;
    ShellSortObjects(list, CompareTestPosition);
    EXPECT_EQ(this->Ids(list), (std::vector<int>{4, 1, 3, 2, 5}));
}

// The three teams at 2.5 come out as 3, 2, 5 both times, by falling winning percentage, so the
// descending list is not the ascending one reversed.
TYPED_TEST(SortTest, GamesBehindTiesPutTheBetterRecordFirstInEitherDirection) {
    auto team = [](int id, double gamesBehind, double winPct) {
        CTestRecord r = Record(id);
        r.m_gamesBehind = gamesBehind;
        r.m_winPct = winPct;
        return r;
    };
    auto list = this->Make(
        {team(1, 0.0, .600), team(2, 2.5, .550), team(3, 2.5, .560), team(4, 1.0, .580), team(5, 2.5, .540)});
    g_sortDescending = 0;
    ShellSortObjects(list, CompareTestGamesBehind);
    EXPECT_EQ(this->Ids(list), (std::vector<int>{1, 4, 3, 2, 5}));
    // The tie-break needs the largest first whatever the caller chose. If it left the global
    // changed, the rest of the sort would run in the wrong direction.
    EXPECT_EQ(g_sortDescending, 0) << "the direction is restored after each tie";
    g_sortDescending = 1;
    ShellSortObjects(list, CompareTestGamesBehind);
    EXPECT_EQ(this->Ids(list), (std::vector<int>{3, 2, 5, 4, 1}));
    EXPECT_EQ(g_sortDescending, 1);
}

// Bytes are compared as unsigned values, so capitals come before small letters and 0xE9 comes
// after "z". Names 7 and 8 differ only in their fifteenth byte, which shows that the whole field
// is read, and the 14-letter name goes ahead of both as their prefix.
TYPED_TEST(SortTest, NameSortPutsCapitalsFirstAndReadsWholeFields) {
    // The last two names fill all 15 bytes, without a terminator.
    auto list = this->Make({Named(1, "smith"), Named(2, "Smith"), Named(3, "\xE9tienne"), Named(4, "SMITH"),
                            Named(5, "Smit"), Named(6, "Zed"), Named(7, "Abcdefghijklmnp"),
                            Named(8, "Abcdefghijklmno"), Named(9, "Abcdefghijklmn")});
    g_sortDescending = 0;
    ShellSortObjects(list, CompareTestName);
    EXPECT_EQ(this->Ids(list), (std::vector<int>{9, 8, 7, 4, 5, 2, 6, 1, 3}));
    g_sortDescending = 1;
    ShellSortObjects(list, CompareTestName);
    EXPECT_EQ(this->Ids(list), (std::vector<int>{3, 1, 6, 2, 5, 4, 7, 8, 9}));
}

TYPED_TEST(SortTest, CoachValuesCompareByTheirLowByte) {
    auto coach = [](int id, int experience) {
        CTestRecord r = Record(id);
        r.m_experience = experience;
        return r;
    };
    auto list = this->Make({coach(1, 1), coach(2, 255), coach(3, 0), coach(4, 10), coach(5, 257)});
    g_sortDescending = 0;
    ShellSortObjects(list, CompareTestExperience);
    // 0 (the empty text) first; 257 has the low byte of 1.
    std::vector<int> lowBytes;
    // Records 1 and 5 tie on a low byte of 1, so the check compares the low bytes and leaves the
    // order of those two open.
    for (const auto& element : list)
        lowBytes.push_back(element->m_experience & 0xFF);
    EXPECT_EQ(lowBytes, (std::vector<int>{0, 1, 1, 10, 255}));
    EXPECT_EQ(list.front()->m_id, 3);
}

// The non-pitcher has the lowest value, 0.00, but starts last. The sort passes the later record
// first, the guard answers 0 for it, and so it stays behind the pitchers.
TYPED_TEST(SortTest, NonPitcherAsFirstRecordNeverMovesAhead) {
    auto pitcher = [](int id, double era, bool isPitcher) {
        CTestRecord r = Record(id);
        r.m_era = era;
        r.m_isPitcher = isPitcher ? 1 : 0;
        return r;
    };
    auto list = this->Make(
        {pitcher(1, 4.50, true), pitcher(2, 2.00, true), pitcher(3, 3.00, true), pitcher(4, 0.00, false)});
    g_sortDescending = 0;
    ShellSortObjects(list, CompareTestEra);
    EXPECT_EQ(this->Ids(list), (std::vector<int>{2, 3, 1, 4}));
}

TEST(SortPredicateTest, PitcherGuardAnswersZeroForANonPitcherFirst) {
    CTestRecord ace = Record(1);
    ace.m_isPitcher = 1;
    ace.m_era = 3.0;
    CTestRecord batter = Record(2);
    batter.m_era = 0.0;
    g_sortDescending = 0;
    // Without the guard this would be -1, since 0.0 is below 3.0 and the direction is ascending.
    EXPECT_EQ(CompareTestEra(&batter, &ace), 0);
    EXPECT_EQ(CompareTestEra(&ace, &batter), 0);
    g_sortDescending = 1;
    EXPECT_EQ(CompareTestEra(&batter, &ace), 0);
    // Only the first record is guarded: a pitcher is still compared with a non-pitcher, and 3.0 is
    // above 0.0.
    EXPECT_EQ(CompareTestEra(&ace, &batter), -1);
}

// The answer is a yes or no, not a three-way result: 0 stands both for a tie and for the wrong
// order, and 1 does not occur.
TEST(SortPredicateTest, PredicatesAnswerMinusOneOrZero) {
    CTestRecord low = Record(1);
    CTestRecord high = Record(2);
    high.m_homeRuns = 200; // above 127: compared unsigned
    for (int direction : {0, 1}) {
        g_sortDescending = direction;
        EXPECT_EQ(CompareTestHomeRuns(&low, &low), 0);
        EXPECT_EQ(CompareTestHomeRuns(&high, &low), direction == 1 ? -1 : 0);
        EXPECT_EQ(CompareTestHomeRuns(&low, &high), direction == 1 ? 0 : -1);
    }
    // This is a plain TEST without the fixture's TearDown, so it puts the default direction back
    // itself.
    g_sortDescending = 1;
}

// A strict comparison, so equal texts answer false both ways. "Zebra" precedes "apple" because "Z"
// is 90 and "a" is 97.
TEST(StringLessTest, ComparesUnsignedBytesAndPrefixesFirst) {
    EXPECT_TRUE(StringLess("", "a"));
    EXPECT_FALSE(StringLess("a", ""));
    EXPECT_FALSE(StringLess("abc", "abc"));
    EXPECT_TRUE(StringLess("ab", "abc"));
    EXPECT_TRUE(StringLess("Zebra", "apple"));
    EXPECT_TRUE(StringLess("zebra", "\xE9"));
    EXPECT_FALSE(StringLess("\xE9", "zebra"));
}

TEST(DeleteAllObjectsTest, DestroysEveryRecordAndSkipsNulls) {
    CObjectList<CTestRecord> list;
    for (int i = 0; i < 3; ++i)
        list.push_back(std::make_unique<CTestRecord>(Record(i)));
    list.insert(list.begin() + 1, nullptr);
    // Building the list has already destroyed the temporaries made by Record, so counting starts
    // here. The null entry must add nothing to the three.
    CTestRecord::s_destroyed = 0;
    DeleteAllObjects(list);
    EXPECT_EQ(CTestRecord::s_destroyed, 3);
    EXPECT_TRUE(list.empty());
    // A second call on the emptied list must destroy nothing more.
    DeleteAllObjects(list);
    EXPECT_EQ(CTestRecord::s_destroyed, 3);
}
} // namespace
