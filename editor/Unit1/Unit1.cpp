// The main window's controls, menus and actions, as the form designs them, and the
// wiring of their events to the handlers.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/Buttons.h"
#include "editor/controls/CheckBox.h"
#include "editor/controls/ControlBar.h"
#include "editor/controls/PaintBox.h"
#include "editor/Resources.h"
#include "editor/controls/StatusBar.h"
#include "editor/controls/TabControl.h"
#include "editor/controls/ViewTree.h"
#include "platform/canvas/Printer.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

TForm1* Form1 = nullptr;

namespace {

// Sets the object name and hands back the same pointer, so creating, naming and storing a widget
// fit in one expression.
template <typename W> W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The caption is UTF-8 text, and the button is appended after the bar's existing items.
TTextToolButton* AddButton(TToolBar* bar, const char* name, const char* caption)
{
    auto* b = Named(new TTextToolButton(QString::fromUtf8(caption), bar), name);
    bar->AddWidget(b);
    return b;
}

QFrame* NewPanel(QWidget* parent, const char* name, QFrame::Shadow shadow = QFrame::Raised)
{
    auto* p = Named(new QFrame(parent), name);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(shadow);
    return p;
}

// The label is placed at a fixed position, outside any layout.
QLabel* NewLabel(QWidget* parent, const char* text, int left, int top)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->move(left, top);
    return l;
}

// An empty shortcut, the default, leaves the action without one.
QAction* NewAction(QObject* list, const char* name, const char* caption, const QKeySequence& shortcut = {})
{
    auto* a = Named(new QAction(QString::fromUtf8(caption), list), name);
    a->setShortcut(shortcut);
    return a;
}

// A menu item bound to an action: the action's caption and shortcut, its own enabled
// state, and it runs the action (whose shortcut is the one that works).
QAction* AddItem(QMenu* menu, const char* name, QAction* action)
{
    // The shortcut appears after a tab only as text: the item has no shortcut of its own, so the
    // key is bound just once, on the action. The caption is copied here, so later changes to the
    // action's text do not reach the item.
    QString text = action->text();
    if (!action->shortcut().isEmpty())
        text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
    auto* item = Named(menu->addAction(text), name);
    // Enabling or disabling the item does not touch the action, and the reverse; that is why menu
    // items below are disabled one by one.
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
    return item;
}

QAction* AddPlainItem(QMenu* menu, const char* name, const char* caption)
{
    return Named(menu->addAction(QString::fromUtf8(caption)), name);
}

// Sixteen speed buttons of one exclusive set in two columns of eight, 23 x 22 pixels.
void AddRayButtons(QWidget* panel, const char* prefix, int firstTag, int group)
{
    // Button i sits in column i / 8 and row i % 8: i = 9 lands at x 26, y 25. Tags run from
    // firstTag to firstTag + 15, and every button starts disabled.
    for (int i = 0; i < 16; ++i) {
        auto* b = new TSpeedButton(panel);
        b->setObjectName(QString::fromLatin1(prefix) + QString::number(i));
        b->Tag = firstTag + i;
        b->GroupIndex = group;
        b->setGeometry(3 + (i / 8) * 23, 3 + (i % 8) * 22, 23, 22);
        b->setEnabled(false);
    }
}

