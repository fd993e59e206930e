#include "widgets/app/mainwindowlayout.h"

#include "widgets/app/mainwindow.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace karteno::mainwindow {
namespace {

using Align = PiecePlace::Align;
using Kind = InputControl::Kind;

InputControl edit(Input field, const QRect &place)
{
    return {Kind::edit, FieldRef::input(field), Control::window, place};
}

InputControl pickList(FieldRef list, const QRect &place, const PickHandler &handler)
{
    return {Kind::pickList, list, Control::window, place, {}, handler};
}

InputControl button(Control button, const QRect &place, const QString &caption, const Command &command,
                    const ButtonDescription &description)
{
    return {Kind::button, {}, button, place, caption, command, description};
}

// ---- Where the pieces of a caption go, by the fields they stand around.

// The designed place of an input field or a result field.
QRect placeOf(Input field)
{
    for (const InputControl &control : inputControls()) {
        if (control.kind == Kind::edit && control.field == FieldRef::input(field))
            return control.place;
    }
    throw std::logic_error("an input without a place");
}

QRect placeOf(Result field)
{
    for (const ResultField &entry : resultFields()) {
        if (entry.field == field)
            return entry.place;
    }
    throw std::logic_error("a result without a place");
}

int rightOf(const QRect &field)
{
    return field.x() + field.width();
}

// The piece that leads a caption: at the designed left, or ending 2 pixels
// before the field when it would run into it.
PiecePlace lead(int left, const QRect &field)
{
    return {left, field.x() - captionGap, Align::Left};
}

// A unit right of its field.
PiecePlace unitAfter(const QRect &field)
{
    return {rightOf(field) + 2, rightMargin, Align::Left};
}

// A unit right of its field that ends before the next field (squeezed to fit).
PiecePlace unitBefore(const QRect &field, const QRect &next)
{
    return {rightOf(field) + 2, next.x() - 1, Align::Centre};
}

// A piece that ends 2 pixels before the field.
PiecePlace before(const QRect &field)
{
    return {0, field.x() - captionGap, Align::Right};
}

// A piece centred between two fields.
PiecePlace between(const QRect &leftField, const QRect &rightField)
{
    return {rightOf(leftField) + 1, rightField.x() - 1, Align::Centre};
}

// A piece centred between the previous piece and the field.
PiecePlace afterPreviousBefore(const QRect &field)
{
    return {0, field.x() - 1, Align::Centre, true};
}

// A piece from `left` to the frame.
PiecePlace from(int left)
{
    return {left, rightMargin, Align::Left};
}

// The pieces of a caption before and after its input field.
QList<PiecePlace> around(int left, Input field)
{
    return {lead(left, placeOf(field)), unitAfter(placeOf(field))};
}

} // namespace

const Command &activation()
{
    static const Command command{u"FormActivate"_s, &MainWindow::redrawInputDiagram};
    return command;
}

// The handlers of 断面選定, 規準比較 and 移動荷重, which the program's first
// version lacked, are named as they were named here first.
const std::vector<ToolButton> &toolButtons()
{
    static const std::vector<ToolButton> table{
        {Control::fileMenuButton, u"ファイル(&F)"_s, Control::fileMenu},
        {Control::helpMenuButton, u"ヘルプ(&H)"_s, Control::helpMenu},
        {Control::sectionButton,
         u"断面選定(&S)"_s,
         Command{u"SectionButtonClick"_s, &MainWindow::showSectionSelection},
         {u"いまの入力で受梁の一覧のすべての断面を計算し、軽い順に並べます (Alt+S)"_s, u"断面選定"_s}},
        {Control::comparisonButton,
         u"規準比較(&K)"_s,
         Command{u"ComparisonButtonClick"_s, &MainWindow::showStandardsComparison},
         {u"直前の計算の⑦を、現行規準による横座屈・せん断・幅厚比と比べます (Alt+K)"_s, u"規準比較"_s}},
        {Control::trainButton,
         u"移動荷重(&M)"_s,
         Command{u"MovingLoadsButtonClick"_s, &MainWindow::showTrainWindow},
         {u"車輪の並び（2 台のクレーン、片側 4 輪のクレーン）を入れて、その移動荷重による受梁と支持柱の最大値を求めます (Alt+M)"_s,
          u"移動荷重"_s}},
    };
    return table;
}

