#include "core/report/reportlayout.h"

#include "core/calc/failure.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

using Sheet = SheetParameter;

// How often each parameter stands on a page.
std::map<SheetParameter, int> parameterCounts(const LayoutPage &page)
{
    std::map<SheetParameter, int> counts;
    for (const LayoutItem &item : page.items)
        if (item.kind == LayoutItem::Kind::Parameter)
            ++counts[item.parameter];
    return counts;
}

const LayoutItem *findText(const LayoutPage &page, const QString &text)
{
    for (const LayoutItem &item : page.items)
        if (item.kind != LayoutItem::Kind::Parameter && item.text == text)
            return &item;
    return nullptr;
}

// An item in a failure message: its text, or the name of its parameter.
std::string itemName(const LayoutItem &item)
{
    const QString name =
        item.kind == LayoutItem::Kind::Parameter ? ReportParameters::name(item.parameter) : item.text;
    return name.toStdString();
}

TEST(ReportLayout, Report1PrintsEveryParameterAndTheMomentCaseTwice)
{
    const Layout &layout = reportLayout(LayoutChoice::report1);
    const auto first = parameterCounts(layout.pages[0]);
    const auto second = parameterCounts(layout.pages[1]);
    EXPECT_EQ(first.at(Sheet::momentCase), 2);
    for (const SheetParameter line : allSheetParameters) {
        const int count =
            (first.count(line) ? first.at(line) : 0) + (second.count(line) ? second.at(line) : 0);
        EXPECT_EQ(count, line == Sheet::momentCase ? 2 : 1) << ReportParameters::name(line).toStdString();
    }
    EXPECT_EQ(second.count(Sheet::programAndDate), 1u) << "the identifier and clock on page 2 only";
    EXPECT_EQ(first.count(Sheet::programAndDate), 0u);
}

TEST(ReportLayout, Report2LeavesOutTheTravelDirectionSection)
{
    const Layout &layout = reportLayout(LayoutChoice::report2);
    const auto first = parameterCounts(layout.pages[0]);
    EXPECT_EQ(first.count(Sheet::brakingRmax), 0u);
    EXPECT_EQ(first.count(Sheet::brakingH), 0u);
    EXPECT_EQ(first.at(Sheet::momentCase), 2);
    EXPECT_FALSE(findText(layout.pages[0], u"走行方向力により支持柱に生ずる最大反力"_s));
    EXPECT_FALSE(findText(layout.pages[0], u"クレーン受梁の受ける走行方向力（1車輪当り）"_s));
    for (const QString &heading : {u"4.直角方向による水平方向曲げモーメント及び反力"_s,
                                   u"5.地震力による水平方向曲げモーメント及び反力"_s})
        EXPECT_TRUE(findText(layout.pages[0], heading)) << heading.toStdString();
    EXPECT_TRUE(findText(layout.pages[1], u"6.たわみの計算"_s));
    EXPECT_TRUE(findText(layout.pages[1], u"7.断面算定"_s));
    EXPECT_TRUE(findText(reportLayout(LayoutChoice::report1).pages[1], u"8.断面算定"_s));
    EXPECT_TRUE(layout.asksForPageSize);
    EXPECT_FALSE(reportLayout(LayoutChoice::report1).asksForPageSize);
}