// The "All" button under a panel of layer or group buttons.
TSpeedButton* AllButton(QWidget* panel, const char* name)
{
    auto* b = Named(new TSpeedButton(panel), name);
    b->setText(QStringLiteral("All"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(15);
    b->setFont(font);
    // y 181 is just below the eighth row of buttons, which ends at 3 + 8 × 22 = 179.
    b->setGeometry(3, 181, 46, 21);
    return b;
}

constexpr int kRightPanelWidth = 133;
constexpr int kBottomPanelHeight = 25;

} // namespace

// The order matters: actions exist before menus bind items to them, every control and menu exists
// before ConnectHandlers wires them, and FormCreate runs last on a complete window.
TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
{
    InitEditorResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Folioset"));
    move(100, 100);
    resize(1148, 806);
    CreateActions();
    CreateControls();
    CreateMenus();
    CreatePopupMenus();
    ConnectHandlers();
    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::CreateControls()
{
    auto* client = new QWidget(this);
    // As on the original platform, a small window clips its controls instead of refusing the size.
    client->setMinimumSize(1, 1);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The control bar must exist before CreateToolBars, which parents each bar to it.
    ControlBar1 = Named(new TControlBar(client), "ControlBar1");
    column->addWidget(ControlBar1);
    CreateToolBars();

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    TabControl1 = Named(new TTabControl(client), "TabControl1");
    TabControl1->Tabs().addTab(QStringLiteral("layout1"));
    // The paint box is a child of the tab control; SetClient puts it above the tab strip with all
    // spare height.
    PaintBox1 = Named(new TPaintBox(TabControl1), "PaintBox1");
    TabControl1->SetClient(PaintBox1);
    Label1 = Named(new QLabel(TabControl1), "Label1");
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    Label1->setFont(tahoma);
    Label1->hide();
    middle->addWidget(TabControl1, 1);
    // CreateRightPanel and CreateBottomPanel make their panels without a parent; adding them to
    // the layouts reparents them into the client widget.
    CreateRightPanel();
    middle->addWidget(Panel2);
    // Stretch 1 gives the middle row all height left by the control bar and the bottom panel.
    column->addLayout(middle, 1);

    CreateBottomPanel();
    column->addWidget(Panel3);
    setCentralWidget(client);
}

void TForm1::CreateToolBars()
{
    ToolBar1 = Named(new TToolBar(QStringLiteral("メイン"), ControlBar1), "ToolBar1");
    tbsNew1 = AddButton(ToolBar1, "tbsNew1", "新規作成 ");
    tbsOpen1 = AddButton(ToolBar1, "tbsOpen1", "開く");
    tbsSave1 = AddButton(ToolBar1, "tbsSave1", "上書 ");
    tbsSave1->setEnabled(false);
    tbsSaveAs1 = AddButton(ToolBar1, "tbsSaveAs1", "保存");
    ToolBar1->AddSeparator();
    ToolButton2 = AddButton(ToolBar1, "ToolButton2", "印刷 ");

    ToolBar2 = Named(new TToolBar(QStringLiteral("レイアウト"), ControlBar1), "ToolBar2");
    tbsFileAs1 = AddButton(ToolBar2, "tbsFileAs1", "読込 ");
    tbsShikaku1 = AddButton(ToolBar2, "tbsShikaku1", "矩形 ");
    tbsCircle1 = AddButton(ToolBar2, "tbsCircle1", "円 ");
    tbsPline1 = AddButton(ToolBar2, "tbsPline1", "多角形 ");
    ToolBar2->AddSeparator();
    tbsLine1 = AddButton(ToolBar2, "tbsLine1", "補助線 ");
    tbsDelLine1 = AddButton(ToolBar2, "tbsDelLine1", "線削除 ");
    for (TTextToolButton* b : {tbsShikaku1, tbsCircle1, tbsPline1, tbsLine1, tbsDelLine1})
        b->setEnabled(false);

    ToolBar3 = Named(new TToolBar(QStringLiteral("方向"), ControlBar1), "ToolBar3");
    cbSuihei = Named(new TCheckBox(QStringLiteral("X方向"), ToolBar3), "cbSuihei");
    cbSuityoku = Named(new TCheckBox(QStringLiteral("Y方向"), ToolBar3), "cbSuityoku");
    ToolBar3->AddWidget(cbSuihei);
    ToolBar3->AddWidget(cbSuityoku);

    ToolBar4 = Named(new TToolBar(QStringLiteral("編集"), ControlBar1), "ToolBar4");
    tbsChangeMove = AddButton(ToolBar4, "tbsChangeMove", "移動 ");
    tbsChangeCopy = AddButton(ToolBar4, "tbsChangeCopy", "複写 ");
    ToolBar4->AddSeparator();
    tbsTransform = AddButton(ToolBar4, "tbsTransform", "変形 ");
    for (TTextToolButton* b : {tbsChangeMove, tbsChangeCopy, tbsTransform})
        b->setEnabled(false);

    ToolBar5 = Named(new TToolBar(QStringLiteral("ToolBar5"), ControlBar1), "ToolBar5");
    tbsPrint = AddButton(ToolBar5, "tbsPrint", "印刷 ");
    tbsPDF = AddButton(ToolBar5, "tbsPDF", "PDF ");
    // The PDF button stays hidden and the whole print bar starts hidden.
    tbsPDF->hide();
    ToolBar5->AddSeparator();
    ComboBox1 = Named(new QComboBox(ToolBar5), "ComboBox1");
    ToolBar5->AddWidget(ComboBox1);
    ToolBar5->AddSeparator();
    ToolButton7 = AddButton(ToolBar5, "ToolButton7", "戻る");
    ToolBar5->hide();

    // The designed places: the four bars side by side in the first row, the print bar in their place.
    int left = 11;
    // Each bar starts 2 pixels after the previous one ends: if ToolBar1 were 200 wide, ToolBar2
    // would start at 213. The widths are those the bars have right after their buttons were added.
    for (TToolBar* bar : {ToolBar1, ToolBar2, ToolBar3, ToolBar4}) {
        ControlBar1->PlaceBar(*bar, left, TControlBar::kMargin);
        left += bar->width() + 2;
    }
    // The print bar shares ToolBar1's position, so it shows in the main bars' place.
    ControlBar1->PlaceBar(*ToolBar5, 11, TControlBar::kMargin);
}

void TForm1::CreateRightPanel()
{
    Panel2 = NewPanel(nullptr, "Panel2");
    Panel2->setFixedWidth(kRightPanelWidth);
    auto* column = new QVBoxLayout(Panel2);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);

    Panel4 = NewPanel(Panel2, "Panel4");
    Panel4->setFixedHeight(250);
    // The captions sit above the two button panels, which start at x 8 and x 68.
    NewLabel(Panel4, "ﾚｲﾔ", 14, 3);
    NewLabel(Panel4, "ﾚｲﾔ", 68, 3);
    NewLabel(Panel4, "ｸﾞﾙｰﾌﾟ", 88, 3);

    pnlLay = NewPanel(Panel4, "pnlLay", QFrame::Sunken);
    pnlLay->setGeometry(8, 20, 52, 226);
    // Layer buttons carry tags 0 to 15 in set 1; group buttons below carry tags 100 to 115 in set
    // 2.
    AddRayButtons(pnlLay, "SpBtnRay", 0, 1);
    SpBtnLayall = AllButton(pnlLay, "SpBtnLayall");
    Panel5 = Named(new QLabel(pnlLay), "Panel5");
    Panel5->setFrameShape(QFrame::Panel);
    Panel5->setFrameShadow(QFrame::Sunken);
    Panel5->setAlignment(Qt::AlignCenter);
    // y 204 is just below the All button (181 + 21 = 202); 204 + 19 + 3 gives pnlLay's height of
    // 226.
    Panel5->setGeometry(3, 204, 46, 19);

    pnlLayG = NewPanel(Panel4, "pnlLayG", QFrame::Sunken);
    // The group panel has no box under its All button, so 181 + 21 + 3 rounds out to its height of
    // 205.
    pnlLayG->setGeometry(68, 20, 52, 205);
    AddRayButtons(pnlLayG, "SpBtnRayGroup", 100, 2);
    SpBtnLayGpall = AllButton(pnlLayG, "SpBtnLayGpall");
    // Both panels, both All buttons and Panel5 start disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{pnlLay, pnlLayG, SpBtnLayall, SpBtnLayGpall, Panel5})
        w->setEnabled(false);
    column->addWidget(Panel4);

    SpeedButton1 = Named(new TSpeedButton(Panel2), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("選択解除"));
    SpeedButton1->setFixedHeight(25);
    SpeedButton1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(SpeedButton1);

    TreeView1 = Named(new TViewTree(Panel2), "TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    TreeView1->setRootIsDecorated(false);
    TreeView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(TreeView1, 1);

    // TreeView2 is hidden and never added to the column layout.
    TreeView2 = Named(new QTreeWidget(Panel2), "TreeView2");
    TreeView2->setHeaderHidden(true);
    TreeView2->hide();
}

void TForm1::CreateBottomPanel()
{
    Panel3 = NewPanel(nullptr, "Panel3");
    Panel3->setFixedHeight(kBottomPanelHeight);
    auto* row = new QHBoxLayout(Panel3);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(1);
    StatusBar1 = Named(new TStatusBar({350, 50}, Panel3), "StatusBar1");
    StatusBar1->setFixedWidth(513);
    row->addWidget(StatusBar1);
    row->addStretch(1);
    sbtnPaperSize = Named(new TSpeedButton(Panel3), "sbtnPaperSize");
    sbtnPaperSize->setText(QStringLiteral("A-"));
    sbtnPaperSize->setFixedWidth(40);
    sbtnScale = Named(new TSpeedButton(Panel3), "sbtnScale");
    sbtnScale->setText(QStringLiteral("S="));
    sbtnScale->setFixedWidth(75);
    sbtnLayName = Named(new TSpeedButton(Panel3), "sbtnLayName");
    sbtnLayName->setText(QStringLiteral("[0-0]"));
    sbtnLayName->setFixedWidth(30);
    // The three buttons are not checkable and are 23 pixels high, the 25-pixel panel less its
    // 1-pixel margins.
    for (TSpeedButton* b : {sbtnPaperSize, sbtnScale, sbtnLayName}) {
        b->setCheckable(false);
        b->setFixedHeight(kBottomPanelHeight - 2);
        row->addWidget(b);
    }
}

void TForm1::CreateActions()
{
    // A plain QObject holds the actions as children, so findChildren below gathers them all.
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    QObject* l = ActionList1;
    FileNew1 = NewAction(l, "FileNew1", "新規作成(&N)", QKeySequence(Qt::CTRL | Qt::Key_N));
    FileOpen1 = NewAction(l, "FileOpen1", "開く(&O)");
    FileSave1 = NewAction(l, "FileSave1", "上書き保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S));
    FileSaveAs1 = NewAction(l, "FileSaveAs1", "名前を付けて保存");
    FilePrint1 = NewAction(l, "FilePrint1", "印刷(&P)");
    FilePrintSetup1 = NewAction(l, "FilePrintSetup1", "プリンタの設定(&U)...");
    FileExit1 = NewAction(l, "FileExit1", "終了(&X)");
    LayFileAs = NewAction(l, "LayFileAs", "読込(&F)");
    LayShikaku = NewAction(l, "LayShikaku", "矩形(&R)");
    LayCircle = NewAction(l, "LayCircle", "円(&C)");
    LayLine = NewAction(l, "LayLine", "補助線(&S)");
    LayDelLine = NewAction(l, "LayDelLine", "線削除(&D)");
    ChangeMove = NewAction(l, "ChangeMove", "移動(&M)");
    ChangeTransform = NewAction(l, "ChangeTransform", "変形(&P)");
    LayPline = NewAction(l, "LayPline", "多角形(&T)");
    ChangeCopy = NewAction(l, "ChangeCopy", "複写(&C)", QKeySequence(Qt::CTRL | Qt::Key_C));
    HelpContents1 = NewAction(l, "HelpContents1", "目次(&C)");
    HelpContextAction1 = NewAction(l, "HelpContextAction1", "バージョン情報(&A)...");
    ChangePrevious1 = NewAction(l, "ChangePrevious1", "戻る(&P)", QKeySequence(Qt::CTRL | Qt::Key_Z));
    ChangeNext1 = NewAction(l, "ChangeNext1", "次へ(&N)", QKeySequence(Qt::CTRL | Qt::Key_Y));
    EditUndo1 = NewAction(l, "EditUndo1", "戻る(&U)", QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditRedo1 = NewAction(l, "EditRedo1", "進む(&R)");
    for (QAction* a : {HelpContents1, HelpContextAction1, ChangePrevious1, ChangeNext1})
        a->setEnabled(false);
    // Adding each action to the window makes its shortcut work wherever focus lies in the window,
    // including actions without a menu item.
    for (QAction* a : l->findChildren<QAction*>())
        addAction(a);
}

void TForm1::CreateMenus()
{
    MainMenu1 = Named(new QMenuBar(this), "MainMenu1");
    setMenuBar(MainMenu1);

    File1 = Named(MainMenu1->addMenu(QStringLiteral("ファイル(&F)")), "File1");
    New1 = AddItem(File1, "New1", FileNew1);
    Open1 = AddItem(File1, "Open1", FileOpen1);
    Save1 = AddItem(File1, "Save1", FileSave1);
    // The item's own enabled state is set here; FileSave1 itself stays enabled.
    Save1->setEnabled(false);
    SaveAs1 = AddItem(File1, "SaveAs1", FileSaveAs1);
    File1->addSeparator();
    Print1 = AddItem(File1, "Print1", FilePrint1);
    PrintSetup1 = AddItem(File1, "PrintSetup1", FilePrintSetup1);
    PrintPageSetup1 = AddPlainItem(File1, "PrintPageSetup1", "ページの設定(&U)...");
    PrintPageSetup1->setVisible(false);
    PrintPageSetup1->setEnabled(false);
    File1->addSeparator();
    Exit1 = AddItem(File1, "Exit1", FileExit1);

    Edit1 = Named(MainMenu1->addMenu(QStringLiteral("[編集(&E)]")), "Edit1");
    Undo1 = AddItem(Edit1, "Undo1", EditUndo1);
    Redo1 = AddItem(Edit1, "Redo1", EditRedo1);
    // Undo and redo stay hidden in the menu; their actions still belong to the window.
    Undo1->setVisible(false);
    Redo1->setVisible(false);
    Edit1->addSeparator();
    Move1 = AddItem(Edit1, "Move1", ChangeMove);
    Copy1 = AddItem(Edit1, "Copy1", ChangeCopy);
    Transform1 = AddItem(Edit1, "Transform1", ChangeTransform);
    for (QAction* a : {Move1, Copy1, Transform1})
        a->setEnabled(false);

    Layout1 = Named(MainMenu1->addMenu(QStringLiteral("レイアウト作成(&L)")), "Layout1");
    mlF1 = AddItem(Layout1, "mlF1", LayFileAs);
    Layout1->addSeparator();
    mlRectang1 = AddItem(Layout1, "mlRectang1", LayShikaku);
    mlCircle1 = AddItem(Layout1, "mlCircle1", LayCircle);
    mlPoliLine1 = AddItem(Layout1, "mlPoliLine1", LayPline);
    Layout1->addSeparator();
    mlLine1 = AddItem(Layout1, "mlLine1", LayLine);
    mlDelLine1 = AddItem(Layout1, "mlDelLine1", LayDelLine);
    for (QAction* a : {mlRectang1, mlCircle1, mlPoliLine1, mlLine1, mlDelLine1})
        a->setEnabled(false);

    Setting1 = Named(MainMenu1->addMenu(QStringLiteral("[設定(&S)]")), "Setting1");
    // A plain item with no action behind it; ConnectHandlers connects it straight to Settei1Click.
    Settei1 = AddPlainItem(Setting1, "Settei1", "基本設定(&S)...");

    Help1 = Named(MainMenu1->addMenu(QStringLiteral("ヘルプ(&H)")), "Help1");
    Contents1 = AddPlainItem(Help1, "Contents1", "目次(&C)");
    TopicSearch1 = AddPlainItem(Help1, "TopicSearch1", "トピックの検索(&S)...");
    HowToUseHelp1 = AddPlainItem(Help1, "HowToUseHelp1", "ヘルプの使い方(&H)");
    TopicSearch1->setVisible(false);
    HowToUseHelp1->setVisible(false);
    About1 = AddPlainItem(Help1, "About1", "バージョン情報(&A)...");
}

void TForm1::CreatePopupMenus()
{
    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    Pop1New = AddPlainItem(PopupMenu1, "Pop1New", "用紙追加(&N)");
    Pop1Copy = AddPlainItem(PopupMenu1, "Pop1Copy", "用紙複写(&C)");
    Pop1Delete = AddPlainItem(PopupMenu1, "Pop1Delete", "削除(&D)");
    Pop1Rename = AddPlainItem(PopupMenu1, "Pop1Rename", "名前変更(&R)");
    Pop1Move = AddPlainItem(PopupMenu1, "Pop1Move", "移動(&M)");
    Pop1Move->setVisible(false);
    Pop1Move->setEnabled(false);

    PopupMenu2 = Named(new QMenu(this), "PopupMenu2");
    auto* papers = new QActionGroup(PopupMenu2);
    papers->setExclusive(true);
    // Items " A-0" .. " A-4" carry their index as data; the exclusive group keeps one checked, A-1
    // at the start.
    for (int i = 0; i < 5; ++i) {
        QAction* a = PopupMenu2->addAction(QStringLiteral(" A-%1").arg(i));
        a->setObjectName(QStringLiteral("A%1").arg(i));
        a->setData(i);
        a->setCheckable(true);
        papers->addAction(a);
        PaperItems[i] = a;
    }
    PaperItems[1]->setChecked(true);

    PopupMenu3 = Named(new QMenu(this), "PopupMenu3");
    treeV1Del = AddPlainItem(PopupMenu3, "treeV1Del", "削除");
    treeV1Chenge = AddPlainItem(PopupMenu3, "treeV1Chenge", "名前変更");

    // File names on Linux tell letter cases apart: each filter lists both.
    FileOpen1Dialog.Filter = "Folioset Data Files (*.ZOV *.zov)";
    FileSaveAs1Dialog.Filter = "ZOV Data Files (*.ZOV *.zov)";
    FileOpen2.Filter = "JWW CAD Data Files (*.JWW *.jww)";
    // DefaultExt holds no dot.
    FileOpen1Dialog.DefaultExt = "ZOV";
    FileOpen2.DefaultExt = "JWW";
}

void TForm1::ConnectHandlers()
{
    // Binds an action's triggered signal to a handler that takes no arguments.
    auto on = [this](QAction* a, void (TForm1::*handler)()) { connect(a, &QAction::triggered, this, handler); };
    on(FileNew1, &TForm1::FileNew1Execute);
    on(FileOpen1, &TForm1::FileOpen1Execute);
    // These two handlers are called through lambdas, so no signal argument reaches them.
    connect(FileSave1, &QAction::triggered, this, [this] { FileSave1Execute(); });
    connect(FileSaveAs1, &QAction::triggered, this, [this] { FileSaveAs1Execute(); });
    // Exit closes the window, which passes through closeEvent and so through FormClose.
    connect(FileExit1, &QAction::triggered, this, &QWidget::close);
    on(LayFileAs, &TForm1::LayFileAsExecute);
    on(LayShikaku, &TForm1::LayShikakuExecute);
    on(LayCircle, &TForm1::LayCircleExecute);
    on(LayLine, &TForm1::LayLineExecute);
    on(LayDelLine, &TForm1::LayDelLineExecute);
    on(ChangeMove, &TForm1::ChangeMoveExecute);
    on(ChangeTransform, &TForm1::ChangeTransformExecute);
    // The plain help items are connected straight to the handlers; the HelpContents1 and
    // HelpContextAction1 actions stay disabled and unconnected.
    on(Contents1, &TForm1::HelpContents1Execute);
    on(About1, &TForm1::HelpContextAction1Execute);
    on(Settei1, &TForm1::Settei1Click);
    ConnectPrintBar();

    // The tool buttons run their actions; 新規作成 runs New itself.
    connect(tbsNew1, &QToolButton::clicked, this, &TForm1::FileNew1Execute);
    const std::pair<TTextToolButton*, QAction*> runs[] = {
        {tbsOpen1, FileOpen1}, {tbsSave1, FileSave1}, {tbsSaveAs1, FileSaveAs1}, {ToolButton2, FilePrint1},
        {tbsFileAs1, LayFileAs}, {tbsShikaku1, LayShikaku}, {tbsCircle1, LayCircle}, {tbsPline1, LayPline},
        {tbsLine1, LayLine}, {tbsDelLine1, LayDelLine}, {tbsChangeMove, ChangeMove},
        {tbsChangeCopy, ChangeCopy}, {tbsTransform, ChangeTransform},
    };
    for (auto [button, action] : runs)
        connect(button, &QToolButton::clicked, action, &QAction::trigger);

    // The MouseDown and MouseUp lambdas pass the control itself as the sender argument.
    connect(tbsChangeMove, &TDownButton::MouseDown, this,
            [this](TMouseButton b, TShiftState s, int x, int y) { tbsChangeMoveMouseDown(tbsChangeMove, b, s, x, y); });
    connect(tbsTransform, &TDownButton::MouseDown, this,
            [this](TMouseButton b, TShiftState s, int x, int y) { tbsTransformMouseDown(tbsTransform, b, s, x, y); });
    connect(cbSuihei, &TCheckBox::MouseUp, this,
            [this](TMouseButton b, TShiftState s, int x, int y) { cbSuiheiMouseUp(cbSuihei, b, s, x, y); });
    connect(cbSuityoku, &TCheckBox::MouseUp, this,
            [this](TMouseButton b, TShiftState s, int x, int y) { cbSuityokuMouseUp(cbSuityoku, b, s, x, y); });

    PaintBox1->OnPaint = [this] { PaintBox1Paint(PaintBox1); };
    PaintBox1->OnResize = [this] { FormResize(); };
    PaintBox1->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
        PaintBox1MouseDown(PaintBox1, b, s, x, y);
    };
    PaintBox1->OnMouseMove = [this](TShiftState s, int x, int y) { PaintBox1MouseMove(PaintBox1, s, x, y); };
    PaintBox1->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) {
        PaintBox1MouseUp(PaintBox1, b, s, x, y);
    };
    // towardsUser chooses the wheel-down handler; the window itself is passed as sender.
    PaintBox1->OnMouseWheel = [this](bool towardsUser, TShiftState s, TPoint pos, bool& handled) {
        if (towardsUser)
            FormMouseWheelDown(this, s, pos, handled);
        else
            FormMouseWheelUp(this, s, pos, handled);
    };
    ConnectLayerButtons();
    ConnectTreesAndTabs();
    // The window sees every key before its controls do.
    qApp->installEventFilter(this);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // FormClose may refuse the close; ForgetPBairitu runs only when the event stays accepted.
    FormClose(*event);
    if (event->isAccepted())
        ForgetPBairitu();
}

void TForm1::wheelEvent(QWheelEvent* event)
{
    // A negative vertical delta is a turn towards the user. A purely horizontal turn (dy 0) calls
    // neither handler, so handled stays false and the event is ignored.
    const int dy = event->angleDelta().y();
    bool handled = false;
    const QPoint g = event->globalPosition().toPoint();
    const TShiftState s = ShiftOf(event->modifiers(), event->buttons());
    if (dy < 0)
        FormMouseWheelDown(this, s, TPoint{g.x(), g.y()}, handled);
    else if (dy > 0)
        FormMouseWheelUp(this, s, TPoint{g.x(), g.y()}, handled);
    // An unhandled wheel event stays ignored, so Qt may pass it on to the parent.
    event->setAccepted(handled);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // A key event travels from the widget it is sent to up to the window, one
    // parent at a time; the first of these receivers hands it to the window's
    // handler. (A later event may reuse the address of an earlier one.)
    static QPointer<QWidget> lastReceiver;
    static const QEvent* lastEvent = nullptr;
    // Only key releases on widgets are handled; press events and non-widget objects pass
    // untouched.
    if (event->type() != QEvent::KeyRelease || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    // Releases in other top-level windows, such as dialogs, are left alone.
    if (w->window() != this)
        return false;
    // Example: a key released in a field of Panel2 reaches the field first, and FormKeyUp runs; if
    // the field ignores it, Qt sends the same event to Panel2, whose child was the last receiver,
    // so it is skipped. FormKeyUp thus runs once per release.
    const bool passedOn = event == lastEvent && lastReceiver && lastReceiver->parentWidget() == w;
    lastEvent = event;
    lastReceiver = w;
    if (passedOn)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Releases produced by auto-repeat are skipped, so holding a key gives a single FormKeyUp.
    if (key->isAutoRepeat())
        return false;
    int vk = VirtualKeyOf(key->key());
    // A key event carries no mouse buttons, so the application's current buttons complete the
    // shift state; the filter returns false, so the widget still gets the key.
    FormKeyUp(this, vk, ShiftOf(key->modifiers(), QApplication::mouseButtons()));
    return false;
}
