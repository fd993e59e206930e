#include "core/report/reportparameters.h"

#include "core/calc/constants.h"
#include "core/calc/numbers.h"

#include <optional>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

using Sheet = SheetParameter;

// One text at a time, appended piece by piece into one buffer that keeps its
// room from text to text. The pieces are copied in place, without a call into
// QString for each. A long piece (a pasted title of megabytes) makes the text
// a string of its own, reserved to its size: held once, never doubled.
class LineBuffer {
public:
    LineBuffer() { buffer_.reserve(256); }

    LineBuffer &operator<<(QStringView piece)
    {
        if (!long_.isNull() || piece.size() > longPiece)
            appendLong(piece);
        else
            buffer_.append(piece.utf16(), static_cast<std::size_t>(piece.size()));
        return *this;
    }
    LineBuffer &operator<<(const NumberText &number)
    {
        const QLatin1StringView latin1 = number.view();
        if (!long_.isNull()) {
            long_ += latin1;
            return *this;
        }
        for (const char c : latin1)
            buffer_.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
        return *this;
    }

    // The text as a string of its own size; the buffer is empty again.
    QString take()
    {
        if (!long_.isNull())
            return std::exchange(long_, QString());
        QString text(reinterpret_cast<const QChar *>(buffer_.data()), static_cast<qsizetype>(buffer_.size()));
        buffer_.clear();
        return text;
    }

private:
    static constexpr qsizetype longPiece = 64 * 1024;

    void appendLong(QStringView piece)
    {
        if (long_.isNull()) {
            long_.reserve(static_cast<qsizetype>(buffer_.size()) + piece.size());
            long_.append(reinterpret_cast<const QChar *>(buffer_.data()),
                         static_cast<qsizetype>(buffer_.size()));
            buffer_.clear();
        }
        long_ += piece;
    }

    std::u16string buffer_;
    QString long_;
};

// "×(2-a/L)", the reaction factor of two wheels with one over the support;
// nothing when the second wheel stands beyond the span (factor 1).
struct ReactionFactor {
    bool secondWheelOnSpan;
    const NumberText &a;
    const NumberText &L;
};

LineBuffer &operator<<(LineBuffer &line, const ReactionFactor &f)
{
    if (!f.secondWheelOnSpan)
        return line;
    return line << u"×(2-" << f.a << u"/" << f.L << u")";
}

// "×(L-a/2)^2", the arm of the two-wheel moment.
struct TwoWheelArm {
    const NumberText &L;
    const NumberText &a;
};

LineBuffer &operator<<(LineBuffer &line, const TwoWheelArm &arm)
{
    return line << u"×(" << arm.L << u"-" << arm.a << u"/2)^2";
}

// "/E/Ix", the stiffness under a deflection.
struct OverStiffness {
    const NumberText &E;
    const NumberText &Ix;
};

LineBuffer &operator<<(LineBuffer &line, const OverStiffness &s)
{
    return line << u"/" << s.E << u"/" << s.Ix;
}

// The seismic load: "{G/4+(l-b)/2/l×g}×Ci", or "G/4×Ci" without a hoist.
struct SeismicLoad {
    bool withHoist;
    const NumberText &G;
    const NumberText &l;
    const NumberText &b;
    const NumberText &g;
    const NumberText &Ci;
};

LineBuffer &operator<<(LineBuffer &line, const SeismicLoad &load)
{
    if (!load.withHoist)
        return line << load.G << u"/4×" << load.Ci;
    return line << u"{" << load.G << u"/4+(" << load.l << u"-" << load.b << u")/2/" << load.l << u"×"
                << load.g << u"}×" << load.Ci;
}

// The texts of one run, built from a read-only view of the session. Each
// number of the design case is formatted once, when a text first needs it.
class ParameterBuilder {
public:
    explicit ParameterBuilder(const Session &session)
        : s_(session.main), editor_(session.editor), dc_(session.designCase),
          baseStrength_(session.lists.coefficientList.value(coefficientLine(Coefficient::baseStrength)))
    {
        const long double L = dc_[Slot::girderSpan];
        const long double a = dc_[Slot::wheelBase];
        twoWheelsForMoment_ = twoWheelsForMoment(L, a);
        twoWheelsForMy_ = twoWheelsForWeakAxisMoment(L, a);
        twoLoadsForDeflection_ = twoLoadsForDeflection(L, a);
        secondWheelOnSpan_ = secondWheelOnSpan(L, a);
        buckling_ = dc_[Slot::bucklingLength] > dc_[Slot::maxlb];
        largerBucklingStress_ = dc_[Slot::fba] > dc_[Slot::fbb] ? dc_[Slot::fba] : dc_[Slot::fbb];
    }

