// The interval's own inputs as the window and kvt-calc read them: the
// confidence level read as the form reads p (at most C_MaxRealStr
// characters, TextToReal), 0 < level < 1; the side by its name.
#pragma once

#include <optional>
#include <string_view>

#include "interval/Interval.h"

inline constexpr char C_BetrouwbaarheidOngeldig[] = "betrouwbaarheid ongeldig";

// The level, or empty ("betrouwbaarheid ongeldig").
std::optional<Extended> LeesBetrouwbaarheid(std::string_view Text);

// "twee", "onder", "boven".
std::optional<T_Zijde> ZijdeCode(std::string_view Name);
const char* ZijdeNaam(T_Zijde Z);
