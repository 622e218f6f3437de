// Utf8: where a byte string stops being valid UTF-8, for the programs that must know whether a
// name is: the data preparer telling an encoding, the report showing a name on a terminal.
#pragma once

#include <cstddef>
#include <string_view>

// The offset of the first byte that is not part of valid UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF, no character cut off by the end), or s.size() when all are.
std::size_t ElsoHibasUtf8(std::string_view s);

// The length of the valid UTF-8 sequence that starts at s[i] (1 to 4, by the same rules), or 0
// when the byte there begins none.
std::size_t Utf8Hossz(std::string_view s, std::size_t i);