    void build(ReportParameters &p)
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

    // The pieces written one after the other into one text.
    template <typename... Pieces> QString text(const Pieces &...pieces)
    {
        (line_ << ... << pieces);
        return line_.take();
    }

private:
    const NumberText &n(Slot slot)
    {
        std::optional<NumberText> &number = numbers_[static_cast<std::size_t>(slot)];
        if (!number)
            number.emplace(dc_[slot]);
        return *number;
    }
    const QString &input(Input field) const { return s_.input(field); }
    const QString &result(Result field) const { return s_.result(field); }
    const QString &coefficient(Coefficient line) const { return editor_.coefficientField(line); }
    const NumberText &L() { return n(Slot::girderSpan); }
    const NumberText &a() { return n(Slot::wheelBase); }
    ReactionFactor reactionFactor() { return {secondWheelOnSpan_, a(), L()}; }
    TwoWheelArm twoWheelArm() { return {L(), a()}; }
    QString twoWheelTest() const { return twoWheelsForMoment_ ? u"a≦0.586Lのとき"_s : u"a＞0.586Lのとき"_s; }

    void basicInput(ReportParameters &p)
    {
        p[Sheet::craneWeight] = text(u"クレーン自重Ｇ：", input(Input::craneWeight), u" kN");
        p[Sheet::hoistWeight] = text(u"ホイスト自重ｇ：", input(Input::hoistWeight), u" kN");
        p[Sheet::liftedLoad] =
            text(u"吊荷荷重ｗ：", input(Input::liftedLoad), u" kN   Ｑ：", input(Input::hoistWeight), u"+",
                 input(Input::liftedLoad), u"=", n(Slot::hoistLoad), u" kN");
        p[Sheet::girderSpan] = text(u"受梁の支持間距離Ｌ：", input(Input::girderSpan), u" m");
        p[Sheet::craneSpan] = text(u"クレーンスパンｌ：", input(Input::craneSpan), u" m");
        p[Sheet::wheelBase] = text(u"サドルのホイルベースａ：", input(Input::wheelBase), u" m");
        p[Sheet::hookApproach] = text(u"フックの寄りｂ：", input(Input::hookApproach), u" m");
        p[Sheet::girder] = text(u"受　梁：", s_.girderPick.text, u"　", input(Input::girderWeight), u" kN/m");
        p[Sheet::rail] = text(u"レール：", s_.railPick.text, u"　", input(Input::railWeight), u" kN/m、W=(",
                              input(Input::girderWeight), u"+", input(Input::railWeight), u")×",
                              input(Input::girderSpan), u"=", n(Slot::deadLoad), u" kN");
        p[Sheet::seismicCoefficient] = text(u"地震層せん断力係数ｃｉ：", input(Input::seismicCoefficient));
        p[Sheet::bucklingLength] = text(u"横座屈長さ：", input(Input::bucklingLength), u" m");
        if (!input(Input::tableWheelLoad).isEmpty())
            p[Sheet::tableWheelLoad] = text(u"最大車輪圧：", input(Input::tableWheelLoad), u" kN");
        p[Sheet::impactFactor] = text(u"衝撃係数：", coefficient(Coefficient::impactFactor));
        p[Sheet::brakingFactor] = text(u"制動力係数：", coefficient(Coefficient::brakingFactor));
        p[Sheet::lateralFactor] = text(u"直角水平力係数：", coefficient(Coefficient::lateralFactor));
        p[Sheet::deflectionLimit] =
            text(u"たわみは、スパンの：1/", coefficient(Coefficient::deflectionLimit), u" 以下とする");
        if (!input(Input::title).isEmpty())
            p[Sheet::title] = text(u"　：", input(Input::title));
    }

