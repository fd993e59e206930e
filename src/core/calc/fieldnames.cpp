#include "core/calc/fieldnames.h"

#include "core/calc/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

FieldName input(Input field, const QString &objectName, const QString &name, const QString &symbol,
                const QString &unit, bool numeric = true)
{
    return {FieldRef::input(field), objectName, {}, name, symbol, unit, numeric};
}

FieldName coefficient(Coefficient line, const QString &objectName, const QString &name, const QString &symbol,
                      const QString &unit = {})
{
    return {FieldRef::coefficient(line), objectName, {}, name, symbol, unit, true};
}

FieldName result(Result field, const QString &objectName, const QString &group, const QString &name,
                 const QString &symbol, const QString &unit = {})
{
    return {FieldRef::result(field), objectName, group, name, symbol, unit, false};
}

// The inputs are named as the sheet names them (in full-width katakana where
// the window's labels use half-width ones).
std::vector<FieldName> inputFields()
{
    return {
        input(Input::craneWeight, u"Edit1"_s, u"クレーン自重"_s, u"G"_s, u"kN"_s),
        input(Input::hoistWeight, u"Edit2"_s, u"ホイスト自重"_s, u"g"_s, u"kN"_s),
        input(Input::liftedLoad, u"Edit3"_s, u"吊荷荷重"_s, u"W"_s, u"kN"_s),
        input(Input::girderSpan, u"Edit4"_s, u"受梁の支持間距離"_s, u"L"_s, u"m"_s),
        input(Input::craneSpan, u"Edit5"_s, u"クレーンスパン"_s, u"l"_s, u"m"_s),
        input(Input::wheelBase, u"Edit6"_s, u"サドルのホイルベース"_s, u"a"_s, u"m"_s),
        input(Input::hookApproach, u"Edit7"_s, u"フックの寄り"_s, u"b"_s, u"m"_s),
        input(Input::girderWeight, u"Edit8"_s, u"受梁の自重"_s, {}, u"kN/m"_s),
        input(Input::railWeight, u"Edit9"_s, u"レールの自重"_s, {}, u"kN/m"_s),
        input(Input::tableWheelLoad, u"Edit10"_s, u"最大車輪圧"_s, u"P"_s, u"kN"_s),
        input(Input::seismicCoefficient, u"Edit11"_s, u"地震層せん断力係数"_s, u"Ci"_s, {}),
        input(Input::bucklingLength, u"Edit12"_s, u"横座屈長さ"_s, u"lb"_s, u"m"_s),
        input(Input::title, u"Edit13"_s, u"タイトル"_s, {}, {}, false),
        {FieldRef::girderList(), u"ComboBox1"_s, {}, u"梁材"_s, {}, {}, false},
        {FieldRef::railList(), u"ComboBox2"_s, {}, u"レール材"_s, {}, {}, false},
        {FieldRef::tableBox(), u"CheckBox1"_s, {}, u"最大車輪圧を表より求める場合"_s, {}, {}, false},
        coefficient(Coefficient::impactFactor, u"Edit1"_s, u"衝撃係数"_s, {}),
        coefficient(Coefficient::brakingFactor, u"Edit2"_s, u"制動力係数"_s, {}),
        coefficient(Coefficient::lateralFactor, u"Edit3"_s, u"直角水平力係数"_s, {}),
        coefficient(Coefficient::deflectionLimit, u"Edit4"_s, u"たわみの制限"_s, u"n"_s),
        coefficient(Coefficient::baseStrength, u"Edit5"_s, u"基準強度"_s, u"F"_s, u"N/mm2"_s),
        coefficient(Coefficient::youngModulus, u"Edit6"_s, u"ヤング係数"_s, u"E"_s, u"kN/cm2"_s),
    };
}

