// A score's text as the score reader needs it: followed by the readable bytes it may look at
// past the end, and the shape predictor from its start, as the line reader leaves them after
// every line.
#pragma once

#include <string>

#include "Pontszam.h"
#include "PontszamAlak.h"

inline std::string Parnazva(std::string s) {
  const std::size_t utana = kPontszamTartalek + 1;
  s.append(s.size() + utana < kAlakOlvasas ? kAlakOlvasas - s.size() : utana, '\0');
  return s;
}
