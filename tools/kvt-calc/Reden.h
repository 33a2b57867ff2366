// Why the form refused a field: its message ("p ongeldig") followed by the
// range that DlgExport accepts ("p moet tussen 0 en 1 liggen"), for
// kvt-calc's messages on standard error.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "tools/kvt-calc/Form.h"

// "p ongeldig: p moet tussen 0 en 1 liggen"; a message without a known
// field stays as it is.
std::string MeldingMetReden(const std::string& Melding);

// Writes "kvt-calc: " and MeldingMetReden(Melding) as one line to Err.
void MeldOngeldig(const std::string& Melding, std::ostream& Err);

// RunForm for a single run: a refused form's message, with its reason,
// goes to Err and nothing comes back.
std::optional<FormResult> RunFormOrExplain(const FormInput& Input, std::ostream& Err);
