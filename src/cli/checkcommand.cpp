// karteno-cli check: today's checks beside check 7 (the notification's and
// AIJ 2005's lateral buckling, the shear on the clear web, the width-thickness
// ratios) and the results of the train of moving loads as name=value lines;
// where the checks cannot be made, what can be worked out and the reason as
// error=.

#include "cli/clisession.h"
#include "cli/subcommands.h"

#include "core/calc/calculate.h"
#include "core/calc/currentchecks.h"
#include "core/calc/train.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace karteno::cli {
namespace {

QString governingName(NotificationGoverning governing)
{
    switch (governing) {
    case NotificationGoverning::fb1: return u"fb1"_s;
    case NotificationGoverning::fb2: return u"fb2"_s;
    case NotificationGoverning::ft: return u"ft"_s;
    }
    return {};
}

QString rangeName(Aij2005Range range)
{
    switch (range) {
    case Aij2005Range::plastic: return u"plastic"_s;
    case Aij2005Range::inelastic: return u"inelastic"_s;
    case Aij2005Range::elastic: return u"elastic"_s;
    }
    return {};
}

class Lines {
public:
    void add(const QString &name, const QString &text) { bytes_ += (name + u'=' + text).toUtf8() + '\n'; }
    void add(const QString &name, const CheckNumber &number) { add(name, number.text); }
    // The ratio and its judgement under two names.
    void add(const QString &ratioName, const QString &judgementName, const JudgedRatio &judged)
    {
        add(ratioName, judged.ratio);
        add(judgementName, judged.judgement);
    }
    const QByteArray &bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

void addSection(Lines &out, const CheckedSection &s)
{
    out.add(u"girder"_s, s.name);
    out.add(u"H"_s, s.H);
    out.add(u"B"_s, s.B);
    out.add(u"tw"_s, s.tw);
    out.add(u"tf"_s, s.tf);
    out.add(u"r"_s, s.r);
    out.add(u"r_listed"_s, s.filletRadiusListed ? u"yes"_s : u"no"_s);
}

// Units: cm, cm2, cm4, cm6, kN, kN·cm, kN/cm2.
QByteArray checkLines(const CurrentChecks &c)
{
    Lines out;
    addSection(out, c.section);

    const CheckInputs &in = c.inputs;
    out.add(u"lb"_s, in.lb);
    out.add(u"F"_s, in.F);
    out.add(u"E"_s, in.E);
    out.add(u"G"_s, in.G);
    out.add(u"Zx"_s, in.Zx);
    out.add(u"Zy"_s, in.Zy);
    out.add(u"ft"_s, in.ft);
    out.add(u"fs"_s, in.fs);
    out.add(u"sigma_x"_s, in.sigmaX);
    out.add(u"sigma_y"_s, in.sigmaY);
    out.add(u"Q"_s, in.Q);

    out.add(u"fb_old"_s, c.old.fb);
    out.add(u"ratio_old"_s, u"judgement_old"_s, c.old.combined);
    out.add(u"tau_old"_s, c.old.tau);
    out.add(u"shear_ratio_old"_s, u"shear_judgement_old"_s, c.old.shear);

    const NotificationCheck &n = c.notification;
    out.add(u"i"_s, n.i);
    out.add(u"Lambda"_s, n.Lambda);
    out.add(u"fb1"_s, n.fb1);
    out.add(u"fb2"_s, n.fb2);
    out.add(u"fb_notification"_s, n.fb);
    out.add(u"fb_notification_from"_s, governingName(n.governing));
    out.add(u"ratio_notification"_s, u"judgement_notification"_s, n.combined);

    const Aij2005Check &a = c.aij2005;
    out.add(u"My"_s, a.My);
    out.add(u"Iy"_s, a.Iy);
    out.add(u"Iw"_s, a.Iw);
    out.add(u"J"_s, a.J);
    out.add(u"Me"_s, a.Me);
    out.add(u"lambda_b"_s, a.lambdaB);
    out.add(u"nu"_s, a.nu);
    out.add(u"fb_aij2005"_s, a.fb);
    out.add(u"aij2005_range"_s, rangeName(a.range));
    out.add(u"ratio_aij2005"_s, u"judgement_aij2005"_s, a.combined);

    out.add(u"Aw"_s, c.web.Aw);
    out.add(u"tau_web"_s, c.web.tau);
    out.add(u"shear_ratio_web"_s, u"shear_judgement_web"_s, c.web.shear);

    const WidthThicknessCheck &w = c.widthThickness;
    out.add(u"flange_bt"_s, w.flange.ratio);
    out.add(u"flange_bt_limit"_s, w.flange.limit);
    out.add(u"web_dt"_s, w.web.ratio);
    out.add(u"web_dt_limit"_s, w.web.limit);
    out.add(u"judgement_width_thickness"_s, w.judgement());
    return out.bytes();
}

// The train of moving loads of the file (crane 1's two wheels a apart when
// it holds none), worked out on the design case; the names with empty values
// when it cannot be.
QByteArray trainLines(const Session &session)
{
    Lines out;
    const TrainOutcome outcome =
        calculateTrain(session.main.train, session.designCase, session.main.wheelLoadFromTable);
    if (outcome) {
        for (const auto &[name, text] : trainResultTexts(outcome.results))
            out.add(name, text);
    } else {
        for (const QString &name : trainResultNames())
            out.add(name, QString());
    }
    return out.bytes();
}

// What can be worked out when the checks cannot all be made: the section
// when the girder name gives one, then the reason as the line error=.
QByteArray partialLines(const std::optional<CheckedSection> &section, const QString &reason)
{
    Lines out;
    if (section)
        addSection(out, *section);
    out.add(u"error"_s, reason);
    return out.bytes();
}

// Why a Calculate that was asked for failed, as batch names it; nothing when
// it was not asked for or succeeded. Calculate fails the same way on the same
// inputs: run again on a copy of the session, it names the failure that the
// run has reported.
std::optional<QString> calculateFailure(const Session &session, const SessionOptions &options)
{
    if (!options.calculate)
        return std::nullopt;
    Session again = session;
    const CalculateResult result = runCalculate(again);
    if (result)
        return std::nullopt;
    return calculateFailureMessage(result.failure).oneLine();
}

// Every check, or what can be worked out with the reason for the rest: after
// a failed Calculate its failure (the design case then holds values of no
// whole case, such as an lb never stored), without a Calculate why the
// file's values give no checks.
int writeChecks(const Session &session, const SessionOptions &options)
{
    const ChecksAsFarAsPossible checked =
        currentChecksAsFarAsPossible(session.main, session.designCase, session.lists.coefficientList);
    if (checked.checks) {
        writeOutputBytes(checkLines(*checked.checks) + trainLines(session), QString());
        return exitSuccess;
    }
    const std::optional<QString> failed = calculateFailure(session, options);
    writeOutputBytes(partialLines(checked.section, failed.value_or(checked.failure)), QString());
    return exitSuccess;
}

int runCheck(const QStringList &arguments)
{
    SessionCommand check;
    check.parse = commonOptionsParser(OptionRules{.calculateOnRequest = true});
    check.write = writeChecks;
    return runSessionCommand(checkSubcommand(), check, arguments);
}

} // namespace

Subcommand checkSubcommand()
{
    return {u"check"_s, u"IN.ktn [--calc] [--girder N] [--rail N] "_s + trainSynopsis, runCheck,
            u"Prints today's checks beside check 7 (lateral buckling by the notification\n"
            "and by AIJ 2005, the shear on the clear web, the width-thickness ratios) as\n"
            "name=value lines, then the results of the train of moving loads (train_P1 to\n"
            "train_shear_judgement; crane 1's two wheels a apart when no train is set).\n"_s +
                calcHelp + picksHelp + trainHelp +
                u"Without --calc the file is checked as it stands; when its results are not\n"
                "those of its inputs and today's data/te.txt, standard error says so.\n"
                "Exit status: 0 printed; 1 Calculate failed; 2 any other error.\n"_s};
}

} // namespace karteno::cli
