// The labels of the relation buttons, the same on the main form and in
// "Grens zoeken".
#pragma once

inline constexpr char C_Knop_LT[] = "P(x  <  k)";
inline constexpr char C_Knop_LE[] = "P(x <= k)";
inline constexpr char C_Knop_EQ[] = "P(x  =  k)";
inline constexpr char C_Knop_GE[] = "P(x >= k)";
inline constexpr char C_Knop_GT[] = "P(x  >  k)";

// The relation buttons of "Grens zoeken": the same labels with the
// relation in words, each with its own mnemonic.
inline constexpr char C_GrensKnop_LT[] = "P(x  <  k)  k&leiner";
inline constexpr char C_GrensKnop_LE[] = "P(x <= k)  &hoogstens";
inline constexpr char C_GrensKnop_EQ[] = "P(x  =  k)  &gelijk";
inline constexpr char C_GrensKnop_GE[] = "P(x >= k)  &minstens";
inline constexpr char C_GrensKnop_GT[] = "P(x  >  k)  g&roter";
