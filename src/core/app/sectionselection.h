#pragma once

#include "core/app/session.h"
#include "core/calc/checkratios.h"
#include "core/calc/failure.h"

#include <QString>

#include <optional>
#include <vector>

namespace karteno {

// Which allowable bending stress the bending ratio of the selection uses:
// check 7's own (the default), the notification's or AIJ 2005's.
enum class BendingMethod { old, notification, aij2005 };
inline constexpr BendingMethod bendingMethods[] = {BendingMethod::old, BendingMethod::notification,
                                                   BendingMethod::aij2005};

// "old", "notification", "aij2005"; nothing for another name.
std::optional<BendingMethod> bendingMethodNamed(const QString &name);
QString bendingMethodName(BendingMethod method);

// The three judgements of the train of moving loads on one girder.
struct TrainJudgements {
    bool deflection = false;
    bool bending = false;
    bool shear = false;

    bool passes() const { return deflection && bending && shear; }
};

// One girder of the list, picked and calculated with the inputs as they stand.
struct SectionRow {
    int entry = -1; // the girder's position in the list (from 0)
    QString name;   // as the pick list shows it
    QString weight; // w in kg/m, as the girder file writes it
    // The results; nothing when the pick or Calculate failed (see failure).
    std::optional<CheckRatios> ratios;
    double fb = 0.0;       // kN/cm2, the allowable bending stress of the bending ratio
    bool buckling = false; // lb > maxlb: fb is reduced for lateral buckling
    QString failure;       // why there are no results
    // Calculate's message when it failed for the inputs (failure is then its
    // oneLine()); nothing when the pick failed or Calculate succeeded.
    std::optional<InputMessage> calculateFailure;
    bool lightest = false; // the lightest girder that passes
    // Under the notification's and AIJ 2005's method: whether flange and web
    // keep within their width-thickness limits (a section beyond them is NG);
    // nothing under check 7's own method, whose judgements are the original's.
    std::optional<bool> widthThicknessPasses;
    // With a train of moving loads set: its judgements on this girder (a
    // girder it fails is NG); nothing without a train.
    std::optional<TrainJudgements> train;

    bool passes() const
    {
        return ratios && ratios->passes() && widthThicknessPasses.value_or(true) &&
               (!train || train->passes());
    }
    // What the row's remark says: why it has no results, that a plate is
    // beyond its width-thickness limit, and which of the train's judgements
    // are NG ("移動荷重：たわみ・曲げが NG"); empty otherwise.
    QString note() const;
};

struct SectionSelection {
    QString rail;                 // the rail pick list's text
    std::vector<SectionRow> rows; // by w, then by list order
    // Whether no entry could be calculated (the inputs fail Calculate).
    bool everyEntryFailed() const;
    // The marked row, or null when no girder passes.
    const SectionRow *lightest() const;
};

// Runs the girder pick and Calculate for every entry of the girder list, each
// on a copy of the session's state and design case, so that the session
// stays exactly as it was. The girders are picked from the lists as the
// session holds them (pickGirderFromList): no file is read, and the time
// grows with the number of girders alone. With another method than `old` the
// bending ratio and its judgement are those of that method's fb, and a
// section beyond a width-thickness limit does not pass. With a train set,
// Calculate works it out on each girder, and a girder passes only when its
// three judgements pass too.
SectionSelection selectSections(const Session &session, BendingMethod method = BendingMethod::old);

} // namespace karteno
