#include "report/reportlayout.h"

#include "calc/failure.h"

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

// Section 1 and picture A, the same in both layouts but for the title's width.
Items basicInputRows(int titleWidth)
{
    return {
        text(15, 20, titleWidth, sheetHeading, 12),
        parameter(16, 90, 105, Sheet::title),
        text(23, 25, 19, u"1.基本入力"_s),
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

LayoutPage report1Page1()
{
    Items items = basicInputRows(57);
    append(items, {
                      text(117, 25, 36, u"2.最大車輪圧"_s),
                      parameter(122, 35, 100, Sheet::Pa),
                      picture(124, 138, 38, 29, ReportPicture::B),
                      parameter(127, 35, 100, Sheet::Pb),
                      text(137, 25, 52, u"3.最大モーメント及び反力"_s),
                      parameter(142, 33, 100, Sheet::momentCase),
                      parameter(147, 35, 100, Sheet::Mmax),
                      parameter(152, 35, 100, Sheet::Rmax),
                      picture(155, 138, 38, 29, ReportPicture::C),
                      text(162, 25, 88, u"4.走方向による水平方向曲げモーメント及び反力"_s),
                      text(167, 30, 89, u"走行方向力により支持柱に生ずる最大反力"_s),
                      parameter(172, 35, 150, Sheet::brakingRmax),
                      text(180, 30, 115, u"クレーン受梁の受ける走方向力（1車輪当り）"_s),
                      parameter(185, 35, 150, Sheet::brakingH),
                      text(195, 25, 88, u"5.直角方向による水平方向曲げモーメント及び反力"_s),
                      text(200, 30, 89, u"直角方向力により支持柱に生ずる最大反力"_s),
                      parameter(205, 35, 150, Sheet::lateralRmax),
                      text(213, 30, 115, u"クレーン受梁の受ける直角方向力（1車輪当り）"_s),
                      parameter(218, 35, 150, Sheet::lateralH),
                      parameter(223, 33, 150, Sheet::momentCase),
                      parameter(228, 35, 150, Sheet::lateralMy),
                      text(238, 25, 87, u"6.地震力による水平方向曲げモーメント及び反力"_s),
                      text(243, 30, 111, u"地震力により支持柱に生ずる最大反力"_s),
                      parameter(248, 35, 150, Sheet::seismicRmax),
                      parameter(253, 35, 150, Sheet::seismicH),
                      text(263, 30, 117, u"クレーン受梁の受ける地震力（1車輪当り）"_s),
                      parameter(268, 33, 150, Sheet::seismicMomentCase),
                      parameter(273, 35, 150, Sheet::seismicMy),
                      text(280, 107, 14, u"1"_s),
                  });
    return {items};
}

// Without the travel-direction section the later sections move up and are
// numbered one lower.
LayoutPage report2Page1()
{
    Items items = basicInputRows(55);
    append(items, {
                      text(122, 25, 36, u"2.最大車輪圧"_s),
                      picture(124, 138, 38, 29, ReportPicture::B),
                      parameter(127, 35, 100, Sheet::Pa),
                      parameter(132, 35, 100, Sheet::Pb),
                      text(147, 25, 52, u"3.最大モーメント及び反力"_s),
                      parameter(152, 33, 100, Sheet::momentCase),
                      picture(155, 138, 38, 29, ReportPicture::C),
                      parameter(157, 35, 100, Sheet::Mmax),
                      parameter(162, 35, 100, Sheet::Rmax),
                      text(177, 25, 88, u"4.直角方向による水平方向曲げモーメント及び反力"_s),
                      text(182, 30, 89, u"直角方向力により支持柱に生ずる最大反力"_s),
                      parameter(187, 35, 150, Sheet::lateralRmax),
                      text(197, 30, 115, u"クレーン受梁の受ける直角方向力（1車輪当り）"_s),
                      parameter(202, 35, 150, Sheet::lateralH),
                      parameter(207, 33, 150, Sheet::momentCase),
                      parameter(212, 35, 150, Sheet::lateralMy),
                      text(227, 25, 87, u"5.地震力による水平方向曲げモーメント及び反力"_s),
                      text(232, 30, 111, u"地震力により支持柱に生ずる最大反力"_s),
                      parameter(237, 35, 150, Sheet::seismicRmax),
                      parameter(242, 35, 150, Sheet::seismicH),
                      text(252, 30, 117, u"クレーン受梁の受ける地震力（1車輪当り）"_s),
                      parameter(257, 33, 150, Sheet::seismicMomentCase),
                      parameter(262, 35, 150, Sheet::seismicMy),
                      text(280, 107, 14, u"1"_s),
                  });
    return {items};
}

// Deflection and section check; only the two headings differ between the
// layouts.
LayoutPage page2(const QString &deflectionHeading, const QString &sectionHeading)
{
    return {{
        text(20, 25, 133, deflectionHeading),
        parameter(27, 33, 150, Sheet::deflectionCase),
        parameter(34, 35, 150, Sheet::delta1),
        parameter(41, 35, 150, Sheet::delta2),
        parameter(50, 35, 150, Sheet::deflection, true),
        picture(70, 140, 40, 32, ReportPicture::D),
        text(110, 25, 148, sectionHeading),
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

Layout makeReport1()
{
    return {u"report1"_s, {report1Page1(), page2(u"7.たわみの計算"_s, u"8.断面算定"_s)}, false};
}

Layout makeReport2()
{
    return {u"report2"_s, {report2Page1(), page2(u"6.たわみの計算"_s, u"7.断面算定"_s)}, true};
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
    static const Layout report1 = makeReport1();
    static const Layout report2 = makeReport2();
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
