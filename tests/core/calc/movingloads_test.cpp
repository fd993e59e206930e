#include "core/calc/movingloads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace karteno;

namespace {

WheelTrain trainOf(const std::vector<long double> &offsets, const std::vector<long double> &loads)
{
    WheelTrain train;
    for (std::size_t k = 0; k < offsets.size(); ++k)
        train.push_back({offsets[k], loads[k]});
    return train;
}

WheelTrain twoEqualWheels(long double a)
{
    return trainOf({0.0L, a}, {1.0L, 1.0L});
}

// Relative closeness for values that are formed in different orders.
::testing::AssertionResult near(long double actual, long double expected, long double relative = 1e-15L)
{
    if (std::fabs(actual - expected) <= relative * std::max(1.0L, std::fabs(expected)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << static_cast<double>(actual) << " is not " << static_cast<double>(expected);
}

// Two equal wheels a apart: the closed forms of the girder check, with their
// exact bounds. The moment is that of both wheels while a < (2 − √2) L, then
// that of one wheel at mid-span; the reactions have the second wheel on the
// span only while a <= L; the deflection is that of two wheels symmetric
// about mid-span while a <= (1 − 2 cos 80°) L, then that of one at mid-span.
TEST(MovingLoads, TwoEqualWheelsGiveTheClosedFormsOverEveryWheelBase)
{
    const long double L = 6.0L;
    const long double momentBound = (2.0L - std::sqrt(2.0L)) * L;
    const long double deflectionBound =
        (1.0L - 2.0L * std::cos(80.0L * 3.141592653589793238462643L / 180.0L)) * L;
    for (int step = 0; step <= 1500; ++step) {
        const long double a = step / 100.0L;
        const WheelTrain train = twoEqualWheels(a);
        const std::string at = "a = " + std::to_string(static_cast<double>(a));

        const long double arm = L - a / 2.0L;
        const long double moment = a < momentBound ? arm * arm / 2.0L / L : L / 4.0L;
        EXPECT_TRUE(near(largestMoment(train, L).value, moment)) << at;

        const long double reaction = a <= L ? 2.0L - a / L : 1.0L;
        EXPECT_TRUE(near(largestEndReaction(train, L).value, reaction)) << at;
        EXPECT_TRUE(near(largestColumnReaction(train, L).value, reaction)) << at;

        const long double gap = L - a;
        const long double deflection = a <= deflectionBound ? gap * (3.0L * L * L - gap * gap) : L * L * L;
        EXPECT_TRUE(near(largestMidspanDeflection(train, L).value, deflection)) << at;
    }
}

// Two equal cranes of two wheels 3 m apart, 1 m between them, on 6 m, unit
// loads: by statics the largest moment is 23/9, under the third wheel with
// the last three on the span and their resultant (at 14/3 from the first
// wheel) and that wheel symmetric about mid-span; the end reaction 13/6 with
// the second wheel over the support; the column reaction 8/3.
TEST(MovingLoads, TwoCranesOnOneSpanAgreeWithStatics)
{
    const WheelTrain train = trainOf({0, 3, 4, 7}, {1, 1, 1, 1});
    const long double L = 6.0L;

    const TrainMaximum moment = largestMoment(train, L);
    EXPECT_TRUE(near(moment.value, 23.0L / 9.0L));
    EXPECT_EQ(moment.at.direction, TrainDirection::forward);
    EXPECT_TRUE(near(moment.at.position, -4.0L / 3.0L));
    ASSERT_EQ(moment.wheels.size(), 3u);
    ASSERT_EQ(moment.momentWheel, 1);
    EXPECT_EQ(moment.wheels[1].wheel, 2);
    const long double places[] = {5.0L / 3.0L, 8.0L / 3.0L, 17.0L / 3.0L};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(moment.wheels[k].wheel, static_cast<int>(k) + 1);
        EXPECT_TRUE(near(moment.wheels[k].place, places[k]));
    }
    EXPECT_TRUE(near(momentUnderWheel(moment.wheels, L, 1), 23.0L / 9.0L));

    const TrainMaximum reaction = largestEndReaction(train, L);
    EXPECT_TRUE(near(reaction.value, 13.0L / 6.0L));
    EXPECT_EQ(reaction.at.position, -3.0L);
    ASSERT_EQ(reaction.wheels.size(), 3u);
    EXPECT_EQ(reaction.wheels[0].wheel, 1);
    EXPECT_EQ(reaction.wheels[0].place, 0.0L);
    EXPECT_EQ(reaction.momentWheel, -1);

    EXPECT_TRUE(near(largestColumnReaction(train, L).value, 8.0L / 3.0L));
    // The two middle wheels symmetric about mid-span: 2 × 2.5 × (3 × 36 − 4 × 2.5²).
    EXPECT_TRUE(near(largestMidspanDeflection(train, L).value, 415.0L));
}

// A train with its maxima found independently: a dense exact grid of
// positions in rational arithmetic (every 0.005 m, which holds every
// position where a wheel stands over a support or at mid-span), each local
// grid maximum of the moment and the deflection then refined by
// golden-section search in 40-digit decimals; both ways round. The
// reactions are exact fractions.
struct TrainCase {
    const char *name;
    std::vector<long double> offsets;
    std::vector<long double> loads;
    long double L;
    long double moment;
    int momentWheel; // the wheel of the train under which it acts
    long double endReaction;
    TrainDirection endReactionDirection;
    long double columnReaction;
    long double deflectionSum;
};

void PrintTo(const TrainCase &c, std::ostream *out)
{
    *out << c.name;
}

class KnownTrain : public testing::TestWithParam<TrainCase> {};

TEST_P(KnownTrain, GivesTheIndependentlyFoundMaxima)
{
    const TrainCase &c = GetParam();
    const WheelTrain train = trainOf(c.offsets, c.loads);
    // The offsets as doubles are off their decimals by about 1e-16.
    const long double relative = 1e-13L;

    const TrainMaximum moment = largestMoment(train, c.L);
    EXPECT_TRUE(near(moment.value, c.moment, relative));
    ASSERT_GE(moment.momentWheel, 0);
    EXPECT_EQ(moment.wheels.at(moment.momentWheel).wheel, c.momentWheel);
    EXPECT_TRUE(near(momentUnderWheel(moment.wheels, c.L, moment.momentWheel), moment.value, 1e-18L));

    const TrainMaximum reaction = largestEndReaction(train, c.L);
    EXPECT_TRUE(near(reaction.value, c.endReaction, relative));
    EXPECT_EQ(reaction.at.direction, c.endReactionDirection);
    EXPECT_TRUE(near(endReaction(reaction.wheels, c.L), reaction.value, 1e-18L));

    const TrainMaximum column = largestColumnReaction(train, c.L);
    EXPECT_TRUE(near(column.value, c.columnReaction, relative));
    EXPECT_TRUE(near(columnReaction(column.wheels, c.L), column.value, 1e-18L));

    const TrainMaximum deflection = largestMidspanDeflection(train, c.L);
    EXPECT_TRUE(near(deflection.value, c.deflectionSum, relative));
    EXPECT_TRUE(near(midspanDeflectionSum(deflection.wheels, c.L), deflection.value, 1e-18L));
}

using enum TrainDirection;

// clang-format off
const TrainCase knownTrains[] = {
    // name, offsets, loads, L, moment, its wheel, end reaction, its direction, column reaction, deflection sum
    {"three unequal wheels", {0, 1.2L, 4}, {50, 80, 30}, 6,
     168.15L, 1, 124, forward, 136, 26597.916084135560015L},
    // Symmetric: wheel 1 gives the moment too, mirrored; the first found is wheel 2.
    {"a crane of two bogies", {0, 0.8L, 3.8L, 4.6L}, {40, 40, 40, 40}, 6,
     106.68888888888888889L, 2, 296.0L / 3, forward, 328.0L / 3, 17818.24L},
    // Crane 1 "0 0.8 3.8 4.6" with 45 kN, crane 2 "0 3.5" with 25 kN, c = 1.2 m.
    {"two cranes of unequal loads", {0, 0.8L, 3.8L, 4.6L, 5.8L, 9.3L}, {45, 45, 45, 45, 25, 25}, 7.5L,
     196.24491869918699187L, 2, 1957.0L / 15, forward, 797.0L / 5, 53118.667681725544111L},
    {"a heavy first wheel", {0, 0.5L, 3}, {100, 20, 60}, 5,
     145.04166666666666667L, 0, 142, forward, 142, 14881.100180211103868L},
    {"two cranes of four wheels on a long span", {0, 1, 4, 5, 5.7L, 6.6L, 8.9L, 9.8L},
     {60, 60, 60, 60, 35, 35, 35, 35}, 12,
     650.03426535087719298L, 3, 2875.0L / 12, forward, 3575.0L / 12, 446399.46802971687719L},
    {"a span shorter than the wheels' spacing", {0, 2.5L, 6}, {30, 70, 50}, 2,
     35, 1, 70, forward, 70, 560},
    // Crane 1 "0 3" with 20 kN, crane 2 "0 0.6" with 90 kN, c = 1 m: the
    // largest end reaction has crane 2 in front, over the support.
    {"a light crane before a heavy one", {0, 3, 4, 4.6L}, {20, 20, 90, 90}, 6,
     263.24083333333333333L, 2, 571.0L / 3, reverse, 583.0L / 3, 41681.221659147613638L},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(MovingLoads, KnownTrain, testing::ValuesIn(knownTrains), casenames::CaseName{});

// A small generator of its own, so that the trains are the same on every
// platform: numbers in [low, high) from the 32 bits of mt19937.
class Numbers {
public:
    long double next(long double low, long double high)
    {
        return low + (high - low) * static_cast<long double>(engine_()) / 4294967296.0L;
    }

private:
    std::mt19937 engine_{20240305u};
};

long double largestSampledMoment(const std::vector<PlacedWheel> &onSpan, long double L)
{
    long double largest = 0.0L;
    for (std::size_t k = 0; k < onSpan.size(); ++k)
        largest = std::max(largest, momentUnderWheel(onSpan, L, k));
    return largest;
}

// The exact maximum is at least the value at each of many positions, both
// ways round, and no further above the largest of them than the quantity
// can change between two neighbouring positions (its slope in the position
// is at most the train's load, 3 L² times it for the deflection sum). A
// missed candidate shows as a sample above the maximum, a candidate the
// train cannot take as a maximum too far above every sample.
TEST(MovingLoads, ExactMaximaBoundEverySampledPosition)
{
    Numbers numbers;
    constexpr int samples = 6000;
    for (int trial = 0; trial < 40; ++trial) {
        const int count = 1 + static_cast<int>(numbers.next(0, 16));
        WheelTrain train;
        long double offset = 0.0L;
        long double load = 0.0L;
        for (int k = 0; k < count; ++k) {
            if (k > 0)
                offset += numbers.next(0, 3.5L);
            train.push_back({offset, numbers.next(1, 100)});
            load += train.back().load;
        }
        const long double L = numbers.next(2, 15);
        const std::string at = "trial " + std::to_string(trial);

        struct Quantity {
            TrainMaximum maximum;
            long double spans; // 1, or 2 for the column
            long double slope; // bound on the change per metre of position
            long double (*value)(const std::vector<PlacedWheel> &, long double);
        };
        Quantity quantities[] = {
            {largestMoment(train, L), 1, load, largestSampledMoment},
            {largestEndReaction(train, L), 1, load,
             [](const std::vector<PlacedWheel> &w, long double span) { return endReaction(w, span); }},
            {largestColumnReaction(train, L), 2, load,
             [](const std::vector<PlacedWheel> &w, long double span) { return columnReaction(w, span); }},
            {largestMidspanDeflection(train, L), 1, 3 * L * L * load,
             [](const std::vector<PlacedWheel> &w, long double span) {
                 return midspanDeflectionSum(w, span);
             }},
        };
        for (const Quantity &q : quantities) {
            const long double from = -offset;
            const long double to = q.spans * L;
            const long double step = (to - from) / samples;
            const long double rounding = 1e-15L * std::max(1.0L, q.maximum.value);
            long double largestSample = 0.0L;
            for (const TrainDirection direction : {forward, reverse}) {
                for (int i = 0; i <= samples; ++i) {
                    const TrainPosition position{direction, from + i * step};
                    const long double value = q.value(placedWheels(train, position, 0, q.spans * L), L);
                    ASSERT_LE(value, q.maximum.value + rounding) << at;
                    largestSample = std::max(largestSample, value);
                }
            }
            EXPECT_LE(q.maximum.value - largestSample, q.slope * step + rounding) << at;
            EXPECT_TRUE(near(q.value(q.maximum.wheels, L), q.maximum.value, 1e-18L)) << at;
        }
    }
}

TEST(MovingLoads, PlacesTheWheelsBothWaysRound)
{
    const WheelTrain train = trainOf({0, 1, 4}, {10, 20, 30});
    const std::vector<PlacedWheel> forwardWheels = placedWheels(train, {forward, 2}, 0, 6);
    EXPECT_EQ(forwardWheels, (std::vector<PlacedWheel>{{0, 10, 2}, {1, 20, 3}, {2, 30, 6}}));
    // Mirrored: the last wheel leftmost, the first 4 m to its right.
    const std::vector<PlacedWheel> reverseWheels = placedWheels(train, {reverse, -1}, 0, 6);
    EXPECT_EQ(reverseWheels, (std::vector<PlacedWheel>{{1, 20, 2}, {0, 10, 3}}));
    EXPECT_TRUE(largestMoment({}, 6).wheels.empty());
    EXPECT_EQ(largestMoment({}, 6).value, 0);
}

} // namespace
