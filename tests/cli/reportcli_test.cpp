// karteno-cli params and karteno-cli report, run as a process from a folder
// that holds data/ with the three reference files and a project file.

#include "core/app/session.h"
#include "core/calc/numbers.h"
#include "core/project/projectfile.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/textfile.h"
#include "core/report/plaintextreport.h"
#include "reportclitest.h"
#include "support/workedexample.h"

#include "support/clirun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

using namespace reportclitest;

const QString notCurrentMessage =
    u"計算結果が今の入力と参照データによるものではありません。--calc を付けて計算してください。"_s;

TEST_F(ReportCliTest, ParamsPrintsTheTextsOfTheCalculatedCase)
{
    const CliRun result = run({u"params"_s, u"case.ktn"_s, u"--calc"_s});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    expectParameters(result.out, engineParameters(u"case.ktn"_s, true));
    EXPECT_TRUE(result.out.contains(u"\ncr21=Mmax=1.2×59.88/2/6×(6-3/2)^2+9.18×6/8=128.14 kNm\n"_s.toUtf8()));
    EXPECT_TRUE(
        result.out.contains(u"\ncr9=レール：50kgレール　0.49 kN/m、W=(1.04+0.49)×6=9.18 kN\n"_s.toUtf8()));
}

TEST_F(ReportCliTest, ParamsWithoutCalcPrintsTheCaseAsOpened)
{
    const CliRun result = run({u"params"_s, u"case.ktn"_s});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    expectParameters(result.out, engineParameters(u"case.ktn"_s, false));
    EXPECT_TRUE(result.out.contains("\ncr18=PA=0/4+(0-0)/2/0"));
}

TEST_F(ReportCliTest, ParamsTakesThePicks)
{
    const CliRun result =
        run({u"params"_s, u"case.ktn"_s, u"--girder"_s, u"1"_s, u"--rail"_s, u"1"_s, u"--calc"_s});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    expectParameters(result.out, engineParameters(u"case.ktn"_s, true, 1, 1));
    EXPECT_TRUE(result.out.contains(u"\ncr34=H-700×300×13×24、Ix=201000 cm4"_s.toUtf8()));
}

TEST_F(ReportCliTest, FailedCalculateStillPrintsTheTexts)
{
    writeProject(u"bad.ktn"_s, [](Session &s) { s.main.input(Input::girderSpan) = u"abc"_s; });
    const CliRun result = run({u"params"_s, u"bad.ktn"_s, u"--calc"_s});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(u"未記入のものがあります"_s)) << result.err.toStdString();
    expectParameters(result.out, engineParameters(u"bad.ktn"_s, true));
}

// params and check without --calc print what the file holds; when its
// results are not those of its inputs and today's reference data they say
// so on standard error, in one line, and print all the same.
TEST_F(ReportCliTest, ParamsAndCheckWithoutCalcSayWhenTheResultsAreNotCurrent)
{
    // Calculated up to check 5: no section, so no judgement of 6 and 7.
    writeProject(u"nosection.ktn"_s, [](Session &s) { s.designCase[Slot::Ix] = 0; });
    ASSERT_EQ(run({u"calc"_s, u"nosection.ktn"_s, u"-o"_s, path(u"failed.ktn"_s)}).exitCode, 1);
    ASSERT_EQ(run({u"calc"_s, u"case.ktn"_s, u"-o"_s, path(u"calculated.ktn"_s)}).exitCode, 0);

    const QString notCurrent = notCurrentMessage + u'\n';
    for (const QString &command : {u"params"_s, u"check"_s}) {
        // Calculated in part, and for params never calculated.
        const QStringList files =
            command == u"params" ? QStringList{u"failed.ktn"_s, u"case.ktn"_s} : QStringList{u"failed.ktn"_s};
        for (const QString &file : files) {
            const CliRun printed = run({command, file});
            EXPECT_EQ(printed.exitCode, 0) << command.toStdString() << ' ' << file.toStdString();
            EXPECT_FALSE(printed.out.isEmpty());
            EXPECT_EQ(printed.err, notCurrent) << printed.err.toStdString();
        }
        // With --calc, or from a file written after a whole Calculate: no word.
        for (const QStringList &calculated :
             {QStringList{u"case.ktn"_s, u"--calc"_s}, QStringList{u"calculated.ktn"_s}}) {
            const CliRun withResults = run(QStringList{command} + calculated);
            EXPECT_EQ(withResults.exitCode, 0) << calculated.join(u' ').toStdString();
            EXPECT_TRUE(withResults.err.isEmpty()) << withResults.err.toStdString();
        }
    }
    // The file's results from other coefficients than today's: F 325 in
    // place of the 235 it was calculated with.
    writeTextFileLines(path(u"data/te.txt"_s), u"te.txt"_s,
                       {u"1.2"_s, u"0.1"_s, u"0.15"_s, u"1200"_s, u"325"_s, u"20500"_s});
    const CliRun otherF = run({u"params"_s, u"calculated.ktn"_s});
    EXPECT_EQ(otherF.exitCode, 0);
    EXPECT_EQ(otherF.err, notCurrent);
    EXPECT_TRUE(otherF.out.contains("ft=F/1.5/10=325/1.5/10=15.667 ")); // today's F, the file's ft
}

