/*
 * Describes the crane self-weight window as data: its places and captions, its table, and the
 * session members that take the pick and the accepted value.
 */
#include "widgets/refdata/craneweightwindow.h"

namespace karteno {

const TableWindowLayout &craneWeightWindow()
{
    // Built on the first call and kept, so the returned reference stays valid. There are no crane
    // types to choose from, so both callbacks ignore their argument.
    static const TableWindowLayout layout{
        .objectName = QStringLiteral("Form3"),
        .caption = QStringLiteral("クレーン自重Ｇ"),
        .clientSize = {475, 331}, // 483 × 365 with frame and caption
        .loadHeading = {11, 9, 84, 17},
        .spanHeading = {93, 9, 370, 17},
        .gridPlace = {10, 25},
        .gridWidth = 455,
        .columns = 11,
        .columnWidth = 40,
        .cancelButton = {320, 295, 65, 24},
        .okButton = {400, 295, 65, 24},
        .craneTypes = {},
        .craneTypeGroup = {},
        .initialCraneType = -1,
        .table = [](int) -> const TableTexts & { return craneWeightTable(); },
        .gridHeight = [](int) { return 257; },
        .refillsOnActivation = false,
        .field = Input::craneWeight,
        .picked = &Session::pickedCraneWeight,
    };
    return layout;
}

} // namespace karteno
