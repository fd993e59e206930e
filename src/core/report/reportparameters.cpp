#include "report/reportparameters.h"

#include "calc/constants.h"
#include "calc/numbers.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

QString joined(std::initializer_list<QString> pieces)
{
    qsizetype size = 0;
    for (const QString &piece : pieces)
        size += piece.size();
    QString text;
    text.reserve(size); // a long title is held once more, not twice
    for (const QString &piece : pieces)
        text += piece;
    return text;
}

// The texts of one run, built from a read-only view of the session.
class ParameterBuilder {
public:
    explicit ParameterBuilder(const Session &session)
        : s_(session.main), editor_(session.editor), dc_(session.designCase),
          baseStrength_(session.lists.coefficientList.value(4))
    {
        const long double L = dc_[Slot::girderSpan];
        const long double a = dc_[Slot::wheelBase];
        twoWheelsForMoment_ = twoWheelsForMoment(L, a);
        twoWheelsForMy_ = twoWheelsForWeakAxisMoment(L, a);
        twoLoadsForDeflection_ = twoLoadsForDeflection(L, a);
        buckling_ = dc_[Slot::bucklingLength] > dc_[Slot::maxlb];
        largerBucklingStress_ = dc_[Slot::fba] > dc_[Slot::fbb] ? dc_[Slot::fba] : dc_[Slot::fbb];
    }

    void build(ReportParameters &p) const
    {
        basicInput(p);
        wheelLoads(p);
        momentAndReaction(p);
        columnForces(p);
        seismic(p);
        deflection(p);
        allowableStresses(p);
        stresses(p);
    }

private:
    QString n(Slot slot) const { return formatNumber(dc_[slot]); }
    const QString &edit(int k) const { return s_.edit(k); }
    const QString &panel(int k) const { return s_.panel(k); }
    QString L() const { return n(Slot::girderSpan); }
    QString a() const { return n(Slot::wheelBase); }
    // "(2-a/L)", the reaction factor of two wheels with one over the support.
    QString reactionFactor() const { return joined({u"(2-"_s, a(), u"/"_s, L(), u")"_s}); }
    // "(L-a/2)^2", the arm of the two-wheel moment.
    QString twoWheelArm() const { return joined({u"×("_s, L(), u"-"_s, a(), u"/2)^2"_s}); }
    QString twoWheelTest() const { return twoWheelsForMoment_ ? u"a≦0.586Lのとき"_s : u"a＞0.586Lのとき"_s; }

    void basicInput(ReportParameters &p) const
    {
        p[1] = joined({u"クレーン自重Ｇ："_s, edit(1), u" kN"_s});
        p[2] = joined({u"ホイスト自重ｇ："_s, edit(2), u" kN"_s});
        p[3] = joined({u"吊荷荷重ｗ："_s, edit(3), u" kN   Ｑ："_s, edit(2), u"+"_s, edit(3), u"="_s,
                       n(Slot::hoistLoad), u" kN"_s});
        p[4] = joined({u"受梁の支持間距離Ｌ："_s, edit(4), u" m"_s});
        p[5] = joined({u"クレーンスパンｌ："_s, edit(5), u" m"_s});
        p[6] = joined({u"サドルのホイルベースａ："_s, edit(6), u" m"_s});
        p[7] = joined({u"フックの寄りｂ："_s, edit(7), u" m"_s});
        p[8] = joined({u"受　梁："_s, s_.comboBox1.text, u"　"_s, edit(8), u" kN/m"_s});
        p[9] = joined({u"レール："_s, s_.comboBox2.text, u"　"_s, edit(9), u" kN/m、W=("_s, edit(8), u"+"_s,
                       edit(9), u")×"_s, edit(4), u"="_s, n(Slot::deadLoad), u" kN"_s});
        p[10] = joined({u"地震層せん断力係数ｃｉ："_s, edit(11)});
        p[11] = joined({u"横座屈長さ："_s, edit(12), u" m"_s});
        if (!edit(10).isEmpty())
            p[12] = joined({u"最大車輪圧："_s, edit(10), u" kN"_s});
        p[13] = joined({u"衝撃係数："_s, editor_.coefficientField(1)});
        p[14] = joined({u"制動力係数："_s, editor_.coefficientField(2)});
        p[15] = joined({u"直角水平力係数："_s, editor_.coefficientField(3)});
        p[16] = joined({u"たわみは、スパンの：1/"_s, editor_.coefficientField(4), u" 以下とする"_s});
        if (!edit(13).isEmpty())
            p[17] = joined({u"　："_s, edit(13)});
    }

