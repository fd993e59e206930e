#include "core/project/projectfile.h"

#include "core/app/windowsize.h"
#include "core/calc/failure.h"
#include "core/calc/numbers.h"
#include "core/refdata/fieldrule.h"
#include "core/refdata/regularfile.h"
#include "core/refdata/textfile.h"

#include <QDir>

#include <array>
#include <span>

namespace karteno {
namespace {

// The fields of the comma lines 1, 5, 6 and 7, in the order of their texts
// (the window's Edit1 to Edit13; Panel1 to Panel4, Panel6 to Panel10,
// Panel25; Panel11 to Panel14, Panel24, Panel15 to Panel23; Panel26 to
// Panel32). The results of check 3 are not written: reading makes them
// again from the design case.
constexpr std::array<Input, 13> line1Inputs = [] {
    using enum Input;
    return std::array{craneWeight,        hoistWeight,    liftedLoad,   girderSpan, craneSpan,
                      wheelBase,          hookApproach,   girderWeight, railWeight, tableWheelLoad,
                      seismicCoefficient, bucklingLength, title};
}();
constexpr std::array<Result, 10> line5Results = [] {
    using enum Result;
    return std::array{Pa, Pb, Mmax, Rmax, lateralRmax, lateralH, lateralMy, seismicRmax, seismicH, seismicMy};
}();
constexpr std::array<Result, 14> line6Results = [] {
    using enum Result;
    return std::array{delta1, delta2, delta,  spanRatio, deflectionSign, deflectionLimit, deflectionJudgement,
                      sigmaX, fb,     sigmaY, ft,        stressRatio,    bendingSign,     bendingJudgement};
}();
constexpr std::array<Result, 7> line7Results = [] {
    using enum Result;
    return std::array{shearQ, webThickness, webHeight, tau, shearSign, fs, shearJudgement};
}();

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

template <typename Field, typename Text> QString commaLine(std::span<const Field> order, Text text)
{
    QStringList fields;
    for (const Field field : order)
        fields.append(fieldText(text(field)));
    return fields.join(u',');
}

QString indexLine(const PickList &pickList)
{
    const bool picked = pickList.index >= 0 && pickList.index < pickList.items.size();
    return QString::number(picked ? pickList.index : -1);
}

// Reads a comma line into the texts, item by item; the first missing item
// stops it with the list-index error.
template <typename Field, typename Text>
void readCommaLine(const QString &line, std::span<const Field> order, Text text)
{
    const QStringList fields = splitFields(line, static_cast<qsizetype>(order.size()));
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto position = static_cast<qsizetype>(i);
        if (position >= fields.size())
            throw listIndexOutOfRange(position);
        text(order[i]) = fields.at(position);
    }
}

// The train's block: the marker, then its four texts.
QStringList trainBlockLines(const TrainInput &train)
{
    const TrainTexts texts = trainTexts(train);
    return {trainBlockMarker, texts.crane1Offsets, texts.crane2Load, texts.crane2Offsets, texts.craneGap};
}

// The train of the lines after line 68: none when they do not start with the
// marker.
TrainInput trainOfBlock(const QStringList &lines)
{
    if (lines.isEmpty() || lines.first() != trainBlockMarker)
        return {};
    const QString bad = QStringLiteral("移動荷重の行に誤りがあります。");
    if (lines.size() < trainBlockLineCount)
        throw Failure(bad + QStringLiteral("%1 行の後にあと %2 行が要ります")
                                .arg(trainBlockMarker)
                                .arg(trainBlockLineCount - lines.size()));
    const TrainParse parse = parseTrainTexts({lines.at(1), lines.at(2), lines.at(3), lines.at(4)});
    if (!parse)
        throw Failure(bad + trainFailureText(parse.failure));
    return parse.input;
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
    const auto input = [&](Input field) { return state.input(field); };
    const auto result = [&](Result field) { return state.result(field); };
    QStringList lines;
    lines.reserve(projectFileLineCount);
    lines.append(commaLine<Input>(line1Inputs, input));
    lines.append(indexLine(state.girderPick));
    lines.append(indexLine(state.railPick));
    lines.append(state.wheelLoadFromTable ? QStringLiteral("True") : QStringLiteral("False"));
    lines.append(commaLine<Result>(line5Results, result));
    lines.append(commaLine<Result>(line6Results, result));
    lines.append(commaLine<Result>(line7Results, result));
    for (std::size_t k = 0; k < resultHalf; ++k) {
        lines.append(formatNumber(designCase.values[k]));
        lines.append(formatNumber(designCase.values[resultHalf + k]));
    }
    lines.append(formatNumber(outerHeight));
    if (state.train.isSet())
        lines.append(trainBlockLines(state.train));
    return lines;
}

void readProjectLines(const QStringList &lines, MainState &state, DesignCase &designCase)
{
    qsizetype next = 0;
    const auto line = [&]() -> QString { return next < lines.size() ? lines.at(next++) : QString(); };
    const auto input = [&](Input field) -> QString & { return state.input(field); };
    const auto result = [&](Result field) -> QString & { return state.result(field); };

    readCommaLine<Input>(line(), line1Inputs, input);
    state.girderPick.setIndex(parseInteger(line()));
    state.railPick.setIndex(parseInteger(line()));
    setWheelLoadFromTable(state, line() == QStringLiteral("True"));
    readCommaLine<Result>(line(), line5Results, result);
    readCommaLine<Result>(line(), line6Results, result);
    readCommaLine<Result>(line(), line7Results, result);
    for (std::size_t k = 0; k < resultHalf; ++k) {
        designCase.values[k] = parseNumber(line());
        designCase.values[resultHalf + k] = parseNumber(line());
    }
    state.result(Result::brakingRmax) = formatNumber(designCase[Slot::brakingRmax]);
    state.result(Result::brakingH) = formatNumber(designCase[Slot::brakingH]);
    state.size = sizeForStoredHeight(parseNumber(line()));
    state.train = trainOfBlock(lines.mid(projectFileLineCount));
}

QList<char32_t> writeProjectFile(const QString &path, const MainState &state, const DesignCase &designCase,
                                 int outerHeight)
{
    return writeTextFileLines(path, QDir::toNativeSeparators(path),
                              projectFileLines(state, designCase, outerHeight), projectFileLimits);
}

void readProjectDevice(QIODevice &device, const QString &shownPath, MainState &state, DesignCase &designCase)
{
    QString error;
    std::optional<QByteArray> bytes =
        readFirstLines(device, projectFileLineCount + trainBlockLineCount, error);
    if (!bytes)
        throw cannotOpenFile(shownPath, error);
    QStringList lines = decodeLines(*bytes);
    bytes.reset();
    readProjectLines(lines, state, designCase);
}

void readProjectFile(const QString &path, MainState &state, DesignCase &designCase)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    RegularFile file(path, projectFileLimit);
    if (!file.isOpen())
        throw cannotOpenFile(shownPath, openFailureReason(*file.problem()));
    readProjectDevice(file.file(), shownPath, state, designCase);
}

} // namespace karteno
