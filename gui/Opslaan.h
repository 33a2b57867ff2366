// Saving the chart as PNG or SVG and the table as CSV. Each file is written
// to a temporary file beside it and renamed over it only once complete, so
// a failed write leaves no half-written file and the old one untouched.
#pragma once

#include <QSize>
#include <QString>

class QFont;
struct T_Inhoud;

// Csv: the table; MethodenCsv: the grid of the tab "Methoden".
enum class TSoortBestand { Png, Svg, Csv, MethodenCsv };

// The kind of file a name asks for by its extension, or Fallback (".csv"
// keeps a Fallback of MethodenCsv).
TSoortBestand SoortVanNaam(const QString& Path, TSoortBestand Fallback);

// A file name from the method and the form's values, with the kind's
// extension: "binomiaal-n20-k10-p0.5.png",
// "hypergeometrisch-n50-N400-k5-p0.3-methoden.csv".
QString VoorgesteldeNaam(const T_Inhoud& Inhoud, TSoortBestand Soort);

// The folder a file was last saved to in this session, empty before the
// first one.
QString& LaatsteMap();

// Each gives the empty string on success, otherwise why it failed. Size is
// the chart's size in device-independent pixels; a PNG has Size times
// PixelRatio pixels.
QString SlaPngOp(const QString& Path, const T_Inhoud& Inhoud, QSize Size, double PixelRatio,
                 const QFont& Font);
QString SlaSvgOp(const QString& Path, const T_Inhoud& Inhoud, QSize Size, const QFont& Font);
QString SlaCsvOp(const QString& Path, const T_Inhoud& Inhoud);
QString SlaMethodenCsvOp(const QString& Path, const T_Inhoud& Inhoud);
