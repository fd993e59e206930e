#include "app/tform1.h"

#include "app/captionlabel.h"
#include "app/comparisonwindow.h"
#include "app/failedfieldframe.h"
#include "app/fonts.h"
#include "app/helpwindow.h"
#include "app/inputdiagram.h"
#include "app/menubutton.h"
#include "app/picklistbox.h"
#include "app/sectionwindow.h"
#include "app/sessionmarks.h"
#include "app/shapewidget.h"
#include "calc/calculate.h"
#include "calc/failure.h"
#include "common/messages.h"
#include "common/textroom.h"
#include "project/filecommands.h"
#include "project/projectsession.h"
#include "project/recentfiles.h"
#include "refdata/memberpick.h"
#include "refdata/referencelists.h"
#include "refdata/referencewindow.h"
#include "report/reportcommand.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyleOption>
#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace karteno {
namespace {

// The designed client area is 540 × 653. Compact shows it down to the button
// row (which ends at y = 280) and hides the result area (from y = 300).
constexpr int clientWidth = 540;
constexpr int compactClientHeight = 290;
constexpr int expandedClientHeight = 653;
constexpr int labelHeight = 13;
constexpr int rightMargin = 536; // inner edge of the result area's frame
constexpr int statusMargin = 10; // room the status line keeps at each end of its text

const QColor resultFrame(0, 77, 77);
// Results that no longer belong to the inputs, on the white result fields
// and on the teal of the sign fields.
const QColor staleOnWhite(150, 150, 150);
const QColor staleOnTeal(110, 170, 170);

bool isJudgement(Result field)
{
    return field == Result::deflectionJudgement || field == Result::bendingJudgement ||
           field == Result::shearJudgement;
}

bool isSign(Result field)
{
    return field == Result::deflectionSign || field == Result::bendingSign || field == Result::shearSign;
}

int naturalWidth(const QFont &font, const QString &text)
{
    return drawnWidth(font, text) + 1;
}

void setColours(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

// The controls of the input area in their tab order, at their designed
// places. The title field stands in the band above and takes its turn in the
// chain there.
struct InputControl {
    enum class Kind { edit, pickList, checkBox, button, title };
    Kind kind;
    FieldRef field; // the field of an edit, a pick list, the check box or the title
    int button = 0; // ButtonN
    QRect place;
    const char *caption = "";
};

namespace {

using Kind = InputControl::Kind;

InputControl edit(Input field, const QRect &place)
{
    return {Kind::edit, FieldRef::input(field), 0, place};
}

InputControl pickList(FieldRef list, const QRect &place)
{
    return {Kind::pickList, list, 0, place};
}

InputControl button(int n, const QRect &place, const char *caption)
{
    return {Kind::button, {}, n, place, caption};
}

const InputControl inputControls[] = {
    edit(Input::craneWeight, {178, 66, 40, 21}),
    edit(Input::hoistWeight, {178, 123, 40, 21}),
    edit(Input::liftedLoad, {178, 148, 40, 21}),
    edit(Input::craneSpan, {81, 176, 35, 21}),
    edit(Input::hookApproach, {37, 147, 35, 21}),
    edit(Input::girderSpan, {310, 176, 35, 21}),
    edit(Input::bucklingLength, {310, 204, 35, 21}),
    edit(Input::wheelBase, {308, 66, 35, 21}),
    pickList(FieldRef::railList(), {405, 95, 120, 21}),
    pickList(FieldRef::girderList(), {405, 145, 120, 21}),
    edit(Input::seismicCoefficient, {143, 232, 40, 21}),
    {Kind::checkBox, FieldRef::tableBox(), 0, {29, 258, 175, 18}, "最大車輪圧を表より求める場合"},
    edit(Input::tableWheelLoad, {210, 257, 40, 21}),
    button(3, {460, 254, 70, 26}, "計算"),
    button(4, {380, 254, 70, 26}, "クリア"),
    button(2, {466, 38, 65, 26}, "ﾃﾞｰﾀ編集"),
    button(1, {234, 66, 36, 21}, "表より"),
    edit(Input::girderWeight, {440, 168, 44, 21}),
    edit(Input::railWeight, {440, 117, 44, 21}),
    {Kind::title, FieldRef::input(Input::title), 0, {}},
    button(5, {320, 254, 50, 26}, "コピー"),
};

int rightOf(const QWidget *field)
{
    return field->x() + field->width();
}

// The piece that leads a caption: at the designed left, or ending 2 pixels
// before the field when it would run into it.
PiecePlace lead(int left, const QWidget *field)
{
    return {left, field->x() - 2, PiecePlace::Align::Left};
}

// A unit right of its field.
PiecePlace unitAfter(const QWidget *field)
{
    return {rightOf(field) + 2, rightMargin, PiecePlace::Align::Left};
}

// A unit right of its field that ends before the next field (squeezed to fit).
PiecePlace unitBefore(const QWidget *field, const QWidget *next)
{
    return {rightOf(field) + 2, next->x() - 1, PiecePlace::Align::Centre};
}

// A piece that ends 2 pixels before the field.
PiecePlace before(const QWidget *field)
{
    return {0, field->x() - 2, PiecePlace::Align::Right};
}

// A piece centred between two fields.
PiecePlace between(const QWidget *leftField, const QWidget *rightField)
{
    return {rightOf(leftField) + 1, rightField->x() - 1, PiecePlace::Align::Centre};
}

// A piece centred between the previous piece and the field.
PiecePlace afterPreviousBefore(const QWidget *field)
{
    return {0, field->x() - 1, PiecePlace::Align::Centre, true};
}

} // namespace

QString aboutText()
{
    return QStringLiteral("カルテノ\nバージョン %1\n\n"
                          "天井走行クレーンの受梁と、\n"
                          "クレーンが支持柱に加える力を\n"
                          "検討する計算プログラムです。\n\n"
                          "断面選定では、許容曲げ応力度 fb を\n"
                          "次の三つの方法から選べます。\n"
                          "・チェック⑦ (fba・fbb)\n"
                          "・告示第1024号\n"
                          "・AIJ 2005\n\n"
                          "Qt %2")
        .arg(QStringLiteral(KARTENO_VERSION), QString::fromLatin1(qVersion()));
}

QString sheetWrittenMessage(const QString &path)
{
    return QStringLiteral("計算書を %1 に書き出しました。").arg(QDir::toNativeSeparators(path));
}

TForm1::TForm1(Session &session, QWidget *parent) : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(windowCaption(session_));
    setFont(designFont(11));
    picture_ = newDiagramPicture();

    createTopBand();
    createMenus();
    createInputArea();
    createInputCaptions();
    createResultArea();
    createResultCaptions();
    createStaleLine();
    createStatusBar();
    failedFieldFrame_ = new FailedFieldFrame(this);
    failedFieldFrame_->setObjectName(QStringLiteral("FailedFieldFrame"));
    applyFieldNames();
    setStackingAndTabOrder();
    connectControls();
    createSectionWindow();
    createComparisonWindow();

    drawInputDiagram(picture_);
    showDiagram();
    applyCompactSize();
    refreshView();
}

// ---- Building the window -------------------------------------------------

void TForm1::createComparisonWindow()
{
    comparisonWindow_ = new StandardsComparisonWindow(session_, this);
    comparisonWindow_->hide();
    connect(toolButton4_, &QToolButton::clicked, this, [this] { ComparisonButtonClick(); });
}

void TForm1::createSectionWindow()
{
    sectionWindow_ = new SectionSelectionWindow(session_, this);
    sectionWindow_->hide();
    connect(toolButton3_, &QToolButton::clicked, this, [this] { SectionButtonClick(); });
    connect(sectionWindow_, &SectionSelectionWindow::girderChosen, this, [this](int entry) {
        ComboBox1Select(entry);
        Button3Click();
    });
}

QLineEdit *TForm1::createEdit(Input field, const QRect &geometry, QWidget *parent)
{
    auto *edit = new QLineEdit(parent ? parent : this);
    edit->setObjectName(controlName(field));
    edit->setGeometry(geometry);
    inputEdits_.at(static_cast<std::size_t>(field)) = edit;
    return edit;
}

QLabel *TForm1::createLabel(const QString &name, const QString &caption, QPoint place, QWidget *parent)
{
    auto *label = new QLabel(caption, parent ? parent : this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place.x(), place.y(), naturalWidth(label->font(), caption), labelHeight);
    return label;
}

QLabel *TForm1::createLabel(int n, const QString &caption, QPoint place)
{
    QLabel *label = createLabel(QStringLiteral("Label%1").arg(n), caption, place);
    setColours(label, captionColours_.first, captionColours_.second);
    labels_.at(static_cast<std::size_t>(n)) = label;
    return label;
}

CaptionLabel *TForm1::createCaption(int n, const QString &caption, int top)
{
    auto *label = new CaptionLabel(caption, this);
    label->setObjectName(QStringLiteral("Label%1").arg(n));
    label->move(0, top);
    setColours(label, captionColours_.first, captionColours_.second);
    labels_.at(static_cast<std::size_t>(n)) = label;
    return label;
}

QLabel *TForm1::createPanel(Result field, const QRect &geometry)
{
    auto *panel = new QLabel(this);
    panel->setObjectName(controlName(field));
    panel->setGeometry(geometry);
    panel->setAlignment(Qt::AlignCenter);
    setColours(panel, Qt::white, Qt::black);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    resultPanels_.at(static_cast<std::size_t>(field)) = panel;
    return panel;
}

QPushButton *TForm1::createButton(int n, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("Button%1").arg(n));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    buttons_.at(static_cast<std::size_t>(n)) = button;
    return button;
}

