#include "core/calc/movingloads.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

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

// The wheels standing on [from, to] at one position, with their offsets as
// oriented; reused from position to position.
struct Standing {
    std::vector<PlacedWheel> wheels;
    std::vector<long double> offsets;
};

void place(const OrientedTrain &train, long double position, long double from, long double to, Standing &out)
{
    out.wheels.clear();
    out.offsets.clear();
    for (std::size_t m = 0; m < train.offsets.size(); ++m) {
        const long double x = position + train.offsets[m];
        if (x >= from && x <= to) {
            out.wheels.push_back({train.wheels[m], train.loads[m], x});
            out.offsets.push_back(train.offsets[m]);
        }
    }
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
// the rounding of long double, so that the two ways round of a quantity that
// is the same both ways (the moment, the column reaction, the deflection)
// keep the first found.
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

// The search shared by the maxima: over both ways round, at every breakpoint
// and at the critical positions inside each piece (those that `critical`
// gives for the wheels standing on the piece), from left to right.
template <typename Evaluate, typename Critical>
TrainMaximum search(const WheelTrain &train, long double from, long double to,
                    std::initializer_list<long double> stops, Evaluate evaluate, Critical critical)
{
    Best best;
    Standing standing;
    std::vector<long double> inside;
    const OrientedTrain ways[] = {orientedTrain(train, TrainDirection::forward),
                                  orientedTrain(train, TrainDirection::reverse)};
    for (const OrientedTrain &oriented : ways) {
        const std::vector<long double> positions = breakpoints(oriented, stops);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            place(oriented, positions[i], from, to, standing);
            best.consider(evaluate(standing), oriented.direction, positions[i]);
            if (i + 1 == positions.size())
                break;
            const long double low = positions[i];
            const long double high = positions[i + 1];
            const long double middle = low + (high - low) / 2.0L;
            place(oriented, middle, from, to, standing);
            if (standing.wheels.empty())
                continue;
            inside.clear();
            critical(standing, inside);
            std::sort(inside.begin(), inside.end());
            for (const long double position : inside) {
                if (!(position > low && position < high))
                    continue;
                place(oriented, position, from, to, standing);
                best.consider(evaluate(standing), oriented.direction, position);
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
void noneInside(const Standing &, std::vector<long double> &) {}

// The largest moment under a wheel at one position, and that wheel: the
// moments as momentUnderWheel forms them, all in one pass.
Value largestMomentUnderAWheel(std::span<const PlacedWheel> onSpan, long double L)
{
    Value largest;
    const long double reaction = endReaction(onSpan, L);
    long double leftLoad = 0.0L;
    long double leftMoment = 0.0L;
    for (std::size_t k = 0; k < onSpan.size(); ++k) {
        const PlacedWheel &wheel = onSpan[k];
        const long double moment = (reaction - leftLoad) * wheel.place + leftMoment;
        if (largest.momentWheel < 0 || moment > largest.value)
            largest = {moment, static_cast<int>(k)};
        leftLoad += wheel.load;
        leftMoment += wheel.load * wheel.place;
    }
    return largest;
}

} // namespace

std::vector<PlacedWheel> placedWheels(const WheelTrain &train, TrainPosition at, long double from,
                                      long double to)
{
    Standing standing;
    place(orientedTrain(train, at.direction), at.position, from, to, standing);
    return std::move(standing.wheels);
}

long double endReaction(std::span<const PlacedWheel> onSpan, long double L)
{
    long double sum = 0.0L;
    for (const PlacedWheel &wheel : onSpan)
        sum += wheel.load * (L - wheel.place) / L;
    return sum;
}

long double momentUnderWheel(std::span<const PlacedWheel> onSpan, long double L, std::size_t k)
{
    const long double reaction = endReaction(onSpan, L);
    long double leftLoad = 0.0L;
    long double leftMoment = 0.0L;
    for (std::size_t j = 0; j < k; ++j) {
        leftLoad += onSpan[j].load;
        leftMoment += onSpan[j].load * onSpan[j].place;
    }
    return (reaction - leftLoad) * onSpan[k].place + leftMoment;
}

long double columnReaction(std::span<const PlacedWheel> onTwoSpans, long double L)
{
    long double sum = 0.0L;
    for (const PlacedWheel &wheel : onTwoSpans)
        sum += wheel.load * (L - std::fabs(wheel.place - L)) / L;
    return sum;
}

long double midspanDeflectionSum(std::span<const PlacedWheel> onSpan, long double L)
{
    const long double threeLSquared = 3.0L * L * L;
    long double sum = 0.0L;
    for (const PlacedWheel &wheel : onSpan) {
        const long double xi = std::min(wheel.place, L - wheel.place);
        sum += wheel.load * xi * (threeLSquared - 4.0L * xi * xi);
    }
    return sum;
}

TrainMaximum largestMoment(const WheelTrain &train, long double L)
{
    // On a piece the moment under wheel k is a concave quadratic in the
    // position s, largest where wheel k and the resultant of the wheels on
    // the span stand symmetric about mid-span: s = (L − yk − ȳ) / 2, with y
    // the offsets and ȳ the resultant's.
    const auto vertices = [L](const Standing &standing, std::vector<long double> &out) {
        long double load = 0.0L;
        long double firstMoment = 0.0L;
        for (std::size_t m = 0; m < standing.wheels.size(); ++m) {
            load += standing.wheels[m].load;
            firstMoment += standing.wheels[m].load * standing.offsets[m];
        }
        if (load == 0.0L)
            return;
        const long double resultant = firstMoment / load;
        for (const long double offset : standing.offsets)
            out.push_back((L - offset - resultant) / 2.0L);
    };
    const auto evaluate = [L](const Standing &standing) {
        return largestMomentUnderAWheel(standing.wheels, L);
    };
    return search(train, 0.0L, L, {0.0L, L / 2.0L, L}, evaluate, vertices);
}

TrainMaximum largestEndReaction(const WheelTrain &train, long double L)
{
    const auto evaluate = [L](const Standing &standing) { return Value{endReaction(standing.wheels, L)}; };
    return search(train, 0.0L, L, {0.0L, L / 2.0L, L}, evaluate, noneInside);
}

TrainMaximum largestColumnReaction(const WheelTrain &train, long double L)
{
    const auto evaluate = [L](const Standing &standing) { return Value{columnReaction(standing.wheels, L)}; };
    return search(train, 0.0L, 2.0L * L, {0.0L, L, 2.0L * L}, evaluate, noneInside);
}

TrainMaximum largestMidspanDeflection(const WheelTrain &train, long double L)
{
    // On a piece each wheel keeps its side of mid-span: ξ = σ s + c with
    // σ = 1, c = y left of it and σ = −1, c = L − y right of it. The
    // derivative Σ P σ (3L² − 12ξ²) vanishes where
    // Σ Pσ · s² + 2 Σ P c · s + Σ Pσ (c² − L²/4) = 0.
    const auto roots = [L](const Standing &standing, std::vector<long double> &out) {
        const long double quarterLSquared = L * L / 4.0L;
        long double a = 0.0L;
        long double b = 0.0L;
        long double c = 0.0L;
        for (std::size_t m = 0; m < standing.wheels.size(); ++m) {
            const PlacedWheel &wheel = standing.wheels[m];
            const bool left = wheel.place < L / 2.0L;
            const long double sigma = left ? 1.0L : -1.0L;
            const long double constant = left ? standing.offsets[m] : L - standing.offsets[m];
            a += wheel.load * sigma;
            b += 2.0L * wheel.load * constant;
            c += wheel.load * sigma * (constant * constant - quarterLSquared);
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
    const auto evaluate = [L](const Standing &standing) {
        return Value{midspanDeflectionSum(standing.wheels, L)};
    };
    return search(train, 0.0L, L, {0.0L, L / 2.0L, L}, evaluate, roots);
}

} // namespace karteno
