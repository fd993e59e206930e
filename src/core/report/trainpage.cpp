/*
 * Writes the appendix on the train of moving loads, in which each maximum is worked out as
 * formulas filled in with their numbers. trainPages calculates the train from the session, the
 * block functions turn the results into headings, lines and one picture, and placedPages stacks
 * these blocks onto numbered pages, breaking only between blocks. When the train cannot be
 * calculated, the reason takes the place of the worked blocks. The final values and judgements are
 * taken from the results, so rounding in the printed steps does not reach them.
 */
#include "core/report/trainpage.h"

#include "core/calc/judgement.h"
#include "core/calc/numbers.h"
#include "core/calc/train.h"
#include "core/report/appendixpage.h"
#include "core/report/plaintextreport.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

using namespace appendixplace;

// A line of the page: where it starts and its text.
struct PageLine {
    int left = lineLeft;
    QString text;
};

// What the page writes as one: a section's heading and lines, and the
// picture after them; it moves to the next page whole.
struct Block {
    QString heading; // empty for none
    std::vector<PageLine> lines;
    // Its box is made with top 0, because a block is built before its place on a page is known;
    // height() needs only the height of the box.
    std::optional<PlacedTrainPicture> picture;

    // placedPages decides on a page break from this before it writes anything, so it has to count
    // whatever the block writes. A heading with five lines takes sectionGap + 6 × lineStep; the
    // introduction, without a heading, takes 2 × lineStep.
    int height() const
    {
        const int headingHeight = heading.isEmpty() ? 0 : sectionGap + lineStep;
        const int pictureHeight = picture ? static_cast<int>(picture->box.height()) : 0;
        return headingHeight + static_cast<int>(lines.size()) * lineStep + pictureHeight;
    }
};

// The lowest a block may reach: above the date line.
constexpr int blocksEnd = dateLineTop - 3;
// A formula's sum runs on to the next line where it would reach past this
// column of the plain-text grid (the page is 82 columns wide).
constexpr int lastColumn = 80;
// The box of the picture of the train, about as wide as the lines; the
// drawing is fitted inside it (a drawing of this width needs about 43 mm).
constexpr int pictureLeft = lineLeft;
constexpr int pictureWidth = 150;
// Counted in full in the height of the moment block, so a taller box can push that whole block
// onto the next page.
constexpr int pictureHeight = 45;

// The width of a text on the plain-text grid, which sumLines needs to find where a line is full.
// The length of the QString would not do, as characters can differ in width.
int columnsOf(const QString &text)
{
    int columns = 0;
    // Goes by code points, so that a character stored as a surrogate pair is measured once and not
    // as two halves.
    for (const char32_t c : text.toUcs4())
        columns += gridColumns(c);
    return columns;
}

// A place or a value between the formulas: rounded half up to 3 decimals on
// its magnitude (places in mm).
QString rounded3(long double value)
{
    // Taking the magnitude first makes both signs round alike: -2.0625 becomes -2.063, where
    // rounding the signed value half up would give -2.062.
    const double magnitude = roundHalfUp(static_cast<double>(std::fabs(value)), 3);
    return formatNumber(value < 0.0L ? -magnitude : magnitude);
}

// For inputs, loads and final results, which are printed without the rounding to 3 decimals that
// rounded3 gives to places and values between the formulas.
QString number(double value)
{
    return formatNumber(value);
}

// A formula with a sum of terms: the head, the terms joined by `joiner` as
// far as a line takes them, the rest on lines of their own at continuedLeft,
// each beginning with the joiner (a list's "、" ends the line before), and
// the tail after the last term.
std::vector<PageLine> sumLines(const QString &head, const QStringList &terms, const QString &tail,
                               QChar joiner = u'+', int firstLeft = formulaLeft)
{
    std::vector<PageLine> lines;
    QString current = head;
    int left = firstLeft;
    // Without terms the loop does not run and the result is one line, the head followed by the
    // tail.
    for (qsizetype k = 0; k < terms.size(); ++k) {
        const QString piece = (k > 0 ? QString(joiner) : QString()) + terms.at(k);
        const bool last = k + 1 == terms.size();
        // The last term is measured together with the tail, so the two move to the next line
        // together and the tail never stands alone.
        const QString withPiece = current + piece + (last ? tail : QString());
        // The first term stays with the head however long it is, so no line holds the head alone.
        // A text of 70 columns that starts at column 10 reaches 80 and still fits; one of 71
        // breaks.
        if (k > 0 && plainTextColumn(left) + columnsOf(withPiece) > lastColumn) {
            // A list's "、" stays at the end of its line; an operator begins the next.
            const bool list = joiner == u'、';
            lines.push_back({left, list ? current + joiner : current});
            left = continuedLeft;
            // The joiner of a list has just closed the line before, so the bare term starts this
            // one; an operator is still part of the piece.
            current = list ? terms.at(k) : piece;
        } else {
            current += piece;
        }
    }
    current += tail;
    lines.push_back({left, current});
    return lines;
}

