#include "paint/report/trainpicture.h"

#include "core/calc/numbers.h"
#include "paint/report/sketch.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

const QColor offSpanColour(150, 150, 150);
const QColor railColour(150, 150, 150);

constexpr qreal sideMargin = 24; // room for A, B and the labels of the outer wheels
constexpr qreal arrowLength = 24;
constexpr qreal girderDepth = 8;
constexpr qreal wheelRadius = 3;
constexpr qreal supportHeight = 14; // the triangle and its ground line
constexpr qreal gap = 2;

// The rows of the picture from its top, in the painter's font: baselines of
// texts and heights of lines.
struct Rows {
    qreal craneNames = 0;
    qreal spacings = 0; // the dimension line of the wheel spacings
    qreal loadLabels = 0;
    qreal arrowTop = 0;
    qreal railTop = 0;
    qreal supportTop = 0;
    qreal place = 0; // the dimension line of x
    qreal span = 0;  // the dimension line of L
    qreal bottom = 0;
};

// A dimension line with its label above: the label's line, then the line
// itself and its ticks.
qreal dimensionRow(const QFontMetricsF &metrics, qreal top)
{
    return top + metrics.height() + 4;
}

Rows rowsOf(const QFontMetricsF &metrics, qreal top)
{
    Rows rows;
    rows.craneNames = top + gap + metrics.ascent();
    rows.spacings = dimensionRow(metrics, top + gap + metrics.height());
    rows.loadLabels = rows.spacings + 6 + gap + metrics.ascent();
    rows.arrowTop = rows.spacings + 6 + gap + metrics.height() + 1;
    rows.railTop = rows.arrowTop + arrowLength + 2 * wheelRadius + 1;
    rows.supportTop = rows.railTop + girderDepth;
    rows.place = dimensionRow(metrics, rows.supportTop + supportHeight);
    rows.span = dimensionRow(metrics, rows.place + 6);
    rows.bottom = rows.span + 6 + gap;
    return rows;
}

// A wheel of the train as drawn.
struct DrawnWheel {
    int wheel = 0;       // its number in the train, from 0
    bool crane1 = true;  // of crane 1, else of crane 2
    long double place{}; // m from A
    qreal x = 0;         // on the picture
    bool onSpan = true;
};

class TrainDrawing {
public:
    TrainDrawing(QPainter &painter, const QRectF &area, const TrainResults &results, double girderSpan)
        : sketch_(painter), results_(results), L_(girderSpan),
          rows_(rowsOf(QFontMetricsF(painter.font()), area.top()))
    {
        placeWheels(area);
    }

    void draw()
    {
        girderAndSupports();
        wheelsAndLoads();
        craneNames();
        spacings();
        momentPlace();
        sketch_.dimension(x(0.0L), x(L_), rows_.span, u"L="_s + formatNumber(L_));
    }

private:
    void placeWheels(const QRectF &area)
    {
        constexpr long double everywhere = std::numeric_limits<long double>::infinity();
        const std::vector<PlacedWheel> placed =
            placedWheels(results_.train, results_.moment.at, -everywhere, everywhere);
        long double low = 0.0L;
        long double high = L_;
        for (const PlacedWheel &wheel : placed) {
            low = std::min(low, wheel.place);
            high = std::max(high, wheel.place);
        }
        low_ = low;
        left_ = area.left() + sideMargin;
        scale_ = static_cast<qreal>((area.width() - 2 * sideMargin) / (high - low));
        for (const PlacedWheel &wheel : placed)
            wheels_.push_back({wheel.wheel, wheel.wheel < results_.crane1Wheels, wheel.place, x(wheel.place),
                               wheel.place >= 0.0L && wheel.place <= static_cast<long double>(L_)});
    }

    qreal x(long double place) const { return left_ + static_cast<qreal>(place - low_) * scale_; }

    void girderAndSupports()
    {
        if (!wheels_.empty())
            sketch_.line({std::min(wheels_.front().x, x(0.0L)) - 6, rows_.railTop},
                         {std::max(wheels_.back().x, x(L_)) + 6, rows_.railTop}, railColour, 1.0);
        sketch_.girder(x(0.0L) - 6, x(L_) + 6, rows_.railTop, girderDepth);
        sketch_.support(x(0.0L), rows_.supportTop);
        sketch_.support(x(L_), rows_.supportTop);
        const qreal letters = rows_.supportTop + 11;
        sketch_.labelBefore(x(0.0L) - 9, letters, u"A"_s);
        sketch_.label(x(L_) + 9, letters, u"B"_s);
    }

