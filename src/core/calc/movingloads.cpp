#include "core/calc/movingloads.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace karteno {
namespace {

// The train as it stands one way round: offsets ascending from 0, with the
// wheels' numbers as given.
struct OrientedTrain {
    TrainDirection direction = TrainDirection::forward;
    std::vector<long double> offsets;
    std::vector<long double> loads;
    std::vector<int> wheels;
};

OrientedTrain orientedTrain(const WheelTrain &train, TrainDirection direction)
{
    OrientedTrain oriented;
    oriented.direction = direction;
    const std::size_t count = train.size();
    oriented.offsets.reserve(count);
    oriented.loads.reserve(count);
    oriented.wheels.reserve(count);
    const long double last = count ? train.back().offset : 0.0L;
    for (std::size_t m = 0; m < count; ++m) {
        const bool forward = direction == TrainDirection::forward;
        const std::size_t k = forward ? m : count - 1 - m;
        oriented.offsets.push_back(forward ? train[k].offset : last - train[k].offset);
        oriented.loads.push_back(train[k].load);
        oriented.wheels.push_back(static_cast<int>(k));
    }
    return oriented;
}

// The wheels of an oriented train that stand on [from, to] at one position:
// a run of them, since the offsets ascend.
struct StandingRow {
    const OrientedTrain *train = nullptr;
    std::size_t first = 0;
    std::size_t last = 0;
    long double position = 0.0L;

    std::size_t size() const { return last - first; }
    bool empty() const { return first == last; }
    long double load(std::size_t i) const { return train->loads[first + i]; }
    long double offset(std::size_t i) const { return train->offsets[first + i]; }
    long double place(std::size_t i) const { return position + offset(i); }
};

StandingRow standingRow(const OrientedTrain &train, long double position, long double from, long double to)
{
    const std::size_t count = train.offsets.size();
    std::size_t first = 0;
    while (first < count && !(position + train.offsets[first] >= from))
        ++first;
    std::size_t last = first;
    while (last < count && position + train.offsets[last] <= to)
        ++last;
    return {&train, first, last, position};
}

// Placed wheels as the formulas read them.
struct PlacedRow {
    std::span<const PlacedWheel> wheels;

    std::size_t size() const { return wheels.size(); }
    long double load(std::size_t i) const { return wheels[i].load; }
    long double place(std::size_t i) const { return wheels[i].place; }
};

// The formulas, one for either kind of row, so that a maximum and its
// wheels written out give the same value.

template <typename Row> long double endReactionOf(const Row &row, long double L)
{
    long double sum = 0.0L;
    for (std::size_t i = 0; i < row.size(); ++i)
        sum += row.load(i) * (L - row.place(i)) / L;
    return sum;
}

template <typename Row> long double momentUnderWheelOf(const Row &row, long double L, std::size_t k)
{
    const long double reaction = endReactionOf(row, L);
    long double leftLoad = 0.0L;
    long double leftMoment = 0.0L;
    for (std::size_t j = 0; j < k; ++j) {
        leftLoad += row.load(j);
        leftMoment += row.load(j) * row.place(j);
    }
    return (reaction - leftLoad) * row.place(k) + leftMoment;
}

template <typename Row> long double columnReactionOf(const Row &row, long double L)
{
    long double sum = 0.0L;
    for (std::size_t i = 0; i < row.size(); ++i)
        sum += row.load(i) * (L - std::fabs(row.place(i) - L)) / L;
    return sum;
}

template <typename Row> long double deflectionSumOf(const Row &row, long double L)
{
    const long double threeLSquared = 3.0L * L * L;
    long double sum = 0.0L;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const long double xi = std::min(row.place(i), L - row.place(i));
        sum += row.load(i) * xi * (threeLSquared - 4.0L * xi * xi);
    }
    return sum;
}

