// The manual, as the HTML text of doc/handleiding.html compiled into the
// program, and the window class of the window that shows it.
#pragma once

#include <string_view>

inline constexpr const char* C_HandleidingClass = "KVTHANDLEIDING";

// The whole manual, UTF-8 HTML.
std::string_view HandleidingHtml();
