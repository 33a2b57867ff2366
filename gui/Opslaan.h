// Saving the chart as PNG or SVG and the table as CSV. Each file is written
// to a temporary file beside it and renamed over it only once complete, so
// a failed write leaves no half-written file and the old one untouched.
#pragma once

#include <QSize>
#include <QString>

class QFont;
struct T_Inhoud;

enum class TSoortBestand { Png, Svg, Csv };

// The kind of file a name asks for by its extension, or Fallback.
TSoortBestand SoortVanNaam(const QString& Path, TSoortBestand Fallback);

// Each gives the empty string on success, otherwise why it failed. Size is
// the chart's size in device-independent pixels; a PNG has Size times
// PixelRatio pixels.
QString SlaPngOp(const QString& Path, const T_Inhoud& Inhoud, QSize Size, double PixelRatio,
                 const QFont& Font);
QString SlaSvgOp(const QString& Path, const T_Inhoud& Inhoud, QSize Size, const QFont& Font);
QString SlaCsvOp(const QString& Path, const T_Inhoud& Inhoud);
