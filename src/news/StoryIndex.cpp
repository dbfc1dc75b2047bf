#include "news/StoryIndex.h"

#include <cstdint>
#include <limits>

#include "platform/files.h"
#include "platform/paths.h"

namespace {
std::string StoryIndexPath() { return LeaguePath("story.dat"); }
} // namespace

int StoryCount() { return ReadCount(StoryIndexPath(), std::numeric_limits<int32_t>::max()).value_or(0); }

bool SetStoryCount(int count) { return WriteCount(StoryIndexPath(), count); }