    void wheelLoads(ReportParameters &p)
    {
        const NumberText &G = n(Slot::craneWeight);
        if (!s_.wheelLoadFromTable) {
            p[Sheet::Pa] =
                text(u"PA=", G, u"/4+(", n(Slot::craneSpan), u"-", n(Slot::hookApproach), u")/2/",
                     n(Slot::craneSpan), u"×", n(Slot::hoistLoad), u"=", result(Result::Pa), u" kN");
            p[Sheet::Pb] = text(u"PB=(", G, u"+", n(Slot::hoistLoad), u")/2-", n(Slot::Pa), u"=",
                                result(Result::Pb), u" kN");
            return;
        }
        p[Sheet::Pa] = text(u"PA=", input(Input::tableWheelLoad), u" kN");
        const QString &hoist = input(Input::hoistWeight);
        if (hoist.isEmpty() || hoist == u"0") {
            p[Sheet::Pb] = text(u"PB=(", G, u"+", n(Slot::liftedLoad), u")/2-", n(Slot::Pa), u"=",
                                result(Result::Pb), u" kN");
        } else {
            p[Sheet::Pb] = text(u"PB=(", G, u"+", n(Slot::hoistWeight), u"+", n(Slot::liftedLoad), u")/2-",
                                n(Slot::Pa), u"=", result(Result::Pb), u" kN");
        }
    }

    void momentAndReaction(ReportParameters &p)
    {
        const NumberText &Pa = n(Slot::Pa);
        const NumberText &i = n(Slot::impactFactor);
        const NumberText &deadLoad = n(Slot::deadLoad);
        p[Sheet::momentCase] = twoWheelTest();
        if (twoWheelsForMoment_) {
            p[Sheet::Mmax] = text(u"Mmax=", i, u"×", Pa, u"/2/", L(), twoWheelArm(), u"+", deadLoad, u"×",
                                  L(), u"/8=", result(Result::Mmax), u" kNm");
        } else {
            p[Sheet::Mmax] = text(u"Mmax=", Pa, u"×", i, u"×", L(), u"/4+", deadLoad, u"×", L(), u"/8=",
                                  result(Result::Mmax), u" kNm");
        }
        p[Sheet::Rmax] = text(u"Rmax=", Pa, u"×", i, reactionFactor(), u"+", deadLoad, u"/2=",
                              result(Result::Rmax), u" kN");
    }

    void columnForces(ReportParameters &p)
    {
        const NumberText &Pa = n(Slot::Pa);
        const NumberText &braking = n(Slot::brakingFactor);
        const NumberText &lateral = n(Slot::lateralFactor);
        p[Sheet::brakingRmax] =
            text(u"Rmax=", Pa, reactionFactor(), u"×", braking, u"=", result(Result::brakingRmax), u" kN");
        p[Sheet::brakingH] = text(u"H=", Pa, u"×", braking, u"=", result(Result::brakingH), u" kN");
        p[Sheet::lateralRmax] =
            text(u"Rmax=", Pa, reactionFactor(), u"×", lateral, u"=", result(Result::lateralRmax), u" kN");
        p[Sheet::lateralH] = text(u"H=", Pa, u"×", lateral, u"=", result(Result::lateralH), u" kN");
        p[Sheet::lateralMy] = weakAxisMoment(n(Slot::lateralH), result(Result::lateralMy));
    }

    QString weakAxisMoment(const NumberText &H, const QString &result)
    {
        if (twoWheelsForMy_)
            return text(u"My=", H, u"/2/", L(), twoWheelArm(), u"=", result, u" kNm");
        return text(u"My=", H, u"×", L(), u"/4=", result, u" kNm");
    }

    void seismic(ReportParameters &p)
    {
        const SeismicLoad load{
            dc_[Slot::hoistWeight] != 0.0, n(Slot::craneWeight), n(Slot::craneSpan),
            n(Slot::hookApproach),         n(Slot::hoistWeight), n(Slot::seismicCoefficient)};
        p[Sheet::seismicRmax] =
            text(u"Rmax=", load, reactionFactor(), u"=", result(Result::seismicRmax), u" kN");
        p[Sheet::seismicH] = text(u"H'=", load, u"=", result(Result::seismicH), u" kN");
        p[Sheet::seismicMomentCase] = twoWheelsForMy_ ? u"a≦0.586Lのとき"_s : u"a＞0.586Lのとき"_s;
        p[Sheet::seismicMy] = weakAxisMoment(n(Slot::seismicH), result(Result::seismicMy));
    }

