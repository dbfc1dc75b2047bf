// The program folder's text tables from their UTF-8 sources in data/: conversion to the
// Latin-1 the game reads, and the checks that keep a broken source out of the build.
#pragma once

#include <string>

// UTF-8 to Latin-1 with LF line ends and a final newline; CR bytes are dropped. False, with
// the line and the reason in error, for bytes that are not UTF-8 or a character outside
// Latin-1.
bool ConvertTextSource(const std::string& utf8, std::string& latin1, std::string& error);

// A name list: "Name weight" lines (a name of 1 to 15 characters with an initial capital and
// no blank, a weight of at least 1), no name twice, weights adding up to at most 32767 (one
// draw of the random numbers), ended by a line "#".
bool CheckNameList(const std::string& latin1, std::string& error);

// The injury table: a heading, then type lines "name,loss,shortest,longest,key,...," with
// every field followed by a comma, a name of at most 50 characters, loss 0..100, lengths in
// days with shortest <= longest <= 255, one to five situation keys 1..8, no empty line inside
// and no line longer than 199 bytes.
bool CheckInjuryTable(const std::string& latin1, std::string& error);

// The city list of custom leagues from its source: "#" lines dropped, every other line a name of
// 1 to 50 characters without a comma, a control byte or a blank at either end, no name twice, at
// least 89 names (the draw for 40 teams needs that many). False with the line and the reason.
bool MakeCityList(const std::string& latin1, std::string& cities, std::string& error);