// The keys of 計算, which the program's first version lacked, are an action
// whose handler is named as the others.
const std::vector<Action> &actions()
{
    static const std::vector<Action> table{
        {Control::newAction,
         u"新規作成(&N)"_s,
         Control::fileMenu,
         false,
         {QKeySequence(u"Ctrl+N"_s)},
         {u"NewActionExecute"_s, &MainWindow::newProject}},
        {Control::openAction,
         u"開く(&O)"_s,
         Control::fileMenu,
         true,
         {QKeySequence(u"Ctrl+O"_s)},
         {u"OpenActionExecute"_s, &MainWindow::openProject}},
        {Control::saveAction,
         u"上書き保存(&S)"_s,
         Control::fileMenu,
         true,
         {QKeySequence(u"Ctrl+S"_s)},
         {u"SaveActionExecute"_s, &MainWindow::saveProject}},
        {Control::saveAsAction,
         u"名前を付けて保存(&A)"_s,
         Control::fileMenu,
         false,
         {QKeySequence(u"Ctrl+Shift+S"_s)},
         {u"SaveAsActionExecute"_s, &MainWindow::saveProjectAs}},
        {Control::reportAction,
         u"レポート(&R)"_s,
         Control::fileMenu,
         true,
         {QKeySequence(u"Ctrl+P"_s)},
         {u"RpActionExecute"_s, &MainWindow::printSheet}},
        {Control::exitAction,
         u"終了(&X)"_s,
         Control::fileMenu,
         true,
         {QKeySequence(u"Ctrl+Q"_s)},
         {u"ExitActionExecute"_s, &MainWindow::exitProgram}},
        {Control::helpAction,
         u"ヘルプ(&H)"_s,
         Control::helpMenu,
         false,
         {QKeySequence(Qt::Key_F1)},
         {u"HelpActiomExecute"_s, &MainWindow::showHelp}},
        {Control::aboutAction,
         u"バージョン情報(&A)"_s,
         Control::helpMenu,
         true,
         {},
         {u"AboutActionExecute"_s, &MainWindow::showAbout}},
        {Control::calculateAction,
         u"計算"_s,
         std::nullopt,
         false,
         {QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
          QKeySequence(Qt::CTRL | Qt::Key_Enter)},
         {u"CalculateActionExecute"_s, &MainWindow::calculate}},
    };
    return table;
}

