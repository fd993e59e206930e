#pragma once

#include "core/calc/currentchecks.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace karteno {

// One line of the comparison: a heading and a text for each column.
struct ComparisonLine {
    QString heading;
    QStringList texts;
};

// The three ways of judging the bending of the current calculation side by
// side (check 7, the notification, AIJ 2005), the two shears (check 7 over
// the full depth, the clear web) and the width-thickness ratios of flange and
// web, as the window 規準比較 shows them. Section and buckling values are
// shown as readingText writes them. When no
// calculation has been made or the checks cannot be made, only the note.
struct ComparisonTable {
    QStringList bendingColumns; // チェック⑦, 告示第1024号, AIJ 2005
    std::vector<ComparisonLine> bending;
    QStringList shearColumns; // チェック⑦ (t·H), ウェブ (Aw)
    std::vector<ComparisonLine> shear;
    QStringList widthThicknessColumns; // フランジ, ウェブ
    std::vector<ComparisonLine> widthThickness;
    QString widthThicknessNote; // the message when a plate is beyond its limit
    QString note;               // why there are no lines, or the readings chosen

    bool hasLines() const { return !bending.empty(); }
};

inline const QString notCalculatedNote =
    QStringLiteral("計算が行われていません。主画面の「計算」を押してから開いてください。");

// The table for the main window's state, the design case and the coefficient
// list; without OK or NG in check 7's bending judgement nothing has been
// calculated.
ComparisonTable comparisonTable(const MainState &state, const DesignCase &designCase,
                                const QStringList &coefficientList);

} // namespace karteno
