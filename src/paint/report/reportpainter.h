#pragma once

#include "core/report/reportlayout.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class QPaintDevice;
class QPagedPaintDevice;
class QPainter;

namespace karteno {

// Draws one page of the sheet. The painter must stand untransformed on its
// device with the device's origin at the top-left corner of the paper (a
// printer in full-page mode, a PDF writer without margins, an image); the
// millimetres of the layout are turned into device pixels by the device's
// resolution, so the page comes out at 100 %. Page numbers count from 1.
// The part of the device's page, in mm, that a text may cover: the paper
// less a margin of 5 mm, or less the printer's unprintable border where that
// is wider. A text that would run past its right edge is drawn condensed
// horizontally just enough to end there, never cut or wrapped.
QRectF printableAreaMm(const QPaintDevice &device);

void paintReportPage(QPainter &painter, const Layout &layout, int page, const ReportParameters &parameters);
void paintGeneratedPage(QPainter &painter, const GeneratedPage &page);

// Asked before each page is drawn, with the number of the page; returning
// false cancels the output.
using PageStep = std::function<bool(int page)>;

// Draws the pages one after another onto a paged device (printer, PDF),
// starting a new sheet for each page after the first. `firstPage` is the page
// number of pages[0]. Returns false when `step` cancelled.
bool paintReportPages(QPainter &painter, QPagedPaintDevice &device, const std::vector<GeneratedPage> &pages,
                      int firstPage, const PageStep &step = {});

// Writes the pages as an A4 PDF (fonts embedded) through a temporary file
// that replaces `path` only when complete (a device or a FIFO is written
// directly, SafeFileWriter). The document's title is sheetDocumentTitle of
// the project's title, its creator "カルテノ" with the version. Returns false
// when `step` cancelled (no file is then written); throws Failure when the
// file cannot be written.
bool writeReportPdf(const QString &path, const std::vector<GeneratedPage> &pages, int firstPage = 1,
                    const PageStep &step = {}, const QString &projectTitle = QString());

// The program that makes the sheet's files: "カルテノ 1.0.0".
QString sheetCreator();

} // namespace karteno
