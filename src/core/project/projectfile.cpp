#include "project/projectfile.h"

#include "app/windowsize.h"
#include "calc/failure.h"
#include "calc/numbers.h"
#include "refdata/fieldrule.h"
#include "refdata/regularfile.h"
#include "refdata/textfile.h"

#include <QDir>

#include <array>
#include <span>

namespace karteno {
namespace {

constexpr std::array<int, 13> line1Edits{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr std::array<int, 10> line5Panels{1, 2, 3, 4, 6, 7, 8, 9, 10, 25};
constexpr std::array<int, 14> line6Panels{11, 12, 13, 14, 24, 15, 16, 17, 18, 19, 20, 21, 22, 23};
constexpr std::array<int, 7> line7Panels{26, 27, 28, 29, 30, 31, 32};

constexpr std::size_t resultHalf = designCaseSlotCount / 2;

// A line break inside a text would split the file's line: it is written as a
// blank, and the text is then quoted like any other text with a blank.
QString fieldText(const QString &text)
{
    QString oneLine = text;
    oneLine.replace(u'\r', u' ');
    oneLine.replace(u'\n', u' ');
    return quoteField(oneLine);
}

template <typename Text> QString commaLine(std::span<const int> numbers, Text text)
{
    QStringList fields;
    for (const int n : numbers)
        fields.append(fieldText(text(n)));
    return fields.join(u',');
}

QString indexLine(const PickList &pickList)
{
    const bool picked = pickList.index >= 0 && pickList.index < pickList.items.size();
    return QString::number(picked ? pickList.index : -1);
}

// Reads a comma line into the texts, item by item; the first missing item
// stops it with the list-index error.
template <typename Text> void readCommaLine(const QString &line, std::span<const int> numbers, Text text)
{
    const QStringList fields = splitFields(line, static_cast<qsizetype>(numbers.size()));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto position = static_cast<qsizetype>(i);
        if (position >= fields.size())
            throw listIndexOutOfRange(position);
        text(numbers[i]) = fields.at(position);
    }
}

QString openFailureReason(const OpenProblem &problem)
{
    if (problem.kind == OpenProblem::Kind::Missing)
        return QStringLiteral("指定されたファイルが見つかりません。");
    return problem.reason;
}

} // namespace

QStringList projectFileLines(const MainState &state, const DesignCase &designCase, int outerHeight)
{
    const auto edit = [&](int n) { return state.edit(n); };
    const auto panel = [&](int n) { return state.panel(n); };
    QStringList lines;
    lines.reserve(projectFileLineCount);
    lines.append(commaLine(line1Edits, edit));
    lines.append(indexLine(state.comboBox1));
    lines.append(indexLine(state.comboBox2));
    lines.append(state.checkBox1 ? QStringLiteral("True") : QStringLiteral("False"));
    lines.append(commaLine(line5Panels, panel));
    lines.append(commaLine(line6Panels, panel));
    lines.append(commaLine(line7Panels, panel));
    for (std::size_t k = 0; k < resultHalf; ++k) {
        lines.append(formatNumber(designCase.values[k]));
        lines.append(formatNumber(designCase.values[resultHalf + k]));
    }
    lines.append(formatNumber(outerHeight));
    return lines;
}

void readProjectLines(const QStringList &lines, MainState &state, DesignCase &designCase)
{
    qsizetype next = 0;
    const auto line = [&]() -> QString { return next < lines.size() ? lines.at(next++) : QString(); };
    const auto edit = [&](int n) -> QString & { return state.edit(n); };
    const auto panel = [&](int n) -> QString & { return state.panel(n); };

    readCommaLine(line(), line1Edits, edit);
    state.comboBox1.setIndex(parseInteger(line()));
    state.comboBox2.setIndex(parseInteger(line()));
    setCheckBox1(state, line() == QStringLiteral("True"));
    readCommaLine(line(), line5Panels, panel);
    readCommaLine(line(), line6Panels, panel);
    readCommaLine(line(), line7Panels, panel);
    for (std::size_t k = 0; k < resultHalf; ++k) {
        designCase.values[k] = parseNumber(line());
        designCase.values[resultHalf + k] = parseNumber(line());
    }
    state.panel(results::brakingRmax) = formatNumber(designCase[Slot::brakingRmax]);
    state.panel(results::brakingH) = formatNumber(designCase[Slot::brakingH]);
    state.size = sizeForStoredHeight(parseNumber(line()));
}

QList<char32_t> writeProjectFile(const QString &path, const MainState &state, const DesignCase &designCase,
                                 int outerHeight)
{
    return writeTextFileLines(path, QDir::toNativeSeparators(path),
                              projectFileLines(state, designCase, outerHeight));
}

void readProjectDevice(QIODevice &device, const QString &shownPath, MainState &state, DesignCase &designCase)
{
    QString error;
    std::optional<QByteArray> bytes = readFirstLines(device, projectFileLineCount, error);
    if (!bytes)
        throw cannotOpenFile(shownPath, error);
    QStringList lines = decodeLines(*bytes);
    bytes.reset();
    readProjectLines(lines, state, designCase);
}

void readProjectFile(const QString &path, MainState &state, DesignCase &designCase)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    RegularFile file(path);
    if (!file.isOpen())
        throw cannotOpenFile(shownPath, openFailureReason(*file.problem()));
    readProjectDevice(file.file(), shownPath, state, designCase);
}

} // namespace karteno
