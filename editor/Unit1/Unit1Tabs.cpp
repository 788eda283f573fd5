// The layouts as tabs: a press on the strip, switching, and the tab menu's new,
// copy, delete and rename.
#include "editor/Unit1/Unit1.h"

#include "editor/OKCANCL2.h"
#include "editor/controls/StatusBar.h"
#include "editor/controls/TabControl.h"
#include "editor/Unit1/Unit1FileParts.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "platform/Cp932.h"

#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>

namespace {

QString TabCaption(const std::string& name)
{
    return QString::fromStdString(platform::Cp932ToUtf8(name));
}

// The first of prefix + n + suffix, n = 1, 2, ..., that no layout is named (letter case counts).
std::string UnusedName(const std::string& prefix, const std::string& suffix)
{
    const std::vector<std::string>& names = LayHead.LayName;
    for (int n = 1;; ++n) {
        std::string name = prefix + std::to_string(n) + suffix;
        if (std::find(names.begin(), names.end(), name) == names.end())
            return name;
    }
}

// The model and the strip agree on the layouts, and LayIndex names one of them.
bool LayoutsConsistent(const TTabStrip& tabs)
{
    const auto count = static_cast<size_t>(LayHead.LayHigh) + 1;
    return LayHead.LayHigh >= 0 && Lays.size() == count && LayHead.LayName.size() == count &&
           static_cast<size_t>(tabs.count()) == count && CurrentLayout() != nullptr;
}

// Selects tab index without the change event of a user's choice.
void SelectTab(TTabStrip& tabs, int index)
{
    const QSignalBlocker block(&tabs);
    tabs.setCurrentIndex(index);
}

// A new last layout with its tab, made current: its views in the tree, the sheet redrawn.
void AppendLayout(TForm1& form, const std::string& name, CLayMain layout)
{
    TTabStrip& tabs = form.TabControl1->Tabs();
    const int32_t n = ++LayHead.LayHigh;
    LayHead.LayName.push_back(name);
    Lays.push_back(std::move(layout));
    tabs.addTab(TabCaption(name));
    SelectTab(tabs, n);
    LayHead.LayIndex = n;
    form.BuildViewTree(Lays[n].ViewHigh);
    filecmd::RenderSheet(form);
}

template <typename T> T FirstOrZero(const std::vector<T>& entries)
{
    return entries.empty() ? T{} : entries.front();
}

} // namespace

void TForm1::TabControl1MouseDown(QObject*, TMouseButton Button, TShiftState, int X, int Y)
{
    StatusBar1->SetPanelText(1, QString());
    if (!DocLoaded) {
        filecmd::ShowMessage(*this, "元ファイルを先に読み込んで下さい。");
        return;
    }
    TTabStrip& tabs = TabControl1->Tabs();
    if (Button == mbRight) {
        const int tab = tabs.tabAt(QPoint(X, Y));
        if (tab >= 0 && tab != tabs.currentIndex()) {
            SelectTab(tabs, tab);
            TabControl1Change(TabControl1);
        }
        PopupMenu1->popup(tabs.mapToGlobal(QPoint(X, Y + 10)));
    } else if (Button == mbLeft) {
        tabs.BeginDrag();
    }
}

void TForm1::TabControl1Change(QObject*)
{
    const int tab = TabControl1->Tabs().currentIndex();
    if (tab < 0 || tab > LayHead.LayHigh || static_cast<size_t>(tab) >= Lays.size())
        return;
    LayHead.LayIndex = tab;
    if (DocLoaded)
        BuildViewTree(Lays[tab].ViewHigh);
    filecmd::RenderSheet(*this);
}

void TForm1::Pop1NewClick(QObject*)
{
    if (!LayoutsConsistent(TabControl1->Tabs()))
        return;
    // Layout 0's view 0, its cut-out entries, line 0 and shown flag, and nothing more.
    const CLayMain& first = Lays[0];
    CLayMain fresh;
    fresh.Views = {FirstOrZero(first.Views)};
    fresh.Enko = {FirstOrZero(first.Enko)};
    fresh.Shikaku = {FirstOrZero(first.Shikaku)};
    fresh.Pline = {FirstOrZero(first.Pline)};
    fresh.Sen = {FirstOrZero(first.Sen)};
    fresh.ViewShow = {first.ViewShow.empty() ? false : static_cast<bool>(first.ViewShow.front())};

    AppendLayout(*this, UnusedName("layout", ""), std::move(fresh));
}

void TForm1::Pop1CopyClick(QObject*)
{
    if (!DocLoaded) {
        filecmd::ShowMessage(*this, "コピーする元レイアウトがありません。");
        return;
    }
    if (!LayoutsConsistent(TabControl1->Tabs()))
        return;
    const int32_t s = LayHead.LayIndex;
    CLayMain copy = Lays[s];
    // The copy's lines of points go with its views, as many as it has.
    copy.Pline.resize(static_cast<size_t>(std::max(copy.ViewHigh, 0)) + 1);
    AppendLayout(*this, UnusedName(LayHead.LayName[s] + "(", ")"), std::move(copy));
}

void TForm1::Pop1DeleteClick(QObject*)
{
    TTabStrip& tabs = TabControl1->Tabs();
    if (!LayoutsConsistent(tabs))
        return;
    const int32_t c = LayHead.LayIndex;
    const int32_t h = LayHead.LayHigh;
    if (h == 0) {
        if (Dialogs().MessageDlg(this, "新規作成になります。よろしいですか？", TMsgDlgType::mtWarning,
                                 mbYes | mbNo) == mrYes)
            FileNew1Execute();
        return;
    }
    const std::string question = platform::Cp932ToUtf8(LayHead.LayName[c]) + " を削除していいですか？";
    if (Dialogs().MessageDlg(this, question, TMsgDlgType::mtWarning, mbYes | mbNo) != mrYes)
        return;
    LayHead.LayName.erase(LayHead.LayName.begin() + c);
    Lays.erase(Lays.begin() + c);
    {
        const QSignalBlocker block(&tabs);
        tabs.removeTab(c);
        tabs.setCurrentIndex(c < h ? c : h - 1);
    }
    LayHead.LayHigh = h - 1;
    LayHead.LayIndex = tabs.currentIndex();
    BuildViewTree(CurrentLayout()->ViewHigh);
    filecmd::RenderSheet(*this);
}

void TForm1::Pop1RenameClick(QObject*)
{
    TTabStrip& tabs = TabControl1->Tabs();
    if (!DlgLayoutName || !LayoutsConsistent(tabs))
        return;
    LayMode = 3000;
    DlgLayoutName->setWindowTitle(QString::fromUtf8("レイアウト図面名変更"));
    DlgLayoutName->ShowModal();
    // Also drops the 10000 of a cancel.
    LayMode = 0;
    const std::string& name = LayHead.LayName[LayHead.LayIndex];
    if (!name.empty())
        tabs.setTabText(LayHead.LayIndex, TabCaption(name));
}
