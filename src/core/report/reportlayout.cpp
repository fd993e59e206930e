#include "core/report/reportlayout.h"

#include "core/calc/failure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

using Sheet = SheetParameter;

LayoutItem text(int top, int left, int width, const QString &literal, int pointSize = 10)
{
    LayoutItem item;
    item.kind = LayoutItem::Kind::Text;
    item.top = top;
    item.left = left;
    item.width = width;
    item.text = literal;
    item.pointSize = pointSize;
    return item;
}

LayoutItem parameter(int top, int left, int width, SheetParameter line, bool underlined = false)
{
    LayoutItem item;
    item.kind = LayoutItem::Kind::Parameter;
    item.top = top;
    item.left = left;
    item.width = width;
    item.parameter = line;
    item.underlined = underlined;
    return item;
}

LayoutItem picture(int top, int left, int width, int height, ReportPicture which)
{
    LayoutItem item;
    item.kind = LayoutItem::Kind::Picture;
    item.top = top;
    item.left = left;
    item.width = width;
    item.height = height;
    item.picture = which;
    return item;
}

using Items = std::vector<LayoutItem>;

void append(Items &items, const Items &more)
{
    items.insert(items.end(), more.begin(), more.end());
}

// Numbers the sections of a layout in order, over both pages: "1." for the
// first caption it is given.
class SectionNumbers {
public:
    QString next(const QString &caption) { return QString::number(++last_) + u'.' + caption; }

private:
    int last_ = 0;
};

// report2's title box is 2 mm narrower than report1's.
int titleWidth(LayoutChoice choice)
{
    return choice == LayoutChoice::report1 ? 57 : 55;
}

// Section 1 and picture A, the same in both layouts but for the title's width.
Items basicInputRows(LayoutChoice choice, SectionNumbers &sections)
{
    return {
        text(15, 20, titleWidth(choice), sheetHeading, 12),
        parameter(16, 90, 105, Sheet::title),
        text(23, 25, 19, sections.next(u"基本入力"_s)),
        parameter(28, 30, 150, Sheet::craneWeight),
        parameter(33, 30, 150, Sheet::hoistWeight),
        parameter(38, 30, 150, Sheet::liftedLoad),
        parameter(45, 30, 150, Sheet::girderSpan),
        parameter(50, 30, 150, Sheet::craneSpan),
        parameter(55, 30, 150, Sheet::wheelBase),
        parameter(60, 30, 150, Sheet::hookApproach),
        parameter(65, 30, 150, Sheet::girder),
        parameter(70, 30, 150, Sheet::rail),
        parameter(75, 30, 150, Sheet::seismicCoefficient),
        parameter(80, 30, 150, Sheet::bucklingLength),
        parameter(87, 30, 150, Sheet::tableWheelLoad),
        picture(87, 133, 50, 34, ReportPicture::A),
        parameter(92, 30, 150, Sheet::impactFactor),
        parameter(97, 30, 150, Sheet::brakingFactor),
        parameter(102, 30, 150, Sheet::lateralFactor),
        parameter(107, 30, 150, Sheet::deflectionLimit),
    };
}

// The top in report2 of a row of the travel-direction section, which report2
// lacks.
constexpr int notInReport2 = 0;

// A row of page 1 after section 1: its item as report1 places it, and the
// top at which report2 places it.
struct ForceRow {
    LayoutItem item;
    int report2Top = notInReport2;
    bool heading = false; // the caption of a section, numbered where it is placed
};

ForceRow forceHeading(int top, int report2Top, int left, int width, const QString &caption)
{
    return {text(top, left, width, caption), report2Top, true};
}

ForceRow forceText(int top, int report2Top, int left, int width, const QString &literal)
{
    return {text(top, left, width, literal), report2Top};
}

ForceRow forceParameter(int top, int report2Top, int left, int width, SheetParameter line)
{
    return {parameter(top, left, width, line), report2Top};
}

ForceRow forcePicture(int top, int report2Top, int left, int width, int height, ReportPicture which)
{
    return {picture(top, left, width, height, which), report2Top};
}

