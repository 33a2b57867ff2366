// A text whose expressions a wrapping label keeps on one line: the blanks
// next to an operator ("P(x >= 8) = 0.02069 ≤ 0.05") become non-breaking
// spaces; the blanks between words and after ':', ';' and ',' stay, so
// that the text still wraps between its clauses.
#pragma once

#include <cstddef>
#include <string>

// Text as it is when the result would be longer than MaxBytes.
std::string KeepExpressionsTogether(const std::string& Text, std::size_t MaxBytes);
