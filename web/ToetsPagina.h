// The "Toetsen" window on the page: the alternative, alpha, p1 and the
// wanted power, "Toetsen" and "Overnemen", the answer, and the charts
// "Toets" and "Onderscheidend vermogen" and the table "Methoden" of the
// test that the window's object ran.
#pragma once

// Registers the window's content with the web window system.
void RegisterToetsPagina();