    void wheelLoads(ReportParameters &p) const
    {
        const QString G = n(Slot::craneWeight);
        if (!s_.checkBox1) {
            p[18] =
                joined({u"PA="_s, G, u"/4+("_s, n(Slot::craneSpan), u"-"_s, n(Slot::hookApproach), u")/2/"_s,
                        n(Slot::craneSpan), u"×"_s, n(Slot::hoistLoad), u"="_s, panel(1), u" kN"_s});
            p[19] = joined({u"PB=("_s, G, u"+"_s, n(Slot::hoistLoad), u")/2-"_s, n(Slot::Pa), u"="_s,
                            panel(2), u" kN"_s});
            return;
        }
        p[18] = joined({u"PA="_s, edit(10), u" kN"_s});
        const QString &hoist = edit(2);
        const QString loads = hoist.isEmpty() || hoist == u"0"_s
                                  ? joined({G, u"+"_s, n(Slot::liftedLoad)})
                                  : joined({G, u"+"_s, n(Slot::hoistWeight), u"+"_s, n(Slot::liftedLoad)});
        p[19] = joined({u"PB=("_s, loads, u")/2-"_s, n(Slot::Pa), u"="_s, panel(2), u" kN"_s});
    }

    void momentAndReaction(ReportParameters &p) const
    {
        const QString Pa = n(Slot::Pa);
        const QString i = n(Slot::impactFactor);
        const QString deadLoadTerm = joined({n(Slot::deadLoad), u"×"_s, L(), u"/8="_s});
        p[20] = twoWheelTest();
        if (twoWheelsForMoment_) {
            p[21] = joined({u"Mmax="_s, i, u"×"_s, Pa, u"/2/"_s, L(), twoWheelArm(), u"+"_s, deadLoadTerm,
                            panel(3), u" kNm"_s});
        } else {
            p[21] =
                joined({u"Mmax="_s, Pa, u"×"_s, i, u"×"_s, L(), u"/4+"_s, deadLoadTerm, panel(3), u" kNm"_s});
        }
        p[22] = joined({u"Rmax="_s, Pa, u"×"_s, i, u"×"_s, reactionFactor(), u"+"_s, n(Slot::deadLoad),
                        u"/2="_s, panel(4), u" kN"_s});
    }

    void columnForces(ReportParameters &p) const
    {
        const QString Pa = n(Slot::Pa);
        const QString braking = n(Slot::brakingFactor);
        const QString lateral = n(Slot::lateralFactor);
        p[46] =
            joined({u"Rmax="_s, Pa, u"×"_s, reactionFactor(), u"×"_s, braking, u"="_s, panel(33), u" kN"_s});
        p[47] = joined({u"H="_s, Pa, u"×"_s, braking, u"="_s, panel(34), u" kN"_s});
        p[23] =
            joined({u"Rmax="_s, Pa, u"×"_s, reactionFactor(), u"×"_s, lateral, u"="_s, panel(6), u" kN"_s});
        p[24] = joined({u"H="_s, Pa, u"×"_s, lateral, u"="_s, panel(7), u" kN"_s});
        p[25] = weakAxisMoment(n(Slot::lateralH), panel(8));
    }

    QString weakAxisMoment(const QString &H, const QString &result) const
    {
        if (twoWheelsForMy_)
            return joined({u"My="_s, H, u"/2/"_s, L(), twoWheelArm(), u"="_s, result, u" kNm"_s});
        return joined({u"My="_s, H, u"×"_s, L(), u"/4="_s, result, u" kNm"_s});
    }

    void seismic(ReportParameters &p) const
    {
        const QString G = n(Slot::craneWeight);
        const QString Ci = n(Slot::seismicCoefficient);
        QString load;
        if (dc_[Slot::hoistWeight] != 0.0) {
            load = joined({u"{"_s, G, u"/4+("_s, n(Slot::craneSpan), u"-"_s, n(Slot::hookApproach), u")/2/"_s,
                           n(Slot::craneSpan), u"×"_s, n(Slot::hoistWeight), u"}×"_s, Ci});
        } else {
            load = joined({G, u"/4×"_s, Ci});
        }
        p[26] = joined({u"Rmax="_s, load, u"×"_s, reactionFactor(), u"="_s, panel(9), u" kN"_s});
        p[27] = joined({u"H'="_s, load, u"="_s, panel(10), u" kN"_s});
        p[28] = twoWheelsForMy_ ? u"a≦0.586Lのとき"_s : u"a＞0.586Lのとき"_s;
        p[29] = weakAxisMoment(n(Slot::seismicH), panel(25));
    }

