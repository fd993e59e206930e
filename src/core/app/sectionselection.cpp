#include "core/app/sectionselection.h"

#include "core/calc/calculate.h"
#include "core/calc/currentchecks.h"
#include "core/calc/failure.h"
#include "core/calc/numbers.h"
#include "core/refdata/fieldrule.h"
#include "core/refdata/memberpick.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

double weightValue(const QString &weight)
{
    return isNumber(weight) ? parseNumber(weight) : std::numeric_limits<double>::infinity();
}

// The bending ratio and fb of another method, in place of check 7's.
void applyMethod(SectionRow &row, const Session &calculated, BendingMethod method)
{
    const CurrentChecks checks =
        currentChecks(calculated.main, calculated.designCase, calculated.lists.coefficientList);
    const JudgedRatio &combined =
        method == BendingMethod::notification ? checks.notification.combined : checks.aij2005.combined;
    row.fb = method == BendingMethod::notification ? checks.notification.fb.value : checks.aij2005.fb.value;
    row.ratios->bending = combined.ratio.value;
    row.ratios->bendingPasses = combined.passes;
    row.widthThicknessPasses = checks.widthThickness.passes();
}

SectionRow calculatedRow(const Session &session, int entry, BendingMethod method)
{
    SectionRow row;
    row.entry = entry;
    row.name = session.main.girderPick.items.value(entry);
    row.weight = splitFields(session.lists.girderList.value(entry), 2).value(1);
    Session copy = session;
    try {
        pickGirderFromList(copy.lists, copy.main, copy.designCase, entry);
        const CalculateResult result = runCalculate(copy);
        if (!result) {
            row.calculateFailure = calculateFailureMessage(result.failure);
            row.failure = row.calculateFailure->oneLine();
            return row;
        }
        row.ratios = checkRatios(copy.main, copy.designCase);
        if (result.train)
            row.train = TrainJudgements{result.train->deflectionPasses, result.train->bendingPasses,
                                        result.train->shearPasses};
        row.buckling = copy.designCase[Slot::bucklingLength] > copy.designCase[Slot::maxlb];
        row.fb = row.buckling ? copy.designCase[Slot::fb] : copy.designCase[Slot::ft];
        if (method != BendingMethod::old)
            applyMethod(row, copy, method);
    } catch (const Failure &failure) {
        row.ratios.reset();
        row.widthThicknessPasses.reset();
        row.train.reset();
        row.failure = failure.message();
    }
    return row;
}

} // namespace

std::optional<BendingMethod> bendingMethodNamed(const QString &name)
{
    for (const BendingMethod method : bendingMethods)
        if (bendingMethodName(method) == name)
            return method;
    return std::nullopt;
}

QString bendingMethodName(BendingMethod method)
{
    switch (method) {
    case BendingMethod::old: return u"old"_s;
    case BendingMethod::notification: return u"notification"_s;
    case BendingMethod::aij2005: return u"aij2005"_s;
    }
    return {};
}

QString SectionRow::note() const
{
    if (!failure.isEmpty())
        return failure;
    QStringList notes;
    if (widthThicknessPasses == false)
        notes.append(widthThicknessExceededMessage);
    if (train && !train->passes()) {
        QStringList failed;
        if (!train->deflection)
            failed.append(u"たわみ"_s);
        if (!train->bending)
            failed.append(u"曲げ"_s);
        if (!train->shear)
            failed.append(u"せん断"_s);
        notes.append(u"移動荷重：%1が NG"_s.arg(failed.join(u'・')));
    }
    return notes.join(u'　');
}

bool SectionSelection::everyEntryFailed() const
{
    return std::none_of(rows.begin(), rows.end(),
                        [](const SectionRow &row) { return row.ratios.has_value(); });
}

const SectionRow *SectionSelection::lightest() const
{
    const auto found =
        std::find_if(rows.begin(), rows.end(), [](const SectionRow &row) { return row.lightest; });
    return found == rows.end() ? nullptr : &*found;
}

SectionSelection selectSections(const Session &session, BendingMethod method)
{
    SectionSelection selection;
    selection.rail = session.main.railPick.text;
    const int entries = static_cast<int>(session.main.girderPick.items.size());
    for (int entry = 0; entry < entries; ++entry)
        selection.rows.push_back(calculatedRow(session, entry, method));
    std::stable_sort(selection.rows.begin(), selection.rows.end(),
                     [](const SectionRow &a, const SectionRow &b) {
                         return weightValue(a.weight) < weightValue(b.weight);
                     });
    const auto lightest = std::find_if(selection.rows.begin(), selection.rows.end(),
                                       [](const SectionRow &row) { return row.passes(); });
    if (lightest != selection.rows.end())
        lightest->lightest = true;
    return selection;
}

} // namespace karteno
