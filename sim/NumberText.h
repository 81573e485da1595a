// Numbers as the program writes them in its files, its log and its texts:
// with a point whatever the process locale.
#pragma once

#include <string>

// The digits, with a minus when negative.
std::string formatInt(long long value);

// Fixed notation, rounded to nearest; decimals is held to 0..20. A value that
// rounds to zero has no minus sign.
std::string formatFixed(double value, int decimals);

// With `digits` significant digits (at most 20 decimals), as formatFixed
// writes it: 0.000479 to 3 digits is "0.000479", 12.345 is "12.3", 0 is "0".
std::string formatSignificant(double value, int digits);
