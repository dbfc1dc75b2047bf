// The story index story.dat and its records, and the story files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "news/StoryIndex.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/TempFolder.h"

// Checks story.dat down to the byte and the text files beside it, with a fresh temporary program
// folder for each test. The index starts with a four-byte count, and story n has a 24-byte record
// at offset n * 24, so the count has a slot of its own ahead of record 1. Tests either build a raw
// image and read it back through the story functions, or fill a header, publish it and compare the
// raw bytes.
TEST(StoryIndex, CountAtOffsetZero) {
    CTempProgramFolder folder;
    EXPECT_EQ(StoryCount(), 0); // no story.dat
    ASSERT_TRUE(SetStoryCount(7));
    EXPECT_EQ(StoryCount(), 7);
    EXPECT_EQ(GetFileSize(LeaguePath("story.dat")), 4);

    // The rest of the file stays when the count is written.
    folder.WriteFile("test.lg/story.dat", std::string("\x03\0\0\0abcdefgh", 12));
    ASSERT_TRUE(SetStoryCount(0));
    EXPECT_EQ(StoryCount(), 0);
    EXPECT_EQ(folder.ReadFile("test.lg/story.dat"), std::string("\0\0\0\0abcdefgh", 12));

    // As a little-endian int32 these bytes are -2.
    folder.WriteFile("test.lg/story.dat", std::string("\xfe\xff\xff\xff", 4));
    EXPECT_EQ(StoryCount(), 0); // negative
    folder.WriteFile("test.lg/story.dat", std::string("\x05\0", 2));
    EXPECT_EQ(StoryCount(), 0); // cut short
}

namespace {
// A story.dat image: the count, then `records` records whose story numbers are 1, 2, ...
std::string IndexImage(int32_t count, int records) {
    // One slot more than the records, for the count: two records make 72 bytes.
    std::string bytes(static_cast<std::size_t>(records + 1) * 24, '\0');
    std::memcpy(bytes.data(), &count, 4);
    // The story number is a record's second int32, hence the + 4: record 2 keeps its number at
    // offset 52.
    for (int n = 1; n <= records; ++n)
        std::memcpy(bytes.data() + n * 24 + 4, &n, 4);
    return bytes;
}
} // namespace

TEST(StoryIndex, TheFirstStoryLandsAtOffset24WithCountOne) {
    CTempProgramFolder folder;
    EXPECT_EQ(IndexedStoryCount(), 0);
    CStoryHeader header;
    header.m_dayNumber = 123;
    // The next number follows from the records already indexed, here 0 + 1.
    header.m_storyNumber = IndexedStoryCount() + 1;
    header.m_playerId = 77;
    header.m_teamIndex = 12;
    header.WriteHeadline("Headline");
    header.PublishStory();

    const std::string bytes = folder.ReadFile("test.lg/story.dat");
    ASSERT_EQ(bytes.size(), 48u);
    EXPECT_EQ(bytes.substr(0, 24), std::string("\x01\0\0\0", 4) + std::string(20, '\0'));
    // Day, story number, player and team sit at positions 0, 1, 3 and 4; the other two stay zero.
    const int32_t expected[6] = {123, 1, 0, 77, 12, 0};
    EXPECT_EQ(std::memcmp(bytes.data() + 24, expected, 24), 0);
    EXPECT_EQ(StoryCount(), 1);
    EXPECT_EQ(folder.ReadFile("test.lg/news/story1.txt"), "Headline\n");
    EXPECT_EQ(StoryFilePath(1), LeaguePath("news/story1.txt"));
}

TEST(StoryIndex, RecordsAreWrittenAndReadInPlace) {
    CTempProgramFolder folder;
    folder.WriteFile("test.lg/story.dat", IndexImage(2, 2));
    CStoryHeader header;
    header.m_storyNumber = 5;
    // Record 5 covers bytes 120 to 143, so the 72-byte file grows to 144.
    ASSERT_TRUE(header.Write(5));
    EXPECT_EQ(GetFileSize(LeaguePath("story.dat")), 144);

    CStoryHeader read;
    ASSERT_TRUE(read.Read(2));
    EXPECT_EQ(read.m_storyNumber, 2);
    // Past the end the header keeps what it held.
    EXPECT_FALSE(read.Read(9));
    EXPECT_EQ(read.m_storyNumber, 2);
    // Slot 0 holds the count and is no record.
    EXPECT_FALSE(read.Read(0));
    EXPECT_EQ(read.m_storyNumber, 2);
}

TEST(StoryIndex, ADamagedCountIsKeptWithinTheRecordsTheIndexHolds) {
    CTempProgramFolder folder;
    struct CCase {
        int32_t count;
        int records;
        int indexed;
    };
    // Three records make 96 bytes, and 96 / 24 - 1 = 3 caps the huge count. A count below the cap
    // is kept, a negative one becomes 0.
    const CCase cases[] = {{2147483647, 3, 3}, {-5, 3, 0}, {2, 3, 2}, {3, 3, 3}, {1, 0, 0}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.count);
        folder.WriteFile("test.lg/story.dat", IndexImage(c.count, c.records));
        EXPECT_EQ(IndexedStoryCount(), c.indexed);
    }
    folder.WriteFile("test.lg/story.dat", std::string("\x01\0", 2));
    EXPECT_EQ(IndexedStoryCount(), 0);
}

TEST(StoryIndex, StoryFilesThatCannotBeOpenedLoseTheirLinesSilently) {
    CTempProgramFolder folder;
    // news is a file here, so no story file can be made in it.
    folder.WriteFile("test.lg/news", "not a folder");
    CStoryHeader header;
    header.m_storyNumber = 1;
    header.WriteHeadline("Headline");
    header.AppendStoryLine("line");
    header.PublishStory();
    // The story is still counted, although its text went nowhere.
    EXPECT_EQ(StoryCount(), 1);
}
