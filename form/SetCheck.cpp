/*
 * Turns a bool into the word a check box transfers.
 */
#include "form/SetCheck.h"

#include "platform/Windows.h"

Word SetCheck(bool B) { return B ? bf_Checked : bf_Unchecked; }
