// The file commands' common steps, New, and the drawing's extended tables.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/Buttons.h"
#include "editor/controls/PaintBox.h"
#include "editor/controls/StatusBar.h"
#include "editor/controls/TabControl.h"
#include "editor/Unit1/Unit1FileParts.h"
#include "editor/controls/ViewNodes.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "platform/Cp932.h"

#include <QAction>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace filecmd {

namespace {

// The name of the one layout left after New, used both in LayHead and on tab 0.
constexpr char kFirstLayoutName[] = "layout1";

void EmptyDrawing()
{
    delete JwwBlockList;
    JwwBlockList = new TJWWBlockList;
    // Block list, entity arrays and name tables are emptied, but JwwHeader itself is not reset.
    ClearEntityArrays();
    // The header's other fields stay as the last drawing left them.
    ClearHasFlags();
    for (std::string& name : JwwHeader.GroupName)
        name.clear();
    for (std::string& name : JwwHeader.LayerName)
        name.clear();
}

void EmptyLayouts()
{
    // After New there is exactly one layout, and it is the current one.
    Lays.assign(1, FreshLayout());
    LayHead.LayName.assign(1, kFirstLayoutName);
    LayHead.LayIndex = 0;
}

// New ends an armed tool as Esc does, so no click after it reaches a tool.
void EndTool(TForm1& Form)
{
    // A mode of 0 also drops any pending swallowed click.
    LayMode = 0;
    ZoomRectShown = false;
    RubberShown = false;
    TransformShown = false;
    Form.StatusBar1->SetPanelText(1, QString());
}

void EmptyTreesAndTabs(TForm1& Form)
{
    {
        // The tree's change handlers do not run while its items are removed; TreeView2 is cleared
        // without a blocker.
        const QSignalBlocker block(Form.TreeView1);
        Form.TreeView1->clear();
    }
    Form.TreeView2->clear();
    Form.BaseNode = nullptr;

    QTabBar& tabs = Form.TabControl1->Tabs();
    const QSignalBlocker block(&tabs);
    // Tabs are removed from the end down to index 1, so the remaining indices stay valid; tab 0 is
    // kept or added, then renamed.
    for (int i = tabs.count() - 1; i >= 1; --i)
        tabs.removeTab(i);
    if (tabs.count() == 0)
        tabs.addTab(QString());
    tabs.setTabText(0, QString::fromLatin1(kFirstLayoutName));
}

} // namespace

void ClearDocument(TForm1& Form)
{
    // The tree is blocked first, before the drawing and layouts it shows are emptied.
    Form.BlockTreeClear();
    EmptyDrawing();
    EmptyLayouts();
    Form.ResetTools();
    EndTool(Form);
    Form.setWindowTitle(QStringLiteral("Folioset"));
    Form.sbtnScale->setText(QStringLiteral("S="));
    EnableDocumentTools(Form, false);
    EnableSave(Form, false);
    Form.tbsChangeCopy->setEnabled(false);
    Form.StatusBar1->SetPanelText(0, QString());
    EmptyTreesAndTabs(Form);
    // Modified is reset only after the steps above, some of which may set it.
    Form.Modified = false;
    DocLoaded = false;
    BaseShow = 0;
    Form.LayFileName.clear();
    ClearLayoutData();
    // The default layer states and the glyphs drawn from them come after the layout data is
    // cleared, so the buttons show the new state.
    Form.SetDefaultLayState();
    Form.CheckLayDisplay();
    Form.CheckLayGrpDisplay();
    Form.pnlLay->setEnabled(false);
    Form.pnlLayG->setEnabled(false);
    Form.ShowWriteLayName();
}

void RenderSheet(TForm1& Form)
{
    // Without the off-screen bitmap nothing is drawn and no repaint is asked for.
    if (!Form.BackBmp)
        return;
    DrawLayout(Form.BackBmp->Canvas());
    Form.PaintBox1->Invalidate();
}

void EnableDocumentTools(TForm1& Form, bool Enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Form.tbsShikaku1, Form.tbsLine1, Form.tbsDelLine1,
                                                      Form.tbsChangeMove, Form.tbsTransform})
        w->setEnabled(Enabled);
    for (QAction* a : {Form.mlRectang1, Form.mlLine1, Form.mlDelLine1, Form.Move1, Form.Transform1})
        a->setEnabled(Enabled);
    // The file-opening commands are enabled exactly while the document tools are not.
    Form.tbsFileAs1->setEnabled(!Enabled);
    Form.mlF1->setEnabled(!Enabled);
}