// report writes a sheet only of results that belong to the inputs and
// today's reference data; a refused sheet leaves the file as it was.
TEST_F(ReportCliTest, ReportWritesNoSheetOfResultsThatAreNotCurrent)
{
    writeProject(u"bad.ktn"_s, [](Session &s) { s.main.input(Input::girderSpan) = u"abc"_s; });
    ASSERT_EQ(run({u"calc"_s, u"case.ktn"_s, u"-o"_s, path(u"calculated.ktn"_s)}).exitCode, 0);
    const QString sheet = path(u"sheet.txt"_s);
    const auto existing = [&] {
        QFile file(sheet);
        return file.open(QIODevice::WriteOnly) && file.write("the sheet before") > 0;
    };
    ASSERT_TRUE(existing());

    const CliRun neverCalculated = run({u"report"_s, u"case.ktn"_s, u"--txt"_s, sheet});
    EXPECT_EQ(neverCalculated.exitCode, 1);
    EXPECT_EQ(neverCalculated.err, notCurrentMessage + u'\n');
    EXPECT_EQ(fileBytes(sheet), "the sheet before");

    const CliRun failed = run({u"report"_s, u"bad.ktn"_s, u"--calc"_s, u"--current"_s, u"--txt"_s, sheet});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, u"未記入のものがあります\n受梁の支持間距離 L：「abc」は数値ではありません\n"_s);
    EXPECT_EQ(fileBytes(sheet), "the sheet before");
    EXPECT_EQ(run({u"report"_s, u"bad.ktn"_s, u"--calc"_s, u"--txt"_s, path(u"new.txt"_s)}).exitCode, 1);
    EXPECT_FALSE(QFile::exists(path(u"new.txt"_s)));

    const CliRun current = run({u"report"_s, u"calculated.ktn"_s, u"--txt"_s, sheet});
    EXPECT_EQ(current.exitCode, 0) << current.err.toStdString();
    EXPECT_TRUE(current.err.isEmpty()) << current.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(fileBytes(sheet)).contains(u"τ=Q/(tH)="_s));

    // F changed in data/te.txt since: the sheet would print today's F beside
    // the file's ft.
    ASSERT_TRUE(existing());
    writeTextFileLines(path(u"data/te.txt"_s), u"te.txt"_s,
                       {u"1.2"_s, u"0.1"_s, u"0.15"_s, u"1200"_s, u"325"_s, u"20500"_s});
    const CliRun otherF = run({u"report"_s, u"calculated.ktn"_s, u"--current"_s, u"--txt"_s, sheet});
    EXPECT_EQ(otherF.exitCode, 1);
    EXPECT_EQ(otherF.err, notCurrentMessage + u'\n');
    EXPECT_EQ(fileBytes(sheet), "the sheet before");
#ifdef KARTENO_CLI_PDF
    const CliRun pdf = run({u"report"_s, u"case.ktn"_s, u"--pdf"_s, path(u"sheet.pdf"_s)});
    EXPECT_EQ(pdf.exitCode, 1) << pdf.err.toStdString();
    EXPECT_TRUE(pdf.err.endsWith(notCurrentMessage + u'\n')) << pdf.err.toStdString();
    EXPECT_FALSE(QFile::exists(path(u"sheet.pdf"_s)));
