#pragma once
// The main window: tool bars, the layer and group panels with the tree of views on
// the right, the status bar, and the sheet's paint box in the tab control of the
// layouts. Its handlers live in files by concern: Unit1.cpp builds the controls,
// Unit1Life.cpp runs creation, idle, resize, closing and the about box,
// Unit1WindowPos.cpp keeps the placement, Unit1Layers.cpp the layer and group
// glyphs, Unit1File.cpp the file commands, Unit1Tools.cpp the tools, Unit1Mouse.cpp
// the mouse, wheel and painting, Unit1Tree.cpp the trees.
#include "editor/dialogs/Dialogs.h"
#include "editor/controls/ShiftState.h"
#include "editor/Unit1/PublishedFrame.h"
#include "platform/canvas/Canvas.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QComboBox;
class QFrame;
class QImage;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCheckBox;
class TControlBar;
class TPaintBox;
class TSpeedButton;
class TStatusBar;
class TTabControl;
class TTextToolButton;
class TToolBar;
class TPrinter;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- controls ----
    TControlBar* ControlBar1 = nullptr;
    TToolBar* ToolBar1 = nullptr; // メイン
    TTextToolButton* tbsNew1 = nullptr;
    TTextToolButton* tbsOpen1 = nullptr;
    TTextToolButton* tbsSave1 = nullptr;
    TTextToolButton* tbsSaveAs1 = nullptr;
    TTextToolButton* ToolButton2 = nullptr;
    TToolBar* ToolBar2 = nullptr; // レイアウト
    TTextToolButton* tbsFileAs1 = nullptr;
    TTextToolButton* tbsShikaku1 = nullptr;
    TTextToolButton* tbsCircle1 = nullptr;
    TTextToolButton* tbsPline1 = nullptr;
    TTextToolButton* tbsLine1 = nullptr;
    TTextToolButton* tbsDelLine1 = nullptr;
    TToolBar* ToolBar3 = nullptr; // 方向
    TCheckBox* cbSuihei = nullptr;
    TCheckBox* cbSuityoku = nullptr;
    TToolBar* ToolBar4 = nullptr; // 編集
    TTextToolButton* tbsChangeMove = nullptr;
    TTextToolButton* tbsChangeCopy = nullptr;
    TTextToolButton* tbsTransform = nullptr;
    TToolBar* ToolBar5 = nullptr; // the print bar
    TTextToolButton* tbsPrint = nullptr;
    TTextToolButton* tbsPDF = nullptr;
    QComboBox* ComboBox1 = nullptr;
    TTextToolButton* ToolButton7 = nullptr;

    QFrame* Panel2 = nullptr; // right
    QFrame* Panel4 = nullptr;
    QFrame* pnlLay = nullptr;
    TSpeedButton* SpBtnLayall = nullptr;
    QLabel* Panel5 = nullptr;
    QFrame* pnlLayG = nullptr;
    TSpeedButton* SpBtnLayGpall = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QTreeWidget* TreeView2 = nullptr; // hidden: the block tree

    QFrame* Panel3 = nullptr; // bottom
    TStatusBar* StatusBar1 = nullptr;
    TSpeedButton* sbtnPaperSize = nullptr;
    TSpeedButton* sbtnScale = nullptr;
    TSpeedButton* sbtnLayName = nullptr;

    TTabControl* TabControl1 = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    QLabel* Label1 = nullptr;

    // ---- menus ----
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction *New1 = nullptr, *Open1 = nullptr, *Save1 = nullptr, *SaveAs1 = nullptr, *Print1 = nullptr,
            *PrintSetup1 = nullptr, *PrintPageSetup1 = nullptr, *Exit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction *Undo1 = nullptr, *Redo1 = nullptr, *Move1 = nullptr, *Copy1 = nullptr, *Transform1 = nullptr;
    QMenu* Layout1 = nullptr;
    QAction *mlF1 = nullptr, *mlRectang1 = nullptr, *mlCircle1 = nullptr, *mlPoliLine1 = nullptr,
            *mlLine1 = nullptr, *mlDelLine1 = nullptr;
    QMenu* Setting1 = nullptr;
    QAction* Settei1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction *Contents1 = nullptr, *TopicSearch1 = nullptr, *HowToUseHelp1 = nullptr, *About1 = nullptr;

    QMenu* PopupMenu1 = nullptr; // the tabs
    QAction *Pop1New = nullptr, *Pop1Copy = nullptr, *Pop1Delete = nullptr, *Pop1Rename = nullptr,
            *Pop1Move = nullptr;
    QMenu* PopupMenu2 = nullptr; // the paper; item i's data is its tag i
    std::array<QAction*, 5> PaperItems{}; // A0 .. A4
    QMenu* PopupMenu3 = nullptr; // the tree of views
    QAction *treeV1Del = nullptr, *treeV1Chenge = nullptr;

    // ---- actions of ActionList1; their shortcuts work on the whole window ----
    QObject* ActionList1 = nullptr;
    QAction *FileNew1 = nullptr, *FileOpen1 = nullptr, *FileSave1 = nullptr, *FileSaveAs1 = nullptr,
            *FilePrint1 = nullptr, *FilePrintSetup1 = nullptr, *FileExit1 = nullptr;
    QAction *LayFileAs = nullptr, *LayShikaku = nullptr, *LayCircle = nullptr, *LayLine = nullptr,
            *LayDelLine = nullptr, *ChangeMove = nullptr, *ChangeTransform = nullptr, *LayPline = nullptr,
            *ChangeCopy = nullptr;
    QAction *HelpContents1 = nullptr, *HelpContextAction1 = nullptr;
    QAction *ChangePrevious1 = nullptr, *ChangeNext1 = nullptr, *EditUndo1 = nullptr, *EditRedo1 = nullptr;

    // The three file dialogs: the layout file's open dialog (of FileOpen1), the
    // save-as dialog (of FileSaveAs1) and the base drawing's open dialog.
    TFileDialogOptions FileOpen1Dialog;
    TFileDialogOptions FileSaveAs1Dialog;
    TFileDialogOptions FileOpen2;

    // ---- data ----
    std::unique_ptr<TBitmap> BackBmp; // 3 x the paint box each way; it shows the middle third
    std::array<TSpeedButton*, 32> RayButtons{}; // 0..15 layers, 16..31 groups
    int32_t LayAllState = 2;
    int32_t GrpAllState = 2;
    int32_t WriteLay = 0;     // the write layer of the shown group
    int32_t WriteGroupNo = 0; // the shown and write group
    QTreeWidgetItem* BaseNode = nullptr; // TreeView1's root: the base drawing
    std::string LayFileName;             // local path of the layout file; '' when none
    bool Modified = false;
    // The save-as dialog's outcome: 0 pending, 1 saved through it, 2 closed without a save.
    int32_t SaveAsResult = 0;
    // The save-as dialog's accept handler wrote the file during the dialog's current showing.
    bool SaveAsSaved = false;
    // The selected rectangle view's frame on paper, offset included (the edge drag moves one edge).
    double FrameX1 = 0, FrameY1 = 0, FrameX2 = 0, FrameY2 = 0;

    // ---- life cycle (Unit1Life.cpp, Unit1WindowPos.cpp) ----
    void FormCreate();
    void FormClose(QCloseEvent& event);
    void FormDestroy();
    void FormResize();
    void ApplicationEvents1Idle();
    void HelpContents1Execute();
    void HelpContextAction1Execute();
    void Settei1Click();
    // margins: those that the window manager said the normal frame will have, when it did.
    void LoadWindowPos(const std::optional<QMargins>& margins);
    void SaveWindowPos();
    // Asked before the document is given up (closing, New, Open): true to go on.
    // Modified False goes on; No goes on; Cancel stops; Yes saves (FileSave1Execute
    // with a file name, else FileSaveAs1Execute) and goes on only when the file was written.
    bool SaveQuestion();

    // ---- file commands (Unit1File.cpp) ----
    void FileNew1Execute();
    // The standard open action: FileOpen1BeforeExecute, then (when it goes on) the
    // open dialog, then on its accept FileOpen1OpenDialogCanClose.
    void FileOpen1Execute();
    bool FileOpen1BeforeExecute(); // the save question; false: no dialog follows
    void FileOpen1OpenDialogCanClose(const std::string& FileName);
    void LayFileAsExecute();
    void FileOpen2CanClose(const std::string& FileName);
    // Save: true when the layout file was written (through the save-as dialog when
    // the document has no name yet); a failure is reported to the user and gives false.
    bool FileSave1Execute();
    // The standard save-as action: the dialog, its accept handler, its closing handler;
    // returns whether it saved (SaveAsResult 1). SaveAsResult is left set for the caller.
    bool FileSaveAs1Execute();
    void FileSaveAs1SaveDialogCanClose(const std::string& FileName);
    void FileSaveAs1SaveDialogClose();
    void BuildExtTables();

    // ---- tools (Unit1Tools.cpp; the clicks on the sheet in Unit1Click.cpp) ----
    void ResetTools();
    void LayShikakuExecute();
    void LayLineExecute();
    void LayCircleExecute();
    void LayDelLineExecute();
    void ChangeMoveExecute();
    void ChangeTransformExecute();
    void FormKeyUp(QObject* Sender, int& Key, TShiftState Shift); // Key: 27 is Esc
    void ClickAt(int X, int Y, bool IsRight);
    void GetViewFrame();
    void DrawTransformHandles();

    // ---- mouse, wheel, painting (Unit1Mouse.cpp) ----
    void PaintBox1MouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PaintBox1MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void PaintBox1MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // MousePos in screen pixels.
    void FormMouseWheelDown(QObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void FormMouseWheelUp(QObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void PaintBox1Paint(QObject* Sender);
    void tbsChangeMoveMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void tbsTransformMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void cbSuiheiMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void cbSuityokuMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // ---- layer and group buttons (Unit1Layers*.cpp) ----
    void SetDefaultLayState();
    void CheckLayDisplay();
    void CheckLayGrpDisplay();
    void CopyJwwLayState(int32_t ViewNo);
    void ShowWriteLayName();
    // Dest := Dest AND Source, pixel by pixel over 16 x 16 (white leaves Dest as it was).
    QImage& BmpJoin(QImage& Dest, const QImage& Source);
    // The presses and releases of the buttons (Unit1LayersPress.cpp); Shift, not Button,
    // tells which mouse buttons and keys are held. None of them marks the document changed.
    void TBtnRayMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void SpBtnRayMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void TBtnRayGrpMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void SpBtnRayGrpMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void SpBtnLayallMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void SpBtnLayGpallMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ConnectLayerButtons(); // wires the handlers above to the buttons

    // ---- trees (Unit1Tree.cpp, Unit1TreeMouse.cpp, Unit1TreeMenu.cpp) ----
    void BuildViewTree(int32_t ViewHigh);
    void BlockTreeClear();
    // Node: the tree's selected node, whose view becomes current.
    void TreeView1Change(QObject* Sender, QTreeWidgetItem* Node);
    void TreeView1CustomDrawItem(QObject* Sender, QTreeWidgetItem* Node, TColor& FontColor);
    void TreeView1DblClick(QObject* Sender);
    // Every press in the tree of views, on a node or on empty space, marks the document changed.
    void TreeView1MouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void treeV1ChengeClick(QObject* Sender);
    void treeV1DelClick(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);

    // ---- layouts and paper (Unit1Tabs.cpp, Unit1TabDrag.cpp, Unit1Paper.cpp) ----
    void TabControl1MouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void TabControl1Change(QObject* Sender);
    void Pop1NewClick(QObject* Sender);
    void Pop1CopyClick(QObject* Sender);
    void Pop1DeleteClick(QObject* Sender);
    void Pop1RenameClick(QObject* Sender);
    // X, Y in the tab strip's coordinates.
    void TabControl1DragOver(QObject* Sender, QObject* Source, int X, int Y, bool& Accept);
    void TabControl1DragDrop(QObject* Sender, QObject* Source, int X, int Y);
    void TabControl1EndDrag(QObject* Sender, QObject* Target, int X, int Y);
    void sbtnPaperSizeClick(QObject* Sender);
    void PaperSizeChange(QAction* Sender); // one of PaperItems
    int32_t DragOverTab = 0; // the tab under the mouse at the last drag-over
    // The handlers of the trees, the tabs and the paper, wired to their controls.
    void ConnectTreesAndTabs();

    // ---- printing (Unit1Print.cpp) ----
    // The printer of the print command, as the set-up dialog left it; made on first use.
    TPrinter& Printer();
    std::unique_ptr<TPrinter> PrinterObject;
    // The custom percentage's closing, connected while the print bar waits for it.
    QMetaObject::Connection PBairituWait;
    // The print bar's items and the printing handlers, wired once at creation.
    void ConnectPrintBar();
    void FilePrint1Execute();
    void FilePrintSetup1Execute();
    void ComboBox1Change();
    void tbsPrintClick();
    void tbsPDFClick();
    void ToolButton7Click();
    // Two buttons of the form that are never shown: the print bar in place of the
    // tool bars, and back.
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    void Button1Click();
    void Button2Click();
    // The main window is closing: the print-percentage dialog closes with it, and nothing waits for it.
    void ForgetPBairitu();

protected:
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateToolBars();
    void CreateRightPanel();
    void CreateBottomPanel();
    void CreateActions();
    void CreateMenus();
    void CreatePopupMenus();
    void ConnectHandlers();
    void FollowFrame();
    void FollowNormalFrame();
    // Records the frame with the extents that the window manager published as the normal one,
    // unless it is a maximised one; nothing where none are published.
    void KeepNormalFrame(const std::optional<QMargins>& published);
    void FollowPlacedFrame(const QMargins& margins);
    void FollowRestore();
    // Whether the window manager holds the window normal now, and Qt has told of all its geometry.
    bool Settled();
    // Asks the window manager for the client area, once the window shows.
    void RequestGeometry(const QRect& client);
    void FrameExtentsPublished();
    // The frame's margins as the window manager publishes them now, else as Qt learnt them.
    QMargins FrameExtents();
    bool event(QEvent* event) override;

    // The normal frame rectangle placed at creation without the frame's margins, while the window
    // manager has not yet framed the window at it: its size went to the client area.
    struct TPlacedFrame {
        QRect Frame;
        QMargins AskedWith; // the margins that the last request for the frame's size took
        QSize AskedSize;    // the client size asked for then; none before
        // Just restored from another state: the extents at hand may still be that state's.
        bool AwaitsExtents = false;
        // Restored and not yet given its size: the window manager may have left the other state's.
        bool Restored = false;
    };
    std::optional<TPlacedFrame> placedFrame_;
    // The normal frame as last seen with the margins it had then, once the window manager told
    // them: the closing saves it. Qt's own normal geometry lags behind a state that the window
    // manager sets.
    struct TNormalFrame {
        QMargins Margins;
        QRect Frame;
    };
    std::optional<TNormalFrame> normalFrame_;
    TFrameExtentsWatch frameExtentsWatch_{*this, [this] { FrameExtentsPublished(); }, [this] { FollowFrame(); }};
    QMargins normalMargins_; // the frame's margins when the window was last normal and framed
    bool idleDone_ = false;
    bool framedFit_ = false; // the sheet is fitted again once the window has its framed size
    QSize fittedBox_;        // the paint box's size when the creation fitted the sheet
};

extern TForm1* Form1;