    void deflection(ReportParameters &p)
    {
        const OverStiffness EIx{n(Slot::youngModulus), n(Slot::Ix)};
        p[Sheet::deflectionCase] = twoLoadsForDeflection_ ? u"a≦0.65Lのとき"_s : u"a＞0.65Lのとき"_s;
        if (twoLoadsForDeflection_) {
            p[Sheet::delta1] = text(u"δ1=", n(Slot::Pa), u"/48", EIx, u"×(", L(), u"-", a(), u")×{3×", L(),
                                    u"^2-(", L(), u"-", a(), u")^2}×10^6=", result(Result::delta1), u" cm");
        } else {
            p[Sheet::delta1] = text(u"δ1=", n(Slot::Pa), u"/48", EIx, u"×", L(), u"^3×10^6=",
                                    result(Result::delta1), u" cm");
        }
        p[Sheet::delta2] = text(u"δ2=5/384×", n(Slot::deadLoad), u"×", L(), u"^3", EIx, u"×10^6=",
                                result(Result::delta2), u" cm");
        const NumberText spanInCm(
            static_cast<double>(100.0L * static_cast<long double>(dc_[Slot::girderSpan])));
        p[Sheet::deflection] =
            text(u"δ=δ1+δ2=", result(Result::delta1), u"+", result(Result::delta2), u"=",
                 result(Result::delta), u" cm　　　", result(Result::delta), u"/", spanInCm, u"=1/",
                 result(Result::spanRatio), u" ", result(Result::deflectionSign), u" 1/",
                 result(Result::deflectionLimit), u" → ", result(Result::deflectionJudgement));
    }

    void allowableStresses(ReportParameters &p)
    {
        p[Sheet::section] = text(s_.girderPick.text, u"、Ix=", n(Slot::Ix), u" cm4、Zx=", n(Slot::Zx),
                                 u"cm3、Zy=", n(Slot::Zy), u" cm3、ib=", n(Slot::ib), u"、η=", n(Slot::eta),
                                 u"、maxlb=", n(Slot::maxlb), u" m");
        p[Sheet::allowableStresses] =
            text(u"F=", baseStrength_, u" N/mm2、", u"ft=F/1.5/10=", baseStrength_, u"/1.5/10=", n(Slot::ft),
                 u" kN/cm2、", u"fs=F/1.5/10/√3=", baseStrength_, u"/1.5/10/√3=", n(Slot::fs), u" kN/cm2");
        if (!buckling_) {
            p[Sheet::bucklingCase] = u"lb≦maxlb  ∴fb=ft"_s;
            return;
        }
        const NumberText &lb = n(Slot::bucklingLength);
        const NumberText &ib = n(Slot::ib);
        const NumberText &ft = n(Slot::ft);
        p[Sheet::bucklingCase] = u"lb＞maxlb"_s;
        p[Sheet::lambdaBa] = text(u"λba=", lb, u"×100/", ib, u"=", n(Slot::lambdaBa), u"、Λ^2=π^2×",
                                  n(Slot::youngModulus), u"/0.9/", ft, u"=", n(Slot::LambdaSq));
        p[Sheet::fba] = text(u"fba=(1-0.4×", n(Slot::lambdaBa), u"^2/", n(Slot::LambdaSq), u")×", ft, u"=",
                             n(Slot::fba), u" kN/cm2");
        p[Sheet::lambdaBb] = text(u"λbb=", lb, u"/", ib, u"×", n(Slot::eta), u"×10=", n(Slot::lambdaBb));
        p[Sheet::fbb] = text(u"fbb=90/", n(Slot::lambdaBb), u"×9.80665=", n(Slot::fbb),
                             u"kN/cm2　　　fb=max(fba,fbb)=", NumberText(largerBucklingStress_), u" kN/cm2");
        if (dc_[Slot::ft] < largerBucklingStress_)
            p[Sheet::fbLimitedToFt] = text(u"ft＜fbより fb=", ft, u" kN/cm2");
    }

