#include "core/report/plaintextreport.h"

#include "core/refdata/safefile.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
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

// The code points of a text, each with its place in the text and its columns
// on the grid; a broken surrogate counts as U+FFFD.
class GridCharacters {
public:
    explicit GridCharacters(QStringView text) : text_(text) {}

    struct Character {
        qsizetype start;  // in the text
        qsizetype length; // 1, or 2 for a surrogate pair
        int width;        // 0 for a combining mark
    };

    // The next code point; nothing at the end.
    std::optional<Character> next()
    {
        if (at_ >= text_.size())
            return std::nullopt;
        const qsizetype start = at_;
        const char32_t c = codeAt(at_);
        return Character{start, at_ - start, gridColumns(c)};
    }

private:
    char32_t codeAt(qsizetype &i) const
    {
        const QChar c = text_[i++];
        if (c.isHighSurrogate() && i < text_.size() && text_[i].isLowSurrogate())
            return QChar::surrogateToUcs4(c, text_[i++]);
        return c.isSurrogate() ? char32_t(QChar::ReplacementCharacter) : char32_t(c.unicode());
    }

    QStringView text_;
    qsizetype at_ = 0;
};

// One line of the grid: the texts written on it, as far as they still show,
// left to right. A text that nothing covers keeps sharing its string.
class GridLine {
public:
    void write(int column, const QString &text)
    {
        Run run = runOf(column, text);
        if (run.width == 0)
            return;
        const int end = column + run.width;
        std::vector<Run> kept;
        kept.reserve(runs_.size() + 2);
        for (Run &old : runs_) {
            if (old.column + old.width <= column || old.column >= end) {
                kept.push_back(std::move(old));
                continue;
            }
            // What the new text leaves of it on either side; a wide character
            // cut in half by an edge goes, its other half showing a blank.
            Run left = partOf(old, old.column, column);
            Run right = partOf(old, end, old.column + old.width);
            if (left.width > 0)
                kept.push_back(std::move(left));
            if (right.width > 0)
                kept.push_back(std::move(right));
        }
        const auto place =
            std::find_if(kept.begin(), kept.end(), [&](const Run &r) { return r.column > column; });
        kept.insert(place, std::move(run));
        runs_ = std::move(kept);
    }

    // The line in pieces, gaps as blanks, without its trailing blanks.
    template <typename Emit> void render(Emit &&piece) const
    {
        // The last run that shows more than blanks, and how much of it shows.
        std::size_t shown = runs_.size();
        qsizetype lastLength = 0;
        while (shown > 0) {
            const QString &text = runs_[shown - 1].text;
            lastLength = text.size();
            while (lastLength > 0 && text[lastLength - 1] == u' ')
                --lastLength;
            if (lastLength > 0)
                break;
            --shown;
        }
        int at = 0;
        for (std::size_t k = 0; k < shown; ++k) {
            const Run &run = runs_[k];
            emitBlanks(piece, run.column - at);
            const QStringView text(run.text);
            piece(k + 1 == shown ? text.first(lastLength) : text);
            at = run.column + run.width;
        }
    }

    QString text() const
    {
        QString line;
        render([&](QStringView piece) { line += piece; });
        return line;
    }

private:
    // Characters of one text from `column` on, `width` columns in all.
    struct Run {
        int column = 0;
        int width = 0;
        QString text;
    };

    // The text as the grid takes it: marks before the first character are
    // dropped (they have no character to go with), broken surrogates become
    // U+FFFD.
    static Run runOf(int column, const QString &text)
    {
        Run run{column, 0, QString()};
        bool asItIs = true;
        GridCharacters characters(text);
        while (const auto c = characters.next()) {
            const bool broken = text[c->start].isSurrogate() && c->length == 1;
            if (c->width == 0 && run.width == 0) {
                asItIs = false;
                continue;
            }
            asItIs = asItIs && !broken;
            run.width += c->width;
        }
        if (asItIs) {
            run.text = text;
            return run;
        }
        int width = 0;
        GridCharacters again(text);
        while (const auto c = again.next()) {
            if (c->width == 0 && width == 0)
                continue;
            width += c->width;
            if (text[c->start].isSurrogate() && c->length == 1)
                run.text += QChar::ReplacementCharacter;
            else
                run.text += QStringView(text).sliced(c->start, c->length);
        }
        return run;
    }

    // The characters of the run that lie wholly in [from, to), with their
    // marks.
    static Run partOf(const Run &run, int from, int to)
    {
        Run part{0, 0, QString()};
        qsizetype first = -1;
        qsizetype last = -1;
        int column = run.column;
        bool inside = false;
        GridCharacters characters(run.text);
        while (const auto c = characters.next()) {
            if (c->width == 0) {
                if (inside)
                    last = c->start + c->length;
                continue;
            }
            inside = column >= from && column + c->width <= to;
            if (inside) {
                if (first < 0) {
                    first = c->start;
                    part.column = column;
                }
                last = c->start + c->length;
                part.width = column + c->width - part.column;
            }
            column += c->width;
        }
        if (first >= 0)
            part.text = run.text.sliced(first, last - first);
        return part;
    }

    template <typename Emit> static void emitBlanks(Emit &piece, int count)
    {
        static const QString blanks(64, u' ');
        for (; count > 0; count -= static_cast<int>(blanks.size()))
            piece(QStringView(blanks).first(std::min<qsizetype>(count, blanks.size())));
    }

    std::vector<Run> runs_;
};

std::vector<GridLine> gridLines(const GeneratedPage &page)
{
    std::vector<GridLine> lines;
    for (const PlacedText &placed : page.texts) {
        const auto line = static_cast<std::size_t>(plainTextLine(placed.top));
        if (lines.size() <= line)
            lines.resize(line + 1);
        lines[line].write(plainTextColumn(placed.left), placed.text);
    }
    return lines;
}

// The report in pieces, in order.
template <typename Emit> void emitReport(const std::vector<GeneratedPage> &pages, Emit &&piece)
{
    for (std::size_t k = 0; k < pages.size(); ++k) {
        if (k > 0)
            piece(u"\f");
        for (const GridLine &line : gridLines(pages[k])) {
            line.render(piece);
            piece(u"\r\n");
        }
    }
}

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
    QStringList texts;
    for (const GridLine &line : gridLines(page))
        texts.append(line.text());
    return texts;
}

QString plainTextReport(const std::vector<GeneratedPage> &pages)
{
    QString text;
    emitReport(pages, [&](QStringView piece) { text += piece; });
    return text;
}

QString plainTextReport(const Layout &layout, const ReportParameters &parameters)
{
    return plainTextReport(generatePages(layout, parameters, 1, pagesPerLayout));
}

void writePlainTextReport(const QString &path, const std::vector<GeneratedPage> &pages)
{
    SafeFileWriter file(path, path);
    file.openTarget();
    // In UTF-8 piece by piece: a long text is never held a second time.
    constexpr qsizetype block = 16 * 1024;
    emitReport(pages, [&](QStringView piece) {
        while (!piece.isEmpty()) {
            qsizetype length = std::min(block, piece.size());
            if (length < piece.size() && piece[length - 1].isHighSurrogate())
                --length;
            const QByteArray bytes = piece.first(length).toUtf8();
            file.write(bytes);
            piece = piece.sliced(length);
        }
    });
    file.commit();
}

} // namespace karteno
