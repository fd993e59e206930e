#include "widgets/app/comparisonwindow.h"

#include "core/calc/comparisontable.h"
#include "paint/app/inputdiagram.h"
#include "widgets/refdata/referencewindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

QLabel *cellLabel(const QString &text, bool heading)
{
    auto *label = new QLabel(text); // owned by the grid's widget once added
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(3);
    label->setTextFormat(Qt::PlainText);
    if (heading) {
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, moneyGreen);
        label->setPalette(palette);
    }
    return label;
}

void fillGrid(QGridLayout *grid, const QStringList &columns, const std::vector<ComparisonLine> &lines)
{
    clearGrid(grid);
    if (lines.empty())
        return;
    for (qsizetype c = 0; c < columns.size(); ++c)
        grid->addWidget(cellLabel(columns[c], true), 0, int(c) + 1);
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const int row = int(r) + 1;
        grid->addWidget(cellLabel(lines[r].heading, true), row, 0);
        for (qsizetype c = 0; c < lines[r].texts.size(); ++c) {
            QLabel *label = cellLabel(lines[r].texts[c], false);
            if (lines[r].heading == u"判定")
                label->setAlignment(Qt::AlignCenter);
            if (lines[r].texts[c] == u"NG")
                setTextColour(label, ngRed);
            grid->addWidget(label, row, int(c) + 1);
        }
    }
}

} // namespace

StandardsComparisonWindow::StandardsComparisonWindow(const Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session)
{
    setObjectName(u"ComparisonWindow"_s);
    setWindowTitle(u"規準比較"_s);
    applyDesignFont(this);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *bendingTitle = new QLabel(u"曲げ（横座屈を考慮した許容曲げ応力度 fb）"_s, this);
    bending_ = new QGridLayout;
    bending_->setSpacing(0);
    auto *shearTitle = new QLabel(u"せん断"_s, this);
    shear_ = new QGridLayout;
    shear_->setSpacing(0);
    auto *widthThicknessTitle = new QLabel(u"幅厚比（鋼構造設計規準 8.1、圧延H形鋼の梁）"_s, this);
    widthThickness_ = new QGridLayout;
    widthThickness_->setSpacing(0);
    widthThicknessNote_ = new QLabel(this);
    widthThicknessNote_->setObjectName(u"WidthThicknessNoteLabel"_s);
    note_ = new QLabel(this);
    note_->setObjectName(u"NoteLabel"_s);
    note_->setWordWrap(true);
    note_->setMinimumWidth(480);
    auto *closeButton = addButton(this, u"CloseButton"_s, u"閉じる"_s, {0, 0, 75, 24});
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);

    layout->addWidget(bendingTitle);
    layout->addLayout(bending_);
    layout->addSpacing(6);
    layout->addWidget(shearTitle);
    layout->addLayout(shear_);
    layout->addSpacing(6);
    layout->addWidget(widthThicknessTitle);
    layout->addLayout(widthThickness_);
    layout->addWidget(widthThicknessNote_);
    layout->addSpacing(6);
    layout->addWidget(note_);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
}

void StandardsComparisonWindow::refresh()
{
    const ComparisonTable table =
        comparisonTable(session_.main, session_.designCase, session_.lists.coefficientList);
    fillGrid(bending_, table.bendingColumns, table.bending);
    fillGrid(shear_, table.shearColumns, table.shear);
    fillGrid(widthThickness_, table.widthThicknessColumns, table.widthThickness);
    widthThicknessNote_->setText(table.widthThicknessNote);
    widthThicknessNote_->setVisible(!table.widthThicknessNote.isEmpty());
    note_->setText(table.note);
}

} // namespace karteno
