// The report's number format: general notation with six significant digits.
#pragma once

#include <cstddef>

// The room Formaz needs: its longest text is 13 bytes ("-1.17549e-038"), and it copies digits
// in fixed blocks that may write up to 15.
inline constexpr std::size_t kFormazMax = 16;

// Writes x rounded from its exact binary value to six significant digits (ties to even), in fixed
// notation for decimal exponents -4..5 and exponent notation otherwise, with trailing zeros
// dropped; exponents get at least kitevoJegyek digits (2 or 3). Infinities are inf and -inf.
// Returns the end of the text written at hova, which must have room for kFormazMax bytes.
char* Formaz(float x, int kitevoJegyek, char* hova);
