#pragma once

#include "core/app/session.h"
#include "core/calc/train.h"

#include <QString>

#include <optional>

namespace karteno {

// The train of moving loads on the calculation that the main window's result
// area shows: what the window 移動荷重 shows of a train, and the mark beside
// 計算結果. The train is worked out on the design case as that calculation
// left it, never on numbers the result area does not show.

// What can be shown of a train.
struct TrainStatus {
    enum class State {
        shown,         // outcome holds the results
        notCalculated, // the result area shows no calculation (before 計算, after クリア or 新規作成)
        stale,         // the results of checks 1 to 7 shown do not belong to the inputs (changed since,
                       // or 計算 failed); the train shown is worked out whatever train the session holds
        refused,       // the train cannot be worked out on the calculation: outcome.failure says why
    };
    State state = State::notCalculated;
    TrainOutcome outcome; // calculateTrain's, for shown and refused (for stale too)
};

// The status of a train on the session (not necessarily the session's own).
TrainStatus trainStatus(const Session &session, const TrainInput &train);

// Why a status shows no results, as the window 移動荷重 says it; empty for
// shown.
QString trainStatusText(const TrainStatus &status);

// The mark beside 計算結果 for the session's own train: whether it passes
// (all three judgements OK), or nothing when no train is set, the result
// area shows no calculation, or the train cannot be worked out on it. Its
// results may be stale: the caller greys the mark as it greys the result
// area.
std::optional<bool> trainMark(const Session &session);

// The mark's text: "移動荷重：OK" or "移動荷重：NG".
QString trainMarkText(bool passes);

} // namespace karteno
