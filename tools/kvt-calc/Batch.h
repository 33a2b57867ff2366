// kvt-calc --batch: CSV rows in, one computed row out for each.
#pragma once

#include <istream>
#include <ostream>

// Reads the header and then row after row from In, writing each result
// row to Out, with the input's separator, as soon as a block is full, so
// memory stays bounded. Exit status: 0, or 64 (with a message on Err that
// names what is wrong) when the header is missing or wrong.
int RunBatch(std::istream& In, std::ostream& Out, std::ostream& Err);
