// The "Verdeling" window on the page: the title lines, the table and the
// methods of the content that verdeling/ computes. The chart follows with
// the drawing interface shared with the desktop.
#pragma once

// Registers the window's content with the web window system.
void RegisterVerdelingPagina();
