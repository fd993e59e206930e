#include "calc/fieldnames.h"

#include "calc/mainstate.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

FieldName input(int edit, const QString &name, const QString &symbol, const QString &unit,
                bool numeric = true)
{
    return {FieldRef::input(edit), u"Edit%1"_s.arg(edit), {}, name, symbol, unit, numeric};
}

FieldName coefficient(int line, const QString &name, const QString &symbol, const QString &unit = {})
{
    return {FieldRef::coefficient(line), u"Edit%1"_s.arg(line + 1), {}, name, symbol, unit, true};
}

FieldName result(int panel, const QString &group, const QString &name, const QString &symbol,
                 const QString &unit = {})
{
    return {FieldRef::result(panel), u"Panel%1"_s.arg(panel), group, name, symbol, unit, false};
}

// The inputs are named as the sheet names them (in full-width katakana where
// the window's labels use half-width ones).
std::vector<FieldName> inputFields()
{
    return {
        input(inputs::craneWeight, u"クレーン自重"_s, u"G"_s, u"kN"_s),
        input(inputs::hoistWeight, u"ホイスト自重"_s, u"g"_s, u"kN"_s),
        input(inputs::liftedLoad, u"吊荷荷重"_s, u"W"_s, u"kN"_s),
        input(inputs::girderSpan, u"受梁の支持間距離"_s, u"L"_s, u"m"_s),
        input(inputs::craneSpan, u"クレーンスパン"_s, u"l"_s, u"m"_s),
        input(inputs::wheelBase, u"サドルのホイルベース"_s, u"a"_s, u"m"_s),
        input(inputs::hookApproach, u"フックの寄り"_s, u"b"_s, u"m"_s),
        input(inputs::girderWeight, u"受梁の自重"_s, {}, u"kN/m"_s),
        input(inputs::railWeight, u"レールの自重"_s, {}, u"kN/m"_s),
        input(inputs::tableWheelLoad, u"最大車輪圧"_s, u"P"_s, u"kN"_s),
        input(inputs::seismicCoefficient, u"地震層せん断力係数"_s, u"Ci"_s, {}),
        input(inputs::bucklingLength, u"横座屈長さ"_s, u"lb"_s, u"m"_s),
        input(inputs::title, u"タイトル"_s, {}, {}, false),
        {FieldRef::girderList(), u"ComboBox1"_s, {}, u"梁材"_s, {}, {}, false},
        {FieldRef::railList(), u"ComboBox2"_s, {}, u"レール材"_s, {}, {}, false},
        {FieldRef::tableBox(), u"CheckBox1"_s, {}, u"最大車輪圧を表より求める場合"_s, {}, {}, false},
        coefficient(0, u"衝撃係数"_s, {}),
        coefficient(1, u"制動力係数"_s, {}),
        coefficient(2, u"直角水平力係数"_s, {}),
        coefficient(3, u"たわみの制限"_s, u"n"_s),
        coefficient(4, u"基準強度"_s, u"F"_s, u"N/mm2"_s),
        coefficient(5, u"ヤング係数"_s, u"E"_s, u"kN/cm2"_s),
    };
}

