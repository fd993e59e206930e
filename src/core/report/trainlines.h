#pragma once

#include "core/calc/designcase.h"
#include "core/calc/train.h"

#include <QString>

#include <optional>
#include <vector>

namespace karteno {

// The texts of the window 移動荷重 over a train's results: which train they
// are of, where its largest moment acts, and the lines of the results with
// their comparisons. The window places them and colours NG.

// The train the results are of: "クレーン1：4 輪、P1 = 29.94 kN　クレーン2：2 輪、
// P2 = 42 kN、c = 0.9 m"; without a train set, crane 1's two wheels with
// "（移動荷重は未設定：a だけ離れた 2 輪）".
QString trainSummaryLine(const TrainResults &results, const TrainInput &input);

// Where the largest moment acts: "Mmax はクレーン2の 1 番目の車輪の下、A から
// x = 2.75 m（寸法の単位は m）", x rounded half up to 3 decimals; empty when no
// wheel stands on the span.
QString momentPlaceLine(const TrainResults &results);

// One line of the results: what it is, its symbol, its value and unit, and
// for a judgement the comparison ("≦ 1 / 1200") and whether it passes. The
// value is named as the command line names the result ("train_Mmax"), the
// judgement as its judgement ("train_bending_judgement").
struct TrainResultLine {
    QString name;
    QString heading; // empty on the lines that go on under the one above
    QString symbol;
    QString value;
    QString unit = {};
    QString comparison = {};
    std::optional<bool> passes = {};
    QString judgementName = {};

    // "OK" or "NG"; empty without a judgement.
    QString judgement() const;
};

// The lines of the results, the checks' values (δ2, n, ft, t, H, fs) taken
// from the design case the train was worked out on; a composed value is
// written out with its numbers: "1.338 + 0.062 = 1.4".
std::vector<TrainResultLine> trainResultLines(const TrainResults &results, const DesignCase &designCase);

} // namespace karteno
