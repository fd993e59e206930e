#include "report/plaintextreport.h"

#include "refdata/textfile.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace karteno {
namespace {

constexpr double millimetresPerInch = 25.4;
constexpr double columnsPerInch = 10.0;
constexpr double linesPerInch = 6.0;

// The East Asian wide (W) and full-width (F) ranges of Unicode.
constexpr std::pair<char32_t, char32_t> wideRanges[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
    {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
    {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
    {0x2E80, 0x2E99},   {0x2E9B, 0x2EF3},   {0x2F00, 0x2FD5},   {0x2FF0, 0x2FFB},   {0x3000, 0x303E},
    {0x3041, 0x3096},   {0x3099, 0x30FF},   {0x3105, 0x312F},   {0x3131, 0x318E},   {0x3190, 0x31E3},
    {0x31F0, 0x321E},   {0x3220, 0x3247},   {0x3250, 0x4DBF},   {0x4E00, 0xA48C},   {0xA490, 0xA4C6},
    {0xA960, 0xA97C},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE52},
    {0xFE54, 0xFE66},   {0xFE68, 0xFE6B},   {0xFF01, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4},
    {0x16FF0, 0x16FF1}, {0x17000, 0x187F7}, {0x18800, 0x18CD5}, {0x18D00, 0x18D08}, {0x1AFF0, 0x1AFFE},
    {0x1B000, 0x1B122}, {0x1B132, 0x1B132}, {0x1B150, 0x1B152}, {0x1B155, 0x1B155}, {0x1B164, 0x1B167},
    {0x1B170, 0x1B2FB}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A},
    {0x1F200, 0x1F202}, {0x1F210, 0x1F23B}, {0x1F240, 0x1F248}, {0x1F250, 0x1F251}, {0x1F260, 0x1F265},
    {0x1F300, 0x1F320}, {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393}, {0x1F3A0, 0x1F3CA},
    {0x1F3CF, 0x1F3D3}, {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4}, {0x1F3F8, 0x1F43E}, {0x1F440, 0x1F440},
    {0x1F442, 0x1F4FC}, {0x1F4FF, 0x1F53D}, {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A},
    {0x1F595, 0x1F596}, {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC},
    {0x1F6D0, 0x1F6D2}, {0x1F6D5, 0x1F6D7}, {0x1F6DC, 0x1F6DF}, {0x1F6EB, 0x1F6EC}, {0x1F6F4, 0x1F6FC},
    {0x1F7E0, 0x1F7EB}, {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945}, {0x1F947, 0x1F9FF},
    {0x1FA70, 0x1FA7C}, {0x1FA80, 0x1FA88}, {0x1FA90, 0x1FABD}, {0x1FABF, 0x1FAC5}, {0x1FACE, 0x1FADB},
    {0x1FAE0, 0x1FAE8}, {0x1FAF0, 0x1FAF8}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

bool isWide(char32_t c)
{
    const auto *range = std::upper_bound(std::begin(wideRanges), std::end(wideRanges), c,
                                         [](char32_t value, const auto &r) { return value < r.first; });
    return range != std::begin(wideRanges) && c <= std::prev(range)->second;
}

bool isCombining(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format: return true;
    default: return c >= 0x1160 && c <= 0x11FF; // Hangul medial vowels and final consonants
    }
}

// One line of the grid, cell by cell.
class GridLine {
public:
    void write(int column, QStringView text)
    {
        int at = column;
        int last = -1; // the cell that the latest character went into
        for (const char32_t c : text.toUcs4()) {
            const int width = gridColumns(c);
            const QString character = QString::fromUcs4(&c, 1);
            if (width == 0) {
                if (last >= 0)
                    cells_[static_cast<std::size_t>(last)].text += character;
                continue;
            }
            place(at, width, character);
            last = at;
            at += width;
        }
    }

    QString text() const
    {
        QString line;
        for (const Cell &cell : cells_) {
            switch (cell.kind) {
            case Cell::Blank: line += u' '; break;
            case Cell::Character: line += cell.text; break;
            case Cell::SecondHalf: break;
            }
        }
        while (line.endsWith(u' '))
            line.chop(1);
        return line;
    }

private:
    struct Cell {
        enum Kind { Blank, Character, SecondHalf };
        Kind kind = Blank;
        QString text;
        int width = 1;
    };

    Cell &cell(int k) { return cells_[static_cast<std::size_t>(k)]; }

    void place(int column, int width, const QString &character)
    {
        if (cells_.size() < static_cast<std::size_t>(column + width))
            cells_.resize(static_cast<std::size_t>(column + width));
        // A wide character that is cut in half becomes a blank.
        if (cell(column).kind == Cell::SecondHalf)
            cell(column - 1) = Cell{};
        const int end = column + width - 1;
        if (cell(end).kind == Cell::Character && cell(end).width == 2)
            cell(end + 1) = Cell{};
        cell(column) = Cell{Cell::Character, character, width};
        if (width == 2)
            cell(column + 1) = Cell{Cell::SecondHalf, QString(), 1};
    }

    std::vector<Cell> cells_;
};

} // namespace

int plainTextColumn(int leftMm)
{
    return static_cast<int>(std::lround(leftMm / millimetresPerInch * columnsPerInch));
}

int plainTextLine(int topMm)
{
    return static_cast<int>(std::lround(topMm / millimetresPerInch * linesPerInch));
}

int gridColumns(char32_t character)
{
    if (isCombining(character))
        return 0;
    return isWide(character) ? 2 : 1;
}

QStringList plainTextPageLines(const GeneratedPage &page)
{
    std::vector<GridLine> lines;
    for (const PlacedText &placed : page.texts) {
        const auto line = static_cast<std::size_t>(plainTextLine(placed.top));
        if (lines.size() <= line)
            lines.resize(line + 1);
        lines[line].write(plainTextColumn(placed.left), placed.text);
    }
    QStringList texts;
    for (const GridLine &line : lines)
        texts.append(line.text());
    return texts;
}

QString plainTextReport(const std::vector<GeneratedPage> &pages)
{
    QString text;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        if (k > 0)
            text += u'\f';
        for (const QString &line : plainTextPageLines(pages[k]))
            text += line + QStringLiteral("\r\n");
    }
    return text;
}

QString plainTextReport(const Layout &layout, const ReportParameters &parameters)
{
    return plainTextReport(generatePages(layout, parameters, 1, pagesPerLayout));
}

void writePlainTextReport(const QString &path, const std::vector<GeneratedPage> &pages)
{
    writeFileBytes(path, path, plainTextReport(pages).toUtf8());
}

} // namespace karteno
