#include "refdata/dataeditor.h"

#include "calc/failure.h"
#include "refdata/fieldrule.h"

namespace karteno {

QList<QStringList> gridRows(const QStringList &list, qsizetype columns)
{
    QList<QStringList> rows;
    rows.reserve(list.size());
    for (const QString &entry : list) {
        QStringList cells = splitFields(entry, columns);
        while (cells.size() < columns)
            cells.append(QString());
        rows.append(cells);
    }
    return rows;
}

void fillCoefficientFields(DataEditorState &editor, const QStringList &coefficientList)
{
    for (int n = 1; n <= 6; ++n) {
        if (n - 1 >= coefficientList.size())
            throw listIndexOutOfRange(n - 1);
        editor.coefficientField(n) = coefficientList.at(n - 1);
    }
}

void createDataEditor(DataEditorState &editor, const ReferenceLists &lists, MainState &state)
{
    editor.girderRows = gridRows(lists.girderList, girderHeadings.size());
    editor.railRows = gridRows(lists.railList, railHeadings.size());
    state.comboBox1.items.clear();
    for (const QStringList &row : editor.girderRows)
        state.comboBox1.items.append(row.at(0));
    state.comboBox2.items.clear();
    for (const QStringList &row : editor.railRows)
        state.comboBox2.items.append(row.at(0));
    fillCoefficientFields(editor, lists.coefficientList);
}

} // namespace karteno
