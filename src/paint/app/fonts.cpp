#include "paint/app/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

const QString tahoma = u"Tahoma"_s;

#ifdef Q_OS_WIN
// Windows: MS Gothic and MS PGothic (Japanese Windows, and the Japanese
// supplemental fonts elsewhere) have the advance widths of IPAGothic and
// IPAPGothic, so that every text takes the room it takes on Linux; Yu Gothic
// UI and Yu Gothic are on every Windows 10 and 11; IPAGothic and IPAPGothic
// where they are installed (as under Wine).
const QStringList designJapanese{u"MS Gothic"_s, u"Yu Gothic UI"_s, u"IPAGothic"_s};
const QStringList sheetFamilies{u"Arial"_s, u"MS PGothic"_s, u"Yu Gothic"_s, u"IPAPGothic"_s, u"IPAGothic"_s};
#else
const QStringList designJapanese{u"IPAGothic"_s};
const QStringList sheetFamilies{u"Arial"_s, u"Liberation Sans"_s, u"Arimo"_s, u"IPAPGothic"_s,
                                u"IPAGothic"_s};
#endif

// Where Debian's fonts-wine puts its Tahoma.
const QString wineTahomaFile = u"/usr/share/wine/fonts/tahoma.ttf"_s;

// Arial's advance widths of the printable ASCII characters from the blank to
// the tilde, in thousandths of the em (the widths Arial shares with Helvetica).
constexpr std::array<int, 95> arialWidths{
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // blank to /
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // @ to O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, // P to _
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, // ` to o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,      // p to ~
};

// Whether the windows have a Tahoma: the system's, or else the one of
// fonts-wine, loaded from its file the first time it is asked for.
bool haveTahoma()
{
    static const bool have = [] {
        if (QFontDatabase::hasFamily(tahoma))
            return true;
        return QFile::exists(wineTahomaFile) && QFontDatabase::addApplicationFont(wineTahomaFile) >= 0;
    }();
    return have;
}

bool fallbackOnly = false;

} // namespace

void setDesignFontFallbackOnly(bool only)
{
    fallbackOnly = only;
}

QFont designFont(int pixelHeight)
{
    QFont font;
    const bool hasTahoma = !fallbackOnly && haveTahoma();
    font.setFamilies(hasTahoma ? QStringList{tahoma} + designJapanese : designJapanese);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    // Hinted at 11 pixels, IPAGothic draws the decimal point like a comma and
    // 8 like 6 ("59.88" reads "59,86").
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont sheetFont(int pointSize, bool underlined)
{
    QFont font;
    font.setFamilies(sheetFamilies);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    font.setUnderline(underlined);
    return font;
}

int drawnWidth(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
}

QFont condensedToFit(const QFont &font, const QString &text, int room)
{
    const auto width = [&text](const QFont &f) { return QFontMetrics(f).horizontalAdvance(text); };
    const int natural = width(font);
    if (natural <= room || natural <= 0)
        return font;
    QFont condensed(font);
    int stretch = std::max(50, static_cast<int>(std::floor(room * 100.0 / natural)));
    condensed.setStretch(stretch);
    // The advances are rounded to whole pixels at some sizes: step down until it fits.
    while (stretch > 50 && width(condensed) > room)
        condensed.setStretch(--stretch);
    return condensed;
}

bool hasArialWidths(const QFont &font)
{
    // Measured unhinted at 1000 pixels, so that no width is rounded.
    QFont large(font);
    large.setPixelSize(1000);
    large.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont raw = QRawFont::fromFont(large);
    if (!raw.isValid())
        return false;
    const qreal em = raw.pixelSize();
    for (std::size_t i = 0; i < arialWidths.size(); ++i) {
        const QString character(QChar(static_cast<char16_t>(u' ' + i)));
        const QList<quint32> glyphs = raw.glyphIndexesForString(character);
        if (glyphs.size() != 1 || glyphs.first() == 0)
            return false;
        const qreal width = raw.advancesForGlyphIndexes(glyphs).value(0).x() * 1000.0 / em;
        if (std::fabs(width - arialWidths[i]) > 1.5)
            return false;
    }
    return true;
}

} // namespace karteno
