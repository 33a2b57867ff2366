// The chart of the tab "Grafiek": bars of P(x = i) with the asked range in
// red, for a normal approximation the density and the area it integrates,
// the title and the axes. Laid out in device-independent pixels and the
// font's metrics, so it is sharp and whole at any device pixel ratio; the
// same painting goes to the screen, to PNG and to SVG.
#pragma once

class QFont;
class QPainter;
class QRectF;
struct T_Inhoud;

void TekenGrafiek(QPainter& Painter, const QRectF& Vlak, const T_Inhoud& Inhoud, const QFont& Font);