// The positions at which a wheel stands over one of the stops (the supports,
// mid-span), ascending, each once. Between two of them the same wheels stand
// on the span, each on the same side of mid-span.
std::vector<long double> breakpoints(const OrientedTrain &train, std::initializer_list<long double> stops)
{
    std::vector<long double> positions;
    positions.reserve(stops.size() * train.offsets.size());
    for (const long double stop : stops)
        for (const long double offset : train.offsets)
            positions.push_back(stop - offset);
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

// A value at one position, and for the moment the wheel under which it acts.
struct Value {
    long double value = 0.0L;
    int momentWheel = -1;
};

// The largest value found so far. A value exceeds the best only by more than
// the rounding of long double, so that of equal values the first found is
// kept.
class Best {
public:
    void consider(const Value &value, TrainDirection direction, long double position)
    {
        if (found_ && !(value.value > best_.value + 1e-17L * std::fabs(best_.value)))
            return;
        found_ = true;
        best_ = value;
        at_ = {direction, position};
    }

    bool found() const { return found_; }
    const Value &value() const { return best_; }
    TrainPosition at() const { return at_; }

private:
    bool found_ = false;
    Value best_;
    TrainPosition at_;
};

// The ways round a quantity is searched. The span and the two spans are
// symmetric, so the reverse train gives the forward train's moments, column
// reactions and mid-span deflections mirrored, and the forward train alone
// is searched for them; the reaction at A is the one that differs.
constexpr TrainDirection forwardOnly[] = {TrainDirection::forward};
constexpr TrainDirection bothWays[] = {TrainDirection::forward, TrainDirection::reverse};

// The search shared by the maxima: at every breakpoint and at the critical
// positions inside each piece (those that `critical` gives for the wheels
// standing on the piece), from left to right.
template <typename Evaluate, typename Critical>
TrainMaximum search(const WheelTrain &train, std::span<const TrainDirection> directions, long double from,
                    long double to, std::initializer_list<long double> stops, Evaluate evaluate,
                    Critical critical)
{
    Best best;
    std::vector<long double> inside;
    for (const TrainDirection direction : directions) {
        const OrientedTrain oriented = orientedTrain(train, direction);
        const std::vector<long double> positions = breakpoints(oriented, stops);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            best.consider(evaluate(standingRow(oriented, positions[i], from, to)), direction, positions[i]);
            if (i + 1 == positions.size())
                break;
            const long double low = positions[i];
            const long double high = positions[i + 1];
            const StandingRow piece = standingRow(oriented, low + (high - low) / 2.0L, from, to);
            if (piece.empty())
                continue;
            inside.clear();
            critical(piece, inside);
            std::sort(inside.begin(), inside.end());
            // Inside the piece the same wheels stand on the span as at its
            // middle.
            StandingRow row = piece;
            for (const long double position : inside) {
                if (!(position > low && position < high))
                    continue;
                row.position = position;
                best.consider(evaluate(row), direction, position);
            }
        }
    }
    TrainMaximum maximum;
    if (!best.found())
        return maximum;
    maximum.value = best.value().value;
    maximum.momentWheel = best.value().momentWheel;
    maximum.at = best.at();
    maximum.wheels = placedWheels(train, maximum.at, from, to);
    return maximum;
}

// No critical positions inside a piece: the quantity is linear there.
void noneInside(const StandingRow &, std::vector<long double> &) {}

// The largest moment under a wheel at one position, and that wheel: the
// moments as momentUnderWheel forms them, all in one pass.
Value largestMomentUnderAWheel(const StandingRow &row, long double L)
{
    Value largest;
    const long double reaction = endReactionOf(row, L);
    long double leftLoad = 0.0L;
    long double leftMoment = 0.0L;
    for (std::size_t k = 0; k < row.size(); ++k) {
        const long double moment = (reaction - leftLoad) * row.place(k) + leftMoment;
        if (largest.momentWheel < 0 || moment > largest.value)
            largest = {moment, static_cast<int>(k)};
        leftLoad += row.load(k);
        leftMoment += row.load(k) * row.place(k);
    }
    return largest;
}

} // namespace

std::vector<PlacedWheel> placedWheels(const WheelTrain &train, TrainPosition at, long double from,
                                      long double to)
{
    const OrientedTrain oriented = orientedTrain(train, at.direction);
    const StandingRow row = standingRow(oriented, at.position, from, to);
    std::vector<PlacedWheel> wheels;
    wheels.reserve(row.size());
    for (std::size_t i = 0; i < row.size(); ++i)
        wheels.push_back({oriented.wheels[row.first + i], row.load(i), row.place(i)});
    return wheels;
}