    // Wheels that stand at one place share one arrow, labelled with each of
    // their loads: "P1+P2".
    void wheelsAndLoads()
    {
        qreal labelsEnd = -std::numeric_limits<qreal>::infinity();
        for (std::size_t first = 0; first < wheels_.size();) {
            std::size_t end = first;
            QStringList loads;
            while (end < wheels_.size() && wheels_[end].place == wheels_[first].place)
                loads.append(wheels_[end++].crane1 ? u"P1"_s : u"P2"_s);
            const DrawnWheel &wheel = wheels_[first];
            const QColor colour = wheel.onSpan ? loadColour : offSpanColour;
            const qreal wheelCentre = rows_.railTop - wheelRadius;
            sketch_.arrow({wheel.x, rows_.arrowTop}, {wheel.x, wheelCentre - wheelRadius - 1}, colour);
            sketch_.wheel(wheel.x, wheelCentre);
            const QString text = loads.join(u'+');
            const qreal width = sketch_.textWidth(text);
            if (wheel.x - width / 2 > labelsEnd + gap) {
                sketch_.labelCentred(wheel.x, rows_.loadLabels, text, colour);
                labelsEnd = wheel.x + width / 2;
            }
            first = end;
        }
    }

    // Each crane's name centred over its wheels; where the two would meet,
    // each moves to its own side of the middle between them.
    void craneNames()
    {
        struct Name {
            QString text;
            qreal from;
            qreal to;
        };
        std::vector<Name> names;
        for (const bool crane1 : {true, false}) {
            qreal from = std::numeric_limits<qreal>::infinity();
            qreal to = -from;
            for (const DrawnWheel &wheel : wheels_) {
                if (wheel.crane1 == crane1) {
                    from = std::min(from, wheel.x);
                    to = std::max(to, wheel.x);
                }
            }
            if (from <= to)
                names.push_back({crane1 ? u"クレーン1"_s : u"クレーン2"_s, from, to});
        }
        std::sort(names.begin(), names.end(), [](const Name &a, const Name &b) { return a.from < b.from; });
        std::vector<qreal> lefts;
        for (const Name &name : names)
            lefts.push_back((name.from + name.to) / 2 - sketch_.textWidth(name.text) / 2);
        if (names.size() == 2) {
            const qreal firstEnd = lefts[0] + sketch_.textWidth(names[0].text);
            if (firstEnd + 2 * gap > lefts[1]) {
                const qreal middle = (names[0].to + names[1].from) / 2;
                lefts[0] = std::min(lefts[0], middle - gap - sketch_.textWidth(names[0].text));
                lefts[1] = std::max(lefts[1], middle + gap);
            }
        }
        for (std::size_t k = 0; k < names.size(); ++k)
            sketch_.label(lefts[k], rows_.craneNames, names[k].text);
    }

    // The spacing of each two wheels side by side; c between the cranes.
    void spacings()
    {
        for (std::size_t k = 1; k < wheels_.size(); ++k) {
            const DrawnWheel &left = wheels_[k - 1];
            const DrawnWheel &right = wheels_[k];
            if (!(right.place > left.place))
                continue;
            QString text = formatNumber(static_cast<double>(right.place - left.place));
            if (left.crane1 != right.crane1)
                text = u"c="_s + text;
            if (sketch_.textWidth(text) + 4 > right.x - left.x)
                text.clear();
            sketch_.dimension(left.x, right.x, rows_.spacings, text);
        }
    }

    // The wheel under which the largest moment acts and its distance from A.
    void momentPlace()
    {
        const TrainMaximum &moment = results_.moment;
        if (moment.momentWheel < 0)
            return;
        const PlacedWheel &under = moment.wheels.at(static_cast<std::size_t>(moment.momentWheel));
        const qreal at = x(under.place);
        sketch_.centreLine(at, rows_.arrowTop - 2, rows_.place + 5);
        if (under.place > 0.0L) {
            const QString text = u"x="_s + formatNumber(roundHalfUp(static_cast<double>(under.place), 3));
            const bool room = sketch_.textWidth(text) + 4 <= at - x(0.0L);
            sketch_.dimension(x(0.0L), at, rows_.place, room ? text : QString());
            if (!room)
                sketch_.label(at + 4, rows_.place + 4, text, dimensionColour);
        }
    }

    Sketch sketch_;
    const TrainResults &results_;
    const long double L_;
    const Rows rows_;
    long double low_ = 0.0L;
    qreal left_ = 0;
    qreal scale_ = 1;
    std::vector<DrawnWheel> wheels_;
};

} // namespace

qreal trainPictureHeight(const QFontMetricsF &metrics)
{
    return rowsOf(metrics, 0).bottom;
}

void drawTrainPicture(QPainter &painter, const QRectF &area, const TrainResults &results, double girderSpan)
{
    if (!(girderSpan > 0.0))
        return;
    painter.save();
    TrainDrawing(painter, area, results, girderSpan).draw();
    painter.restore();
}

} // namespace karteno
