#pragma once

#include <QFont>
#include <QString>

namespace karteno {

// The program's fonts, chosen in this one place for the windows and the sheet.
//
// The windows were designed in Tahoma at 11 pixels. Where the system has no
// Tahoma, the Tahoma of Debian's fonts-wine is loaded from its file (it lies
// outside fontconfig's folders); without it the windows use IPAGothic. The
// Japanese characters come from IPAGothic either way.
//
// The sheet was laid out in Arial. Where Arial is missing, Liberation Sans
// (fonts-liberation2) has the same advance widths, so every line keeps the
// length it was laid out for; its Japanese text comes from IPAPGothic.
//
// On Windows, Tahoma and Arial are on every system; the Japanese characters
// come from MS Gothic in the windows and MS PGothic on the sheet, which have
// the advance widths of IPAGothic and IPAPGothic, then from Yu Gothic UI and
// Yu Gothic, which every Windows 10 and 11 has.

// The Debian packages that give the fonts above.
inline constexpr const char *sheetLatinFontPackage = "fonts-liberation2";
inline constexpr const char *japaneseFontPackage = "fonts-ipafont-gothic";
inline constexpr const char *tahomaFontPackage = "fonts-wine";

// The windows' design font at the given pixel height (the application object
// must exist).
QFont designFont(int pixelHeight);

// Makes designFont() leave Tahoma out, as on a system without it (for the
// tests that check the windows in that font). Call before any window exists.
void setDesignFontFallbackOnly(bool fallbackOnly);

// The sheet's font at the given point size.
QFont sheetFont(int pointSize, bool underlined = false);

// The width that a text needs on the screen so that neither its advance nor
// the ink of its last glyph leaves the room.
int drawnWidth(const QFont &font, const QString &text);

// The font, condensed horizontally just enough for the text to take no more
// than `room` pixels on the screen (unchanged when it fits already, and never
// below half its width).
QFont condensedToFit(const QFont &font, const QString &text, int room);

// Whether a font draws the printable ASCII characters with Arial's advance
// widths (within a rounding of the font's own units).
bool hasArialWidths(const QFont &font);

} // namespace karteno
