#pragma once

#include <QString>

#include <vector>

namespace karteno {

// The main window's controls that are no fields (core/calc/fieldnames.h names
// those), by what they are. controlName() gives the object name each has
// always had ("Button3", "HelpActiom"): the windows, the tests and the
// screenshots find them by it.
enum class Control {
    window,                 // the main window itself
    band,                   // behind the toolbar and the title
    toolBar,                //
    fileMenuButton,         // drops down the file menu
    helpMenuButton,         // drops down the help menu
    sectionButton,          // 断面選定
    comparisonButton,       // 規準比較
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
    statusBar,              //
    failedFieldFrame,       // around the field that made Calculate fail
    aboutBox,               // バージョン情報
};

// The main window's captions, by what they caption. The values are their
// numbers in the window (Label1 to Label40 and Label66).
enum class Caption {
    // The input area.
    craneWeight = 1,           // ｸﾚｰﾝ自重G … kN
    hoistWeight = 2,           // ﾎｲｽﾄ自重g
    liftedLoad = 3,            // 吊荷荷重W
    girderSpanName = 4,        // 受梁の支持間距離
    craneSpanName = 5,         // クレーンスパン
    wheelBase = 6,             // a … m
    hookApproach = 7,          // b
    craneSpan = 8,             // l … m
    girderSpan = 9,            // L … m
    railWeightUnit = 10,       // kN/m
    girderWeightUnit = 11,     // kN/m
    tableWheelLoad = 12,       // P … ｋN, inside the check box
    hookApproachUnit = 25,     // m
    hoistWeightUnit = 26,      // kN
    seismicCoefficient = 27,   // 地震層せん断力係数Ci
    liftedLoadUnit = 28,       // kN
    loadBracket = 29,          // ] joining g and W
    hoistLoad = 30,            // Q = g + W
    tableWheelLoadUnit = 32,   // kN
    wheelBaseLegend = 33,      // ａ：ｻﾄﾞﾙのﾎｲﾙﾍﾞｰｽ
    hookApproachLegend = 34,   // ｂ：ﾌｯｸの寄り
    inputHeading = 35,         // 基本入力
    bucklingLength = 36,       // lb … m
    bucklingLengthLegend = 37, // lb：横座屈長さ
    girderWeb = 40,            // the picked girder's web height and thickness
    title = 66,                // タイトル：
    // The result area.
    wheelLoadHeading = 13,    // ①最大車輪圧
    movingLoadHeading = 14,   // ②2個の等しい大きさの移動荷重
    columnForceHeadings = 15, // ③… ④…
    seismicHeading = 16,      // ⑤地震力により支持柱に生ずる最大応力
    deflectionHeading = 17,   // ⑥たわみ
    sectionHeading = 18,      // ⑦断面算定
    wheelLoads = 19,          // Pa= … Pb= …
    movingLoads = 20,         // Mmax= … Rmax= …
    lateralForces = 21,       // Rmax= … H= … My= … (④)
    seismicForces = 22,       // Rmax= … H'= … My= …
    deflection = 23,          // δ = δ1 + δ2 = …
    bending = 24,             // σx / fb + σｙ / ft = …
    resultHeading = 31,       // 計算結果
    shear = 38,               // τ = Q/(t×H) = …
    brakingForces = 39,       // Rmax= … H= … (③)
};

// The object name of a control or a caption ("Button3", "Label19").
QString controlName(Control control);
QString controlName(Caption caption);

// Every control and every caption, in the order of the table.
const std::vector<Control> &allControls();
const std::vector<Caption> &allCaptions();

// A handler of one of the four windows: the control whose event runs it
// (empty for an event of the window itself), the name the program's first
// version gave it, and the function that does its work now.
struct HandlerName {
    QString window;   // the window's object name: "Form1" to "Form4"
    QString control;  // the control's object name: "Button3", "NewAction"
    QString original; // "Button3Click", "NewActionExecute", "FormActivate"
    QString handler;  // "MainWindow::calculate"
};

// Every handler of the four windows, window by window.
const std::vector<HandlerName> &handlerNames();

} // namespace karteno
