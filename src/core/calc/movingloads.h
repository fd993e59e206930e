#pragma once

#include <span>
#include <vector>

namespace karteno {

// Moving loads on a runway girder, exactly: a train of wheel loads moves over
// a simple span L (and over two such spans meeting at a column), both ways
// round, and each maximum is found among the positions where it can lie, not
// by a sweep. The quantities are piecewise polynomials in the train's
// position: a piece ends where a wheel stands over a support (or, for the
// mid-span deflection, at mid-span). The end reactions and the column
// reaction are linear on each piece, so their maxima lie where a piece ends;
// the moment under a wheel is a quadratic, whose vertex is a candidate too;
// the mid-span deflection is a cubic, whose derivative's roots are. Every candidate is evaluated by
// statics, in long double.
//
// Places are in m along the girder from its left support A (x = 0); the span
// ends at the right support B (x = L). Two spans run from x = 0 to 2L with
// the column between them at x = L. A wheel standing exactly over a support
// is on the span (it loads that support fully). Loads are in kN.

// One wheel of a train: its offset from the train's first wheel and its load.
struct Wheel {
    long double offset = 0.0L; // m
    long double load = 0.0L;   // kN
};

// A train of wheels along one rail, first wheel first: the offsets are
// non-decreasing from 0.
using WheelTrain = std::vector<Wheel>;

// Which way round the train stands on the girder.
enum class TrainDirection {
    forward, // as given: the first wheel leftmost, wheel k at x = position + offset k
    reverse, // mirrored: the last wheel leftmost, wheel k at x = position + (last offset − offset k)
};

// A position of the train on the girder.
struct TrainPosition {
    TrainDirection direction = TrainDirection::forward;
    long double position = 0.0L; // m: the place x of the leftmost wheel
};

// A wheel standing on the girder.
struct PlacedWheel {
    int wheel = 0;            // which wheel of the train, counted from 0 as given
    long double load = 0.0L;  // kN
    long double place = 0.0L; // m from the left support A

    bool operator==(const PlacedWheel &) const = default;
};

// The wheels of the train that stand on [from, to] (ends included) at a
// position, left to right.
std::vector<PlacedWheel> placedWheels(const WheelTrain &train, TrainPosition at, long double from,
                                      long double to);

// The values of wheels standing on a span of length L, from the wheels that
// stand on it (placedWheels over [0, L]; over [0, 2L] for the column), left
// to right. With these a sheet writes a maximum out with its numbers.

// The reaction at the left support A: Σ P (L − x) / L.
long double endReaction(std::span<const PlacedWheel> onSpan, long double L);

// The moment under wheel k of the span's wheels (an index into onSpan):
// RA × xk − Σ P (xk − x) over the wheels left of it, formed as
// (RA − Σ P) × xk + Σ P x.
long double momentUnderWheel(std::span<const PlacedWheel> onSpan, long double L, std::size_t k);

// The reaction at the column between two spans L: Σ P (L − |x − L|) / L, the
// wheels standing on [0, 2L].
long double columnReaction(std::span<const PlacedWheel> onTwoSpans, long double L);

// Σ P ξ (3L² − 4ξ²), ξ = min(x, L − x) each wheel's distance to the nearer
// support, in kN m³: the mid-span deflection is this / 48 / E / I.
long double midspanDeflectionSum(std::span<const PlacedWheel> onSpan, long double L);

// The largest value of a quantity over every position of the train, both
// ways round, and where it occurs. The span and the two spans are symmetric,
// so the reverse train's moments, column reactions and mid-span deflections
// are the forward train's mirrored, and those maxima are given forward; the
// reaction at A is the one quantity for which the way round counts. When
// several positions give the largest value, the first found is kept:
// forward before reverse, positions from left to right.
struct TrainMaximum {
    long double value = 0.0L;
    TrainPosition at;
    // The wheels standing on the span at that position (on the two spans for
    // the column reaction), left to right.
    std::vector<PlacedWheel> wheels;
    // The largest moment: the wheel under which it acts, an index into
    // wheels; -1 for the other quantities (and with no wheel on the span).
    int momentWheel = -1;
};

// Each for a span L > 0 and a train whose offsets are non-decreasing from 0;
// an empty train gives 0 with no wheels.

// The largest moment under a wheel: the largest bending moment of the span.
TrainMaximum largestMoment(const WheelTrain &train, long double L);

// The largest reaction at one end: that at A, the train moving both ways
// round (the reverse train's reaction at A is the forward train's at B).
TrainMaximum largestEndReaction(const WheelTrain &train, long double L);

// The largest reaction at the column between two spans L.
TrainMaximum largestColumnReaction(const WheelTrain &train, long double L);

// The largest midspanDeflectionSum.
TrainMaximum largestMidspanDeflection(const WheelTrain &train, long double L);

} // namespace karteno