    void stresses(ReportParameters &p)
    {
        p[Sheet::sigmaX] =
            text(u"σx=Mx/Zx=", n(Slot::Mmax), u"×100/", n(Slot::Zx), u"=", n(Slot::sigmaX), u" kN/cm2");
        p[Sheet::sigmaY] = text(u"σy=My/Zy=", n(Slot::lateralMy), u"×100/(", n(Slot::Zy), u"/2)=",
                                n(Slot::sigmaY), u" kN/cm2");
        p[Sheet::bendingCheck] =
            text(u"σx/fb+σy/ft=", result(Result::sigmaX), u"/", result(Result::fb), u"+",
                 result(Result::sigmaY), u"/", result(Result::ft), u"=", result(Result::stressRatio), u" ",
                 result(Result::bendingSign), u" 1 → ", result(Result::bendingJudgement));
        const bool shearPasses = dc_[Slot::tau] <= dc_[Slot::fs];
        p[Sheet::shearCheck] =
            text(u"τ=Q/(tH)=", n(Slot::Rmax), u"/(", n(Slot::webThickness), u"×", n(Slot::webHeight), u")=",
                 n(Slot::tau), shearPasses ? u" kN/cm2 ≦ fs=" : u" kN/cm2 ＞ fs=", n(Slot::fs),
                 shearPasses ? u" kN/cm2 → OK" : u" kN/cm2 → NG");
    }

    const MainState &s_;
    const DataEditorState &editor_;
    const DesignCase &dc_;
    const QString baseStrength_;
    std::array<std::optional<NumberText>, designCaseSlotCount> numbers_;
    LineBuffer line_;
    bool twoWheelsForMoment_ = false;    // strict: a = 0.586 L takes the one-wheel Mmax
    bool twoWheelsForMy_ = false;        // inclusive: a = 0.586 L takes the two-wheel My
    bool twoLoadsForDeflection_ = false; // inclusive: a = 0.65 L takes the two-load deflection
    bool secondWheelOnSpan_ = false;     // a <= L: the reactions print the factor (2-a/L)
    bool buckling_ = false;              // lb > maxlb
    double largerBucklingStress_ = 0.0;  // the larger of fba and fbb
};

} // namespace

QString ReportParameters::name(SheetParameter line)
{
    const auto number = static_cast<int>(line);
    return number == 0 ? QStringLiteral("cr") : QStringLiteral("cr%1").arg(number);
}

std::optional<SheetParameter> ReportParameters::named(QStringView name)
{
    if (!name.startsWith(u"cr"))
        return std::nullopt;
    const QStringView digits = name.mid(2);
    if (digits.isEmpty())
        return SheetParameter::programAndDate;
    if (digits.size() > 2 || digits.startsWith(u'0'))
        return std::nullopt;
    int number = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    if (number >= count)
        return std::nullopt;
    return static_cast<SheetParameter>(number);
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

namespace {

// A number of at least `width` decimal digits, zero-padded.
void appendDigits(QString &out, int value, int width)
{
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int k = count; k < width; ++k)
        out += u'0';
    while (count > 0)
        out += QLatin1Char(digits[--count]);
}

// yyyy/MM/dd and H:mm:ss as QLocale writes them for Japanese (ASCII digits),
// without reading the two formats again for every text.
QString japaneseDateTimeText(const QDateTime &now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    QString text;
    text.reserve(19);
    appendDigits(text, date.year(), 4);
    text += u'/';
    appendDigits(text, date.month(), 2);
    text += u'/';
    appendDigits(text, date.day(), 2);
    if (time != QTime(0, 0)) {
        text += u' ';
        appendDigits(text, time.hour(), 1);
        text += u':';
        appendDigits(text, time.minute(), 2);
        text += u':';
        appendDigits(text, time.second(), 2);
    }
    return text;
}

} // namespace

QString reportDateTimeText(const QDateTime &now, const QLocale &locale)
{
    // Japanese: the short date and the long time as a Japanese Windows shows
    // them, 2026/12/21 19:42:40; Qt's own long time there reads "19時42分40秒 JST".
    const bool japanese = locale.language() == QLocale::Japanese;
    if (japanese && now.date().year() >= 1 && now.date().year() <= 9999)
        return japaneseDateTimeText(now);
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
    ParameterBuilder builder(session);
    builder.build(parameters);
    parameters[SheetParameter::programAndDate] =
        builder.text(u"karteno03b   ", reportDateTimeText(now, locale));
    return parameters;
}

} // namespace karteno