const std::vector<InputControl> &inputControls()
{
    static const std::vector<InputControl> table{
        edit(Input::craneWeight, {178, 66, 40, 21}),
        edit(Input::hoistWeight, {178, 123, 40, 21}),
        edit(Input::liftedLoad, {178, 148, 40, 21}),
        edit(Input::craneSpan, {81, 176, 35, 21}),
        edit(Input::hookApproach, {37, 147, 35, 21}),
        edit(Input::girderSpan, {310, 176, 35, 21}),
        edit(Input::bucklingLength, {310, 204, 35, 21}),
        edit(Input::wheelBase, {308, 66, 35, 21}),
        pickList(FieldRef::railList(), {405, 95, 120, 21}, {u"ComboBox2Select"_s, &MainWindow::pickRail}),
        pickList(FieldRef::girderList(), {405, 145, 120, 21},
                 {u"ComboBox1Select"_s, &MainWindow::pickGirder}),
        edit(Input::seismicCoefficient, {143, 232, 40, 21}),
        {Kind::checkBox,
         FieldRef::tableBox(),
         Control::window,
         {29, 258, 175, 18},
         u"最大車輪圧を表より求める場合"_s,
         CheckHandler{u"CheckBox1Click"_s, &MainWindow::takeWheelLoadFromTable}},
        edit(Input::tableWheelLoad, {210, 257, 40, 21}),
        button(Control::calculateButton, {460, 254, 70, 26}, u"計算"_s,
               {u"Button3Click"_s, &MainWindow::calculate},
               {u"入力と設計係数から①～⑦を計算します (F9, Ctrl+Enter)"_s, u"計算"_s}),
        button(Control::clearButton, {380, 254, 70, 26}, u"クリア"_s,
               {u"Button4Click"_s, &MainWindow::clearForm},
               {u"入力欄・タイトル・結果欄を空にし、部材の選択を外します"_s, u"クリア"_s}),
        button(Control::dataEditorButton, {466, 38, 65, 26}, u"ﾃﾞｰﾀ編集"_s,
               {u"Button2Click"_s, &MainWindow::showDataEditor},
               {u"受梁とレールの表、六つの設計係数を編集します"_s, u"データ編集"_s}),
        button(Control::craneWeightTableButton, {234, 66, 36, 21}, u"表より"_s,
               {u"Button1Click"_s, &MainWindow::showCraneWeightTable},
               {u"クレーン自重 G をクレーン自重表から選びます"_s, u"クレーン自重を表より選ぶ"_s}),
        edit(Input::girderWeight, {440, 168, 44, 21}),
        edit(Input::railWeight, {440, 117, 44, 21}),
        {Kind::title, FieldRef::input(Input::title)},
        button(Control::copyButton, {320, 254, 50, 26}, u"コピー"_s,
               {u"Button5Click"_s, &MainWindow::copyDiagram},
               {u"入力図を画像としてクリップボードにコピーします"_s, u"入力図をコピー"_s}),
    };
    return table;
}

const CaptionArea &inputCaptions()
{
    static const CaptionArea area{
        std::nullopt,
        Qt::black,
        {
            PiecedCaption{Caption::craneWeight, u"ｸﾚｰﾝ自重G               kN"_s, 70,
                          around(116, Input::craneWeight)},
            Label{Caption::hoistWeight, u"ﾎｲｽﾄ自重g"_s, {115, 128}},
            Label{Caption::hoistWeightUnit, u"kN"_s, {220, 126}},
            Label{Caption::liftedLoad, u"吊荷荷重W"_s, {115, 150}},
            Label{Caption::liftedLoadUnit, u"kN"_s, {220, 152}},
            PiecedCaption{Caption::craneSpan, u"l               m"_s, 180, around(74, Input::craneSpan)},
            Label{Caption::craneSpanName, u"クレーンスパン"_s, {70, 202}},
            Label{Caption::hookApproach, u"b"_s, {27, 151}},
            Label{Caption::hookApproachUnit, u"m"_s, {79, 152}},
            PiecedCaption{Caption::girderSpan, u"L               m"_s, 180, around(300, Input::girderSpan)},
            Label{Caption::girderSpanName, u"受梁の支持間距離"_s, {283, 161}},
            PiecedCaption{Caption::bucklingLength, u"lb              m"_s, 208,
                          around(300, Input::bucklingLength)},
            PiecedCaption{Caption::wheelBase, u"a              m"_s, 70, around(298, Input::wheelBase)},
            Label{Caption::seismicCoefficient, u"地震層せん断力係数Ci"_s, {27, 236}},
            // The caption of P lies wholly inside the check box, which covers it.
            PiecedCaption{Caption::tableWheelLoad,
                          u"P                   ｋN"_s,
                          260,
                          {{126, 180, Align::Left}, {180, 203, Align::Right}}},
            Label{Caption::tableWheelLoadUnit, u"kN"_s, {253, 261}},
            Label{Caption::girderWeightUnit, u"kN/m"_s, {488, 173}},
            Label{Caption::railWeightUnit, u"kN/m"_s, {488, 121}},
            Label{Caption::inputHeading, u"基本入力"_s, {12, 40}},
            // 10 pixels wide up to the Q; wider to the left where the font's bracket needs it.
            Bracket{Caption::loadBracket, u"]"_s, 242, 127, 10, 33, 27},
            Label{Caption::hoistLoad, u"Q"_s, {242, 139}},
            Label{Caption::hookApproachLegend, u"ｂ：ﾌｯｸの寄り"_s, {432, 200}},
            Label{Caption::wheelBaseLegend, u"ａ：ｻﾄﾞﾙのﾎｲﾙﾍﾞｰｽ"_s, {432, 215}},
            Label{Caption::bucklingLengthLegend, u"lb：横座屈長さ"_s, {432, 230}},
            Label{Caption::girderWeb, QString(), {450, 71}}, // nothing until a girder is picked
        },
    };
    return area;
}

