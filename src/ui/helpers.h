// Shared number, random, text and file helpers that every subsystem calls.
#pragma once

#include <cstdio>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"

// A number 1..n from the one pseudo-random sequence. The end values come half as often
// as the values between them; n = 1 always gives 1; n = 0 gives 1 (0 for r = 32767).
int RandomInt(int n);
// True exactly when RandomInt(2) is 1.
bool CoinFlip();

// Half up for non-negative values; negative values lose their fraction (-2.5 -> -2).
int RoundToInt(double x);
int RoundToHundreds(double x);
int RoundToTenThousands(double x);
// lo < x <= hi.
bool IsInRange(int x, int lo, int hi);

std::string IntToString(int v);
// Fixed decimals, without a leading zero below 1 except with two decimals
// (.300, .050, 0.05, 3.46); a negative value keeps its minus sign (-.300).
std::string FormatDecimal(double value, int decimals);
// "." as the thousands separator: 12.345.678.
std::string FormatThousands(int v);

// Characters at the 1-based positions from..to, both included.
std::string Substring(const std::string& text, int from, int to);
// Copies at most size bytes and zero-fills the rest; a full field has no terminator.
void CopyToFixedField(const std::string& text, char* field, int size);

// One line of a comma-separated data file without its line end; "," alone reads empty.
// False at the end of the file.
bool ReadCsvLine(std::FILE* file, std::string& line);
// Field index (from 0) of a line; a field counts only when a comma follows it. A field
// of two or more characters loses one double quote at its end and one at its start.
std::string GetCsvField(int index, const std::string& line);

// Removes the link marker 0xA7 and every byte below 32 (CR, LF, tab ...) from a name,
// so a typed or imported name can never forge a link or a line in the shared text format.
std::string SanitizeName(const std::string& name);
