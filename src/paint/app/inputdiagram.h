#pragma once

#include "core/calc/mainstate.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <vector>

namespace karteno {

// The colours of the main window and its sketch.
inline const QColor moneyGreen(192, 220, 192);
inline const QColor lightCyan(128, 255, 255);
inline const QColor lightYellow(255, 255, 128);
inline const QColor teal(0, 128, 128);
inline const QColor orange(255, 128, 0);
// The text of a judgement NG, in the main window, 断面選定 and 規準比較 alike.
inline const QColor ngRed(204, 0, 0);

// The picture of Image1: 415 × 200 pixels.
inline constexpr int diagramWidth = 415;
inline constexpr int diagramHeight = 200;

// A new picture of the diagram's size, not yet drawn on.
QImage newDiagramPicture();

// Draws the whole input sketch afresh onto the picture, starting with its
// money-green background: the crane seen along the runway on the left (bridge,
// hoist, hook, dimensions l and b) and the runway girder from the side on the
// right (rail, supports, saddle with two wheels, dimensions a and L).
void drawInputDiagram(QImage &picture);

// Writes the dimension texts of a calculation onto the picture, each at its
// top-left position, on an opaque money-green background.
void drawDimensionTexts(QImage &picture, const std::vector<DimensionText> &texts, const QFont &font);

// The picture as the window shows it: the colour of its bottom-left pixel
// (the money-green background) made transparent, so that the sketch stands on
// the window's own background.
QImage transparentDiagram(const QImage &picture);

} // namespace karteno
