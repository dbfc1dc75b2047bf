// The newspaper's story index, story.dat of the league folder: the int32 at offset 0 is the
// number of story files news/story<n>.txt.
#pragma once

// The stored count; 0 when story.dat is missing, shorter than 4 bytes or holds a negative
// count. A damaged count may be huge: callers walking the stories must bound it themselves.
int StoryCount();
// Writes the count at offset 0 in place, creating story.dat when missing. False when the
// write failed.
bool SetStoryCount(int count);
