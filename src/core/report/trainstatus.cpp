#include "core/report/trainstatus.h"

#include "core/app/sessionmarks.h"
#include "core/report/resultsmatch.h"

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

// Whether the results of checks 1 to 7 belong to the inputs, whatever train
// the session holds now: they are compared under the train they were
// calculated with, as Calculate's limits on the table's P depend on crane
// 1's wheels.
bool checksMatchInputs(const Session &session)
{
    Session calculated = session;
    calculated.main.train = session.calculatedTrain;
    return resultsMatchInputs(calculated);
}

} // namespace

TrainStatus trainStatus(const Session &session, const TrainInput &train)
{
    using enum TrainStatus::State;
    if (!showsResults(session.main))
        return {notCalculated, {}};
    TrainOutcome outcome = calculateTrain(train, session.designCase, session.main.wheelLoadFromTable);
    if (!checksMatchInputs(session))
        return {stale, std::move(outcome)};
    return {outcome ? shown : refused, std::move(outcome)};
}

QString trainStatusText(const TrainStatus &status)
{
    switch (status.state) {
    case TrainStatus::State::shown: return {};
    case TrainStatus::State::notCalculated:
        return u"まだ計算していません。主画面で「計算」を押すと、移動荷重の結果を表示します。"_s;
    case TrainStatus::State::stale:
        return u"主画面の結果はいまの入力のものではありません（計算のあとで入力が変わったか、計算が途中で"
               u"止まりました）。主画面で「計算」を押すと、移動荷重の結果を表示します。"_s;
    case TrainStatus::State::refused: return trainFailureText(status.outcome.failure);
    }
    return {};
}

std::optional<bool> trainMark(const Session &session)
{
    if (!session.main.train.isSet() || !showsResults(session.main))
        return std::nullopt;
    const TrainOutcome outcome =
        calculateTrain(session.main.train, session.designCase, session.main.wheelLoadFromTable);
    if (!outcome)
        return std::nullopt;
    return outcome.results.passes();
}

QString trainMarkText(bool passes)
{
    return passes ? u"移動荷重：OK"_s : u"移動荷重：NG"_s;
}

} // namespace karteno
