// A value that the program's own code never passes has reached a routine:
// a relation or method code outside its group, say. That is a programming
// error, not bad input; the program stops with a report in every build
// instead of computing on.
#pragma once

[[noreturn]] void ProgrammingError(const char* What, long Value);
