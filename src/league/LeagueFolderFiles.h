// Record sizes of league-folder files whose records belong to later subsystems (the trade
// proposals, the story index): the league folder check reads those files too.
#pragma once

constexpr int TRADE_PROPOSAL_SIZE = 60;
constexpr int STORY_RECORD_SIZE = 24;
