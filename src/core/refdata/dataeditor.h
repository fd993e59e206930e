#pragma once

#include "core/calc/mainstate.h"
#include "core/refdata/referencelists.h"

#include <QList>
#include <QStringList>

#include <array>

namespace karteno {

inline const QStringList girderHeadings =
    QStringLiteral("部材名,w(kg/m),Ix(cm4),Zx(cm3),Zy(cm3),ib,η,maxlb(m)").split(u',');
inline const QStringList railHeadings = QStringLiteral("部材名,w(kg/m),H(mm),B(mm),T(mm)").split(u',');

// The data editor's content: the data rows of its two grids (the heading row
// is not held here) and its six coefficient fields.
struct DataEditorState {
    QList<QStringList> girderRows; // one row of girderHeadings.size() cells per entry
    QList<QStringList> railRows;   // one row of railHeadings.size() cells per entry

    QString &coefficientField(Coefficient line) { return coefficientTexts_.at(index(line)); }
    const QString &coefficientField(Coefficient line) const { return coefficientTexts_.at(index(line)); }
    bool operator==(const DataEditorState &) const = default;

private:
    static std::size_t index(Coefficient line) { return static_cast<std::size_t>(coefficientLine(line)); }

    // By the coefficients' lines; the texts the fields are designed with.
    std::array<QString, 6> coefficientTexts_{QStringLiteral("1.2"),  QStringLiteral("0.1"),
                                             QStringLiteral("0.15"), QStringLiteral("1200"),
                                             QStringLiteral("235"),  QString()};
};

// The grid rows of a list: every entry split by the field rule into
// `columns` cells (fields beyond them are not shown, missing ones empty).
QList<QStringList> gridRows(const QStringList &list, qsizetype columns);

// Fills the coefficient fields from lines 0 to 5 of the coefficient list;
// throws listIndexOutOfRange at the first missing entry (the fields from
// there on keep their texts).
void fillCoefficientFields(DataEditorState &editor, const QStringList &coefficientList);

// The editor's creation at start-up: fills both grids, both pick lists and
// the coefficient fields. Throws like fillCoefficientFields, after the grids
// and pick lists are filled.
void createDataEditor(DataEditorState &editor, const ReferenceLists &lists, MainState &state);

} // namespace karteno
