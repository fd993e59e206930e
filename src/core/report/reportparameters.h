#pragma once

#include "core/app/session.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace karteno {

// The 48 one-line texts of the calculation sheet, by what they hold. The
// values are the numbers of their names, cr for 0 and cr1 to cr47, which the
// parameter list of `karteno-cli params` prints.
enum class SheetParameter {
    programAndDate = 0,      // cr: the program's name and the date of the run
    craneWeight = 1,         // G
    hoistWeight = 2,         // g
    liftedLoad = 3,          // W, and the hoist load Q
    girderSpan = 4,          // L
    craneSpan = 5,           // l
    wheelBase = 6,           // a
    hookApproach = 7,        // b
    girder = 8,              // the girder and its self weight
    rail = 9,                // the rail, its self weight and the dead load
    seismicCoefficient = 10, // Ci
    bucklingLength = 11,     // lb
    tableWheelLoad = 12,     // P of the wheel-load table
    impactFactor = 13,
    brakingFactor = 14,
    lateralFactor = 15,
    deflectionLimit = 16,
    title = 17,
    Pa = 18,
    Pb = 19,
    momentCase = 20, // which Mmax (and the perpendicular My) applies: a ≦ or ＞ 0.586 L
    Mmax = 21,
    Rmax = 22,
    lateralRmax = 23,
    lateralH = 24,
    lateralMy = 25,
    seismicRmax = 26,
    seismicH = 27,
    seismicMomentCase = 28, // which seismic My applies
    seismicMy = 29,
    deflectionCase = 30, // which δ1 applies: a ≦ or ＞ 0.65 L
    delta1 = 31,
    delta2 = 32,
    deflection = 33,        // δ, L/δ and the judgement of check 6
    section = 34,           // the girder's section values
    allowableStresses = 35, // F, ft and fs
    bucklingCase = 36,      // lb ≦ or ＞ maxlb
    lambdaBa = 37,          // λba and Λ²
    fba = 38,
    lambdaBb = 39,
    fbb = 40,           // fbb and fb = max(fba, fbb)
    fbLimitedToFt = 41, // ft < fb: fb = ft
    sigmaX = 42,
    sigmaY = 43,
    bendingCheck = 44, // σx/fb + σy/ft and its judgement
    shearCheck = 45,   // τ, fs and the judgement
    brakingRmax = 46,
    brakingH = 47,
};

// The 48 texts, as one run of the report command builds them. A text that a
// run does not write stays empty.
struct ReportParameters {
    static constexpr int count = 48;
    std::array<QString, count> texts;

    QString &operator[](SheetParameter line) { return texts.at(index(line)); }
    const QString &operator[](SheetParameter line) const { return texts.at(index(line)); }

    // Its name: "cr", "cr1" to "cr47".
    static QString name(SheetParameter line);
    // The text of a name ("cr", "cr1" ... "cr47"); none for a name that is
    // none.
    static std::optional<SheetParameter> named(QStringView name);

    bool operator==(const ReportParameters &) const = default;

private:
    static std::size_t index(SheetParameter line) { return static_cast<std::size_t>(line); }
};

// Every text, in the order of their names.
inline constexpr std::array<SheetParameter, ReportParameters::count> allSheetParameters = [] {
    std::array<SheetParameter, ReportParameters::count> all{};
    for (std::size_t k = 0; k < all.size(); ++k)
        all[k] = static_cast<SheetParameter>(k);
    return all;
}();
static_assert(allSheetParameters.back() == SheetParameter::brakingH);

// The two layouts: report1 is the full sheet, report2 the sheet without the
// travel-direction section, chosen when the wheel base is too long for the
// two-load deflection case.
enum class LayoutChoice { report1, report2 };

// report1 when 0.65 L >= a (the product in extended precision), else report2.
LayoutChoice chooseLayout(const DesignCase &designCase);

// The short date, then a blank and the long time unless it is exactly
// midnight, both without a time-zone name; under a Japanese locale the form a
// Japanese Windows shows, 2026/12/21 19:42:40.
QString reportDateTimeText(const QDateTime &now, const QLocale &locale);

// Builds the 48 texts from the main window's state, the data editor's
// coefficient fields, coefficient line 4 and the design case. Reads only.
ReportParameters buildReportParameters(const Session &session, const QDateTime &now,
                                       const QLocale &locale = QLocale::system());

} // namespace karteno
