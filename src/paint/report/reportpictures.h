#pragma once

#include "core/report/reportlayout.h"

#include <QImage>

namespace karteno {

// The picture as a bitmap of its fixed pixel size: line drawings on white,
// members and labels black, load arrows green, support triangles red,
// dimension and centre lines blue. Drawn once and kept.
const QImage &reportPictureImage(ReportPicture picture);

} // namespace karteno