PickListBox *TForm1::createPickList(const QString &name, const QRect &geometry)
{
    auto *box = new PickListBox(this);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QWidget *TForm1::createInputControl(const InputControl &control)
{
    const QString caption = QString::fromUtf8(control.caption);
    switch (control.kind) {
    case Kind::edit: return createEdit(control.field.inputField(), control.place);
    case Kind::title: return inputEdit(control.field.inputField());
    case Kind::button: return createButton(control.button, caption, control.place);
    case Kind::pickList: {
        PickListBox *box = createPickList(controlName(control.field), control.place);
        (control.field == FieldRef::girderList() ? girderPickBox_ : railPickBox_) = box;
        return box;
    }
    case Kind::checkBox:
        wheelLoadFromTableBox_ = new QCheckBox(caption, this);
        wheelLoadFromTableBox_->setObjectName(controlName(control.field));
        wheelLoadFromTableBox_->setGeometry(control.place);
        // It covers the caption before the field of P, which lies inside it.
        wheelLoadFromTableBox_->setAutoFillBackground(true);
        return wheelLoadFromTableBox_;
    }
    return nullptr;
}

QAction *TForm1::createAction(const QString &name, const QString &caption)
{
    QObject *actionList = findChild<QObject *>(QStringLiteral("ActionList1"), Qt::FindDirectChildrenOnly);
    auto *action = new QAction(caption, actionList);
    action->setObjectName(name);
    return action;
}

void TForm1::createTopBand()
{
    band_ = new QLabel(this);
    band_->setObjectName(toolbarBandObjectName);
    band_->setGeometry(0, 0, clientWidth, 29);
    setColours(band_, moneyGreen, Qt::black);

    toolBar1_ = new QToolBar(band_);
    toolBar1_->setObjectName(QStringLiteral("ToolBar1"));
    toolBar1_->setMovable(false);
    toolBar1_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar1_->setStyleSheet(
        QStringLiteral("QToolBar { background: transparent; border: none; spacing: 2px; }"));

    auto makeToolButton = [&](const QString &name, const QString &caption, bool opensMenu = true) {
        auto *button = new MenuButton(toolBar1_, opensMenu, {teal, QColor(0, 102, 102), resultFrame});
        button->setObjectName(name);
        button->setText(caption);
        button->setFont(designFont(11));
        if (opensMenu)
            button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(55, 21);
        button->setMaximumHeight(21);
        toolBar1_->addWidget(button);
        return button;
    };
    toolButton1_ = makeToolButton(QStringLiteral("ToolButton1"), QStringLiteral("ファイル(&F)"));
    toolButton2_ = makeToolButton(QStringLiteral("ToolButton2"), QStringLiteral("ヘルプ(&H)"));
    toolButton3_ = makeToolButton(QStringLiteral("ToolButton3"), QStringLiteral("断面選定(&S)"), false);
    toolButton4_ = makeToolButton(QStringLiteral("ToolButton4"), QStringLiteral("規準比較(&K)"), false);
    toolBar1_->setGeometry(3, 4, std::max(133, toolBar1_->sizeHint().width()), 22);

    // The caption of the title ends before its field. When the toolbar's
    // buttons reach into the caption (a wider font), the title field gives
    // up width on its left, its right edge staying where it was designed.
    label66_ = createLabel(QStringLiteral("Label66"), QStringLiteral("タイトル："), {290, 8}, band_);
    const int toolbarRight = toolBar1_->x() + toolBar1_->width();
    const int titleLeft = std::max(335, toolbarRight + 6 + label66_->width() + 2);
    QLineEdit *title = createEdit(Input::title, QRect(titleLeft, 4, 535 - titleLeft, 21), band_);
    label66_->move(std::max(toolbarRight + 6, std::min(290, title->x() - 2 - label66_->width())), 8);
}

void TForm1::createMenus()
{
    auto *actionList = new QObject(this);
    actionList->setObjectName(QStringLiteral("ActionList1"));
    popupMenu1_ = new QMenu(this);
    popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    toolButton1_->setMenu(popupMenu1_);
    popupMenu2_ = new QMenu(this);
    popupMenu2_->setObjectName(QStringLiteral("PopupMenu2"));
    toolButton2_->setMenu(popupMenu2_);

    // Each action once: its menu, name, caption, whether a separator comes
    // before it, its keys, and what it runs. ("HelpActiom" is the action's
    // name as the program has always spelt it.) 計算 has keys but no menu.
    const struct {
        QMenu *menu;
        const char *name;
        const char *caption;
        bool separatorBefore;
        QList<QKeySequence> keys;
        std::function<void()> run;
    } actions[] = {
        {popupMenu1_,
         "NewAction",
         "新規作成(&N)",
         false,
         {QKeySequence(QStringLiteral("Ctrl+N"))},
         [this] { runCommand([this] { NewActionExecute(*this); }); }},
        {popupMenu1_,
         "OpenAction",
         "開く(&O)",
         true,
         {QKeySequence(QStringLiteral("Ctrl+O"))},
         [this] { runCommand([this] { OpenActionExecute(*this); }); }},
        {popupMenu1_,
         "SaveAction",
         "上書き保存(&S)",
         true,
         {QKeySequence(QStringLiteral("Ctrl+S"))},
         [this] { runCommand([this] { SaveActionExecute(*this); }); }},
        {popupMenu1_,
         "SaveAsAction",
         "名前を付けて保存(&A)",
         false,
         {QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
         [this] { runCommand([this] { SaveAsActionExecute(*this); }); }},
        {popupMenu1_,
         "RpAction",
         "レポート(&R)",
         true,
         {QKeySequence(QStringLiteral("Ctrl+P"))},
         [this] { printSheet(); }},
        {popupMenu1_, "ExitAction", "終了(&X)", true, {}, [this] { ExitActionExecute(); }},
        {popupMenu2_,
         "HelpActiom",
         "ヘルプ(&H)",
         false,
         {QKeySequence(Qt::Key_F1)},
         [this] { HelpActiomExecute(); }},
        {popupMenu2_, "AboutAction", "バージョン情報(&A)", true, {}, [this] { AboutActionExecute(); }},
        {nullptr,
         "CalculateAction",
         "計算",
         false,
         {QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
          QKeySequence(Qt::CTRL | Qt::Key_Enter)},
         [this] { Button3Click(); }},
    };
    for (const auto &entry : actions) {
        QAction *action = createAction(QString::fromLatin1(entry.name), QString::fromUtf8(entry.caption));
        action->setShortcuts(entry.keys);
        // The keys work while the menus are closed.
        addAction(action);
        if (entry.menu) {
            if (entry.separatorBefore)
                entry.menu->addSeparator();
            entry.menu->addAction(action);
        }
        connect(action, &QAction::triggered, this, entry.run);
    }
    createRecentFilesMenu();
}

void TForm1::createRecentFilesMenu()
{
    recentFilesMenu_ = new QMenu(QStringLiteral("最近使ったファイル(&F)"), popupMenu1_);
    recentFilesMenu_->setObjectName(QStringLiteral("RecentFilesMenu"));
    QAction *open = findChild<QAction *>(QStringLiteral("OpenAction"));
    const QList<QAction *> entries = popupMenu1_->actions();
    const qsizetype afterOpen = entries.indexOf(open) + 1;
    popupMenu1_->insertMenu(entries.value(afterOpen), recentFilesMenu_);
    connect(popupMenu1_, &QMenu::aboutToShow, this, &TForm1::fillRecentFilesMenu);
    fillRecentFilesMenu();
}

// The list as the user's settings hold it now (another run of the program
// may have changed it): "&1 第1工場.ktn  /home/…/projects", the path in full
// in the tooltip.
void TForm1::fillRecentFilesMenu()
{
    recentFilesMenu_->clear();
    const QStringList files = loadRecentFiles();
    const QFontMetrics metrics(recentFilesMenu_->font());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        const QString folder = metrics.elidedText(QDir::toNativeSeparators(QFileInfo(path).absolutePath()),
                                                  Qt::ElideMiddle, 320);
        const auto shown = [](QString text) { return text.replace(u'&', QStringLiteral("&&")); };
        QAction *entry = recentFilesMenu_->addAction(
            QStringLiteral("&%1 %2  %3").arg(i + 1).arg(shown(QFileInfo(path).fileName()), shown(folder)));
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        entry->setToolTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this,
                [this, path] { runCommand([this, path] { openRecentFile(*this, path); }); });
    }
    recentFilesMenu_->setToolTipsVisible(true);
    recentFilesMenu_->setEnabled(!files.isEmpty());
}