#endif
}

TEST_F(ReportCliTest, ReportWritesThePlainTextSheet)
{
    const CliRun result = run({u"report"_s, u"case.ktn"_s, u"--calc"_s, u"--txt"_s, path(u"sheet.txt"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    const QString written = QString::fromUtf8(fileBytes(path(u"sheet.txt"_s)));
    const QString expected =
        plainTextReport(reportLayout(LayoutChoice::report1), engineParameters(u"case.ktn"_s, true));
    // Equal but for the clock in the cr line of page 2.
    const QStringList writtenLines = written.split(u"\r\n"_s);
    const QStringList expectedLines = expected.split(u"\r\n"_s);
    ASSERT_EQ(writtenLines.size(), expectedLines.size());
    for (qsizetype k = 0; k < writtenLines.size(); ++k) {
        if (expectedLines[k].contains(u"karteno03b"_s))
            EXPECT_TRUE(writtenLines[k].startsWith(
                expectedLines[k].left(expectedLines[k].indexOf(u"karteno03b"_s) + 13)));
        else
            EXPECT_EQ(writtenLines[k], expectedLines[k]) << k;
    }
    EXPECT_TRUE(written.contains(u"4.走行方向による水平方向曲げモーメント及び反力"_s));
}

TEST_F(ReportCliTest, ReportChoosesReport2ForALongWheelBase)
{
    writeProject(u"long.ktn"_s, [](Session &s) { s.main.input(Input::wheelBase) = u"4"_s; });
    const CliRun result = run({u"report"_s, u"long.ktn"_s, u"--calc"_s, u"--txt"_s, path(u"long.txt"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString written = QString::fromUtf8(fileBytes(path(u"long.txt"_s)));
    EXPECT_TRUE(written.contains(u"6.たわみの計算"_s));
    EXPECT_TRUE(written.contains(u"a＞0.65Lのとき"_s));
    EXPECT_FALSE(written.contains(u"走行方向力"_s));
}

TEST_F(ReportCliTest, ReportWritesATwoPageA4PdfWithoutADisplay)
{
#ifndef KARTENO_CLI_PDF
    GTEST_SKIP() << "built without the painting layer";
#endif
    if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s})
        environment.remove(name);
    const CliRun result =
        run({u"report"_s, u"case.ktn"_s, u"--calc"_s, u"--pdf"_s, path(u"sheet.pdf"_s)}, environment);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    QProcess info;
    info.start(u"pdfinfo"_s, {path(u"sheet.pdf"_s)});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression(u"Pages:\\s+2\\n"_s))) << text.toStdString();
    EXPECT_TRUE(text.contains(u"(A4)"_s)) << text.toStdString();
    QProcess pdfText;
    pdfText.start(u"pdftotext"_s, {path(u"sheet.pdf"_s), u"-"_s});
    ASSERT_TRUE(pdfText.waitForFinished(60000));
    const QString sheet = QString::fromUtf8(pdfText.readAllStandardOutput());
    // The wheel load does not depend on the weights of this folder's girder and rail.
    EXPECT_TRUE(sheet.contains(testsupport::workedExampleSheet()[SheetParameter::Pa])) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"8.断面算定"_s));
}

