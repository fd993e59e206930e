#include "widgets/app/mainwindowcontrols.h"

#include "core/report/trainstatus.h"
#include "paint/app/fonts.h"
#include "widgets/app/captionlabel.h"
#include "widgets/app/failedfieldframe.h"
#include "widgets/app/mainwindowlayout.h"
#include "widgets/app/picklistbox.h"
#include "widgets/app/shapewidget.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace karteno {

using namespace mainwindow;

namespace {

void setColours(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void describe(QWidget *button, const ButtonDescription &description)
{
    if (!description.toolTip.isEmpty())
        button->setToolTip(description.toolTip);
    if (!description.accessibleName.isEmpty())
        button->setAccessibleName(description.accessibleName);
}

// Builds the window from its layout, area by area, in the order in which the
// controls have always been made.
class Builder {
public:
    explicit Builder(QWidget &window) : window_(window) {}

    MainWindowControls build();

private:
    void createTopBand();
    void createMenus();
    void createInputArea();
    void createCaptions(const CaptionArea &area);
    void createResultArea();
    void createStaleLine();
    void createTrainMark();
    void createStatusBar();
    void stackAndChain();

    QWidget *createInputControl(const InputControl &control);
    QLineEdit *createEdit(Input field, const QRect &place, QWidget *parent);
    QLabel *createLabel(const QString &name, const QString &text, QPoint place, QWidget *parent);
    QWidget *createShape(const Shape &shape);
    void keepCaption(Caption caption, QLabel *label);

    QWidget &window_;
    MainWindowControls controls_;
    // The captions of both areas, in the order of the layout's rows.
    std::vector<QLabel *> captions_;
    QLabel *resultHeading_ = nullptr;
    std::vector<QWidget *> tabChain_;
    QWidget *resultArea_ = nullptr;
    std::vector<QWidget *> fractionBars_;
    QToolBar *toolBar_ = nullptr;
};

MainWindowControls Builder::build()
{
    createTopBand();
    createMenus();
    createInputArea();
    createCaptions(inputCaptions());
    createResultArea();
    createCaptions(resultCaptions());
    createStaleLine();
    createTrainMark();
    createStatusBar();
    controls_.failedFieldFrame = new FailedFieldFrame(&window_);
    controls_.failedFieldFrame->setObjectName(controlName(Control::failedFieldFrame));
    stackAndChain();
    return controls_;
}

QLineEdit *Builder::createEdit(Input field, const QRect &place, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(controlName(field));
    edit->setGeometry(place);
    controls_.inputEdits[field] = edit;
    return edit;
}

QLabel *Builder::createLabel(const QString &name, const QString &text, QPoint place, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(place);
    fitCaption(label);
    return label;
}

QWidget *Builder::createShape(const Shape &shape)
{
    auto *widget = new ShapeWidget(shape.fill, shape.frame, shape.frameWidth, &window_);
    widget->setObjectName(controlName(shape.control));
    widget->setGeometry(shape.place);
    return widget;
}

void Builder::createTopBand()
{
    controls_.band = new QLabel(&window_);
    controls_.band->setObjectName(controlName(Control::band));
    controls_.band->setGeometry(bandPlace);
    setColours(controls_.band, moneyGreen, Qt::black);

    toolBar_ = new QToolBar(controls_.band);
    toolBar_->setObjectName(controlName(Control::toolBar));
    toolBar_->setMovable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar_->setStyleSheet(toolBarStyle);
    for (const ToolButton &entry : toolButtons()) {
        const bool opensMenu = std::holds_alternative<Control>(entry.press);
        auto *button = new MenuButton(toolBar_, opensMenu, menuButtonColours);
        button->setObjectName(controlName(entry.control));
        button->setText(entry.caption);
        button->setFont(designFont(fontPixels));
        if (opensMenu)
            button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(menuButtonSize);
        button->setMaximumHeight(menuButtonSize.height());
        describe(button, entry.description);
        toolBar_->addWidget(button);
        controls_.toolButtons[entry.control] = button;
    }
    toolBar_->setGeometry(toolBarPlace.x(), toolBarPlace.y(),
                          std::max(toolBarSize.width(), toolBar_->sizeHint().width()), toolBarSize.height());

    // The title's caption ends before its field. When the toolbar's buttons
    // reach into the caption, the field gives up width on its left, its
    // right edge staying where it was designed.
    QLabel *caption =
        createLabel(controlName(Caption::title), titleCaption, titleCaptionPlace, controls_.band);
    const int toolBarRight = toolBar_->x() + toolBar_->width();
    const int fieldRight = titleFieldPlace.x() + titleFieldPlace.width();
    const int fieldLeft =
        std::max(titleFieldPlace.x(), toolBarRight + toolBarGap + caption->width() + captionGap);
    QLineEdit *title = createEdit(
        Input::title, QRect(fieldLeft, titleFieldPlace.y(), fieldRight - fieldLeft, titleFieldPlace.height()),
        controls_.band);
    caption->move(std::max(toolBarRight + toolBarGap,
                           std::min(titleCaptionPlace.x(), title->x() - captionGap - caption->width())),
                  titleCaptionPlace.y());
}

void Builder::createMenus()
{
    auto *actionList = new QObject(&window_);
    actionList->setObjectName(controlName(Control::actionList));
    std::map<Control, QMenu *> menusByName;
    for (const Control name : menus) {
        auto *menu = new QMenu(&window_);
        menu->setObjectName(controlName(name));
        menusByName[name] = menu;
    }
    for (const ToolButton &entry : toolButtons()) {
        if (const Control *menu = std::get_if<Control>(&entry.press))
            controls_.toolButtons.at(entry.control)->setMenu(menusByName.at(*menu));
    }
    controls_.fileMenu = menusByName.at(Control::fileMenu);

    for (const Action &entry : actions()) {
        auto *action = new QAction(entry.caption, actionList);
        action->setObjectName(controlName(entry.control));
        action->setShortcuts(entry.keys);
        // The keys work while the menus are closed.
        window_.addAction(action);
        if (entry.menu) {
            QMenu *menu = menusByName.at(*entry.menu);
            if (entry.separatorBefore)
                menu->addSeparator();
            menu->addAction(action);
        }
        controls_.actions[entry.control] = action;
    }

    controls_.recentFilesMenu = new QMenu(recentFilesCaption, controls_.fileMenu);
    controls_.recentFilesMenu->setObjectName(controlName(Control::recentFilesMenu));
    const QList<QAction *> entries = controls_.fileMenu->actions();
    const qsizetype after = entries.indexOf(controls_.actions.at(recentFilesAfter)) + 1;
    controls_.fileMenu->insertMenu(entries.value(after), controls_.recentFilesMenu);
}

void Builder::createInputArea()
{
    controls_.diagram = new QLabel(&window_);
    controls_.diagram->setObjectName(controlName(Control::diagram));
    controls_.diagram->setGeometry(diagramPlace);
    controls_.diagram->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (const InputControl &control : inputControls())
        tabChain_.push_back(createInputControl(control));
}

QWidget *Builder::createInputControl(const InputControl &control)
{
    switch (control.kind) {
    case InputControl::Kind::edit: return createEdit(control.field.inputField(), control.place, &window_);
    case InputControl::Kind::title: return controls_.edit(control.field.inputField());
    case InputControl::Kind::button: {
        auto *button = new QPushButton(control.caption, &window_);
        button->setObjectName(controlName(control.button));
        button->setGeometry(control.place);
        button->setAutoDefault(false);
        describe(button, control.description);
        controls_.buttons[control.button] = button;
        return button;
    }
    case InputControl::Kind::pickList: {
        auto *box = new PickListBox(&window_);
        box->setObjectName(controlName(control.field));
        box->setGeometry(control.place);
        (control.field == FieldRef::girderList() ? controls_.girderPickBox : controls_.railPickBox) = box;
        return box;
    }
    case InputControl::Kind::checkBox: {
        auto *box = new QCheckBox(control.caption, &window_);
        box->setObjectName(controlName(control.field));
        box->setGeometry(control.place);
        // It covers the caption before the field of P, which lies inside it.
        box->setAutoFillBackground(true);
        controls_.wheelLoadFromTableBox = box;
        return box;
    }
    }
    return nullptr;
}

void Builder::keepCaption(Caption caption, QLabel *label)
{
    captions_.push_back(label);
    if (caption == Caption::resultHeading)
        resultHeading_ = label;
    else if (caption == Caption::girderWeb)
        controls_.girderWebLabel = label;
    else if (caption == Caption::tableWheelLoadUnit)
        controls_.tableWheelLoadUnit = label;
}

void Builder::createCaptions(const CaptionArea &area)
{
    const QColor background = area.background.value_or(window_.palette().color(QPalette::Window));
    const auto colour = [&](QLabel *label) { setColours(label, background, area.text); };
    for (const CaptionRow &row : area.rows) {
        if (const auto *label = std::get_if<Label>(&row)) {
            QLabel *made = createLabel(controlName(label->caption), label->text, label->place, &window_);
            colour(made);
            keepCaption(label->caption, made);
        } else if (const auto *pieced = std::get_if<PiecedCaption>(&row)) {
            auto *made = new CaptionLabel(pieced->text, &window_);
            made->setObjectName(controlName(pieced->caption));
            made->move(0, pieced->top);
            colour(made);
            made->setPlaces(pieced->pieces, pieced->top, labelHeight);
            keepCaption(pieced->caption, made);
            if (pieced->caption == Caption::tableWheelLoad)
                controls_.tableWheelLoadCaption = made;
        } else if (const auto *bracket = std::get_if<Bracket>(&row)) {
            QLabel *made = createLabel(controlName(bracket->caption), bracket->text,
                                       {bracket->right - bracket->minWidth, bracket->top}, &window_);
            colour(made);
            made->setFont(designFont(bracket->fontPixels));
            const int width = std::max(bracket->minWidth, drawnWidth(made->font(), made->text()));
            made->setGeometry(bracket->right - width, bracket->top, width, bracket->height);
            made->setAutoFillBackground(false);
            keepCaption(bracket->caption, made);
        }
    }
}

void Builder::createResultArea()
{
    resultArea_ = createShape(mainwindow::resultArea());
    for (const ResultField &entry : resultFields()) {
        auto *panel = new QLabel(&window_);
        panel->setObjectName(controlName(entry.field));
        panel->setGeometry(entry.place);
        panel->setAlignment(Qt::AlignCenter);
        setColours(panel, Qt::white, Qt::black);
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
        panel->setLineWidth(1);
        controls_.resultPanels[entry.field] = panel;
    }
    for (const Result sign : signFields) {
        QLabel *panel = controls_.panel(sign);
        panel->setFrameStyle(QFrame::NoFrame);
        setColours(panel, teal, Qt::white);
    }
    for (const Shape &bar : fractionBars())
        fractionBars_.push_back(createShape(bar));
}

void Builder::createStaleLine()
{
    auto *line = new QLabel(staleLineText, &window_);
    line->setObjectName(controlName(Control::staleLine));
    setColours(line, resultFrame, Qt::white);
    line->setIndent(staleLineIndent);
    const int left = resultHeading_->x() + resultHeading_->width() + staleLineGap;
    line->setGeometry(left, staleLineTop, rightMargin - 4 - left, labelHeight + 4);
    line->hide();
    controls_.staleLine = line;
}

// At the stale line's left end, as wide as the wider of its two texts.
void Builder::createTrainMark()
{
    auto *mark = new QLabel(&window_);
    mark->setObjectName(controlName(Control::trainMark));
    setColours(mark, Qt::white, Qt::black);
    mark->setFrameStyle(QFrame::Box | QFrame::Plain);
    mark->setLineWidth(1);
    mark->setAlignment(Qt::AlignCenter);
    int width = 0;
    for (const bool passes : {true, false})
        width = std::max(width, drawnWidth(mark->font(), trainMarkText(passes)));
    const QRect strip = controls_.staleLine->geometry();
    mark->setGeometry(strip.x(), strip.y(), width + 2 * trainMarkIndent, strip.height());
    mark->hide();
    controls_.trainMark = mark;
}

void Builder::createStatusBar()
{
    controls_.statusBar = new QStatusBar(&window_);
    controls_.statusBar->setObjectName(controlName(Control::statusBar));
    controls_.statusBar->setSizeGripEnabled(false);
    controls_.statusBar->setAutoFillBackground(true);
}

void Builder::stackAndChain()
{
    // From the bottom up: the diagram and the result area's rectangle, the
    // captions in the order of the layout's rows (the transparent bracket of
    // g and W over the two units it reaches into), then the fields, buttons
    // and pick lists, the fraction bars, and the band.
    controls_.diagram->raise();
    resultArea_->raise();
    for (QLabel *caption : captions_)
        caption->raise();
    for (QWidget *widget : tabChain_)
        widget->raise();
    for (QLabel *panel : controls_.resultPanels)
        panel->raise();
    for (QWidget *bar : fractionBars_)
        bar->raise();
    controls_.staleLine->raise();
    controls_.trainMark->raise();
    controls_.band->raise();
    // Below the client area; in the compact size it covers the hidden
    // result area.
    controls_.statusBar->raise();
    for (std::size_t i = 1; i < tabChain_.size(); ++i)
        QWidget::setTabOrder(tabChain_[i - 1], tabChain_[i]);
}

} // namespace

MainWindowControls createMainWindowControls(QWidget &window)
{
    return Builder(window).build();
}

void fitCaption(QLabel *label)
{
    label->resize(drawnWidth(label->font(), label->text()) + 1, labelHeight);
}

} // namespace karteno