void TForm1::createInputArea()
{
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(0, 30, diagramWidth, diagramHeight);
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (const InputControl &control : inputControls)
        tabChain_.push_back(createInputControl(control));
}

void TForm1::createInputCaptions()
{
    captionColours_ = {palette().color(QPalette::Window), Qt::black};
    const auto edit = [this](Input field) { return inputEdit(field); };
    createCaption(1, QStringLiteral("ｸﾚｰﾝ自重G               kN"), 70)
        ->setPlaces({lead(116, edit(Input::craneWeight)), unitAfter(edit(Input::craneWeight))}, 70,
                    labelHeight);
    createLabel(2, QStringLiteral("ﾎｲｽﾄ自重g"), {115, 128});
    createLabel(26, QStringLiteral("kN"), {220, 126});
    createLabel(3, QStringLiteral("吊荷荷重W"), {115, 150});
    createLabel(28, QStringLiteral("kN"), {220, 152});
    createCaption(8, QStringLiteral("l               m"), 180)
        ->setPlaces({lead(74, edit(Input::craneSpan)), unitAfter(edit(Input::craneSpan))}, 180, labelHeight);
    createLabel(5, QStringLiteral("クレーンスパン"), {70, 202});
    createLabel(7, QStringLiteral("b"), {27, 151});
    createLabel(25, QStringLiteral("m"), {79, 152});
    createCaption(9, QStringLiteral("L               m"), 180)
        ->setPlaces({lead(300, edit(Input::girderSpan)), unitAfter(edit(Input::girderSpan))}, 180,
                    labelHeight);
    createLabel(4, QStringLiteral("受梁の支持間距離"), {283, 161});
    createCaption(36, QStringLiteral("lb              m"), 208)
        ->setPlaces({lead(300, edit(Input::bucklingLength)), unitAfter(edit(Input::bucklingLength))}, 208,
                    labelHeight);
    createCaption(6, QStringLiteral("a              m"), 70)
        ->setPlaces({lead(298, edit(Input::wheelBase)), unitAfter(edit(Input::wheelBase))}, 70, labelHeight);
    createLabel(27, QStringLiteral("地震層せん断力係数Ci"), {27, 236});
    // The caption of P lies wholly inside the check box, which covers it.
    tableWheelLoadCaption_ = createCaption(12, QStringLiteral("P                   ｋN"), 260);
    tableWheelLoadCaption_->setPlaces(
        {{126, 180, PiecePlace::Align::Left}, {180, 203, PiecePlace::Align::Right}}, 260, labelHeight);
    tableWheelLoadUnit_ = createLabel(32, QStringLiteral("kN"), {253, 261});
    createLabel(11, QStringLiteral("kN/m"), {488, 173});
    createLabel(10, QStringLiteral("kN/m"), {488, 121});
    createLabel(35, QStringLiteral("基本入力"), {12, 40});

    QLabel *bracket = createLabel(29, QStringLiteral("]"), {232, 127});
    bracket->setFont(designFont(27));
    // 10 pixels wide up to the Q; wider to the left where the font's bracket needs it.
    const int bracketWidth = std::max(10, drawnWidth(bracket->font(), bracket->text()));
    bracket->setGeometry(242 - bracketWidth, 127, bracketWidth, 33);
    bracket->setAutoFillBackground(false);
    createLabel(30, QStringLiteral("Q"), {242, 139});
    createLabel(34, QStringLiteral("ｂ：ﾌｯｸの寄り"), {432, 200});
    createLabel(33, QStringLiteral("ａ：ｻﾄﾞﾙのﾎｲﾙﾍﾞｰｽ"), {432, 215});
    createLabel(37, QStringLiteral("lb：横座屈長さ"), {432, 230});
    girderWebLabel_ = createLabel(40, QString(), {450, 71}); // nothing until a girder is picked
}