// A title of 20000 characters: the text file holds it whole (the painted
// sheet draws it cut, sheetedge_test).
TEST_F(ReportCliTest, ALongTitleIsWholeInTheTextFile)
{
    const QString title(20000, u'T');
    writeProject(u"long.ktn"_s, [&](Session &s) { s.main.input(Input::title) = title; });
    const CliRun result = run({u"report"_s, u"long.ktn"_s, u"--calc"_s, u"--txt"_s, path(u"long.txt"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(fileBytes(path(u"long.txt"_s))).contains(u"："_s + title + u"\r\n"_s));
}

// The name=value lines of karteno-cli check, with the sign of each judgement
// as "sign_<judgement name>".
std::map<QString, QString> checkValues(const QByteArray &out)
{
    std::map<QString, QString> values;
    for (const QString &line : QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(u'=');
        values[line.left(equals)] = line.mid(equals + 1);
    }
    for (const QString &name :
         {u"judgement_old"_s, u"judgement_notification"_s, u"judgement_aij2005"_s, u"shear_judgement_web"_s})
        values[u"sign_"_s + name] = values[name] == u"OK"_s ? u"≦"_s : u"＞"_s;
    return values;
}

// The values as the sheet prints them: the unrounded section and buckling
// values to 4 significant digits, the rest as check prints them.
std::map<QString, QString> printedValues(std::map<QString, QString> values)
{
    for (const QString &name :
         {u"i"_s, u"Lambda"_s, u"My"_s, u"Iy"_s, u"Iw"_s, u"J"_s, u"Me"_s, u"lambda_b"_s, u"nu"_s, u"Aw"_s,
          u"flange_bt"_s, u"flange_bt_limit"_s, u"web_dt"_s, u"web_dt_limit"_s})
        values[name] = formatSignificant(parseNumber(values.at(name)), 4);
    return values;
}

// "{name}" replaced by the value of that name; unknown names stay.
QString filledIn(QString text, const std::map<QString, QString> &values)
{
    for (const auto &[name, value] : values)
        text.replace(u'{' + name + u'}', value);
    return text;
}

// Pages 3 and 4 of the worked example hold the numbers that karteno-cli
// check prints for it, each in its formula (section and buckling values to 4
// significant digits); the first two pages are the sheet without --current.
TEST_F(ReportCliTest, CurrentPageHoldsTheNumbersOfCheck)
{
    const CliRun check = run({u"check"_s, u"case.ktn"_s, u"--calc"_s});
    ASSERT_EQ(check.exitCode, 0) << check.err.toStdString();
    const std::map<QString, QString> values = printedValues(checkValues(check.out));
    ASSERT_EQ(values.at(u"aij2005_range"_s), u"inelastic"_s);
    ASSERT_EQ(values.at(u"fb_notification_from"_s), u"fb1"_s);

    const CliRun withPage =
        run({u"report"_s, u"case.ktn"_s, u"--calc"_s, u"--current"_s, u"--txt"_s, path(u"three.txt"_s)});
    ASSERT_EQ(withPage.exitCode, 0) << withPage.err.toStdString();
    const QStringList pages = QString::fromUtf8(fileBytes(path(u"three.txt"_s))).split(u'\f');
    ASSERT_EQ(pages.size(), 4);
    const QString &page3 = pages[2];
    const QString &page4 = pages[3];
    const QStringList formulas = {
        u"{girder}：H={H}、B={B}、tw={tw}、tf={tf}、r={r} cm"_s,
        u"lb={lb} cm、F={F} kN/cm2、E={E} kN/cm2、G={G} kN/cm2、Zx={Zx} cm3、Zy={Zy} cm3"_s,
        u"σx={sigma_x}、σy={sigma_y}、ft={ft}、fs={fs} kN/cm2、Q=Rmax={Q} kN"_s,
        u"i=√(I/A)=√("_s,
        u")={i} cm"_s,
        u"Λ=1500/√(F/1.5)=1500/√(235/1.5)={Lambda}"_s,
        u"={F}/1.5×{1-0.4×({lb}/{i})^2/(1×{Lambda}^2)}={fb1} kN/cm2"_s,
        u"=8900/{{lb}×{H}/({B}×{tf})}={fb2} kN/cm2"_s,
        u"=min{max({fb1},{fb2}),{ft}}={fb_notification} kN/cm2（fb1 による）"_s,
        u"σx/fb+σy/ft={sigma_x}/{fb_notification}+{sigma_y}/{ft}={ratio_notification} "
        u"{sign_judgement_notification} 1 → {judgement_notification}"_s,
        u"My=F×Zx={F}×{Zx}={My} kN·cm、Iy=Zy×B/2={Zy}×{B}/2={Iy} cm4"_s,
        u"Iw=Iy×(H-tf)^2/4={Iy}×({H}-{tf})^2/4={Iw} cm6"_s,
        u"/3={J} cm4"_s,
        u"+π^2×{E}×{Iy}×{G}×{J}/{lb}^2)={Me} kN·cm"_s,
        u"λb=√(My/Me)=√({My}/{Me})={lambda_b}"_s,
        u"=3/2+2/3×({lambda_b}/"_s,
        u")^2={nu}"_s,
        u"={1-0.4×({lambda_b}-0.3)/("_s,
        u"×{F}/{nu}={fb_aij2005} kN/cm2"_s,
        u"σx/fb+σy/ft={sigma_x}/{fb_aij2005}+{sigma_y}/{ft}={ratio_aij2005} {sign_judgement_aij2005} 1 → "
        u"{judgement_aij2005}"_s,
        u"Aw=tw×(H-2×tf)={tw}×({H}-2×{tf})={Aw} cm2"_s,
        u"τ=Q/Aw={Q}/{Aw}={tau_web} kN/cm2 {sign_shear_judgement_web} fs=F/(1.5√3)={fs} kN/cm2 → "
        u"{shear_judgement_web}（τ/fs={shear_ratio_web}）"_s,
        u"フランジ：b/tf=(B/2)/tf=({B}/2)/{tf}={flange_bt} ≦ 0.53×√(E/F)={flange_bt_limit} → OK"_s,
        u"ウェブ：d/tw=(H-2×tf-2×r)/tw=({H}-2×{tf}-2×{r})/{tw}={web_dt} ≦ 2.4×√(E/F)={web_dt_limit} → OK"_s,
    };
    ASSERT_EQ(values.at(u"judgement_width_thickness"_s), u"OK"_s);
    for (const QString &formula : formulas) {
        const QString line = filledIn(formula, values);
        EXPECT_TRUE(page3.contains(line)) << line.toStdString();
    }
    // The comparison table, column by column.
    const std::pair<QString, QString> rows[] = {
        {u"検討⑦（旧規準）"_s, u"{fb_old} {ratio_old} {sign_judgement_old} 1 {judgement_old}"_s},
        {u"告示第1024号"_s,
         u"{fb_notification} {ratio_notification} {sign_judgement_notification} 1 {judgement_notification}"_s},
        {u"AIJ 2005"_s, u"{fb_aij2005} {ratio_aij2005} {sign_judgement_aij2005} 1 {judgement_aij2005}"_s},
        {u"検討⑦ τ=Q/(tH)"_s, u"{tau_old} {shear_ratio_old} {shear_judgement_old}"_s},
        {u"ウェブ内法 τ=Q/Aw"_s, u"{tau_web} {shear_ratio_web} {shear_judgement_web}"_s},
        {u"フランジ b/tf"_s, u"{flange_bt} ≦ {flange_bt_limit} OK"_s},
        {u"ウェブ d/tw"_s, u"{web_dt} ≦ {web_dt_limit} OK"_s},
    };
    for (const auto &[method, cells] : rows) {
        QStringList lines;
        for (const QString &line : page4.split(u"\r\n"_s))
            if (line.trimmed().startsWith(method))
                lines.append(line.trimmed());
        ASSERT_EQ(lines.size(), 1) << method.toStdString();
        const QString row = lines.first().mid(method.size()).simplified();
        EXPECT_EQ(row, filledIn(cells, values)) << method.toStdString();
    }

    const CliRun twoPages = run({u"report"_s, u"case.ktn"_s, u"--calc"_s, u"--txt"_s, path(u"two.txt"_s)});
    ASSERT_EQ(twoPages.exitCode, 0);
    const QStringList without = QString::fromUtf8(fileBytes(path(u"two.txt"_s))).split(u'\f');
    ASSERT_EQ(without.size(), 2);
    EXPECT_EQ(pages[0], without[0]);
    // Page 2 carries the clock: equal up to the identifier.
    const qsizetype clock = without[1].indexOf(u"karteno03b"_s);
    ASSERT_GT(clock, 0);
    EXPECT_EQ(pages[1].left(clock + 13), without[1].left(clock + 13));
    EXPECT_EQ(pages[1].size(), without[1].size());
}

TEST_F(ReportCliTest, CurrentPageShowsWhyTheChecksCannotBeMade)
{
    // lb = 0: no lateral buckling length to check.
    writeProject(u"nolb.ktn"_s, [](Session &s) { s.main.input(Input::bucklingLength) = u"0"_s; });
    const CliRun result =
        run({u"report"_s, u"nolb.ktn"_s, u"--calc"_s, u"--current"_s, u"--txt"_s, path(u"bad.txt"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList pages = QString::fromUtf8(fileBytes(path(u"bad.txt"_s))).split(u'\f');
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[2].contains(u"現行規準による検討ができない理由"_s)) << pages[2].toStdString();
    EXPECT_FALSE(pages[2].contains(u"σx/fb"_s));
    EXPECT_FALSE(pages[3].contains(u"σx/fb"_s));
    EXPECT_TRUE(pages[3].contains(u"このプログラムで検討しないもの"_s)) << pages[3].toStdString();
}

TEST_F(ReportCliTest, CurrentPagesInAFourPagePdf)
{
#ifndef KARTENO_CLI_PDF
    GTEST_SKIP() << "built without the painting layer";
#endif
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    const std::map<QString, QString> values =
        printedValues(checkValues(run({u"check"_s, u"case.ktn"_s, u"--calc"_s}).out));
    const CliRun result =
        run({u"report"_s, u"case.ktn"_s, u"--calc"_s, u"--current"_s, u"--pdf"_s, path(u"three.pdf"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    QProcess pdfText;
    pdfText.start(u"pdftotext"_s, {u"-f"_s, u"3"_s, u"-l"_s, u"3"_s, path(u"three.pdf"_s), u"-"_s});
    ASSERT_TRUE(pdfText.waitForFinished(60000));
    const QString page3 = QString::fromUtf8(pdfText.readAllStandardOutput());
    EXPECT_TRUE(page3.contains(u"付録 現行規準による断面算定"_s)) << page3.toStdString();
    const QString line = filledIn(u"×{F}/{nu}={fb_aij2005} kN/cm2"_s, values);
    EXPECT_TRUE(page3.contains(line)) << line.toStdString() << "\n" << page3.toStdString();
    QProcess info;
    info.start(u"pdfinfo"_s, {path(u"three.pdf"_s)});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_TRUE(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(u"Pages:\\s+4\\n"_s)));
}

TEST_F(ReportCliTest, CurrentIsAFlagOfReportOnly)
{
    const QStringList bad[] = {
        {u"report"_s, u"case.ktn"_s, u"--current"_s, u"--current"_s, u"--txt"_s, path(u"a.txt"_s)},
        {u"report"_s, u"case.ktn"_s, u"--current"_s},
        {u"params"_s, u"case.ktn"_s, u"--current"_s},
    };
    for (const QStringList &arguments : bad) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains(u"usage: karteno-cli "_s)) << result.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path(u"a.txt"_s)));
}

TEST_F(ReportCliTest, UsageErrorsWriteNothing)
{
    const QStringList bad[] = {
        {u"report"_s, u"case.ktn"_s},
        {u"report"_s, u"case.ktn"_s, u"--txt"_s},
        {u"report"_s, u"case.ktn"_s, u"--txt"_s, path(u"a.txt"_s), u"--pdf"_s, path(u"a.pdf"_s)},
        {u"report"_s, u"case.ktn"_s, u"--txt"_s, path(u"a.txt"_s), u"-o"_s, path(u"a.ktn"_s)},
        {u"params"_s, u"case.ktn"_s, u"-o"_s, path(u"a.ktn"_s)},
        {u"params"_s},
        {u"params"_s, u"case.ktn"_s, u"--calc"_s, u"--calc"_s},
    };
    for (const QStringList &arguments : bad) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.contains(u"usage: karteno-cli "_s)) << result.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path(u"a.txt"_s)));
    EXPECT_FALSE(QFile::exists(path(u"a.pdf"_s)));
}

TEST_F(ReportCliTest, UnwritableSheetAndMissingProjectFail)
{
    CliRun result = run({u"report"_s, u"case.ktn"_s, u"--calc"_s, u"--txt"_s, path(u"no/such/sheet.txt"_s)});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_FALSE(result.err.isEmpty());
    result = run({u"params"_s, u"missing.ktn"_s});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.isEmpty());
}

} // namespace
} // namespace karteno
