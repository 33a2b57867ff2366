// The "Betrouwbaarheidsinterval" window on the page: the level and the
// side, "Bereken", the head line, the table of every interval (the form's
// method's row marked) and their bars chart, all from the window's object.
#pragma once

// Registers the window's content with the web window system.
void RegisterIntervalPagina();