    void deflection(ReportParameters &p) const
    {
        const QString EIx = joined({u"/"_s, n(Slot::youngModulus), u"/"_s, n(Slot::Ix)});
        p[30] = twoLoadsForDeflection_ ? u"a≦0.65Lのとき"_s : u"a＞0.65Lのとき"_s;
        if (twoLoadsForDeflection_) {
            const QString gap = joined({u"("_s, L(), u"-"_s, a(), u")"_s});
            p[31] = joined({u"δ1="_s, n(Slot::Pa), u"/48"_s, EIx, u"×"_s, gap, u"×{3×"_s, L(), u"^2-"_s, gap,
                            u"^2}×10^6="_s, panel(11), u" cm"_s});
        } else {
            p[31] = joined(
                {u"δ1="_s, n(Slot::Pa), u"/48"_s, EIx, u"×"_s, L(), u"^3×10^6="_s, panel(11), u" cm"_s});
        }
        p[32] = joined(
            {u"δ2=5/384×"_s, n(Slot::deadLoad), u"×"_s, L(), u"^3"_s, EIx, u"×10^6="_s, panel(12), u" cm"_s});
        const QString spanInCm =
            formatNumber(static_cast<double>(100.0L * static_cast<long double>(dc_[Slot::girderSpan])));
        p[33] = joined({u"δ=δ1+δ2="_s, panel(11), u"+"_s, panel(12), u"="_s, panel(13), u" cm　　　"_s,
                        panel(13), u"/"_s, spanInCm, u"=1/"_s, panel(14), u" "_s, panel(24), u" 1/"_s,
                        panel(15), u" → "_s, panel(16)});
    }

    void allowableStresses(ReportParameters &p) const
    {
        p[34] = joined({s_.comboBox1.text, u"、Ix="_s, n(Slot::Ix), u" cm4、Zx="_s, n(Slot::Zx),
                        u"cm3、Zy="_s, n(Slot::Zy), u" cm3、ib="_s, n(Slot::ib), u"、η="_s, n(Slot::eta),
                        u"、maxlb="_s, n(Slot::maxlb), u" m"_s});
        p[35] = joined({u"F="_s, baseStrength_, u" N/mm2、"_s, u"ft=F/1.5/10="_s, baseStrength_,
                        u"/1.5/10="_s, n(Slot::ft), u" kN/cm2、"_s, u"fc=F/1.5/10/√3="_s, baseStrength_,
                        u"/1.5/10/√3="_s, n(Slot::fs), u" kN/cm2"_s});
        if (!buckling_) {
            p[36] = u"lb≦maxlb  ∴fb=ft"_s;
            return;
        }
        const QString lb = n(Slot::bucklingLength);
        const QString ib = n(Slot::ib);
        const QString ft = n(Slot::ft);
        p[36] = u"lb＞maxlb"_s;
        p[37] = joined({u"λba="_s, lb, u"×100/"_s, ib, u"="_s, n(Slot::lambdaBa), u"、Λ^2=π^2×"_s,
                        n(Slot::youngModulus), u"/0.9/"_s, ft, u"="_s, n(Slot::LambdaSq)});
        p[38] = joined({u"fba=(1-0.4×"_s, n(Slot::lambdaBa), u"^2/"_s, n(Slot::LambdaSq), u")×"_s, ft, u"="_s,
                        n(Slot::fba), u" kN/cm2"_s});
        p[39] = joined({u"λbb="_s, lb, u"/"_s, ib, u"×"_s, n(Slot::eta), u"×10="_s, n(Slot::lambdaBb)});
        p[40] =
            joined({u"fbb=90/"_s, n(Slot::lambdaBb), u"×9.80665="_s, n(Slot::fbb),
                    u"kN/cm2　　　fb=max(fba,fbb)="_s, formatNumber(largerBucklingStress_), u" kN/cm2"_s});
        if (dc_[Slot::ft] < largerBucklingStress_)
            p[41] = joined({u"ft＜fbより fb="_s, ft, u" kN/cm2"_s});
    }

