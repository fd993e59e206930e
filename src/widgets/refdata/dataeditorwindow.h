#pragma once

#include "core/app/session.h"

#include <QWidget>

#include <array>

class QLineEdit;

namespace karteno {

class StringGrid;

// The data editor "ﾃﾞｰﾀ編集": the girder grid, the rail grid and the six
// coefficient fields of session.editor, written to the three reference files
// by OK. Not modal; closing only hides it, and every edit stays for the next
// opening (and for the report, which prints the coefficient fields).
class DataEditorWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by the main window `parent`.
    DataEditorWindow(Session &session, QWidget *parent);

    // Puts session.editor into the grids and fields.
    void refreshView();

    // キャンセル: the grids and fields again as the lists hold them; closes.
    void cancelEdits();
    // ＯＫ: writes the three files and rebuilds the lists and pick lists;
    // closes. A file that cannot be written is reported, and the window
    // stays open with its edits.
    void acceptEdits();
    // 行挿入 and 行削除 of the girder grid and of the rail grid.
    void insertGirderRows();
    void deleteGirderRows();
    void insertRailRows();
    void deleteRailRows();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

signals:
    // The main window's state was changed: the main window shows it afresh.
    void mainStateChanged();

private:
    void commitEdits();
    void insertInto(StringGrid *grid, QList<QStringList> &rows, qsizetype columns);
    void deleteFrom(StringGrid *grid, QList<QStringList> &rows, qsizetype columns);
    void showRows(StringGrid *grid, const QList<QStringList> &rows, const QStringList &headings,
                  int currentRow);
    void keepCell(QList<QStringList> &rows, int row, int column, const QString &text);

    Session &session_;
    StringGrid *girderGrid_ = nullptr;
    StringGrid *railGrid_ = nullptr;
    // The fields of the six coefficients, by their lines.
    std::array<QLineEdit *, 6> coefficientEdits_{};
    QLineEdit *&coefficientEdit(Coefficient line)
    {
        return coefficientEdits_.at(static_cast<std::size_t>(coefficientLine(line)));
    }
};

} // namespace karteno