void TForm1::createResultArea()
{
    shape3_ = new ShapeWidget(teal, resultFrame, 2, this);
    shape3_->setObjectName(QStringLiteral("Shape3"));
    shape3_->setGeometry(4, 300, 532, 350);

    const struct {
        Result field;
        QRect geometry;
    } fields[] = {
        {Result::Pa, {84, 341, 40, 20}},
        {Result::Pb, {191, 342, 40, 20}},
        {Result::Mmax, {88, 386, 40, 20}},
        {Result::Rmax, {219, 386, 40, 20}},
        {Result::brakingRmax, {87, 431, 40, 20}},
        {Result::brakingH, {173, 431, 40, 20}},
        {Result::lateralRmax, {288, 431, 40, 20}},
        {Result::lateralH, {374, 431, 40, 20}},
        {Result::lateralMy, {468, 431, 40, 20}},
        {Result::seismicRmax, {88, 476, 40, 20}},
        {Result::seismicH, {190, 476, 40, 20}},
        {Result::seismicMy, {299, 476, 40, 20}},
        {Result::delta1, {110, 521, 40, 20}},
        {Result::delta2, {183, 521, 40, 20}},
        {Result::delta, {255, 521, 40, 20}},
        {Result::spanRatio, {352, 521, 35, 20}},
        {Result::deflectionSign, {392, 521, 21, 20}},
        {Result::deflectionLimit, {433, 521, 35, 20}},
        {Result::deflectionJudgement, {490, 521, 35, 20}},
        {Result::sigmaX, {147, 566, 40, 20}},
        {Result::fb, {147, 595, 40, 20}},
        {Result::sigmaY, {229, 566, 40, 20}},
        {Result::ft, {229, 595, 40, 20}},
        {Result::stressRatio, {307, 579, 33, 20}},
        {Result::bendingSign, {347, 580, 22, 20}},
        {Result::bendingJudgement, {410, 579, 35, 20}},
        {Result::shearQ, {111, 619, 40, 20}},
        {Result::webThickness, {164, 619, 40, 20}},
        {Result::webHeight, {213, 619, 40, 20}},
        {Result::tau, {272, 619, 40, 20}},
        {Result::shearSign, {351, 620, 22, 20}},
        {Result::fs, {394, 619, 40, 20}},
        {Result::shearJudgement, {490, 619, 35, 20}},
    };
    for (const auto &[field, geometry] : fields)
        createPanel(field, geometry);
    for (const Result sign : {Result::deflectionSign, Result::bendingSign, Result::shearSign}) {
        QLabel *panel = resultPanel(sign);
        panel->setFrameStyle(QFrame::NoFrame);
        setColours(panel, teal, Qt::white);
    }

    shape1_ = new ShapeWidget(Qt::white, Qt::white, 0, this);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->setGeometry(140, 590, 52, 1);
    shape2_ = new ShapeWidget(Qt::white, Qt::white, 0, this);
    shape2_->setObjectName(QStringLiteral("Shape2"));
    shape2_->setGeometry(224, 589, 52, 1);
}