    void stresses(ReportParameters &p) const
    {
        p[42] = joined(
            {u"σx=Mx/Zx="_s, n(Slot::Mmax), u"×100/"_s, n(Slot::Zx), u"="_s, n(Slot::sigmaX), u" kN/cm2"_s});
        p[43] = joined({u"σy=My/Zy="_s, n(Slot::lateralMy), u"×100/("_s, n(Slot::Zy), u"/2)="_s,
                        n(Slot::sigmaY), u" kN/cm2"_s});
        p[44] = joined({u"σx/fb+σy/fb="_s, panel(17), u"/"_s, panel(18), u"+"_s, panel(19), u"/"_s, panel(20),
                        u"="_s, panel(21), u" "_s, panel(22), u" 1 → "_s, panel(23)});
        const bool shearPasses = dc_[Slot::tau] <= dc_[Slot::fs];
        p[45] =
            joined({u"τ=Q/(tH)="_s, n(Slot::Rmax), u"/("_s, n(Slot::webThickness), u"×"_s, n(Slot::webHeight),
                    u")="_s, n(Slot::tau), shearPasses ? u" kN/cm2 ≦ fc="_s : u" kN/cm2 ＞ fc="_s,
                    n(Slot::fs), shearPasses ? u" kN/cm2 → OK"_s : u" kN/cm2 → NG"_s});
    }

    const MainState &s_;
    const DataEditorState &editor_;
    const DesignCase &dc_;
    const QString baseStrength_;
    bool twoWheelsForMoment_ = false;    // strict: a = 0.586 L takes the one-wheel Mmax
    bool twoWheelsForMy_ = false;        // inclusive: a = 0.586 L takes the two-wheel My
    bool twoLoadsForDeflection_ = false; // inclusive: a = 0.65 L takes the two-load deflection
    bool buckling_ = false;              // lb > maxlb
    double largerBucklingStress_ = 0.0;  // the larger of fba and fbb
};

} // namespace

QString ReportParameters::name(int index)
{
    return index == 0 ? QStringLiteral("cr") : QStringLiteral("cr%1").arg(index);
}

int ReportParameters::indexOf(QStringView name)
{
    if (!name.startsWith(u"cr"))
        return -1;
    const QStringView digits = name.mid(2);
    if (digits.isEmpty())
        return 0;
    if (digits.size() > 2 || digits.startsWith(u'0'))
        return -1;
    int index = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
        index = index * 10 + (c.unicode() - u'0');
    }
    return index < count ? index : -1;
}

QString ReportParameters::value(QStringView name) const
{
    const int index = indexOf(name);
    return index < 0 ? QString() : (*this)[index];
}

LayoutChoice chooseLayout(const DesignCase &designCase)
{
    const long double L = designCase[Slot::girderSpan];
    const long double a = designCase[Slot::wheelBase];
    return twoLoadsForDeflection(L, a) ? LayoutChoice::report1 : LayoutChoice::report2;
}

namespace {

// A time format without its time-zone fields ("t"), and without the blanks or
// brackets that only stood around them.
QString withoutTimeZone(const QString &format)
{
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept += c;
    }
    kept.replace(u"()"_s, QString());
    return kept.simplified();
}

} // namespace

QString reportDateTimeText(const QDateTime &now, const QLocale &locale)
{
    // Japanese: the short date and the long time as a Japanese Windows shows
    // them, 2026/12/21 19:42:40; Qt's own long time there reads "19時42分40秒 JST".
    const bool japanese = locale.language() == QLocale::Japanese;
    QString text = japanese ? locale.toString(now.date(), u"yyyy/MM/dd"_s)
                            : locale.toString(now.date(), QLocale::ShortFormat);
    if (now.time() != QTime(0, 0)) {
        const QString timeFormat =
            japanese ? u"H:mm:ss"_s : withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
        text += u' ' + locale.toString(now.time(), timeFormat);
    }
    return text;
}

ReportParameters buildReportParameters(const Session &session, const QDateTime &now, const QLocale &locale)
{
    ReportParameters parameters;
    ParameterBuilder(session).build(parameters);
    parameters[0] = u"karteno03b   "_s + reportDateTimeText(now, locale);
    return parameters;
}

} // namespace karteno