// The second vector must not be the first one itself: insert does not allow a range from the
// vector it fills.
void append(std::vector<PageLine> &lines, const std::vector<PageLine> &more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

// What the page takes from the session.
struct TrainSheet {
    // Both members are references, so the session and the results must outlive the sheet and the
    // block functions that read it.
    const Session &session;
    const TrainResults &r;

    const DesignCase &dc() const { return session.designCase; }
    double v(Slot slot) const { return session.designCase[slot]; }
    QString L() const { return number(v(Slot::girderSpan)); }
    bool hasCrane2() const { return session.main.train.hasCrane2; }

    // "クレーン2の1番目の車輪"
    QString wheelName(int wheel) const
    {
        // Takes the index kept in PlacedWheel::wheel, not the position of the wheel within the
        // list of a maximum.
        const CraneWheel named = craneWheel(r, wheel);
        return u"クレーン%1の%2番目の車輪"_s.arg(named.crane).arg(named.number);
    }

    // Which way round the train stands.
    QString direction(const TrainMaximum &maximum) const
    {
        const bool forward = maximum.at.direction == TrainDirection::forward;
        if (hasCrane2())
            return forward ? u"クレーン1を A 側に"_s : u"クレーン2を A 側に"_s;
        return forward ? u"最初の車輪を A 側に"_s : u"最後の車輪を A 側に"_s;
    }
};

// The wheel of the maximum nearest a place.
const PlacedWheel &nearestWheel(const TrainMaximum &maximum, long double place)
{
    std::size_t nearest = 0;
    // The strict comparison keeps the earlier wheel on a tie: with wheels at 2 and 4 and the place
    // 3, the one at 2 is named.
    for (std::size_t k = 1; k < maximum.wheels.size(); ++k)
        if (std::fabs(maximum.wheels[k].place - place) < std::fabs(maximum.wheels[nearest].place - place))
            nearest = k;
    // A maximum without wheels ends here with the exception of at(), so callers need at least one
    // wheel.
    return maximum.wheels.at(nearest);
}

// Where a maximum acts, on two lines: the wheel at the place that governs
// it ("の直下", "が支点 A に最も近い") with its place x from A, then the way
// round and how many wheels stand on the span.
std::vector<PageLine> positionLines(const TrainSheet &t, const TrainMaximum &maximum,
                                    const PlacedWheel &wheel, const QString &where,
                                    const QString &span = u"支間上"_s)
{
    return {
        {lineLeft,
         joined({u"位置："_s, t.wheelName(wheel.wheel), where, u"（x="_s, rounded3(wheel.place), u" m）"_s})},
        {formulaLeft,
         joined({t.direction(maximum), u"置き、"_s, span, u"の車輪 %1 個"_s.arg(maximum.wheels.size())})}};
}

// The reaction at A of the wheels of a maximum, written out: RA=ΣP×(L-x)/L.
std::vector<PageLine> reactionLines(const TrainSheet &t, const TrainMaximum &maximum, const QString &load,
                                    const QString &name)
{
    // The loads come from the maximum and the letter from the caller, so the same lines serve the
    // vertical loads P and the horizontal forces H. With L = 6 and loads of 30 at 1 and 4 they
    // read (30×(6-1)+30×(6-4))/6=35 kN.
    QStringList terms;
    for (const PlacedWheel &wheel : maximum.wheels)
        terms.append(joined({number(static_cast<double>(wheel.load)), u"×("_s, t.L(), u"-"_s,
                             rounded3(wheel.place), u")"_s}));
    // Worked out from the wheels because the value of a maximum need not be a reaction: for the
    // moment blocks it is the moment.
    const long double reaction = endReaction(maximum.wheels, t.dc()[Slot::girderSpan]);
    return sumLines(joined({name, u"=Σ"_s, load, u"×(L-x)/L=("_s}), terms,
                    joined({u")/"_s, t.L(), u"="_s, rounded3(reaction), u" kN"_s}));
}

// The moment under the wheel of a maximum, from the reaction at A:
// M=RA×xk-ΣP×(xk-x) over the wheels left of it.
std::vector<PageLine> momentLines(const TrainSheet &t, const TrainMaximum &maximum, const QString &load,
                                  const QString &name, const QString &result)
{
    // Needs a momentWheel that is not negative, and wheels listed from A onwards, as those before
    // index k are taken as standing left of it.
    const auto k = static_cast<std::size_t>(maximum.momentWheel);
    const QString xk = rounded3(maximum.wheels.at(k).place);
    const long double reaction = endReaction(maximum.wheels, t.dc()[Slot::girderSpan]);
    // The first term is RA×xk and each later one is taken off by the minus joiner. With L = 6 and
    // loads of 30 at 1 and 4, RA is 35 and the moment under the second wheel is 35×4-30×(4-1)=50.
    QStringList terms{joined({rounded3(reaction), u"×"_s, xk})};
    for (std::size_t j = 0; j < k; ++j)
        terms.append(joined({number(static_cast<double>(maximum.wheels[j].load)), u"×("_s, xk, u"-"_s,
                             rounded3(maximum.wheels[j].place), u")"_s}));
    // Under the first wheel there is no load to its left, so the formula is written without the
    // sum.
    const QString formula = k == 0 ? u"=RA×xk="_s : u"=RA×xk-Σ"_s + load + u"×(xk-x)="_s;
    return sumLines(name + formula, terms, u"="_s + result, u'-');
}

// Offsets as a list prints them.
QStringList placesOf(const std::vector<double> &offsets)
{
    QStringList places;
    for (const double offset : offsets)
        places.append(number(offset));
    return places;
}

// States the train before anything is worked out with it: wheels and loads of each crane, the
// joined train and the horizontal force per wheel. The later blocks use P1, P2, H1 and H2 without
// explaining them again.
Block trainBlock(const TrainSheet &t)
{
    const TrainResults &r = t.r;
    const TrainInput &input = t.session.main.train;
    Block block{u"車輪列（1レール当り）"_s, {}, {}};
    const std::vector<double> offsets = crane1WheelOffsets(input, t.v(Slot::wheelBase));
    append(block.lines, sumLines(u"クレーン1：車輪 %1 個、位置 "_s.arg(r.crane1Wheels), placesOf(offsets),
                                 input.crane1Offsets.empty() ? u" m（最初の車輪から、間隔 a の 2 輪）"_s
                                                             : u" m（最初の車輪から）"_s,
                                 u'、', lineLeft));
    // A load from the table is already one wheel's value and is printed as it is; otherwise the
    // formula spreads Pa×2 over the wheels of crane 1. Pa = 60 on 4 wheels reads 60×2/4=30.
    if (t.session.main.wheelLoadFromTable)
        block.lines.push_back(
            {formulaLeft, joined({u"P1=P="_s, number(r.P1), u" kN（最大車輪圧の表による1車輪当りの値）"_s})});
    else
        block.lines.push_back({formulaLeft, joined({u"P1=Pa×2/n="_s, number(t.v(Slot::Pa)), u"×2/"_s,
                                                    QString::number(r.crane1Wheels), u"="_s, number(r.P1),
                                                    u" kN（1車輪当り、衝撃を含まない）"_s})});
    if (input.hasCrane2) {
        append(block.lines,
               sumLines(u"クレーン2：車輪 %1 個、位置 "_s.arg(r.crane2Wheels), placesOf(input.crane2Offsets),
                        u" m（最初の車輪から）"_s, u'、', lineLeft));
        block.lines.push_back(
            {formulaLeft, joined({u"P2="_s, number(r.P2), u" kN（1車輪当り、衝撃を含まない）"_s})});
        block.lines.push_back(
            {formulaLeft, joined({u"c="_s, number(input.craneGap),
                                  u" m（クレーン1の最後の車輪からクレーン2の最初の車輪まで）"_s})});
    } else {
        block.lines.push_back({lineLeft, u"クレーン2：なし"_s});
    }
    // The places of the whole train, counted from its first wheel. With crane 1 at 0 and 2.5, c =
    // 0.9 and crane 2 at 0 and 2, the printed meaning of c gives 0, 2.5, 3.4 and 5.4.
    QStringList places;
    for (const Wheel &wheel : r.train)
        places.append(rounded3(wheel.offset));
    append(block.lines, sumLines(u"車輪列の位置（最初の車輪から）："_s, places, u" m"_s, u'、', lineLeft));
    block.lines.push_back({lineLeft, u"直角方向の水平力（1車輪当り）"_s});
    const QString lateral = number(t.v(Slot::lateralFactor));
    block.lines.push_back({formulaLeft, joined({u"H1=P1×"_s, lateral, u"="_s, number(r.P1), u"×"_s, lateral,
                                                u"="_s, number(r.H1), u" kN"_s})});
    if (input.hasCrane2)
        block.lines.push_back({formulaLeft, joined({u"H2=P2×"_s, lateral, u"="_s, number(r.P2), u"×"_s,
                                                    lateral, u"="_s, number(r.H2), u" kN"_s})});
    return block;
}

// Leads from the place of the train through RA to the moment M of the wheels, then adds impact and
// dead load. With i = 1.1, M = 50, W = 4 and L = 6 the last formula gives 1.1×50+4×6/8=58 kNm.
Block momentBlock(const TrainSheet &t)
{
    const TrainResults &r = t.r;
    const TrainMaximum &m = r.moment;
    Block block{u"受梁の最大曲げモーメント（衝撃を含む）"_s, {}, {}};
    // momentWheel is an index into the wheels of this maximum; at() throws if it does not name one
    // of them.
    const PlacedWheel &under = m.wheels.at(static_cast<std::size_t>(m.momentWheel));
    append(block.lines, positionLines(t, m, under, u"の直下"_s));
    append(block.lines, reactionLines(t, m, u"P"_s, u"RA"_s));
    append(block.lines, momentLines(t, m, u"P"_s, u"M"_s, rounded3(m.value) + u" kNm"_s));
    block.lines.push_back({formulaLeft, joined({u"Mmax=i×M+W×L/8="_s, number(t.v(Slot::impactFactor)), u"×"_s,
                                                rounded3(m.value), u"+"_s, number(t.v(Slot::deadLoad)),
                                                u"×"_s, t.L(), u"/8="_s, number(r.Mmax), u" kNm"_s})});
    // The caption of the picture: it has to stay the last line, since a block's picture is written
    // after its lines.
    block.lines.push_back({lineLeft, u"最大モーメントのときの車輪列（寸法は m）"_s});
    block.picture =
        PlacedTrainPicture{QRectF(pictureLeft, 0, pictureWidth, pictureHeight), r, t.v(Slot::girderSpan)};
    return block;
}

// R is the reaction of the wheels alone; the last formula applies the impact factor to it and adds
// half the dead load. With i = 1.1, R = 35 and W = 4 this is 1.1×35+4/2=40.5 kN.
Block endReactionBlock(const TrainSheet &t)
{
    const TrainResults &r = t.r;
    const TrainMaximum &m = r.endReaction;
    Block block{u"受梁の最大反力（衝撃を含む）"_s, {}, {}};
    append(block.lines, positionLines(t, m, nearestWheel(m, 0.0L), u"が支点 A に最も近い"_s));
    append(block.lines, reactionLines(t, m, u"P"_s, u"R"_s));
    block.lines.push_back(
        {formulaLeft, joined({u"Rmax=i×R+W/2="_s, number(t.v(Slot::impactFactor)), u"×"_s, rounded3(m.value),
                              u"+"_s, number(t.v(Slot::deadLoad)), u"/2="_s, number(r.Rmax), u" kN"_s})});
    return block;
}

// Places run from 0 to 2L here, with the column at L. A wheel counts by its distance from the far
// end of its span: with L = 6 and loads of 30 at 5 and 8 the sum is (30×5+30×4)/6=45 kN. The dead
// load enters as the whole W, half from the girder on each side.
Block columnBlock(const TrainSheet &t)
{
    const TrainResults &r = t.r;
    const TrainMaximum &m = r.columnReaction;
    const long double L = t.v(Slot::girderSpan);
    Block block{u"支持柱の最大反力（柱の両側をスパン L の受梁とする）"_s, {}, {}};
    append(block.lines, positionLines(t, m, nearestWheel(m, L), u"が柱（x=L）に最も近い"_s, u"2スパン上"_s));
    QStringList terms;
    for (const PlacedWheel &wheel : m.wheels)
        terms.append(joined({number(static_cast<double>(wheel.load)), u"×("_s, t.L(), u"-|"_s,
                             rounded3(wheel.place), u"-"_s, t.L(), u"|)"_s}));
    append(block.lines, sumLines(u"R=ΣP×(L-|x-L|)/L=("_s, terms,
                                 joined({u")/"_s, t.L(), u"="_s, rounded3(m.value), u" kN"_s})));
    // The reaction without impact. The travelling and lateral forces below start from this R, not
    // from Rc, so neither impact nor dead load enters them.
    const QString R = rounded3(m.value);
    block.lines.push_back(
        {formulaLeft, joined({u"Rc=i×R+W="_s, number(t.v(Slot::impactFactor)), u"×"_s, R, u"+"_s,
                              number(t.v(Slot::deadLoad)), u"="_s, number(r.columnR), u" kN"_s})});
    block.lines.push_back(
        {formulaLeft, joined({u"③ 走行方向：Rmax=R×制動力係数="_s, R, u"×"_s,
                              number(t.v(Slot::brakingFactor)), u"="_s, number(r.travelR), u" kN"_s})});
    block.lines.push_back(
        {formulaLeft, joined({u"④ 直角方向：Rmax=R×直角水平力係数="_s, R, u"×"_s,
                              number(t.v(Slot::lateralFactor)), u"="_s, number(r.lateralR), u" kN"_s})});
    return block;
}

// Follows the steps of momentBlock with H in place of P, but ends at My: no impact factor and no
// dead load are added to the horizontal moment.
Block lateralBlock(const TrainSheet &t)
{
    const TrainResults &r = t.r;
    const TrainMaximum &m = r.lateralMoment;
    Block block{u"直角方向の水平力による受梁の曲げモーメント"_s, {}, {}};
    const PlacedWheel &under = m.wheels.at(static_cast<std::size_t>(m.momentWheel));
    append(block.lines, positionLines(t, m, under, u"の直下"_s));
    append(block.lines, reactionLines(t, m, u"H"_s, u"RA"_s));
    append(block.lines, momentLines(t, m, u"H"_s, u"My"_s, number(r.lateralMy) + u" kNm"_s));
    return block;
}

// Sums the wheels' shares in the deflection at mid-span, turns the sum into δ1, adds δ2 and
// compares the total with the limit.
Block deflectionBlock(const TrainSheet &t)
{
    const TrainResults &r = t.r;
    const TrainMaximum &m = r.deflection;
    const long double L = t.v(Slot::girderSpan);
    Block block{u"たわみの計算（スパン中央、衝撃を含まない）"_s, {}, {}};
    append(block.lines, positionLines(t, m, nearestWheel(m, L / 2.0L), u"が中央に最も近い"_s));
    const QString threeLSquared = rounded3(3.0L * L * L);
    block.lines.push_back({formulaLeft, joined({u"ξ：車輪から近い方の支点までの距離、3×L^2=3×"_s, t.L(),
                                                u"^2="_s, threeLSquared})});
    QStringList terms;
    for (const PlacedWheel &wheel : m.wheels) {
        // The term holds for a distance of at most half the span, so a wheel beyond the middle is
        // measured from the other support. With L = 6, a load of 30 at 4 has ξ = 2 and adds
        // 30×2×(108-4×2^2)=5520.
        const QString xi = rounded3(std::min(wheel.place, L - wheel.place));
        terms.append(joined({number(static_cast<double>(wheel.load)), u"×"_s, xi, u"×("_s, threeLSquared,
                             u"-4×"_s, xi, u"^2)"_s}));
    }
    // The value of this maximum is the sum over the wheels in kNm3, not yet a deflection; the next
    // lines divide it by 48, E and Ix.
    const QString sum = rounded3(m.value);
    append(block.lines, sumLines(u"ΣP×ξ×(3×L^2-4×ξ^2)="_s, terms, u"="_s + sum + u" kNm3"_s));
    block.lines.push_back({formulaLeft, u"δ1=ΣP×ξ×(3×L^2-4×ξ^2)/48/E/Ix×10^6"_s});
    // The factor 10^6 turns the cubic metres of the sum into cubic centimetres, so that δ1 comes
    // out in cm.
    block.lines.push_back(
        {continuedLeft, joined({u"="_s, sum, u"/48/"_s, number(t.v(Slot::youngModulus)), u"/"_s,
                                number(t.v(Slot::Ix)), u"×10^6="_s, number(r.delta1), u" cm"_s})});
    // The span is multiplied by 100 to stand in cm like δ: 0.5 cm on a span of 6 m reads
    // 0.5/600=1/1200.
    block.lines.push_back(
        {formulaLeft,
         joined({u"δ=δ1+δ2="_s, number(r.delta1), u"+"_s, number(t.v(Slot::delta2)), u"="_s, number(r.delta),
                 u" cm　　　"_s, number(r.delta), u"/"_s, formatNumber(static_cast<double>(L * 100.0L)),
                 u"=1/"_s, number(r.LOverDelta), u" "_s, comparisonSign(r.deflectionPasses), u" 1/"_s,
                 number(t.v(Slot::deflectionLimit)), u" → "_s, judgementText(r.deflectionPasses)})});
    return block;
}

// Takes up Mmax, My and Rmax from the blocks before it, so it has to come after them on the sheet.
// The factor 100 turns kNm into kNcm to suit stresses in kN/cm2.
Block stressBlock(const TrainSheet &t)
{
    const TrainResults &r = t.r;
    Block block{u"断面算定"_s, {}, {}};
    block.lines.push_back(
        {formulaLeft, joined({u"σx=Mx/Zx="_s, number(r.Mmax), u"×100/"_s, number(t.v(Slot::Zx)), u"="_s,
                              number(r.sigmaX), u" kN/cm2"_s})});
    // Only half of Zy is set against the lateral moment: My = 2 with Zy = 400 gives
    // 2×100/(400/2)=1 kN/cm2.
    block.lines.push_back(
        {formulaLeft, joined({u"σy=My/Zy="_s, number(r.lateralMy), u"×100/("_s, number(t.v(Slot::Zy)),
                              u"/2)="_s, number(r.sigmaY), u" kN/cm2"_s})});
    // The divisor printed for fb is f1 from the results, while ft is read from the design case.
    block.lines.push_back(
        {formulaLeft,
         joined({u"σx/fb+σy/ft="_s, number(r.sigmaX), u"/"_s, number(r.f1), u"+"_s, number(r.sigmaY), u"/"_s,
                 number(t.v(Slot::ft)), u"="_s, number(r.ratio), u" "_s, comparisonSign(r.bendingPasses),
                 u" 1 → "_s, judgementText(r.bendingPasses)})});
    block.lines.push_back(
        {formulaLeft, joined({u"τ=Q/(tH)="_s, number(r.Rmax), u"/("_s, number(t.v(Slot::webThickness)),
                              u"×"_s, number(t.v(Slot::webHeight)), u")="_s, number(r.tau), u" kN/cm2 "_s,
                              comparisonSign(r.shearPasses), u" fs="_s, number(t.v(Slot::fs)),
                              u" kN/cm2 → "_s, judgementText(r.shearPasses)})});
    return block;
}

// Closes the appendix whether or not the train could be calculated. The texts are broken into
// lines by hand, as they do not pass through sumLines; a line that goes on begins with a
// full-width space.
Block assumptionsBlock()
{
    Block block{u"前提"_s, {}, {}};
    for (const QString &text : {
             u"・車輪列を受梁の上で両方向に動かし、最大値を厳密に求めた"_s,
             u"　（車輪が支点・中央に乗る位置と、その間で極大となる位置から選ぶ）"_s,
             u"・衝撃係数、制動力係数、直角水平力係数は、両クレーンのすべての"_s,
             u"　車輪に同時に掛ける（安全側）"_s,
             u"・地震力（検討⑤）はクレーン1だけのものである"_s,
             u"・たわみはスパン中央のたわみとする。対称でない車輪列では、"_s,
             u"　ほかの位置のたわみが最大で約3％大きいことがある"_s,
             u"・クレーン間隔 c は、緩衝器が接するときの車輪の間隔とする"_s,
             u"・位置 x と ξ は mm（小数3桁）に、式の途中の値は小数3桁に"_s,
             u"　丸めて示す。最大値は丸める前の位置と値から求める"_s,
         })
        block.lines.push_back({lineLeft, text});
    return block;
}

// Has no heading, so placedPages writes its two lines straight under the title of the page.
Block introduction()
{
    return {{},
            {{lineLeft, u"1～2ページの検討②～⑦は、クレーン1だけを車輪2個（間隔 a）として"_s},
             {lineLeft, u"検討したものである。移動荷重（車輪列）による次の検討が優先する。"_s}},
            {}};
}

// The pages of the blocks, numbered from firstPage.
std::vector<GeneratedPage> placedPages(const std::vector<Block> &blocks, const ReportParameters &parameters,
                                       int firstPage)
{
    const QString sheetTitle = parameters[SheetParameter::title];
    const QString dateLine = parameters[SheetParameter::programAndDate];
    std::vector<GeneratedPage> pages;
    PageWriter out(firstLineTop, 0);
    appendixHeading(out, trainPageTitle(), sheetTitle);
    for (const Block &block : blocks) {
        // The block moves on whole if it would pass blocksEnd. On a page still at firstLineTop it
        // is written even when too tall, because a new page would offer no more room.
        if (out.top() + block.height() > blocksEnd && out.top() > firstLineTop) {
            // Read before the writer is replaced, so that the count of sections carries on over
            // the page break.
            const int sections = out.sections();
            // The number of pages already finished gives the page number: with firstPage 5 the
            // first page is 5, as the list is still empty, and the next is 6.
            pages.push_back(finishedAppendixPage(out, dateLine, firstPage + static_cast<int>(pages.size())));
            out = PageWriter(firstLineTop, sections);
            appendixHeading(out, trainPageTitle() + u"（続き）"_s, sheetTitle);
        }
        // Heading, lines and picture are written in this order, and height() has already counted
        // each of them.
        if (!block.heading.isEmpty())
            out.section(block.heading);
        for (const PageLine &line : block.lines)
            out.line(line.left, line.text);
        if (block.picture)
            out.trainPicture(*block.picture);
    }
    // The loop finishes a page only when another block needs room, so the last page is still open
    // here. There is thus at least one page.
    pages.push_back(finishedAppendixPage(out, dateLine, firstPage + static_cast<int>(pages.size())));
    return pages;
}

} // namespace