void TForm1::createResultCaptions()
{
    captionColours_ = {teal, Qt::white};
    const auto panel = [this](Result field) { return resultPanel(field); };
    const auto left = [](int x) { return PiecePlace{x, rightMargin, PiecePlace::Align::Left}; };
    createLabel(31, QStringLiteral("計算結果"), {10, 307});
    createLabel(13, QStringLiteral("①最大車輪圧"), {25, 325});
    createCaption(19, QStringLiteral("Pa=               kN          Pb=               kN"), 345)
        ->setPlaces({lead(62, panel(Result::Pa)), unitAfter(panel(Result::Pa)), before(panel(Result::Pb)),
                     unitAfter(panel(Result::Pb))},
                    345, labelHeight);
    createLabel(14, QStringLiteral("②2個の等しい大きさの移動荷重"), {25, 370});
    createCaption(20, QStringLiteral("Mmax=               kNm          Rmax=               kN"), 390)
        ->setPlaces({lead(50, panel(Result::Mmax)), unitAfter(panel(Result::Mmax)),
                     before(panel(Result::Rmax)), unitAfter(panel(Result::Rmax))},
                    390, labelHeight);
    createCaption(
        15, QStringLiteral("③走方向により支持柱に生ずる最大応力    ④直角方向により支持柱に生ずる最大応力"),
        415)
        ->setPlaces({{24, 240, PiecePlace::Align::Left}, left(246)}, 415, labelHeight);
    createCaption(39, QStringLiteral("Rmax=               kN     H=               kN "), 435)
        ->setPlaces({lead(49, panel(Result::brakingRmax)), unitAfter(panel(Result::brakingRmax)),
                     before(panel(Result::brakingH)), unitAfter(panel(Result::brakingH))},
                    435, labelHeight);
    createCaption(
        21, QStringLiteral("Rmax=               kN     H=               kN     My=               kNm"), 435)
        ->setPlaces({lead(250, panel(Result::lateralRmax)), unitAfter(panel(Result::lateralRmax)),
                     before(panel(Result::lateralH)), unitAfter(panel(Result::lateralH)),
                     before(panel(Result::lateralMy)), unitAfter(panel(Result::lateralMy))},
                    435, labelHeight);
    createLabel(16, QStringLiteral("⑤地震力により支持柱に生ずる最大応力"), {25, 460});
    createCaption(
        22,
        QStringLiteral("Rmax=               kN          H'=               kN          My=               kNm"),
        480)
        ->setPlaces({lead(50, panel(Result::seismicRmax)), unitAfter(panel(Result::seismicRmax)),
                     before(panel(Result::seismicH)), unitAfter(panel(Result::seismicH)),
                     before(panel(Result::seismicMy)), unitAfter(panel(Result::seismicMy))},
                    480, labelHeight);
    createLabel(17, QStringLiteral("⑥たわみ"), {25, 505});
    createCaption(
        23,
        QStringLiteral("δ = δ1 + δ2 =               cm  +               cm  =               cm         "
                       "L / δ = 1 /           1/               →"),
        525)
        ->setPlaces({lead(40, panel(Result::delta1)), unitAfter(panel(Result::delta1)),
                     afterPreviousBefore(panel(Result::delta2)), unitAfter(panel(Result::delta2)),
                     afterPreviousBefore(panel(Result::delta)), unitAfter(panel(Result::delta)),
                     afterPreviousBefore(panel(Result::spanRatio)),
                     between(panel(Result::deflectionSign), panel(Result::deflectionLimit)),
                     between(panel(Result::deflectionLimit), panel(Result::deflectionJudgement))},
                    525, labelHeight);
    createLabel(18, QStringLiteral("⑦断面算定"), {25, 550});
    const PiecePlace beforeTheBar{40, shape1_->x() - 2, PiecePlace::Align::Left};
    createCaption(
        24,
        QStringLiteral("σx / fb + σｙ / ft =                         +                         =    "
                       "                       1   →"),
        583)
        ->setPlaces({beforeTheBar,
                     between(shape1_, shape2_),
                     between(shape2_, panel(Result::stressRatio)),
                     {rightOf(panel(Result::bendingSign)) + 1, panel(Result::bendingJudgement)->x() - 15,
                      PiecePlace::Align::Centre},
                     before(panel(Result::bendingJudgement))},
                    583, labelHeight);
    createCaption(38,
                  QStringLiteral("τ = Q/(t×H) =               /(              ×              ) =       "
                                 "        kN/cm2         fs=              kN/cm2  →"),
                  623)
        ->setPlaces({lead(40, panel(Result::shearQ)),
                     between(panel(Result::shearQ), panel(Result::webThickness)),
                     between(panel(Result::webThickness), panel(Result::webHeight)),
                     between(panel(Result::webHeight), panel(Result::tau)),
                     unitBefore(panel(Result::tau), panel(Result::shearSign)), before(panel(Result::fs)),
                     unitAfter(panel(Result::fs)), before(panel(Result::shearJudgement))},
                    623, labelHeight);
}

