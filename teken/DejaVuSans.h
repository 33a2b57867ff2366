// The metrics of DejaVu Sans, the font an SVG chart names first: its
// layout is measured with them, so that it fits wherever that font (the
// usual sans-serif of Linux desktops) draws it, and nearly so with another
// sans-serif of its kind.
#pragma once

#include <string_view>

// Above and below the baseline, in em (the font's hhea ascender and
// descender; no line gap).
inline constexpr double C_DejaVuStijging = 1901.0 / 2048;
inline constexpr double C_DejaVuDaling = 483.0 / 2048;

// The advance width of a UTF-8 text in em, Book or Bold, without kerning.
// A character outside the table counts as wide as "n"; a malformed byte
// as one such character.
double DejaVuBreedte(std::string_view Utf8, bool Vet);
