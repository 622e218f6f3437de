// A score's text as the score reader needs it: followed by the readable bytes it may look at
// past the end, as the line reader leaves them after every line.
#pragma once

#include <string>

#include "Pontszam.h"

inline std::string Parnazva(std::string s) {
  s.append(kPontszamTartalek + 1, '\0');
  return s;
}
