#include "widgets/app/trainwindow.h"

#include "core/report/trainlines.h"
#include "paint/app/fonts.h"
#include "paint/app/inputdiagram.h"
#include "paint/report/trainpicture.h"
#include "widgets/app/failedfieldframe.h"
#include "widgets/common/messages.h"
#include "widgets/refdata/referencewindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace karteno {

// The picture of the train at the place of its largest moment, on white.
class TrainPictureView : public QWidget {
public:
    explicit TrainPictureView(QWidget *parent) : QWidget(parent)
    {
        setObjectName(u"TrainPicture"_s);
        setFixedSize(pictureWidth, static_cast<int>(trainPictureHeight(QFontMetricsF(font()))) + 2 * margin);
    }

    void setTrain(const TrainResults &results, double girderSpan)
    {
        results_ = results;
        girderSpan_ = girderSpan;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (!results_)
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawTrainPicture(painter, QRectF(rect()).adjusted(margin, margin, -margin, -margin), *results_,
                         girderSpan_);
    }

private:
    static constexpr int pictureWidth = 560;
    static constexpr int margin = 6;
    std::optional<TrainResults> results_;
    double girderSpan_ = 0.0;
};

namespace {

struct FieldRow {
    TrainField field;
    QString objectName;
    QString unit;
    int width;
};

const std::vector<FieldRow> &fieldRows()
{
    static const std::vector<FieldRow> rows{
        {TrainField::crane1Offsets, u"Crane1WheelsEdit"_s, u"m"_s, 200},
        {TrainField::crane2Load, u"Crane2LoadEdit"_s, u"kN"_s, 70},
        {TrainField::crane2Offsets, u"Crane2WheelsEdit"_s, u"m"_s, 200},
        {TrainField::craneGap, u"CraneGapEdit"_s, u"m"_s, 70},
    };
    return rows;
}

// What a field takes, in its tooltip.
QString fieldExplanation(TrainField field)
{
    switch (field) {
    case TrainField::crane1Offsets:
        return u"最初の車輪からの各車輪の距離を空白で区切って入力します（例 0 0.8 3.8 4.6）。"
               u"空欄は a だけ離れた 2 輪です。"_s;
    case TrainField::crane2Load: return u"1 輪当りの最大車輪圧、衝撃を含まない値（メーカーの資料による）"_s;
    case TrainField::crane2Offsets:
        return u"最初の車輪からの各車輪の距離を空白で区切って入力します（例 0 3）。"_s;
    case TrainField::craneGap:
        return u"緩衝器が接したときの、クレーン1の最後の車輪からクレーン2の最初の車輪までの距離"_s;
    default: return {};
    }
}

// The same, short, beside the field.
QString fieldHint(TrainField field)
{
    switch (field) {
    case TrainField::crane1Offsets: return u"空欄：a だけ離れた 2 輪"_s;
    case TrainField::crane2Load: return u"1 輪当り、衝撃を含まない"_s;
    case TrainField::crane2Offsets: return u"例 0 3"_s;
    case TrainField::craneGap: return u"緩衝器が接したときの車輪の間隔"_s;
    default: return {};
    }
}

const QString trainNote =
    u"②～⑦ はクレーン1 だけの 2 "
    u"輪の検討です。移動荷重を設定したときは、ここに示す移動荷重の結果が優先します。"
    u"衝撃係数・制動力係数・直角水平力係数は、両クレーンのすべての車輪に同時に掛けます（安全側）。"
    u"⑤ の地震力はクレーン1 だけのものです。たわみはスパン中央のたわみです（対称でない列車では、"
    u"ほかの位置の最大たわみが 3 % ほど大きいことがあります）。"_s;

// A label at least as wide as its text's ink (a grid gives it its advance).
QLabel *fitted(QLabel *label)
{
    label->setMinimumWidth(drawnWidth(label->font(), label->text()) + 1);
    return label;
}

QLabel *gridLabel(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(text); // owned by the grid's widget once added
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

} // namespace

TrainWindow::TrainWindow(Session &session, QWidget *parent) : QWidget(parent, Qt::Window), session_(session)
{
    setObjectName(u"TrainWindow"_s);
    setWindowTitle(u"移動荷重"_s);
    applyDesignFont(this);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *inputs = new QWidget(this);
    auto *inputGrid = new QGridLayout(inputs);
    inputGrid->setContentsMargins(0, 0, 0, 0);
    inputGrid->setHorizontalSpacing(6);
    createFields(inputGrid);
    failedFieldFrame_ = new FailedFieldFrame(inputs);
    failedFieldFrame_->setObjectName(u"FailedFieldFrame"_s);
    layout->addWidget(inputs);
    layout->addSpacing(6);

    pages_ = new QStackedWidget(this);
    statusLabel_ = new QLabel(pages_);
    statusLabel_->setObjectName(u"StatusLabel"_s);
    statusLabel_->setWordWrap(true);
    statusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    statusLabel_->setTextFormat(Qt::PlainText);
    auto *results = new QWidget(pages_);
    auto *resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    trainLabel_ = new QLabel(results);
    trainLabel_->setObjectName(u"TrainLabel"_s);
    positionLabel_ = new QLabel(results);
    positionLabel_->setObjectName(u"PositionLabel"_s);
    picture_ = new TrainPictureView(results);
    auto *grid = new QWidget(results);
    grid->setObjectName(u"ResultGrid"_s);
    resultGrid_ = new QGridLayout(grid);
    resultGrid_->setContentsMargins(0, 0, 0, 0);
    resultGrid_->setHorizontalSpacing(10);
    resultGrid_->setVerticalSpacing(2);
    resultsLayout->addWidget(trainLabel_);
    resultsLayout->addWidget(positionLabel_);
    resultsLayout->addWidget(picture_);
    resultsLayout->addSpacing(4);
    resultsLayout->addWidget(grid);
    resultsLayout->addStretch();
    pages_->addWidget(results);
    pages_->addWidget(statusLabel_);
    layout->addWidget(pages_);

    auto *note = new QLabel(trainNote, this);
    note->setObjectName(u"NoteLabel"_s);
    note->setWordWrap(true);
    note->setFixedWidth(picture_->width());
    layout->addSpacing(6);
    layout->addWidget(note);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const QRect buttonPlace{0, 0, 75, 24};
    QPushButton *ok = addButton(this, u"OkButton"_s, u"ＯＫ"_s, buttonPlace);
    QPushButton *applyButton = addButton(this, u"ApplyButton"_s, u"適用"_s, buttonPlace);
    QPushButton *cancel = addButton(this, u"CancelButton"_s, u"キャンセル"_s, buttonPlace);
    for (QPushButton *button : {ok, applyButton, cancel}) {
        button->setFixedSize(buttonPlace.size());
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    ok->setDefault(true);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &TrainWindow::applyAndHide);
    connect(applyButton, &QPushButton::clicked, this, [this] { apply(); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);

    fillFields();
}

void TrainWindow::createFields(QGridLayout *grid)
{
    int row = 0;
    for (const FieldRow &entry : fieldRows()) {
        auto *caption = new QLabel(trainFieldTitle(entry.field), grid->parentWidget());
        auto *edit = new QLineEdit(grid->parentWidget());
        edit->setObjectName(entry.objectName);
        edit->setFixedWidth(entry.width);
        const QString label = trainFieldTitle(entry.field) + u" ["_s + entry.unit + u"]"_s;
        edit->setToolTip(label + u"\n"_s + fieldExplanation(entry.field));
        edit->setAccessibleName(label);
        // Offsets are numbers with blanks between them.
        const bool offsets =
            entry.field == TrainField::crane1Offsets || entry.field == TrainField::crane2Offsets;
        edit->setInputMethodHints(offsets ? Qt::ImhPreferNumbers : Qt::ImhFormattedNumbersOnly);
        caption->setBuddy(edit);
        auto *unit = new QLabel(entry.unit, grid->parentWidget());
        auto *hint = new QLabel(fieldHint(entry.field), grid->parentWidget());
        setTextColour(hint, QColor(90, 90, 90));
        grid->addWidget(fitted(caption), row, 0);
        grid->addWidget(edit, row, 1, Qt::AlignLeft);
        grid->addWidget(fitted(unit), row, 2);
        grid->addWidget(fitted(hint), row, 3);
        fields_[entry.field] = edit;
        connect(edit, &QLineEdit::textEdited, this,
                [this, which = entry.field](const QString &typed) { fieldTyped(which, typed); });
        ++row;
    }
    grid->setColumnStretch(3, 1);
}

TrainTexts TrainWindow::texts() const
{
    return {fields_.at(TrainField::crane1Offsets)->text(), fields_.at(TrainField::crane2Load)->text(),
            fields_.at(TrainField::crane2Offsets)->text(), fields_.at(TrainField::craneGap)->text()};
}

void TrainWindow::fillFields()
{
    filledFrom_ = session_.main.train;
    const TrainTexts shown = trainTexts(filledFrom_);
    fields_.at(TrainField::crane1Offsets)->setText(shown.crane1Offsets);
    fields_.at(TrainField::crane2Load)->setText(shown.crane2Load);
    fields_.at(TrainField::crane2Offsets)->setText(shown.crane2Offsets);
    fields_.at(TrainField::craneGap)->setText(shown.craneGap);
    forgetFailedField();
}

void TrainWindow::refresh()
{
    if (session_.main.train != filledFrom_)
        fillFields();
    showResults();
}

// Shown again (not restored from the task bar), the window starts from the
// main window's train: what was typed and not applied is gone.
void TrainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        fillFields();
    showResults();
}

void TrainWindow::fieldTyped(TrainField which, const QString &typed)
{
    halfWidthTyped(fields_.at(which), typed);
    if (which == failedField_)
        forgetFailedField();
    showResults();
}

// The results of the train in the fields, or why there are none.
void TrainWindow::showResults()
{
    const TrainParse parse = parseTrainTexts(texts());
    if (!parse) {
        showStatus(trainFailureText(parse.failure));
        return;
    }
    const TrainStatus status = trainStatus(session_, parse.input);
    if (status.state != TrainStatus::State::shown) {
        showStatus(trainStatusText(status));
        return;
    }
    const TrainResults &results = status.outcome.results;
    trainLabel_->setText(trainSummaryLine(results, parse.input));
    fitted(trainLabel_);
    positionLabel_->setText(momentPlaceLine(results));
    fitted(positionLabel_);
    picture_->setTrain(results, session_.designCase[Slot::girderSpan]);
    fillResultGrid(results);
    pages_->setCurrentIndex(0);
}

void TrainWindow::showStatus(const QString &why)
{
    statusLabel_->setText(why);
    pages_->setCurrentIndex(1);
}

void TrainWindow::fillResultGrid(const TrainResults &results)
{
    clearGrid(resultGrid_);
    // A label joins the grid hidden; it shows at once, not at the next turn
    // of the event loop.
    const auto place = [this](QLabel *label, int row, int column) {
        resultGrid_->addWidget(label, row, column);
        label->show();
        return fitted(label);
    };
    int row = 0;
    for (const TrainResultLine &line : trainResultLines(results, session_.designCase)) {
        place(gridLabel(line.heading), row, 0);
        place(gridLabel(line.symbol), row, 1);
        place(gridLabel(u"="_s), row, 2);
        place(gridLabel(line.value), row, 3)->setObjectName(line.name);
        place(gridLabel(line.unit), row, 4);
        place(gridLabel(line.comparison), row, 5);
        if (line.passes) {
            QLabel *judgement = place(gridLabel(line.judgement(), Qt::AlignCenter), row, 6);
            judgement->setObjectName(line.judgementName);
            if (!*line.passes)
                setTextColour(judgement, ngRed);
        }
        ++row;
    }
}

bool TrainWindow::apply()
{
    forgetFailedField();
    const TrainParse parse = parseTrainTexts(texts());
    if (!parse) {
        showInformation(this, trainFailureHeading(parse.failure) + u"\n"_s + trainFailureText(parse.failure));
        pointAtField(parse.failure.field);
        return false;
    }
    session_.main.train = parse.input;
    fillFields();
    // The main window's refresh shows the results of an open window afresh;
    // a hidden one shows them when it is shown.
    emit mainStateChanged();
    return true;
}

void TrainWindow::applyAndHide()
{
    if (apply())
        hide();
}

void TrainWindow::pointAtFailedField(TrainField which)
{
    refresh();
    pointAtField(which);
}

void TrainWindow::pointAtField(TrainField which)
{
    const auto found = fields_.find(which);
    if (found == fields_.end())
        return;
    failedField_ = which;
    failedFieldFrame_->surround(found->second);
    found->second->setFocus(Qt::OtherFocusReason);
    found->second->selectAll();
}

void TrainWindow::forgetFailedField()
{
    failedField_ = TrainField::none;
    failedFieldFrame_->hide();
}

} // namespace karteno