// The results are named by the captions of the result area: the check's
// heading, then the symbol before the field and the unit after it.
std::vector<FieldName> resultFields()
{
    const QString wheelLoad = u"①最大車輪圧"_s;
    const QString moment = u"②2個の等しい大きさの移動荷重"_s;
    const QString travel = u"③走行方向により支持柱に生ずる最大応力"_s;
    const QString perpendicular = u"④直角方向により支持柱に生ずる最大応力"_s;
    const QString seismic = u"⑤地震力により支持柱に生ずる最大応力"_s;
    const QString deflection = u"⑥たわみ"_s;
    const QString section = u"⑦断面算定"_s;
    const QString stress = u"kN/cm2"_s;
    return {
        result(Result::Pa, u"Panel1"_s, wheelLoad, {}, u"Pa"_s, u"kN"_s),
        result(Result::Pb, u"Panel2"_s, wheelLoad, {}, u"Pb"_s, u"kN"_s),
        result(Result::Mmax, u"Panel3"_s, moment, {}, u"Mmax"_s, u"kNm"_s),
        result(Result::Rmax, u"Panel4"_s, moment, {}, u"Rmax"_s, u"kN"_s),
        result(Result::brakingRmax, u"Panel33"_s, travel, {}, u"Rmax"_s, u"kN"_s),
        result(Result::brakingH, u"Panel34"_s, travel, {}, u"H"_s, u"kN"_s),
        result(Result::lateralRmax, u"Panel6"_s, perpendicular, {}, u"Rmax"_s, u"kN"_s),
        result(Result::lateralH, u"Panel7"_s, perpendicular, {}, u"H"_s, u"kN"_s),
        result(Result::lateralMy, u"Panel8"_s, perpendicular, {}, u"My"_s, u"kNm"_s),
        result(Result::seismicRmax, u"Panel9"_s, seismic, {}, u"Rmax"_s, u"kN"_s),
        result(Result::seismicH, u"Panel10"_s, seismic, {}, u"H'"_s, u"kN"_s),
        result(Result::seismicMy, u"Panel25"_s, seismic, {}, u"My"_s, u"kNm"_s),
        result(Result::delta1, u"Panel11"_s, deflection, {}, u"δ1"_s, u"cm"_s),
        result(Result::delta2, u"Panel12"_s, deflection, {}, u"δ2"_s, u"cm"_s),
        result(Result::delta, u"Panel13"_s, deflection, {}, u"δ"_s, u"cm"_s),
        result(Result::spanRatio, u"Panel14"_s, deflection, u"L/δ の分母"_s, {}),
        result(Result::deflectionSign, u"Panel24"_s, deflection, u"たわみの比較"_s, {}),
        result(Result::deflectionLimit, u"Panel15"_s, deflection, u"たわみの制限"_s, u"n"_s),
        result(Result::deflectionJudgement, u"Panel16"_s, deflection, u"たわみの判定"_s, {}),
        result(Result::sigmaX, u"Panel17"_s, section, {}, u"σx"_s, stress),
        result(Result::fb, u"Panel18"_s, section, {}, u"fb"_s, stress),
        result(Result::sigmaY, u"Panel19"_s, section, {}, u"σy"_s, stress),
        result(Result::ft, u"Panel20"_s, section, {}, u"ft"_s, stress),
        result(Result::stressRatio, u"Panel21"_s, section, {}, u"σx/fb+σy/ft"_s),
        result(Result::bendingSign, u"Panel22"_s, section, u"曲げの比較"_s, {}),
        result(Result::bendingJudgement, u"Panel23"_s, section, u"曲げの判定"_s, {}),
        result(Result::shearQ, u"Panel26"_s, section, {}, u"Q"_s, u"kN"_s),
        result(Result::webThickness, u"Panel27"_s, section, {}, u"t"_s, u"cm"_s),
        result(Result::webHeight, u"Panel28"_s, section, {}, u"H"_s, u"cm"_s),
        result(Result::tau, u"Panel29"_s, section, {}, u"τ"_s, stress),
        result(Result::shearSign, u"Panel30"_s, section, u"せん断の比較"_s, {}),
        result(Result::fs, u"Panel31"_s, section, {}, u"fs"_s, stress),
        result(Result::shearJudgement, u"Panel32"_s, section, u"せん断の判定"_s, {}),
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
        return entry.field.kind() != FieldKind::coefficient && entry.objectName == objectName;
    });
    return found == table.end() ? nullptr : &*found;
}

QString controlName(FieldRef field)
{
    const FieldName *entry = findFieldName(field);
    return entry ? entry->objectName : QString();
}

QString controlName(Input field)
{
    return controlName(FieldRef::input(field));
}

QString controlName(Result field)
{
    return controlName(FieldRef::result(field));
}

QString controlName(Coefficient line)
{
    return controlName(FieldRef::coefficient(line));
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

QString fieldValueText(FieldRef field, double value)
{
    const FieldName *name = findFieldName(field);
    QString text = formatNumber(value);
    if (name && !name->unit.isEmpty())
        text += u' ' + name->unit;
    if (name && !name->symbol.isEmpty())
        text = name->symbol + u'=' + text;
    return text;
}

} // namespace karteno
