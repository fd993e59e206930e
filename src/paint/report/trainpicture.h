#pragma once

#include "core/calc/train.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

namespace karteno {

// The train of moving loads at the place of its largest moment, as a line
// drawing in the pens of the sheet's pictures: the girder between its
// supports A and B with the rail running on beyond them; every wheel of the
// train with its load arrow, labelled P1 for crane 1's wheels and P2 for
// crane 2's ("P1+P2" for wheels at one place), grey where the wheel stands
// off the span; the cranes named over their wheels; the chain of wheel
// spacings, with the gap c between the cranes among them; the centre line
// under the wheel where the moment acts, with its distance x from A rounded
// to mm; and L. Dimensions are in m. A spacing too short for its number and
// a load label that would run into the one before it are left out (the
// window and the sheet write the offsets out beside the picture).

// The height the picture takes in a font.
qreal trainPictureHeight(const QFontMetricsF &metrics);

// Draws the picture into `area` (its full width, trainPictureHeight high
// from its top) in the painter's font, for the results of a train on a span
// L > 0.
void drawTrainPicture(QPainter &painter, const QRectF &area, const TrainResults &results, double girderSpan);

} // namespace karteno