QString trainPageTitle()
{
    return u"付録 移動荷重"_s;
}

// To be asked before trainPages, which does not check by itself whether a train is set.
bool printsTrainPages(const Session &session)
{
    return session.main.train.isSet();
}

std::vector<GeneratedPage> trainPages(const Session &session, const ReportParameters &parameters,
                                      int firstPage)
{
    // Calculated from the inputs as they stand in the session, so the pages do not depend on
    // results shown elsewhere.
    const TrainOutcome outcome =
        calculateTrain(session.main.train, session.designCase, session.main.wheelLoadFromTable);
    // A failed calculation still gives pages, and the block functions that read results are not
    // called.
    if (!outcome) {
        Block why{u"移動荷重の検討ができない理由"_s, {{lineLeft, trainFailureText(outcome.failure)}}, {}};
        return placedPages({introduction(), why, assumptionsBlock()}, parameters, firstPage);
    }
    // The sheet refers to the results inside outcome, which lives until the pages have been built
    // and returned.
    const TrainSheet sheet{session, outcome.results};
    return placedPages({introduction(), trainBlock(sheet), momentBlock(sheet), endReactionBlock(sheet),
                        columnBlock(sheet), lateralBlock(sheet), deflectionBlock(sheet), stressBlock(sheet),
                        assumptionsBlock()},
                       parameters, firstPage);
}

} // namespace karteno