// The headings of the force sections: the travel direction (走行方向) in
// every heading, and the seismic force per wheel (1車輪当り) as the other two
// sections say it.
TEST(ReportLayout, ForceHeadingsNameTheTravelDirectionAndOneWheel)
{
    const LayoutPage &report1 = reportLayout(LayoutChoice::report1).pages[0];
    const LayoutItem *travel = findText(report1, u"走行方向力により支持柱に生ずる最大反力"_s);
    ASSERT_NE(travel, nullptr);
    EXPECT_EQ(travel->top, 167);
    EXPECT_EQ(travel->left, 30);
    for (const auto &[text, top] : {std::pair{u"4.走行方向による水平方向曲げモーメント及び反力"_s, 162},
                                    {u"クレーン受梁の受ける走行方向力（1車輪当り）"_s, 180}}) {
        const LayoutItem *heading = findText(report1, text);
        ASSERT_NE(heading, nullptr) << text.toStdString();
        EXPECT_EQ(heading->top, top);
    }
    for (const auto &[choice, top] : {std::pair{LayoutChoice::report1, 263}, {LayoutChoice::report2, 252}}) {
        const LayoutPage &page = reportLayout(choice).pages[0];
        const LayoutItem *seismic = findText(page, u"クレーン受梁の受ける地震力（1車輪当り）"_s);
        ASSERT_NE(seismic, nullptr);
        EXPECT_EQ(seismic->top, top);
        for (const LayoutPage &each : reportLayout(choice).pages)
            for (const LayoutItem &item : each.items)
                for (const QString &wrong : {u"走角"_s, u"走方向"_s, u"輪車当り"_s})
                    EXPECT_FALSE(item.text.contains(wrong)) << itemName(item);
    }
}

TEST(ReportLayout, TitleUnderlinesPicturesAndPageNumbers)
{
    for (const auto &[choice, titleWidth] :
         {std::pair{LayoutChoice::report1, 57}, {LayoutChoice::report2, 55}}) {
        const Layout &layout = reportLayout(choice);
        const LayoutItem *title = findText(layout.pages[0], u"天井走行クレーン計算"_s);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->pointSize, 12);
        EXPECT_EQ(title->width, titleWidth);
        EXPECT_EQ(title->top, 15);
        int pictures = 0;
        for (const LayoutPage &page : layout.pages) {
            for (const LayoutItem &item : page.items) {
                pictures += item.kind == LayoutItem::Kind::Picture;
                const bool underlined =
                    item.kind == LayoutItem::Kind::Parameter &&
                    (item.parameter == Sheet::deflection || item.parameter == Sheet::bendingCheck ||
                     item.parameter == Sheet::shearCheck);
                EXPECT_EQ(item.underlined, underlined) << itemName(item);
                if (item.text != title->text) {
                    EXPECT_EQ(item.pointSize, 10) << itemName(item);
                }
            }
        }
        EXPECT_EQ(pictures, 4);
        const LayoutItem *pageOne = findText(layout.pages[0], u"1"_s);
        const LayoutItem *pageTwo = findText(layout.pages[1], u"2"_s);
        ASSERT_TRUE(pageOne && pageTwo);
        EXPECT_EQ(pageOne->top, 280);
        EXPECT_EQ(pageTwo->left, 107);
    }
}

TEST(ReportLayout, EmptyParametersLeaveTheirLinesBlank)
{
    ReportParameters parameters;
    parameters[Sheet::bucklingCase] = u"lb≦maxlb  ∴fb=ft"_s;
    parameters[Sheet::sigmaX] = u"σx"_s;
    const GeneratedPage page = generatePage(reportLayout(LayoutChoice::report1), 2, parameters);
    // Fixed texts only, and the two written parameters at their own rows.
    std::map<int, QString> rows;
    for (const PlacedText &text : page.texts)
        rows[text.top] = text.text;
    EXPECT_EQ(rows.at(136), u"lb≦maxlb  ∴fb=ft"_s);
    EXPECT_EQ(rows.at(183), u"σx"_s);
    for (int top : {143, 150, 157, 164, 171, 190, 260})
        EXPECT_EQ(rows.count(top), 0u) << top;
    EXPECT_EQ(page.pictures.size(), 1u);
    EXPECT_THROW(generatePage(reportLayout(LayoutChoice::report1), 3, parameters), Failure);
}

TEST(ReportLayout, FoundByNameWithoutRegardToCase)
{
    EXPECT_EQ(findLayout(u"REPORT2"), &reportLayout(LayoutChoice::report2));
    EXPECT_EQ(findLayout(u"report1"), &reportLayout(LayoutChoice::report1));
    EXPECT_EQ(findLayout(u"report3"), nullptr);
}

} // namespace
} // namespace karteno
