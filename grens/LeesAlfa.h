// Alpha as the form reads p: at most C_MaxRealStr characters, converted
// by TextToReal, 0 <= alpha <= 1. Empty otherwise ("α ongeldig").
#pragma once

#include <optional>
#include <string_view>

#include "base/KVTTypes.h"

inline constexpr char C_AlfaOngeldig[] = "α ongeldig";

std::optional<Extended> LeesAlfa(std::string_view Text);
