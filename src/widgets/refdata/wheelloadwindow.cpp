/*
 * Holds the fixed description of one table window, from which a TableWindow takes its places,
 * texts and tables; its two small functions turn a position of the radio group into a crane type
 * with craneTypeAt() and ask for that type's table and grid height.
 */
#include "widgets/refdata/wheelloadwindow.h"

namespace karteno {

const TableWindowLayout &wheelLoadWindow()
{
    // Built on the first call and the same object on later ones, so a reference to it stays valid.
    static const TableWindowLayout layout{
        .objectName = QStringLiteral("Form4"),
        .caption = QStringLiteral("最大車輪圧"),
        .clientSize = {596, 321}, // 604 × 355 with frame and caption
        .loadHeading = {9, 8, 73, 17},
        .spanHeading = {81, 8, 505, 17},
        .gridPlace = {8, 24},
        .gridWidth = 580,
        .columns = 16,
        .columnWidth = 35,
        .cancelButton = {425, 285, 78, 24},
        .okButton = {520, 285, 65, 24},
        // By their positions: CraneType::HighSpeed, CraneType::NormalLowSpeed.
        .craneTypes = {QStringLiteral("高速形"), QStringLiteral("普通・低速形")},
        .craneTypeGroup = {8, 265, 106, 51},
        .initialCraneType = static_cast<int>(CraneType::NormalLowSpeed),
        .table = [](int position) -> const TableTexts & { return wheelLoadTable(craneTypeAt(position)); },
        .gridHeight = [](int position) { return wheelLoadGridHeight(craneTypeAt(position)); },
        .refillsOnActivation = true,
        .field = Input::tableWheelLoad,
        .picked = &Session::pickedWheelLoad,
    };
    return layout;
}

} // namespace karteno
