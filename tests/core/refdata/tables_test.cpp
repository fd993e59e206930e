#include "core/calc/failure.h"
#include "core/refdata/tables.h"

#include <gtest/gtest.h>

using namespace karteno;

namespace {

struct CellCase {
    const char *table; // "G", "high", "normal"
    int row;
    int column;
    const char16_t *text;
};

void PrintTo(const CellCase &c, std::ostream *out)
{
    *out << c.table << " row " << c.row << " column " << c.column << ": \""
         << QString::fromUtf16(c.text).toStdString() << '"';
}

// "G_1_4": the table, the row and the column of the cell.
template <typename Case> std::string cellName(const testing::TestParamInfo<Case> &info)
{
    return std::string(info.param.table) + '_' + std::to_string(info.param.row) + '_' +
           std::to_string(info.param.column);
}

const TableTexts &tableNamed(const char *name)
{
    const std::string n = name;
    if (n == "G")
        return craneWeightTable();
    return wheelLoadTable(n == "high" ? CraneType::HighSpeed : CraneType::NormalLowSpeed);
}

class TableTextTest : public testing::TestWithParam<CellCase> {};

TEST_P(TableTextTest, HoldsTheTextAsPrinted)
{
    const CellCase c = GetParam();
    EXPECT_EQ(tableNamed(c.table).at(c.row).at(c.column), QString::fromUtf16(c.text))
        << c.table << " row " << c.row << " column " << c.column;
}

INSTANTIATE_TEST_SUITE_P(
    SpotChecks, TableTextTest,
    testing::Values(CellCase{"G", 0, 0, u"主巻"}, CellCase{"G", 0, 1, u"補巻"}, CellCase{"G", 0, 10, u"22"},
                    CellCase{"G", 1, 2, u"7.2"}, CellCase{"G", 1, 4, u"9.0"}, // 9.0, not 9
                    CellCase{"G", 11, 7, u"101.0"}, CellCase{"G", 11, 10, u"121.2"},
                    CellCase{"G", 4, 2, u" "}, CellCase{"G", 5, 3, u" "}, // one blank each
                    CellCase{"G", 11, 3, u" "}, CellCase{"G", 4, 3, u"16.9"}, CellCase{"G", 1, 1, u"-"},
                    CellCase{"high", 0, 15, u"32"}, CellCase{"high", 4, 1, u"-又は5"},
                    CellCase{"high", 4, 7, u"15.5"}, CellCase{"high", 4, 8, u"15.6"}, // 15 tf at 16 m, 18 m
                    CellCase{"high", 9, 0, u"50"}, CellCase{"high", 9, 11, u"42.4"},
                    CellCase{"high", 9, 12, u"-"}, CellCase{"high", 5, 1, u"-又は7.5"},
                    CellCase{"normal", 1, 2, u"3.2"}, CellCase{"normal", 1, 11, u"5.0"},
                    CellCase{"normal", 3, 0, u"7.5"}, CellCase{"normal", 3, 2, u"-"},
                    CellCase{"normal", 5, 1, u"-又は3"}, CellCase{"normal", 5, 2, u"10.5"},
                    CellCase{"normal", 8, 12, u"26.9"}, CellCase{"normal", 10, 15, u"-"}),
    cellName<CellCase>);

TEST(TableShape, EveryRowHasTheColumnsOfItsGrid)
{
    const struct {
        const TableTexts &table;
        qsizetype rows;
        qsizetype columns;
    } shapes[] = {{craneWeightTable(), 12, 11},
                  {wheelLoadTable(CraneType::NormalLowSpeed), 11, 16},
                  {wheelLoadTable(CraneType::HighSpeed), 10, 16}};
    for (const auto &shape : shapes) {
        ASSERT_EQ(shape.table.size(), shape.rows);
        for (const QStringList &row : shape.table) {
            EXPECT_EQ(row.size(), shape.columns) << row.join(u'|').toStdString();
            for (const QString &cell : row)
                EXPECT_FALSE(cell.isEmpty()) << "an empty cell holds one blank";
        }
    }
    EXPECT_EQ(wheelLoadTable(CraneType::HighSpeed).at(0), wheelLoadTable(CraneType::NormalLowSpeed).at(0));
}

TEST(TableShape, RadioPositionsAndGridHeights)
{
    EXPECT_EQ(craneTypeAt(1), CraneType::NormalLowSpeed);
    EXPECT_EQ(craneTypeAt(0), CraneType::HighSpeed);
    EXPECT_EQ(craneTypeAt(-1), CraneType::HighSpeed);
    EXPECT_EQ(wheelLoadGridHeight(CraneType::NormalLowSpeed), 235);
    EXPECT_EQ(wheelLoadGridHeight(CraneType::HighSpeed), 215);
}

struct PickCase {
    const char *table;
    int row;
    int column;
    double kilonewtons;
};

void PrintTo(const PickCase &c, std::ostream *out)
{
    *out << c.table << " row " << c.row << " column " << c.column << ": " << c.kilonewtons << " kN";
}

class TablePickTest : public testing::TestWithParam<PickCase> {};

TEST_P(TablePickTest, TurnsTonnesForceIntoKilonewtons)
{
    const PickCase c = GetParam();
    double picked = 0.0;
    pickTableCell(picked, tableNamed(c.table).at(c.row).at(c.column));
    EXPECT_EQ(picked, c.kilonewtons);
}

INSTANTIATE_TEST_SUITE_P(Examples, TablePickTest,
                         testing::Values(PickCase{"G", 1, 2, 70.6},        // 7.2 -> 70.60788
                                         PickCase{"G", 1, 4, 88.3},        // 9.0 -> 88.25985
                                         PickCase{"G", 1, 6, 106.9},       // 10.9 -> 106.892485
                                         PickCase{"G", 11, 10, 1188.6},    // 121.2 -> 1188.56598
                                         PickCase{"normal", 1, 2, 31.4},   // 3.2 -> 31.38128
                                         PickCase{"high", 9, 11, 415.8},   // 42.4 -> 415.80196
                                         PickCase{"normal", 5, 2, 103.0}), // 10.5 -> 102.969825
                         cellName<PickCase>);

TEST(TablePick, ACellWithoutNumberKeepsTheEarlierPick)
{
    double picked = 0.0;
    pickTableCell(picked, QStringLiteral("7.2"));
    for (const QString &text : {QStringLiteral(" "), QStringLiteral("-"), QStringLiteral("abc")}) {
        try {
            pickTableCell(picked, text);
            ADD_FAILURE() << "no failure for '" << text.toStdString() << "'";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.message(), QStringLiteral("'%1' は浮動小数点数ではありません").arg(text));
        }
        EXPECT_EQ(picked, 70.6);
    }
}

} // namespace
