// The labels of the relation buttons, the same on the main form and in
// "Grens zoeken".
#pragma once

inline constexpr char C_Knop_LT[] = "P(x  <  k)";
inline constexpr char C_Knop_LE[] = "P(x <= k)";
inline constexpr char C_Knop_EQ[] = "P(x  =  k)";
inline constexpr char C_Knop_GE[] = "P(x >= k)";
inline constexpr char C_Knop_GT[] = "P(x  >  k)";
