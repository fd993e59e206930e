#include "core/refdata/memberpick.h"

#include "core/calc/calculate.h"
#include "core/calc/constants.h"
#include "core/calc/failure.h"
#include "core/calc/numbers.h"
#include "core/refdata/fieldrule.h"

namespace karteno {
namespace {

// The first `used` fields of the picked line.
QStringList pickedFields(const QStringList &list, int position, qsizetype used)
{
    if (position < 0 || position >= list.size())
        throw listIndexOutOfRange(position);
    return splitFields(list.at(position), used);
}

const QString &field(const QStringList &fields, qsizetype k)
{
    if (k >= fields.size())
        throw listIndexOutOfRange(k);
    return fields.at(k);
}

} // namespace

double selfWeightPerMetre(const QString &massPerMetre)
{
    const double perMetre =
        static_cast<double>(parseNumberExtended(massPerMetre) * standardGravity / 1000.0L);
    return roundHalfUp(perMetre, 3);
}

void pickGirder(const QString &startDirectory, ReferenceLists &lists, MainState &state,
                DesignCase &designCase, int position)
{
    state.girderPick.setIndex(position);
    try {
        reloadList(startDirectory, cgfile, lists.girderList);
    } catch (const Failure &) {
        // The list now names a girder whose section was not read: no part of
        // it, nor of the girder before, may be checked.
        forgetGirderSection(designCase);
        throw;
    }
    pickGirderFromList(lists, state, designCase, position);
}

void pickRail(const QString &startDirectory, ReferenceLists &lists, MainState &state, DesignCase &designCase,
              int position)
{
    state.railPick.setIndex(position);
    reloadList(startDirectory, rrfile, lists.railList);
    pickRailFromList(lists, state, designCase, position);
}

void pickGirderFromList(const ReferenceLists &lists, MainState &state, DesignCase &designCase, int position)
{
    state.girderPick.setIndex(position);
    try {
        const QStringList fields = pickedFields(lists.girderList, position, 8);
        designCase[Slot::girderWeight] = selfWeightPerMetre(field(fields, 1));
        state.input(Input::girderWeight) = formatNumber(designCase[Slot::girderWeight]);
        qsizetype k = 2;
        for (const Slot slot : girderSectionSlots)
            designCase[slot] = parseNumber(field(fields, k++));
        applyGirderName(state, designCase, state.girderPick.text);
    } catch (const Failure &) {
        forgetGirderSection(designCase);
        throw;
    }
}

void pickRailFromList(const ReferenceLists &lists, MainState &state, DesignCase &designCase, int position)
{
    state.railPick.setIndex(position);
    const QStringList fields = pickedFields(lists.railList, position, 2);
    designCase[Slot::railWeight] = selfWeightPerMetre(field(fields, 1));
    state.input(Input::railWeight) = formatNumber(designCase[Slot::railWeight]);
}

} // namespace karteno
