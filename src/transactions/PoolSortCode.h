// The sort of the free-agent pool and coach hiring lists, shared by both screens so that
// "Reverse Order" turns whichever column the user sorted last.
#pragma once

extern int g_poolSortCode;
