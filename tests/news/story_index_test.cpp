// The story count of story.dat.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "news/StoryIndex.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/TempFolder.h"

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

    folder.WriteFile("test.lg/story.dat", std::string("\xfe\xff\xff\xff", 4));
    EXPECT_EQ(StoryCount(), 0); // negative
    folder.WriteFile("test.lg/story.dat", std::string("\x05\0", 2));
    EXPECT_EQ(StoryCount(), 0); // cut short
}
