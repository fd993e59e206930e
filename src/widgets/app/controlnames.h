#pragma once

#include <QString>

#include <vector>

namespace karteno {

// The main window's controls that are no fields (core/calc/fieldnames.h names
// those), by what they are. controlName() gives the object name each has
// always had ("Button3", "HelpActiom"): the window, the tests and the
// screenshots find them by it.
enum class Control {
    window,                 // the main window itself
    band,                   // behind the toolbar and the title
    toolBar,                //
    fileMenuButton,         // drops down the file menu
    helpMenuButton,         // drops down the help menu
    sectionButton,          // 断面選定
    comparisonButton,       // 規準比較
    trainButton,            // 移動荷重
    actionList,             // holds the actions
    fileMenu,               //
    helpMenu,               //
    recentFilesMenu,        // 最近使ったファイル, inside the file menu
    newAction,              //
    openAction,             //
    saveAction,             //
    saveAsAction,           //
    reportAction,           //
    exitAction,             //
    helpAction,             //
    aboutAction,            //
    calculateAction,        // the keys of 計算
    diagram,                // the input diagram
    craneWeightTableButton, // 表より
    dataEditorButton,       // ﾃﾞｰﾀ編集
    calculateButton,        // 計算
    clearButton,            // クリア
    copyButton,             // コピー
    resultArea,             // the teal rectangle the results lie on
    sigmaXBar,              // the fraction bar under σx
    sigmaYBar,              // the fraction bar under σy
    staleLine,              // says that the results do not belong to the inputs
    trainMark,              // 移動荷重：OK or NG, beside 計算結果
    statusBar,              //
    failedFieldFrame,       // around the field that made Calculate fail
    aboutBox,               // バージョン情報
};

// The main window's captions, by what they caption. controlName() gives the
// object name each has always had (Label1 to Label40, and Label66).
enum class Caption {
    // The input area.
    craneWeight,          // ｸﾚｰﾝ自重G … kN
    hoistWeight,          // ﾎｲｽﾄ自重g
    liftedLoad,           // 吊荷荷重W
    girderSpanName,       // 受梁の支持間距離
    craneSpanName,        // クレーンスパン
    wheelBase,            // a … m
    hookApproach,         // b
    craneSpan,            // l … m
    girderSpan,           // L … m
    railWeightUnit,       // kN/m
    girderWeightUnit,     // kN/m
    tableWheelLoad,       // P … ｋN, inside the check box
    hookApproachUnit,     // m
    hoistWeightUnit,      // kN
    seismicCoefficient,   // 地震層せん断力係数Ci
    liftedLoadUnit,       // kN
    loadBracket,          // ] joining g and W
    hoistLoad,            // Q = g + W
    tableWheelLoadUnit,   // kN
    wheelBaseLegend,      // ａ：ｻﾄﾞﾙのﾎｲﾙﾍﾞｰｽ
    hookApproachLegend,   // ｂ：ﾌｯｸの寄り
    inputHeading,         // 基本入力
    bucklingLength,       // lb … m
    bucklingLengthLegend, // lb：横座屈長さ
    girderWeb,            // the picked girder's web height and thickness
    title,                // タイトル：
    // The result area.
    wheelLoadHeading,    // ①最大車輪圧
    movingLoadHeading,   // ②2個の等しい大きさの移動荷重
    columnForceHeadings, // ③… ④…
    seismicHeading,      // ⑤地震力により支持柱に生ずる最大応力
    deflectionHeading,   // ⑥たわみ
    sectionHeading,      // ⑦断面算定
    wheelLoads,          // Pa= … Pb= …
    movingLoads,         // Mmax= … Rmax= …
    lateralForces,       // Rmax= … H= … My= … (④)
    seismicForces,       // Rmax= … H'= … My= …
    deflection,          // δ = δ1 + δ2 = …
    bending,             // σx / fb + σｙ / ft = …
    resultHeading,       // 計算結果
    shear,               // τ = Q/(t×H) = …
    brakingForces,       // Rmax= … H= … (③)
};

// The object name of a control or a caption ("Button3", "Label19").
QString controlName(Control control);
QString controlName(Caption caption);

// Every control and every caption, in the order of the table.
const std::vector<Control> &allControls();
const std::vector<Caption> &allCaptions();

} // namespace karteno