// The results are named by the captions of the result area: the check's
// heading, then the symbol before the field and the unit after it.
std::vector<FieldName> resultFields()
{
    const QString wheelLoad = u"①最大車輪圧"_s;
    const QString moment = u"②2個の等しい大きさの移動荷重"_s;
    const QString travel = u"③走方向により支持柱に生ずる最大応力"_s;
    const QString perpendicular = u"④直角方向により支持柱に生ずる最大応力"_s;
    const QString seismic = u"⑤地震力により支持柱に生ずる最大応力"_s;
    const QString deflection = u"⑥たわみ"_s;
    const QString section = u"⑦断面算定"_s;
    const QString stress = u"kN/cm2"_s;
    return {
        result(results::Pa, wheelLoad, {}, u"Pa"_s, u"kN"_s),
        result(results::Pb, wheelLoad, {}, u"Pb"_s, u"kN"_s),
        result(results::Mmax, moment, {}, u"Mmax"_s, u"kNm"_s),
        result(results::Rmax, moment, {}, u"Rmax"_s, u"kN"_s),
        result(results::brakingRmax, travel, {}, u"Rmax"_s, u"kN"_s),
        result(results::brakingH, travel, {}, u"H"_s, u"kN"_s),
        result(results::lateralRmax, perpendicular, {}, u"Rmax"_s, u"kN"_s),
        result(results::lateralH, perpendicular, {}, u"H"_s, u"kN"_s),
        result(results::lateralMy, perpendicular, {}, u"My"_s, u"kNm"_s),
        result(results::seismicRmax, seismic, {}, u"Rmax"_s, u"kN"_s),
        result(results::seismicH, seismic, {}, u"H'"_s, u"kN"_s),
        result(results::seismicMy, seismic, {}, u"My"_s, u"kNm"_s),
        result(results::delta1, deflection, {}, u"δ1"_s, u"cm"_s),
        result(results::delta2, deflection, {}, u"δ2"_s, u"cm"_s),
        result(results::delta, deflection, {}, u"δ"_s, u"cm"_s),
        result(results::spanRatio, deflection, u"L/δ の分母"_s, {}),
        result(results::deflectionSign, deflection, u"たわみの比較"_s, {}),
        result(results::deflectionLimit, deflection, u"たわみの制限"_s, u"n"_s),
        result(results::deflectionJudgement, deflection, u"たわみの判定"_s, {}),
        result(results::sigmaX, section, {}, u"σx"_s, stress),
        result(results::fb, section, {}, u"fb"_s, stress),
        result(results::sigmaY, section, {}, u"σy"_s, stress),
        result(results::ft, section, {}, u"ft"_s, stress),
        result(results::stressRatio, section, {}, u"σx/fb+σy/ft"_s),
        result(results::bendingSign, section, u"曲げの比較"_s, {}),
        result(results::bendingJudgement, section, u"曲げの判定"_s, {}),
        result(results::shearQ, section, {}, u"Q"_s, u"kN"_s),
        result(results::webThickness, section, {}, u"t"_s, u"cm"_s),
        result(results::webHeight, section, {}, u"H"_s, u"cm"_s),
        result(results::tau, section, {}, u"τ"_s, stress),
        result(results::shearSign, section, u"せん断の比較"_s, {}),
        result(results::fs, section, {}, u"fs"_s, stress),
        result(results::shearJudgement, section, u"せん断の判定"_s, {}),
    };
}

QString joinedWithBlank(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + u' ' + second;
}

} // namespace

const std::vector<FieldName> &fieldNames()
{
    static const std::vector<FieldName> table = [] {
        std::vector<FieldName> all = inputFields();
        const std::vector<FieldName> shown = resultFields();
        all.insert(all.end(), shown.begin(), shown.end());
        return all;
    }();
    return table;
}

const FieldName *findFieldName(FieldRef field)
{
    const std::vector<FieldName> &table = fieldNames();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const FieldName &entry) { return entry.field == field; });
    return found == table.end() ? nullptr : &*found;
}

const FieldName *findMainWindowField(QStringView objectName)
{
    const std::vector<FieldName> &table = fieldNames();
    const auto found = std::find_if(table.begin(), table.end(), [&](const FieldName &entry) {
        return entry.field.kind != FieldKind::coefficient && entry.objectName == objectName;
    });
    return found == table.end() ? nullptr : &*found;
}

QString fieldTitle(const FieldName &field)
{
    return joinedWithBlank(field.name, field.symbol);
}

QString fieldTitle(FieldRef field)
{
    const FieldName *entry = findFieldName(field);
    return entry ? fieldTitle(*entry) : QString();
}

QString fieldLabel(const FieldName &field)
{
    const QString title = fieldTitle(field);
    return field.unit.isEmpty() ? title : joinedWithBlank(title, u'[' + field.unit + u']');
}

} // namespace karteno
