// Opening a layout file with its base drawing, and 読込: a base drawing into the empty document.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/Buttons.h"
#include "editor/controls/PaintBox.h"
#include "editor/controls/QtTreeView.h"
#include "editor/controls/StatusBar.h"
#include "editor/controls/TabControl.h"
#include "editor/Unit1/Unit1FileParts.h"
#include "editor/controls/ViewNodes.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawTree.h"
#include "engine/jwwDraw/jwwDrawView.h"
#include "platform/Cp932.h"

#include <QAction>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeWidget>

#include <filesystem>
#include <system_error>

namespace {

// The first message is for a layout file or base drawing that fails to read. The second is for a
// base drawing path in the layout header that is empty or names nothing on disk.
constexpr char kReadFailed[] = "読み込みに失敗しました。";
constexpr char kBaseMissing[] = "元JWWファイルが見つかりません。";

bool FileExists(const std::string& path)
{
    std::error_code ec;
    // An empty path counts as missing. The error_code overload turns a filesystem error into
    // "absent" instead of an exception.
    return !path.empty() && std::filesystem::exists(path, ec);
}

// A document that failed to load goes back to New's state, without a file name,
// so that a later save cannot overwrite the file that failed.
void Abandon(TForm1& form)
{
    filecmd::ClearDocument(form);
    // The view is resized only when Zoom is not positive, so a usable zoom from before is kept
    // when the empty sheet is drawn.
    if (Zoom <= 0.0)
        ResizeView(*form.PaintBox1);
    filecmd::RenderSheet(form);
}

void Refuse(TForm1& form, const char* message)
{
    // The message comes first; the document is cleared only after the user has seen why.
    filecmd::ShowMessage(form, message);
    Abandon(form);
}

void SelectPaper(TForm1& form, uint32_t code)
{
    // code indexes PaperItems unchecked, so it must be a valid menu entry. The menu check, the
    // "A-code" caption and SetPaperSize are set together so they agree.
    form.PaperItems[code]->setChecked(true);
    form.sbtnPaperSize->setText(QStringLiteral("A-%1").arg(code));
    SetPaperSize(code);
}

void ShowLayoutTabs(TForm1& form)
{
    QTabBar& tabs = form.TabControl1->Tabs();
    // The blocker keeps the rebuild from firing the tab change handler. Tab 0 is renamed, not
    // added, and tabs 1..LayHigh are appended. For example, LayHigh 2 turns a single tab into
    // three.
    const QSignalBlocker block(&tabs);
    tabs.setTabText(0, QString::fromStdString(platform::Cp932ToUtf8(LayHead.LayName[0])));
    for (int32_t i = 1; i <= LayHead.LayHigh; ++i)
        tabs.addTab(QString::fromStdString(platform::Cp932ToUtf8(LayHead.LayName[i])));
    // The saved current layout is selected only after every tab exists.
    tabs.setCurrentIndex(LayHead.LayIndex);
}

void BuildBlockTree(TForm1& form)
{
    TQtTreeView tree(*form.TreeView2);
    MakeBlockTree(tree);
}

// Reads the layout file and its base drawing; false when the document was abandoned.
bool ReadLayoutAndDrawing(TForm1& form)
{
    try {
        // The layout file goes first because it supplies LayHead.JwwFile and PaperNo. The paper
        // and the tabs are shown before the base drawing loads.
        if (!LoadLayoutFile(form.LayFileName)) {
            Refuse(form, kReadFailed);
            return false;
        }
        if (!FileExists(LayHead.JwwFile)) {
            Refuse(form, kBaseMissing);
            return false;
        }
        SelectPaper(form, static_cast<uint32_t>(PaperNo));
        ShowLayoutTabs(form);
        if (!LoadJww(LayHead.JwwFile)) {
            Refuse(form, kReadFailed);
            return false;
        }
    } catch (const std::exception& e) {
        filecmd::ShowError(form, e.what());
        Abandon(form);
        return false;
    }
    return true;
}

} // namespace


void TForm1::FileOpen1Execute()
{
    // When SaveQuestion answers false, the open is dropped and the current document stays as it
    // is.
    if (!FileOpen1BeforeExecute())
        return;
    if (const auto name = Dialogs().OpenFile(this, FileOpen1Dialog))
        FileOpen1OpenDialogCanClose(*name);
}

