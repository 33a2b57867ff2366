#include "form/DlgLimits.h"
#include "toets/ToetsInhoud.h"

T_Model ModelVan(const T_Berekening& B) { return T_Model{B.Meth, B.n, B.Npop, B.p}; }

Longint NMaxVan(const T_Berekening& B) { return B.NGelezen && B.Npop < C_Max_n ? B.Npop : C_Max_n; }