namespace {

CaptionArea makeResultCaptions()
{
    const auto field = [](Result result) { return placeOf(result); };
    const QRect sigmaXBar = fractionBars().at(0).place;
    const QRect sigmaYBar = fractionBars().at(1).place;
    return {
        teal,
        Qt::white,
        {
            Label{Caption::resultHeading, u"計算結果"_s, {10, 307}},
            Label{Caption::wheelLoadHeading, u"①最大車輪圧"_s, {25, 325}},
            PiecedCaption{Caption::wheelLoads,
                          u"Pa=               kN          Pb=               kN"_s,
                          345,
                          {lead(62, field(Result::Pa)), unitAfter(field(Result::Pa)),
                           before(field(Result::Pb)), unitAfter(field(Result::Pb))}},
            Label{Caption::movingLoadHeading, u"②2個の等しい大きさの移動荷重"_s, {25, 370}},
            PiecedCaption{Caption::movingLoads,
                          u"Mmax=               kNm          Rmax=               kN"_s,
                          390,
                          {lead(50, field(Result::Mmax)), unitAfter(field(Result::Mmax)),
                           before(field(Result::Rmax)), unitAfter(field(Result::Rmax))}},
            PiecedCaption{Caption::columnForceHeadings,
                          u"③走行方向により支持柱に生ずる最大応力    ④直角方向により支持柱に生ずる最大応力"_s,
                          415,
                          {{24, 240, Align::Left}, from(246)}},
            PiecedCaption{Caption::brakingForces,
                          u"Rmax=               kN     H=               kN "_s,
                          435,
                          {lead(49, field(Result::brakingRmax)), unitAfter(field(Result::brakingRmax)),
                           before(field(Result::brakingH)), unitAfter(field(Result::brakingH))}},
            PiecedCaption{Caption::lateralForces,
                          u"Rmax=               kN     H=               kN     My=               kNm"_s,
                          435,
                          {lead(250, field(Result::lateralRmax)), unitAfter(field(Result::lateralRmax)),
                           before(field(Result::lateralH)), unitAfter(field(Result::lateralH)),
                           before(field(Result::lateralMy)), unitAfter(field(Result::lateralMy))}},
            Label{Caption::seismicHeading, u"⑤地震力により支持柱に生ずる最大応力"_s, {25, 460}},
            PiecedCaption{
                Caption::seismicForces,
                u"Rmax=               kN          H'=               kN          My=               kNm"_s,
                480,
                {lead(50, field(Result::seismicRmax)), unitAfter(field(Result::seismicRmax)),
                 before(field(Result::seismicH)), unitAfter(field(Result::seismicH)),
                 before(field(Result::seismicMy)), unitAfter(field(Result::seismicMy))}},
            Label{Caption::deflectionHeading, u"⑥たわみ"_s, {25, 505}},
            PiecedCaption{Caption::deflection,
                          u"δ = δ1 + δ2 =               cm  +               cm  =               cm         "
                          u"L / δ = 1 /           1/               →"_s,
                          525,
                          {lead(40, field(Result::delta1)), unitAfter(field(Result::delta1)),
                           afterPreviousBefore(field(Result::delta2)), unitAfter(field(Result::delta2)),
                           afterPreviousBefore(field(Result::delta)), unitAfter(field(Result::delta)),
                           afterPreviousBefore(field(Result::spanRatio)),
                           between(field(Result::deflectionSign), field(Result::deflectionLimit)),
                           between(field(Result::deflectionLimit), field(Result::deflectionJudgement))}},
            Label{Caption::sectionHeading, u"⑦断面算定"_s, {25, 550}},
            PiecedCaption{Caption::bending,
                          u"σx / fb + σｙ / ft =                         +                         =    "
                          u"                       1   →"_s,
                          583,
                          {{40, sigmaXBar.x() - captionGap, Align::Left},
                           between(sigmaXBar, sigmaYBar),
                           between(sigmaYBar, field(Result::stressRatio)),
                           {rightOf(field(Result::bendingSign)) + 1, field(Result::bendingJudgement).x() - 15,
                            Align::Centre},
                           before(field(Result::bendingJudgement))}},
            PiecedCaption{
                Caption::shear,
                u"τ = Q/(t×H) =               /(              ×              ) =       "
                u"        kN/cm2         fs=              kN/cm2  →"_s,
                623,
                {lead(40, field(Result::shearQ)), between(field(Result::shearQ), field(Result::webThickness)),
                 between(field(Result::webThickness), field(Result::webHeight)),
                 between(field(Result::webHeight), field(Result::tau)),
                 unitBefore(field(Result::tau), field(Result::shearSign)), before(field(Result::fs)),
                 unitAfter(field(Result::fs)), before(field(Result::shearJudgement))}},
        },
    };
}

} // namespace