bool TForm1::FileOpen1BeforeExecute()
{
    return SaveQuestion();
}

void TForm1::FileOpen1OpenDialogCanClose(const std::string& FileName)
{
    // Modified is cleared before the old document is dropped, and cleared again at the end.
    Modified = false;
    filecmd::ClearDocument(*this);
    // The name is set before reading, because ReadLayoutAndDrawing reads it from the form. On
    // failure Abandon takes it away again.
    LayFileName = FileName;
    if (!ReadLayoutAndDrawing(*this))
        return;

    // Everything from here runs only after both files have loaded: the base node, the current
    // layout's view tree, the tables and the block tree.
    filecmd::AddBaseNode(*this);
    BuildViewTree(CurrentLayout()->ViewHigh);
    BuildExtTables();
    BuildBlockTree(*this);
    filecmd::EnableDocumentTools(*this, true);
    filecmd::EnableSave(*this, true);
    // BaseShow is raised only when view 0 of the current layout is shown. Otherwise it keeps what
    // ClearDocument left.
    if (CurrentLayout()->ViewShow[0])
        BaseShow = 1;
    filecmd::ShowFileCaption(*this, LayFileName);
    StatusBar1->SetPanelText(0, QStringLiteral("BaseFile-") + QString::fromStdString(LayHead.JwwFile));
    filecmd::ShowGroupScale(*this);
    DocLoaded = true;
    // Set again after all the building, so the opened document starts unmodified whatever the
    // steps above set.
    Modified = false;
    ResizeView(*PaintBox1);
    filecmd::RenderSheet(*this);
}

void TForm1::LayFileAsExecute()
{
    // A cancelled dialog loads nothing. The method goes on only if a base node exists, which
    // FileOpen2CanClose adds as its last step after a successful load.
    if (const auto name = Dialogs().OpenFile(this, FileOpen2))
        FileOpen2CanClose(*name);
    if (!BaseNode)
        return;
    DocLoaded = true;
    BaseShow = 1;
    filecmd::EnableDocumentTools(*this, true);
    // No file name yet: 上書 waits for Save As.
    SelectPaper(*this, JwwHeader.PaperCode <= 4 ? JwwHeader.PaperCode : 1);
    CLayMain& lay = *CurrentLayout();
    lay.ViewIndex = 0;
    // The layout keeps a single shown entry, view 0.
    lay.ViewShow.assign(1, true);
    SetViewNodeChecked(*BaseNode, true);
    filecmd::RenderSheet(*this);
}

void TForm1::FileOpen2CanClose(const std::string& FileName)
{
    // The path and the status bar text are set before loading, so they already show the new file
    // if the load fails.
    LayHead.JwwFile = FileName;
    StatusBar1->SetPanelText(0, QStringLiteral("BaseFile-") + QString::fromStdString(FileName));
    try {
        if (!LoadJww(FileName)) {
            Refuse(*this, kReadFailed);
            return;
        }
    } catch (const std::exception& e) {
        filecmd::ShowError(*this, e.what());
        Abandon(*this);
        return;
    }
    CLayMain& lay = *CurrentLayout();
    // The tables are rebuilt only when the layout has no view beyond view 0.
    if (lay.ViewHigh == 0)
        BuildExtTables();
    BuildBlockTree(*this);
    ResizeView(*PaintBox1);
    filecmd::RenderSheet(*this);
    // The view arrays keep their one entry per view.
    lay.ViewIndex = 0;
    // ViewHigh 0 leaves only view 0, the one the tools refuse to move or transform. A layout that
    // had views 1 and 2 loses them here.
    lay.ViewHigh = 0;
    lay.Views.resize(1);
    lay.Enko.resize(1);
    lay.Shikaku.resize(1);
    lay.ViewShow.resize(1);
    CopyJwwLayState(0);
    filecmd::ShowGroupScale(*this);
    CheckLayGrpDisplay();
    CheckLayDisplay();
    // The view just set up by ResizeView and RenderSheet is recorded as the previous view.
    PrevZoom = Zoom;
    PrevWin = ViewWin;
    // The base node comes last. LayFileAsExecute checks it to decide whether a drawing is in
    // place.
    filecmd::AddBaseNode(*this);
}
