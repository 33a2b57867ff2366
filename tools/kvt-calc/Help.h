// The texts of --help, --version and wrong usage.
#pragma once

extern const char* const C_UsageText;
extern const char* const C_HelpText;
extern const char* const C_VersionText;
