#include "core/refdata/dataeditor.h"

#include "core/calc/failure.h"
#include "core/refdata/fieldrule.h"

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
    for (const Coefficient coefficient : allCoefficients) {
        const qsizetype line = coefficientLine(coefficient);
        if (line >= coefficientList.size())
            throw listIndexOutOfRange(line);
        editor.coefficientField(coefficient) = coefficientList.at(line);
    }
}

void createDataEditor(DataEditorState &editor, const ReferenceLists &lists, MainState &state)
{
    editor.girderRows = gridRows(lists.girderList, girderHeadings.size());
    editor.railRows = gridRows(lists.railList, railHeadings.size());
    state.girderPick.items.clear();
    for (const QStringList &row : editor.girderRows)
        state.girderPick.items.append(row.at(0));
    state.railPick.items.clear();
    for (const QStringList &row : editor.railRows)
        state.railPick.items.append(row.at(0));
    fillCoefficientFields(editor, lists.coefficientList);
}

} // namespace karteno