void EnableSave(TForm1& Form, bool Enabled)
{
    // The action stays enabled: Ctrl+S always reaches Save.
    Form.tbsSave1->setEnabled(Enabled);
    Form.Save1->setEnabled(Enabled);
}

void ShowGroupScale(TForm1& Form)
{
    const CLayMain* lay = CurrentLayout();
    const int32_t view = lay ? lay->ViewIndex : 0;
    // A view index of 0 .. 15 picks that group; otherwise the write group is used if it is below
    // 16, and otherwise group 0. For example, view 3 shows group 3's scale.
    const uint32_t group = view >= 0 && view < 16         ? static_cast<uint32_t>(view)
                           : JwwHeader.WriteGroup < 16 ? JwwHeader.WriteGroup
                                                       : 0;
    const QString text = QStringLiteral("S=1/") + QString::number(JwwHeader.Groups[group].Scale, 'g', 15);
    // Eight pixels for each character: "S=1/50" gets 48 px.
    Form.sbtnScale->setFixedWidth(8 * static_cast<int>(text.size()));
    Form.sbtnScale->setText(text);
}

void ShowFileCaption(TForm1& Form, const std::string& LayoutFile)
{
    const std::string name = std::filesystem::path(LayoutFile).filename().string();
    Form.setWindowTitle(QString::fromStdString(name) + QStringLiteral(" - Folioset"));
}

void AddBaseNode(TForm1& Form)
{
    // The memo is CP932 and is converted for the caption; the path is used as it is.
    const std::string caption =
        JwwHeader.Memo == "\r\n" ? LayHead.JwwFile : platform::Cp932ToUtf8(JwwHeader.Memo);
    const QSignalBlocker block(Form.TreeView1);
    Form.BaseNode = AddViewNode(*Form.TreeView1, nullptr, QString::fromStdString(caption));
}

void ShowMessage(TForm1& Form, const std::string& Text)
{
    Dialogs().MessageDlg(&Form, Text, TMsgDlgType::mtCustom, mbOK);
}

void ShowError(TForm1& Form, const std::string& Text)
{
    Dialogs().MessageDlg(&Form, Text, TMsgDlgType::mtError, mbOK);
}

} // namespace filecmd

void TForm1::FileNew1Execute()
{
    // If the save question is cancelled, the document is left untouched.
    if (!SaveQuestion())
        return;
    filecmd::ClearDocument(*this);
    filecmd::RenderSheet(*this);
}

namespace {

// Dash lengths of one extended line type, or an empty table (a solid line) when
// one of them is not a usable length.
TDashPattern ExtDash(const JWWLType4& type, uint32_t unit, double perUnit)
{
    // No segments gives a single zero-length entry, which is not the same as the empty table
    // returned below.
    if (type.SegCount == 0)
        return {0.0};
    // The count is capped at the segments actually stored.
    const size_t n = std::min<size_t>(type.SegCount, type.Seg.size());
    TDashPattern dash(n);
    for (size_t j = 0; j < n; ++j) {
        // The length is unit × segment × scale; for example unit 2, segment 3 and scale 4.0 give
        // 24.
        dash[j] = static_cast<double>(unit) * type.Seg[j] * perUnit;
        if (!std::isfinite(dash[j]) || dash[j] <= 0)
            return {};
    }
    return dash;
}

} // namespace

void TForm1::BuildExtTables()
{
    // Colours 0 .. 256 are built, 257 entries. A colour equal to the background is inverted with
    // XOR so it stays visible: on white, 0xFFFFFF becomes 0x000000.
    for (int i = 0; i <= 256; ++i) {
        const auto color = static_cast<int32_t>(JwwHeader.ExtColorDef[i].Color);
        ExtColor[i] = color == BackColor ? color ^ 0xFFFFFF : color;
    }
    for (int i = 0; i <= 32; ++i) {
        const JWWExtLtype& def = JwwHeader.ExtLtypeDef[i];
        // Unused line types keep whatever tables they held before.
        if (def.Used == 0)
            continue;
        // Line types 0 .. 32 go to tables 30 .. 62. The print scale is three times the screen
        // scale (12.0 against 4.0).
        Dash[30 + i] = ExtDash(JwwHeader.ExtLtypes[i], def.Unit, 4.0);
        PrDash[30 + i] = ExtDash(JwwHeader.ExtLtypes[i], def.Unit, 12.0);
    }
}