void TForm1::createStaleLine()
{
    // On a dark strip across the top of the result area, right of 計算結果.
    staleLine_ = new QLabel(staleResultsText, this);
    staleLine_->setObjectName(QStringLiteral("StaleLine"));
    setColours(staleLine_, resultFrame, Qt::white);
    staleLine_->setIndent(6);
    const int left = labels_[31]->x() + labels_[31]->width() + 10;
    staleLine_->setGeometry(left, 305, rightMargin - 4 - left, labelHeight + 4);
    staleLine_->hide();
}

void TForm1::createStatusBar()
{
    statusBar1_ = new QStatusBar(this);
    statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar1_->setSizeGripEnabled(false);
    statusBar1_->setAutoFillBackground(true);
}

int TForm1::statusBarHeight() const
{
    return statusBar1_->sizeHint().height();
}

void TForm1::placeStatusBar()
{
    statusBar1_->setGeometry(0, height() - statusBarHeight(), width(), statusBarHeight());
}

QString TForm1::statusText() const
{
    return statusBar1_->toolTip();
}

// A long text (a deep path) is shortened in its middle to the line's width,
// never cut at its end; the tooltip holds it whole.
void TForm1::showStatus(const QString &text)
{
    const int room = width() - 2 * statusMargin;
    statusBar1_->showMessage(statusBar1_->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
    statusBar1_->setToolTip(text);
}

void TForm1::setStackingAndTabOrder()
{
    // From the bottom up: the diagram and the result area's rectangle, the
    // captions, then the fields, buttons and pick lists, the fraction bars,
    // and the band.
    image1_->raise();
    shape3_->raise();
    for (QLabel *label : labels_) {
        if (label)
            label->raise();
    }
    for (QWidget *widget : tabChain_)
        widget->raise();
    for (QLabel *panel : resultPanels_) {
        if (panel)
            panel->raise();
    }
    shape1_->raise();
    shape2_->raise();
    staleLine_->raise();
    band_->raise();
    // Below the client area; in the compact size it covers the hidden
    // result area.
    statusBar1_->raise();
    for (std::size_t i = 1; i < tabChain_.size(); ++i)
        setTabOrder(tabChain_[i - 1], tabChain_[i]);
}

void TForm1::connectControls()
{
    for (const Input field : allInputs) {
        connect(inputEdit(field), &QLineEdit::textEdited, this, [this, field](const QString &typed) {
            if (refreshing_)
                return;
            QLineEdit *edit = inputEdit(field);
            session_.main.input(field) =
                numericInputs_.at(static_cast<std::size_t>(field)) ? halfWidthTyped(edit, typed) : typed;
            refreshMarks();
        });
    }
    connect(girderPickBox_, &PickListBox::entryPicked, this, &TForm1::ComboBox1Select);
    connect(railPickBox_, &PickListBox::entryPicked, this, &TForm1::ComboBox2Select);
    connect(girderPickBox_, &PickListBox::textTyped, this, [this](const QString &text, int position) {
        pickListTyped(session_.main.girderPick, text, position);
    });
    connect(railPickBox_, &PickListBox::textTyped, this, [this](const QString &text, int position) {
        pickListTyped(session_.main.railPick, text, position);
    });
    connect(wheelLoadFromTableBox_, &QCheckBox::clicked, this,
            [this](bool checked) { CheckBox1Click(checked); });
    connect(buttons_[1], &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(buttons_[2], &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(buttons_[3], &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(buttons_[4], &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(buttons_[5], &QPushButton::clicked, this, [this] { Button5Click(); });
    // Another window of the program (not a drop-down menu or list) becoming
    // active means the next activation of this window is a return to it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (window && window != windowHandle() && window->type() != Qt::Popup &&
            window->type() != Qt::ToolTip)
            anotherWindowActiveSince_ = true;
    });
}

// ---- The view --------------------------------------------------------------

void TForm1::refreshView()
{
    const bool wasRefreshing = refreshing_;
    refreshing_ = true;
    const MainState &state = session_.main;
    for (const Input field : allInputs) {
        QLineEdit *edit = inputEdit(field);
        if (edit->text() != state.input(field))
            edit->setText(state.input(field));
    }
    for (const Result field : allResults) {
        QLabel *panel = resultPanel(field);
        if (panel->text() != state.result(field))
            panel->setText(state.result(field));
    }
    if (girderWebLabel_->text() != state.girderWebText) {
        girderWebLabel_->setText(state.girderWebText);
        girderWebLabel_->resize(naturalWidth(girderWebLabel_->font(), state.girderWebText), labelHeight);
    }
    girderPickBox_->showPickList(state.girderPick);
    railPickBox_->showPickList(state.railPick);
    {
        const QSignalBlocker blocker(wheelLoadFromTableBox_);
        wheelLoadFromTableBox_->setChecked(state.wheelLoadFromTable);
    }
    inputEdit(Input::tableWheelLoad)->setVisible(state.tableWheelLoadShown);
    tableWheelLoadCaption_->setVisible(state.tableWheelLoadCaptionShown);
    tableWheelLoadUnit_->setVisible(state.tableWheelLoadUnitShown);
    if (!sizeApplied_ || state.size != appliedSize_)
        applySize(state.size);
    refreshMarks();
    refreshing_ = wasRefreshing;
}

void TForm1::refreshMarks()
{
    if (!failedField_.isNone() && fieldText(failedField_) != failedFieldText_)
        forgetFailedField();
    setWindowTitle(windowCaption(session_));
    const bool stale = resultsStale(session_);
    staleLine_->setVisible(stale);
    refreshResultColours(stale);
}

void TForm1::refreshResultColours(bool stale)
{
    for (const Result field : allResults) {
        QLabel *panel = resultPanel(field);
        QColor text = isSign(field) ? QColor(Qt::white) : QColor(Qt::black);
        if (stale)
            text = isSign(field) ? staleOnTeal : staleOnWhite;
        else if (isJudgement(field) && panel->text() == QStringLiteral("NG"))
            text = ngRed;
        if (panel->palette().color(QPalette::WindowText) != text) {
            QPalette palette = panel->palette();
            palette.setColor(QPalette::WindowText, text);
            panel->setPalette(palette);
        }
    }
}

void TForm1::setSecondaryWindows(QWidget *form2, QWidget *form3, QWidget *form4)
{
    form2_ = form2;
    form3_ = form3;
    form4_ = form4;
}

void TForm1::applySize(WindowSize size)
{
    const int client = size == WindowSize::Expanded ? expandedClientHeight : compactClientHeight;
    resize(clientWidth, client + statusBarHeight());
    placeStatusBar(); // a hidden window gets its resize event only when shown
    appliedSize_ = size;
    sizeApplied_ = true;
    session_.main.size = size;
}

void TForm1::applyCompactSize()
{
    applySize(WindowSize::Compact);
}

void TForm1::applyExpandedSize()
{
    applySize(WindowSize::Expanded);
}

int TForm1::outerHeight() const
{
    return frameGeometry().height();
}

void TForm1::showSecondary(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void TForm1::showWheelLoadWindow()
{
    showSecondary(form4_);
}

void TForm1::runCommand(const std::function<void()> &body)
{
    runGuarded(this, body);
    refreshView();
}

// ---- The diagram -------------------------------------------------------------

void TForm1::showDiagram()
{
    image1_->setPixmap(QPixmap::fromImage(transparentDiagram(picture_)));
}

void TForm1::redrawInputDiagram()
{
    drawInputDiagram(picture_);
    session_.main.dimensionTexts.clear();
    showDiagram();
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        // FormActivate: the first showing and every return from another of the
        // program's windows or dialogs draw the sketch afresh; a return from
        // another application straight to this window does not.
        if (!everActivated_ || anotherWindowActiveSince_)
            runGuarded(this, [this] { redrawInputDiagram(); });
        everActivated_ = true;
        anotherWindowActiveSince_ = false;
    }
    return QWidget::event(event);
}

// ---- The commands ----------------------------------------------------------

void TForm1::Button1Click()
{
    runGuarded(this, [this] { showSecondary(form3_); });
}

void TForm1::Button2Click()
{
    runGuarded(this, [this] { showSecondary(form2_); });
}

void TForm1::Button3Click()
{
    runCommand([this] { calculateAndShow(); });
}

bool TForm1::calculateAndShow()
{
    applyExpandedSize();
    forgetFailedField();
    showStatus(QString());
    const CalculateResult result = runCalculate(session_);
    // An open comparison follows the calculation it compares.
    if (comparisonWindow_->isVisible())
        comparisonWindow_->refresh();
    if (result) {
        drawDimensionTexts(picture_, session_.main.dimensionTexts, font());
        showDiagram();
    } else {
        refreshView();
        showInformation(this, calculateFailureMessage);
        pointAtFailedField(result.failure);
    }
    return result.succeeded;
}

// After the message: the field that caused the failure has the focus and a
// red frame, and the status line names it with its text. A coefficient line
// is the data editor's: the status line alone names it.
void TForm1::pointAtFailedField(const CalculateFailure &failure)
{
    showStatus(calculateFailureText(failure));
    QWidget *control = mainWindowControl(failure.field);
    if (!control || !control->isVisible())
        return;
    failedField_ = failure.field;
    failedFieldText_ = fieldText(failure.field);
    failedFieldFrame_->surround(control);
    control->setFocus(Qt::OtherFocusReason);
    if (auto *line = qobject_cast<QLineEdit *>(control))
        line->selectAll();
}

void TForm1::forgetFailedField()
{
    if (failedField_.isNone())
        return;
    failedField_ = FieldRef{};
    failedFieldFrame_->hide();
    showStatus(QString());
}

QWidget *TForm1::mainWindowControl(FieldRef field) const
{
    switch (field.kind()) {
    case FieldKind::input: return inputEdit(field.inputField());
    case FieldKind::result: return resultPanel(field.resultField());
    case FieldKind::girderList: return girderPickBox_;
    case FieldKind::railList: return railPickBox_;
    case FieldKind::tableBox: return wheelLoadFromTableBox_;
    default: return nullptr;
    }
}

QString TForm1::fieldText(FieldRef field) const
{
    const MainState &state = session_.main;
    switch (field.kind()) {
    case FieldKind::input: return state.input(field.inputField());
    case FieldKind::girderList: return state.girderPick.text;
    case FieldKind::railList: return state.railPick.text;
    case FieldKind::tableBox: return state.wheelLoadFromTable ? QStringLiteral("on") : QStringLiteral("off");
    default: return {};
    }
}

// Every field of the window named as the field table names it; the numeric
// inputs take half-width digits.
void TForm1::applyFieldNames()
{
    for (const FieldName &field : fieldNames()) {
        QWidget *control = mainWindowControl(field.field);
        if (!control)
            continue;
        applyFieldName(control, field);
        if (field.field.kind() == FieldKind::input)
            numericInputs_.at(static_cast<std::size_t>(field.field.inputField())) = field.numeric;
    }
}

void TForm1::printSheet()
{
    runCommand([this] {
        if (sheetNeedsCalculation(session_)) {
            if (ask(this, Question::calculateFirst, calculateFirstQuestion()) != Answer::calculate)
                return;
            if (!calculateAndShow())
                return;
            refreshView();
        }
        if (const std::optional<QString> written = RpActionExecute(this, session_))
            showStatus(sheetWrittenMessage(*written));
    });
}

void TForm1::SectionButtonClick()
{
    runGuarded(this, [this] {
        if (sectionWindow_->recompute())
            showSecondary(sectionWindow_);
    });
}

void TForm1::ComparisonButtonClick()
{
    runGuarded(this, [this] {
        comparisonWindow_->refresh();
        showSecondary(comparisonWindow_);
    });
}

void TForm1::Button4Click()
{
    runCommand([this] {
        applyCompactSize();
        resetInputs(session_.main, session_.designCase);
        clearResultFields(session_.main);
        if (comparisonWindow_->isVisible())
            comparisonWindow_->refresh();
    });
}

void TForm1::Button5Click()
{
    runGuarded(this, [this] { QGuiApplication::clipboard()->setImage(picture_); });
}

void TForm1::CheckBox1Click(bool checked)
{
    runCommand([this, checked] {
        if (setWheelLoadFromTable(session_.main, checked)) {
            refreshView();
            showWheelLoadWindow();
        }
    });
}

void TForm1::ComboBox1Select(int position)
{
    runCommand([this, position] {
        pickGirder(session_.startDirectory, session_.lists, session_.main, session_.designCase, position);
    });
}

void TForm1::ComboBox2Select(int position)
{
    runCommand([this, position] {
        pickRail(session_.startDirectory, session_.lists, session_.main, session_.designCase, position);
    });
}

void TForm1::pickListTyped(PickList &pick, const QString &text, int position)
{
    if (refreshing_)
        return;
    pick.index = position;
    pick.text = text;
    refreshView();
}

HelpWindow *TForm1::helpWindow()
{
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(this);
    return helpWindow_;
}

void TForm1::HelpActiomExecute()
{
    runGuarded(this, [this] {
        const QString path = referencePath(session_.startDirectory, QStringLiteral("help/help.htm"));
        if (!QFileInfo(path).isFile())
            throw Failure(helpPageMissingMessage(path));
        helpWindow()->showPage(path);
    });
}

void TForm1::AboutActionExecute()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("バージョン情報"), aboutText(), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box.exec();
}

void TForm1::ExitActionExecute()
{
    close();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    band_->resize(width(), band_->height());
    placeStatusBar();
    QWidget::resizeEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the main window (or 終了) ends the program with its hidden
    // windows, once unsaved work was saved or given up.
    if (!maySetWorkAside(*this)) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::exit(0);
}

} // namespace karteno
