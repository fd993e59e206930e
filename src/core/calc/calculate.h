#pragma once

#include "calc/designcase.h"
#include "calc/mainstate.h"

#include <QString>
#include <QStringList>

namespace karteno {

// The one message of a failed Calculate.
inline const QString calculateFailureMessage = QStringLiteral("未記入のものがあります");

// The Calculate command (the "計算" button): reads every input field and
// coefficient lines 0 to 5 into the design case, runs checks 1 to 7 writing
// each rounded result into its field, sets the signs and judgements, and
// leaves the four dimension texts for the diagram in state.dimensionTexts.
// The first failure ends it; what was written before stays. Returns false on
// failure (the caller shows calculateFailureMessage).
bool calculate(MainState &state, DesignCase &designCase, const QStringList &coefficientList);

// The girder name step shared by Calculate and the girder pick: cuts the web
// height and thickness texts out of a name of the form H-600×200×11×17, sets
// Label40, webHeight and webThickness (cm), then Panel27 and Panel28. Throws
// Failure when a cut text is not a number.
void applyGirderName(MainState &state, DesignCase &designCase, const QString &name);

} // namespace karteno
