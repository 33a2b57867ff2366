// The parts of the chart, each drawn into the plot area laid out by
// TekenGrafiek.
#pragma once

#include <string>
#include <vector>

#include "teken/Tekenaar.h"
#include "verdeling/As.h"
#include "verdeling/Inhoud.h"

// The plot area and its scales: x in counts, y in probability.
struct T_Schaal {
  T_Rechthoek plot;
  double xVan, xTot, yTot;
  double X(double x) const { return plot.x + (x - xVan) / (xTot - xVan) * plot.breedte; }
  double Y(double y) const { return plot.Onder() - y / yTot * plot.hoogte; }
};

// The title lines, the first in bold, each cut to the width; gives the y
// below them.
double TekenTitel(T_Tekenaar& T, const T_Rechthoek& Vlak, double Marge,
                  const std::vector<std::string>& Titel);
// The widest text of an axis's tick labels.
double BreedsteTekst(const T_Tekenaar& T, const T_As& As);

// The bars of P(x = i), the asked range in red.
void TekenStaven(T_Tekenaar& T, const T_Schaal& S, const T_Inhoud& I);
// The triangle over the marked count's bar, pointing down at it.
void TekenMarkering(T_Tekenaar& T, const T_Schaal& S, const T_Inhoud& I);
// The area a normal approximation integrates, under its density.
void TekenGebied(T_Tekenaar& T, const T_Schaal& S, const T_NormaleKromme& K);
// The density of a normal approximation.
void TekenKromme(T_Tekenaar& T, const T_Schaal& S, const T_NormaleKromme& K);
// The axes with the ticks of yAs and the x ticks that fit, their labels,
// and the axis labels left of Links and below the x labels.
void TekenAssen(T_Tekenaar& T, const T_Schaal& S, const T_As& YAs, double YTeksten, double Links,
                const T_Inhoud& I);
// One line in Regel naming what each colour stands for; left out when it
// does not fit the width.
void TekenLegenda(T_Tekenaar& T, const T_Rechthoek& Regel, const T_Inhoud& I);

// The chart's geometry in units of the font's line height.
inline constexpr double C_Marge = 0.75;   // around the chart
inline constexpr double C_Streep = 0.35;  // a tick's length
// The curve's stroke, in pixels.
inline constexpr double C_KrommeDikte = 1.5;