// Sections 2 to 6 of report1. report2 lacks the travel-direction section, so
// the sections after it are numbered one lower; its rows stand lower down to
// section 3 and higher from the perpendicular section on, its pictures where
// report1 has them.
const std::vector<ForceRow> &forceRows()
{
    // clang-format off
    static const std::vector<ForceRow> rows{
        //            top in report1, in report2, left, width (mm)
        forceHeading  (117, 122,          25,  36, u"最大車輪圧"_s),
        forceParameter(122, 127,          35, 100, Sheet::Pa),
        forcePicture  (124, 124,         138,  38, 29, ReportPicture::B),
        forceParameter(127, 132,          35, 100, Sheet::Pb),
        forceHeading  (137, 147,          25,  52, u"最大モーメント及び反力"_s),
        forceParameter(142, 152,          33, 100, Sheet::momentCase),
        forceParameter(147, 157,          35, 100, Sheet::Mmax),
        forceParameter(152, 162,          35, 100, Sheet::Rmax),
        forcePicture  (155, 155,         138,  38, 29, ReportPicture::C),
        forceHeading  (162, notInReport2, 25,  88, u"走行方向による水平方向曲げモーメント及び反力"_s),
        forceText     (167, notInReport2, 30,  89, u"走行方向力により支持柱に生ずる最大反力"_s),
        forceParameter(172, notInReport2, 35, 150, Sheet::brakingRmax),
        forceText     (180, notInReport2, 30, 115, u"クレーン受梁の受ける走行方向力（1車輪当り）"_s),
        forceParameter(185, notInReport2, 35, 150, Sheet::brakingH),
        forceHeading  (195, 177,          25,  88, u"直角方向による水平方向曲げモーメント及び反力"_s),
        forceText     (200, 182,          30,  89, u"直角方向力により支持柱に生ずる最大反力"_s),
        forceParameter(205, 187,          35, 150, Sheet::lateralRmax),
        forceText     (213, 197,          30, 115, u"クレーン受梁の受ける直角方向力（1車輪当り）"_s),
        forceParameter(218, 202,          35, 150, Sheet::lateralH),
        forceParameter(223, 207,          33, 150, Sheet::momentCase),
        forceParameter(228, 212,          35, 150, Sheet::lateralMy),
        forceHeading  (238, 227,          25,  87, u"地震力による水平方向曲げモーメント及び反力"_s),
        forceText     (243, 232,          30, 111, u"地震力により支持柱に生ずる最大反力"_s),
        forceParameter(248, 237,          35, 150, Sheet::seismicRmax),
        forceParameter(253, 242,          35, 150, Sheet::seismicH),
        forceText     (263, 252,          30, 117, u"クレーン受梁の受ける地震力（1車輪当り）"_s),
        forceParameter(268, 257,          33, 150, Sheet::seismicMomentCase),
        forceParameter(273, 262,          35, 150, Sheet::seismicMy),
    };
    // clang-format on
    return rows;
}

// The rows a layout prints from section 2 on, at its own tops, top to bottom.
Items forceSections(LayoutChoice choice, SectionNumbers &sections)
{
    const bool report2 = choice == LayoutChoice::report2;
    Items items;
    for (const ForceRow &row : forceRows()) {
        if (report2 && row.report2Top == notInReport2)
            continue;
        LayoutItem item = row.item;
        if (report2)
            item.top = row.report2Top;
        if (row.heading)
            item.text = sections.next(item.text);
        items.push_back(item);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const LayoutItem &a, const LayoutItem &b) { return a.top < b.top; });
    return items;
}

LayoutPage page1(LayoutChoice choice, SectionNumbers &sections)
{
    Items items = basicInputRows(choice, sections);
    append(items, forceSections(choice, sections));
    items.push_back(text(280, 107, 14, u"1"_s));
    return {items};
}

