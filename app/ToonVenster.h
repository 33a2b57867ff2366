// Opening a modeless window beside the form: its window is created when it
// has none, then shown and brought to the front. A window that cannot be
// created is reported through the application's Error.
#pragma once

class TWindow;

void ToonVenster(TWindow& Venster);