long double endReaction(std::span<const PlacedWheel> onSpan, long double L)
{
    return endReactionOf(PlacedRow{onSpan}, L);
}

long double momentUnderWheel(std::span<const PlacedWheel> onSpan, long double L, std::size_t k)
{
    return momentUnderWheelOf(PlacedRow{onSpan}, L, k);
}

long double columnReaction(std::span<const PlacedWheel> onTwoSpans, long double L)
{
    return columnReactionOf(PlacedRow{onTwoSpans}, L);
}

long double midspanDeflectionSum(std::span<const PlacedWheel> onSpan, long double L)
{
    return deflectionSumOf(PlacedRow{onSpan}, L);
}

TrainMaximum largestMoment(const WheelTrain &train, long double L)
{
    // On a piece (the same wheels on the span: its ends are where a wheel
    // enters or leaves) the moment under wheel k is a concave quadratic in
    // the position s, largest where wheel k and the resultant of the wheels
    // on the span stand symmetric about mid-span: s = (L − yk − ȳ) / 2, with
    // y the offsets and ȳ the resultant's.
    const auto vertices = [L](const StandingRow &row, std::vector<long double> &out) {
        long double load = 0.0L;
        long double firstMoment = 0.0L;
        for (std::size_t i = 0; i < row.size(); ++i) {
            load += row.load(i);
            firstMoment += row.load(i) * row.offset(i);
        }
        if (load == 0.0L)
            return;
        const long double resultant = firstMoment / load;
        for (std::size_t i = 0; i < row.size(); ++i)
            out.push_back((L - row.offset(i) - resultant) / 2.0L);
    };
    const auto evaluate = [L](const StandingRow &row) { return largestMomentUnderAWheel(row, L); };
    return search(train, forwardOnly, 0.0L, L, {0.0L, L}, evaluate, vertices);
}

TrainMaximum largestEndReaction(const WheelTrain &train, long double L)
{
    const auto evaluate = [L](const StandingRow &row) { return Value{endReactionOf(row, L)}; };
    return search(train, bothWays, 0.0L, L, {0.0L, L}, evaluate, noneInside);
}

TrainMaximum largestColumnReaction(const WheelTrain &train, long double L)
{
    const auto evaluate = [L](const StandingRow &row) { return Value{columnReactionOf(row, L)}; };
    return search(train, forwardOnly, 0.0L, 2.0L * L, {0.0L, L, 2.0L * L}, evaluate, noneInside);
}

TrainMaximum largestMidspanDeflection(const WheelTrain &train, long double L)
{
    // On a piece each wheel keeps its side of mid-span: ξ = σ s + c with
    // σ = 1, c = y left of it and σ = −1, c = L − y right of it. The
    // derivative Σ P σ (3L² − 12ξ²) vanishes where
    // Σ Pσ · s² + 2 Σ P c · s + Σ Pσ (c² − L²/4) = 0.
    const auto roots = [L](const StandingRow &row, std::vector<long double> &out) {
        const long double quarterLSquared = L * L / 4.0L;
        long double a = 0.0L;
        long double b = 0.0L;
        long double c = 0.0L;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const bool left = row.place(i) < L / 2.0L;
            const long double sigma = left ? 1.0L : -1.0L;
            const long double constant = left ? row.offset(i) : L - row.offset(i);
            a += row.load(i) * sigma;
            b += 2.0L * row.load(i) * constant;
            c += row.load(i) * sigma * (constant * constant - quarterLSquared);
        }
        if (a == 0.0L) {
            if (b != 0.0L)
                out.push_back(-c / b);
            return;
        }
        const long double discriminant = b * b - 4.0L * a * c;
        if (discriminant < 0.0L)
            return;
        // The root without cancellation first, the other from the product.
        const long double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2.0L;
        out.push_back(q / a);
        if (q != 0.0L)
            out.push_back(c / q);
    };
    const auto evaluate = [L](const StandingRow &row) { return Value{deflectionSumOf(row, L)}; };
    return search(train, forwardOnly, 0.0L, L, {0.0L, L / 2.0L, L}, evaluate, roots);
}

} // namespace karteno