// Deflection and section check, the same in both layouts but for the
// numbers of their two sections, which follow those of page 1.
LayoutPage page2(SectionNumbers &sections)
{
    return {{
        text(20, 25, 133, sections.next(u"たわみの計算"_s)),
        parameter(27, 33, 150, Sheet::deflectionCase),
        parameter(34, 35, 150, Sheet::delta1),
        parameter(41, 35, 150, Sheet::delta2),
        parameter(50, 35, 150, Sheet::deflection, true),
        picture(70, 140, 40, 32, ReportPicture::D),
        text(110, 25, 148, sections.next(u"断面算定"_s)),
        parameter(117, 30, 170, Sheet::section),
        parameter(124, 30, 170, Sheet::allowableStresses),
        parameter(136, 32, 160, Sheet::bucklingCase),
        parameter(143, 35, 160, Sheet::lambdaBa),
        parameter(150, 35, 160, Sheet::fba),
        parameter(157, 35, 160, Sheet::lambdaBb),
        parameter(164, 35, 160, Sheet::fbb),
        parameter(171, 35, 160, Sheet::fbLimitedToFt),
        parameter(183, 35, 160, Sheet::sigmaX),
        parameter(190, 35, 160, Sheet::sigmaY),
        parameter(199, 35, 160, Sheet::bendingCheck, true),
        parameter(214, 35, 160, Sheet::shearCheck, true),
        parameter(260, 125, 80, Sheet::programAndDate),
        text(280, 107, 14, u"2"_s),
    }};
}

// report2 also asks the printer for a user-defined paper of the page's size.
Layout makeLayout(LayoutChoice choice)
{
    const bool report2 = choice == LayoutChoice::report2;
    SectionNumbers sections;
    Layout layout{report2 ? u"report2"_s : u"report1"_s, {}, report2};
    layout.pages[0] = page1(choice, sections); // page 1 numbers its sections first
    layout.pages[1] = page2(sections);
    return layout;
}

} // namespace

QSize pictureBitmapSize(ReportPicture picture)
{
    switch (picture) {
    case ReportPicture::A: return {200, 140};
    case ReportPicture::B: return {200, 153};
    case ReportPicture::C: return {200, 152};
    case ReportPicture::D: return {150, 115};
    }
    return {};
}

QString sheetDocumentTitle(const QString &projectTitle)
{
    // A title pasted from a long text is cut: a document's name is one line.
    const QString title = shortenedText(projectTitle.simplified(), 200);
    return title.isEmpty() ? sheetHeading : title;
}

const Layout &reportLayout(LayoutChoice choice)
{
    static const Layout report1 = makeLayout(LayoutChoice::report1);
    static const Layout report2 = makeLayout(LayoutChoice::report2);
    return choice == LayoutChoice::report1 ? report1 : report2;
}

const Layout *findLayout(QStringView name)
{
    for (const LayoutChoice choice : {LayoutChoice::report1, LayoutChoice::report2}) {
        const Layout &layout = reportLayout(choice);
        if (name.compare(layout.name, Qt::CaseInsensitive) == 0)
            return &layout;
    }
    return nullptr;
}

GeneratedPage generatePage(const Layout &layout, int page, const ReportParameters &parameters)
{
    if (page < 1 || page > pagesPerLayout)
        throw listIndexOutOfRange(page - 1);
    GeneratedPage generated;
    for (const LayoutItem &item : layout.pages.at(static_cast<std::size_t>(page - 1)).items) {
        switch (item.kind) {
        case LayoutItem::Kind::Picture:
            generated.pictures.push_back(
                {item.picture, QRectF(item.left, item.top, item.width, item.height)});
            break;
        case LayoutItem::Kind::Text:
        case LayoutItem::Kind::Parameter: {
            const QString &shown =
                item.kind == LayoutItem::Kind::Text ? item.text : parameters[item.parameter];
            if (!shown.isEmpty())
                generated.texts.push_back(
                    {item.top, item.left, item.width, shown, item.pointSize, item.underlined});
            break;
        }
        }
    }
    return generated;
}

std::vector<GeneratedPage> generatePages(const Layout &layout, const ReportParameters &parameters,
                                         int fromPage, int toPage)
{
    std::vector<GeneratedPage> pages;
    for (int page = fromPage; page <= toPage; ++page)
        pages.push_back(generatePage(layout, page, parameters));
    return pages;
}

QRectF pictureRect(const PlacedPicture &placed)
{
    const QSize bitmap = pictureBitmapSize(placed.picture);
    const QRectF &box = placed.box;
    const qreal widthScale = box.width() / bitmap.width();
    const qreal scale =
        placed.picture == ReportPicture::C ? qMin(widthScale, box.height() / bitmap.height()) : widthScale;
    return QRectF(box.topLeft(), QSizeF(bitmap.width() * scale, bitmap.height() * scale));
}

} // namespace karteno
