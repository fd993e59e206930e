#pragma once

// What the tests of project files share: the lists of a start-up, the worked
// example calculated with every field filled, the differences of two states,
// and a folder of their own.

#include "core/calc/calculate.h"
#include "core/calc/failure.h"
#include "core/project/projectfile.h"
#include "support/fieldtext.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <utility>

namespace karteno::projectfiletest {

inline const QStringList coefficients{"1.2", "0.1", "0.15", "1200", "235", "20500"};
inline const QStringList girderNames{"H-600×200×11×17", "H-700×300×13×24", "H-800×300×14×26"};
inline const QStringList railNames{"22kgレール", "37kgレール", "50kgN"};

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The main window's state right after start-up, with the pick lists filled.
inline MainState startUpState()
{
    MainState state;
    state.girderPick.items = girderNames;
    state.railPick.items = railNames;
    return state;
}

// The worked example with the delivered H-600×200×11×17 and a rail picked
// (their weights 0.928 and 0.572 kN/m), the wheel load taken from the table,
// Ci 0.2, a title with quotes and a comma, and numbers in the reserved slots.
struct CalculatedCase {
    MainState state = startUpState();
    DesignCase designCase;

    CalculatedCase()
    {
        testsupport::enterWorkedExample(state, designCase);
        const std::pair<Input, const char *> changes[] = {{Input::girderWeight, "0.928"},
                                                          {Input::railWeight, "0.572"},
                                                          {Input::tableWheelLoad, "59.875"},
                                                          {Input::seismicCoefficient, "0.2"},
                                                          {Input::title, "第2工場 クレーン \"A\", 北側"}};
        for (const auto &[field, text] : changes)
            state.input(field) = QString::fromUtf8(text);
        state.girderPick.setIndex(0);
        state.railPick.setIndex(2);
        setWheelLoadFromTable(state, true);
        designCase[Slot::Ix] = 75600;
        designCase[Slot::Zx] = 2520;
        designCase[Slot::Zy] = 227;
        designCase[Slot::reserved27] = 1.5;
        designCase[Slot::reserved28] = -2.25e-7;
        designCase[Slot::reserved29] = 1.5e20;
        designCase[Slot::reserved56] = 123456789012345;
        designCase[Slot::reserved59] = -0.0001;
        if (!calculate(state, designCase, coefficients))
            throw Failure(QStringLiteral("the worked example did not calculate"));
    }
};

// Every difference between two states, by control name, except Label40 and
// the diagram's texts, which a project file does not hold.
inline QStringList stateDifferences(const MainState &a, const MainState &b)
{
    QStringList differences;
    for (const Input field : allInputs)
        if (a.input(field) != b.input(field))
            differences
                << QStringLiteral("%1: %2 / %3").arg(controlName(field), a.input(field), b.input(field));
    for (const Result field : allResults)
        if (a.result(field) != b.result(field))
            differences
                << QStringLiteral("%1: %2 / %3").arg(controlName(field), a.result(field), b.result(field));
    if (a.girderPick != b.girderPick)
        differences << QStringLiteral("ComboBox1: %1 %2 / %3 %4")
                           .arg(a.girderPick.index)
                           .arg(a.girderPick.text)
                           .arg(b.girderPick.index)
                           .arg(b.girderPick.text);
    if (a.railPick != b.railPick)
        differences << QStringLiteral("ComboBox2: %1 %2 / %3 %4")
                           .arg(a.railPick.index)
                           .arg(a.railPick.text)
                           .arg(b.railPick.index)
                           .arg(b.railPick.text);
    if (a.wheelLoadFromTable != b.wheelLoadFromTable || a.tableWheelLoadShown != b.tableWheelLoadShown ||
        a.tableWheelLoadCaptionShown != b.tableWheelLoadCaptionShown ||
        a.tableWheelLoadUnitShown != b.tableWheelLoadUnitShown)
        differences << QStringLiteral("CheckBox1 or the visibility of Edit10, Label12, Label32");
    if (a.size != b.size)
        differences << QStringLiteral("size");
    if (a.train != b.train)
        differences << QStringLiteral("train: %1 / %2")
                           .arg(trainTexts(a.train).crane1Offsets, trainTexts(b.train).crane1Offsets);
    return differences;
}

class ProjectFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path(const QString &name) const { return folder.filePath(name); }
};

} // namespace karteno::projectfiletest
