#include "core/refdata/tables.h"

#include "core/calc/constants.h"
#include "core/calc/numbers.h"

namespace karteno {
namespace {

// Rows written as one line each, cells separated by "|": a blank cell is one
// blank character and stays one.
TableTexts tableFromLines(std::initializer_list<const char16_t *> lines)
{
    TableTexts table;
    for (const char16_t *line : lines)
        table.append(QString::fromUtf16(line).split(u'|'));
    return table;
}

const char16_t *const wheelLoadHeading = u"主巻|補巻|6|8|10|12|14|16|18|20|22|24|26|28|30|32";

} // namespace

const TableTexts &craneWeightTable()
{
    static const TableTexts table = tableFromLines({
        u"主巻|補巻|6|8|10|12|14|16|18|20|22",
        u"3|-|7.2|8.1|9.0|9.9|10.9|11.8|12.8|13.8|14.8",
        u"5|-|8.8|9.7|10.6|11.5|12.6|13.7|14.7|15.8|16.9",
        u"10|-|11.6|12.8|14.0|15.3|16.5|17.7|19.2|21.0|22.8",
        u"15|3| |16.9|18.4|19.9|21.4|22.9|24.4|26.0|27.5",
        u"25|5| | |25.3|27.3|29.3|31.4|33.5|35.5|37.6",
        u"30|5| | |27.1|29.4|31.2|34.0|36.3|38.6|40.8",
        u"40|10| | |38.4|41.1|43.8|46.5|48.9|51.3|53.7",
        u"50|10| | |46.8|50.3|53.7|57.1|60.5|64.3|68.1",
        u"60|10| | |54.2|58.9|63.5|68.0|71.1|75.4|79.1",
        u"80|20| | |70.3|74.5|78.7|83.0|88.1|93.1|98.2",
        u"100|20| | |86.0|91.0|96.0|101.0|107.7|114.5|121.2",
    });
    return table;
}

const TableTexts &wheelLoadTable(CraneType type)
{
    static const TableTexts normalLowSpeed = tableFromLines({
        wheelLoadHeading,
        u"3|-|3.2|3.4|3.6|3.8|4.0|4.2|4.4|4.6|4.8|5.0|-|-|-|-",
        u"5|-|5.0|5.2|5.5|5.7|6.0|6.3|6.5|6.8|7.1|7.3|-|-|-|-",
        u"7.5|-|-|6.7|7.0|7.3|7.6|8.0|8.3|8.6|8.9|9.2|-|-|-|-",
        u"10|-|-|8.0|8.4|8.8|9.2|9.5|9.9|10.3|10.5|11.0|-|-|-|-",
        u"15|-又は3|10.5|11.0|11.5|12.0|12.5|13.0|13.5|14.0|14.5|15.0|-|-|-|-",
        u"20|-又は5|13.9|14.4|15.0|15.5|16.0|16.6|17.1|17.6|18.2|18.8|19.3|-|-|-",
        u"25|5|16.6|17.2|17.8|18.4|19.0|19.6|20.2|20.8|21.4|22.0|22.6|-|-|-",
        u"30|5|19.1|19.7|20.4|21.1|21.8|22.5|23.2|23.9|24.6|25.2|26.9|-|-|-",
        u"40|10|24.6|25.4|26.2|27.0|27.8|28.6|29.4|30.2|31.0|31.8|32.6|-|-|-",
        u"50|10|-|30.7|31.6|32.5|33.4|34.4|35.3|36.2|37.2|38.1|39.0|-|-|-",
    });
    static const TableTexts highSpeed = tableFromLines({
        wheelLoadHeading,
        u"5|-|-|-|-|6.2|6.5|6.9|7.3|7.7|8.1|8.6|9.1|9.7|10.3|11.4",
        u"7.5|-|-|-|-|7.8|8.2|8.6|9.0|9.5|10.0|10.6|11.2|11.8|12.5|13.3",
        u"10|-|-|-|-|9.5|10.0|10.5|11.0|11.5|12.0|12.6|13.2|13.9|14.7|15.5",
        u"15|-又は5|-|-|-|13.8|14.4|15.5|15.6|16.3|17.0|17.8|18.6|19.4|20.2|21.0",
        u"20|-又は7.5|-|-|-|-|-|18.6|19.2|19.9|20.6|21.4|22.3|23.2|24.1|25.0",
        u"25|-又は7.5|-|-|-|-|-|21.6|22.4|23.3|24.2|25.1|26.0|26.9|27.8|28.7",
        u"30|10|-|-|-|-|-|24.5|25.4|26.3|27.2|28.2|29.2|30.2|31.2|32.2",
        u"40|10|-|-|-|-|-|-|32.1|33.1|34.1|35.2|36.3|37.4|38.6|39.8",
        u"50|15|-|-|-|-|-|-|38.8|39.9|41.1|42.4|-|-|-|-",
    });
    return type == CraneType::NormalLowSpeed ? normalLowSpeed : highSpeed;
}

CraneType craneTypeAt(int radioPosition)
{
    return radioPosition == 1 ? CraneType::NormalLowSpeed : CraneType::HighSpeed;
}

int wheelLoadGridHeight(CraneType type)
{
    return type == CraneType::NormalLowSpeed ? 235 : 215;
}

double tableValueInKilonewtons(const QString &cellText)
{
    const double kilonewtons = static_cast<double>(parseNumberExtended(cellText) * standardGravity);
    return roundHalfUp(kilonewtons, 1);
}

void pickTableCell(double &picked, const QString &cellText)
{
    picked = tableValueInKilonewtons(cellText);
}

} // namespace karteno