const CaptionArea &resultCaptions()
{
    static const CaptionArea area = makeResultCaptions();
    return area;
}

const Shape &resultArea()
{
    static const Shape shape{Control::resultArea, {4, 300, 532, 350}, teal, resultFrame, 2};
    return shape;
}

const std::array<Shape, 2> &fractionBars()
{
    static const std::array<Shape, 2> bars{
        Shape{Control::sigmaXBar, {140, 590, 52, 1}, Qt::white, Qt::white, 0},
        Shape{Control::sigmaYBar, {224, 589, 52, 1}, Qt::white, Qt::white, 0},
    };
    return bars;
}

const std::vector<ResultField> &resultFields()
{
    static const std::vector<ResultField> table{
        {Result::Pa, {84, 341, 40, 20}},
        {Result::Pb, {191, 342, 40, 20}},
        {Result::Mmax, {88, 386, 40, 20}},
        {Result::Rmax, {219, 386, 40, 20}},
        {Result::brakingRmax, {87, 431, 40, 20}},
        {Result::brakingH, {173, 431, 40, 20}},
        {Result::lateralRmax, {288, 431, 40, 20}},
        {Result::lateralH, {374, 431, 40, 20}},
        {Result::lateralMy, {468, 431, 40, 20}},
        {Result::seismicRmax, {88, 476, 40, 20}},
        {Result::seismicH, {190, 476, 40, 20}},
        {Result::seismicMy, {299, 476, 40, 20}},
        {Result::delta1, {110, 521, 40, 20}},
        {Result::delta2, {183, 521, 40, 20}},
        {Result::delta, {255, 521, 40, 20}},
        {Result::spanRatio, {352, 521, 35, 20}},
        {Result::deflectionSign, {392, 521, 21, 20}},
        {Result::deflectionLimit, {433, 521, 35, 20}},
        {Result::deflectionJudgement, {490, 521, 35, 20}},
        {Result::sigmaX, {147, 566, 40, 20}},
        {Result::fb, {147, 595, 40, 20}},
        {Result::sigmaY, {229, 566, 40, 20}},
        {Result::ft, {229, 595, 40, 20}},
        {Result::stressRatio, {307, 579, 33, 20}},
        {Result::bendingSign, {347, 580, 22, 20}},
        {Result::bendingJudgement, {410, 579, 35, 20}},
        {Result::shearQ, {111, 619, 40, 20}},
        {Result::webThickness, {164, 619, 40, 20}},
        {Result::webHeight, {213, 619, 40, 20}},
        {Result::tau, {272, 619, 40, 20}},
        {Result::shearSign, {351, 620, 22, 20}},
        {Result::fs, {394, 619, 40, 20}},
        {Result::shearJudgement, {490, 619, 35, 20}},
    };
    return table;
}

bool isSignField(Result field)
{
    return std::find(signFields.begin(), signFields.end(), field) != signFields.end();
}

} // namespace karteno::mainwindow
