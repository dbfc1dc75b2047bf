// Words for the codes stored in the records, and the English ordinal suffix.
#pragma once

#include <string>

std::string PositionAbbrev(int position);
std::string PositionName(int position);
std::string WeekdayName(int weekday);
std::string MonthName(int month);
std::string HandednessName(char hand);
std::string PitcherRoleAbbrev(int role);
std::string PitcherRoleName(int role);
std::string GradeLetter(int grade);
std::string RatingWord5(int level);
std::string RatingWord10(int level);
std::string SizeWord(int value);
std::string QualityWord(int value);
std::string CoachTypeName(int type);
std::string CoachMotivationText(int workPreference);
std::string DepthChartSlotName(int slot);
std::string OrdinalSuffix(int n);
