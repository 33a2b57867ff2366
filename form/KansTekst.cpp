/*
 * Pads to 7 characters with five decimals: 0.05 gives "0.05000".
 */
#include "form/KansTekst.h"

#include "form/NumberText.h"
#include "form/T_MainDlgBuf.h"

std::string KansTekst(Extended kans) { return RealToText(kans, 7, 5, C_MaxRealStr); }
