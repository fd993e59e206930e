#include "calc/mainstate.h"

namespace karteno {

void PickList::setIndex(int position)
{
    if (position >= 0 && position < items.size()) {
        index = position;
        text = items.at(position);
    } else {
        index = -1;
        text.clear();
    }
}

void PickList::reset(const QString &prompt)
{
    index = -1;
    text = prompt;
}

QString panelDesignText(int n)
{
    switch (n) {
    case 11: return QStringLiteral("δ1");
    case 12: return QStringLiteral("δ2");
    case 16:
    case 23:
    case 32: return QStringLiteral("判定");
    case 17: return QStringLiteral("σx");
    case 18:
    case 20: return QStringLiteral("fb");
    case 19: return QStringLiteral("σy");
    default: return {};
    }
}

MainState::MainState()
{
    for (int n = 1; n <= 34; ++n)
        panel(n) = panelDesignText(n);
    comboBox1.text = girderPrompt;
    comboBox2.text = railPrompt;
}

void emptyInputFields(MainState &state)
{
    for (int n = 1; n <= 13; ++n)
        state.edit(n).clear();
}

void clearResultFields(MainState &state)
{
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9, 10, 13, 14, 15, 21, 25, 26, 27, 28, 29, 31, 33, 34})
        state.panel(n).clear();
    for (int n : {16, 23, 32, 11, 12, 17, 18, 19, 20})
        state.panel(n) = panelDesignText(n);
}

} // namespace karteno

namespace karteno {

bool setCheckBox1(MainState &state, bool checked)
{
    if (state.checkBox1 == checked)
        return false;
    state.checkBox1 = checked;
    state.edit10Visible = checked;
    state.label12Visible = checked;
    state.label32Visible = checked;
    return checked;
}

void resetInputs(MainState &state, DesignCase &designCase)
{
    emptyInputFields(state);
    forgetGirderSection(designCase);
    state.comboBox1.reset(girderPrompt);
    state.comboBox2.reset(railPrompt);
    setCheckBox1(state, false);
    state.edit10Visible = false;
    state.label12Visible = false;
}

} // namespace karteno
