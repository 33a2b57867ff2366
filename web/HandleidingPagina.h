// The manual's window on the page: the program's own manual text, which
// the keyboard reaches and scrolls; F1 opens it from anywhere on the page
// (the menu item's shortcut).
#pragma once

// Registers the window's content with the web window system.
void RegisterHandleidingPagina();
