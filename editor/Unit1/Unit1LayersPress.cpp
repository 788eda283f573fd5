// The presses on the layer and group buttons and on their "All" buttons: the
// states and protect modes they give the current view's entries, and the
// releases that enable the button again, rebuild the glyphs and redraw.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/Buttons.h"
#include "editor/Unit1/Unit1FileParts.h"
#include "editor/Unit1/Unit1LayersParts.h"
#include "engine/Zovunit.h"

#include <array>

using layers::CurrentView;
using layers::IsEntry;
using layers::kEntryCount;

namespace {

constexpr int32_t kFirstGroupTag = 100;

// One layer or group entry of a view's table.
struct TEntry {
    uint32_t* State;
    uint32_t* Protect;
};
using TEntries = std::array<TEntry, kEntryCount>;

TEntries LayerEntries(JwwGroup& group)
{
    TEntries e{};
    for (int32_t i = 0; i < kEntryCount; ++i)
        e[i] = {&group.Layers[i].LayState, &group.Layers[i].LayProtect};
    return e;
}

TEntries GroupEntries(CLayCount& view)
{
    TEntries e{};
    for (int32_t i = 0; i < kEntryCount; ++i)
        e[i] = {&view.Groups[i].GroupState, &view.Groups[i].GroupProtect};
    return e;
}

// A left press: Ctrl toggles protect mode 1, Ctrl+Shift mode 2 (either replaces
// the other); without Ctrl the state cycles hidden, grey, editable, except on the
// write entry and on an entry of mode 2. Unknown modes and states stay as they are.
void LeftPress(TShiftState Shift, const TEntry& e, uint32_t StateBefore, uint32_t ProtectBefore)
{
    if (InShift(Shift, ssCtrl)) {
        const uint32_t mode = InShift(Shift, ssShift) ? 2 : 1;
        if (ProtectBefore == mode)
            *e.Protect = 0;
        else if (ProtectBefore <= 2)
            *e.Protect = mode;
        return;
    }
    constexpr uint32_t kNext[] = {1, 2, 0};
    if (ProtectBefore <= 1 && StateBefore <= 2)
        *e.State = kNext[StateBefore];
}

// A press on entry n of Button's set, WriteNo the write entry the glyphs found;
// true when the right button made n the write entry. The button stays disabled
// until its release, so the press never moves the set's pressed button itself.
bool PressEntry(TSpeedButton& Button, TShiftState Shift, const TEntries& Entries, int32_t n, int32_t WriteNo)
{
    const TEntry& e = Entries[n];
    const uint32_t stateBefore = *e.State;
    const uint32_t protectBefore = *e.Protect;
    Button.setEnabled(false);
    bool madeWrite = false;
    if (InShift(Shift, ssRight)) {
        Button.setEnabled(true);
        if (protectBefore == 0) {
            if (IsEntry(WriteNo))
                *Entries[WriteNo].State = 2;
            Button.SetDown(true);
            *e.State = 3;
            madeWrite = true;
        }
    }
    if (InShift(Shift, ssLeft))
        LeftPress(Shift, e, stateBefore, protectBefore);
    return madeWrite;
}

// An "All" press: the right button makes the entries editable and restarts the
// cycle; the left one steps it (editable, hidden, grey, editable ...). The write
// entry and entries of protect mode 2 keep their states.
void AllPress(TShiftState Shift, const TEntries& Entries, int32_t WriteNo, int32_t& AllState)
{
    const auto setAll = [&](int32_t state) {
        for (int32_t i = 0; i < kEntryCount; ++i)
            if (i != WriteNo && *Entries[i].Protect <= 1)
                *Entries[i].State = static_cast<uint32_t>(state);
    };
    if (InShift(Shift, ssRight)) {
        AllState = 2;
        setAll(AllState);
    }
    if (InShift(Shift, ssLeft)) {
        AllState = AllState == 2 ? 0 : AllState == 0 ? 1 : 2;
        setAll(AllState);
    }
}

} // namespace

void TForm1::TBtnRayMouseDown(QObject* Sender, TMouseButton, TShiftState Shift, int, int)
{
    auto* button = qobject_cast<TSpeedButton*>(Sender);
    CLayCount* view = CurrentView();
    if (!button || !view || !IsEntry(button->Tag) || !IsEntry(WriteGroupNo))
        return;
    // The view's layer states are stored in the layout file: a change is one to save.
    Modified = true;
    JwwGroup& group = view->Groups[WriteGroupNo];
    if (PressEntry(*button, Shift, LayerEntries(group), button->Tag, WriteLay))
        group.WriteLayer = static_cast<uint32_t>(button->Tag);
}

void TForm1::SpBtnRayMouseUp(QObject* Sender, TMouseButton, TShiftState, int, int)
{
    auto* button = qobject_cast<TSpeedButton*>(Sender);
    if (!button || !IsEntry(button->Tag))
        return;
    if (TSpeedButton* released = RayButtons[button->Tag])
        released->setEnabled(true);
    CheckLayDisplay();
    filecmd::RenderSheet(*this);
}

void TForm1::TBtnRayGrpMouseDown(QObject* Sender, TMouseButton, TShiftState Shift, int, int)
{
    auto* button = qobject_cast<TSpeedButton*>(Sender);
    CLayCount* view = CurrentView();
    const int32_t g = button ? button->Tag - kFirstGroupTag : -1;
    if (!view || !IsEntry(g))
        return;
    Modified = true;
    if (PressEntry(*button, Shift, GroupEntries(*view), g, WriteGroupNo))
        view->WriteGroup = g;
}

void TForm1::SpBtnRayGrpMouseUp(QObject* Sender, TMouseButton, TShiftState, int, int)
{
    auto* button = qobject_cast<TSpeedButton*>(Sender);
    const int32_t g = button ? button->Tag - kFirstGroupTag : -1;
    if (!IsEntry(g))
        return;
    if (TSpeedButton* released = RayButtons[kEntryCount + g])
        released->setEnabled(true);
    // The drawing's scale of the group clicked, whether or not it became the write group.
    const QString scale = QStringLiteral("S=1/") + QString::number(JwwHeader.Groups[g].Scale, 'g', 15);
    sbtnScale->setFixedWidth(8 * static_cast<int>(scale.toUtf8().size()));
    sbtnScale->setText(scale);
    CheckLayGrpDisplay();
    CheckLayDisplay(); // the group shown may have changed
    filecmd::RenderSheet(*this);
}

void TForm1::SpBtnLayallMouseDown(QObject*, TMouseButton, TShiftState Shift, int, int)
{
    CLayCount* view = CurrentView();
    if (!view || !IsEntry(WriteGroupNo))
        return;
    Modified = true;
    AllPress(Shift, LayerEntries(view->Groups[WriteGroupNo]), WriteLay, LayAllState);
    CheckLayDisplay();
    filecmd::RenderSheet(*this);
}

void TForm1::SpBtnLayGpallMouseDown(QObject*, TMouseButton, TShiftState Shift, int, int)
{
    CLayCount* view = CurrentView();
    if (!view)
        return;
    Modified = true;
    AllPress(Shift, GroupEntries(*view), WriteGroupNo, GrpAllState);
    CheckLayGrpDisplay();
    filecmd::RenderSheet(*this);
}

void TForm1::ConnectLayerButtons()
{
    using THandler = void (TForm1::*)(QObject*, TMouseButton, TShiftState, int, int);
    using TSignal = void (TDownButton::*)(TMouseButton, TShiftState, int, int);
    const auto on = [this](TSpeedButton* b, TSignal signal, THandler handler) {
        if (!b)
            return;
        connect(b, signal, this, [this, b, handler](TMouseButton m, TShiftState s, int x, int y) {
            (this->*handler)(b, m, s, x, y);
        });
    };
    for (int i = 0; i < kEntryCount; ++i) {
        auto* layer = findChild<TSpeedButton*>(QStringLiteral("SpBtnRay%1").arg(i));
        on(layer, &TDownButton::MouseDown, &TForm1::TBtnRayMouseDown);
        on(layer, &TDownButton::MouseUp, &TForm1::SpBtnRayMouseUp);
        auto* group = findChild<TSpeedButton*>(QStringLiteral("SpBtnRayGroup%1").arg(i));
        on(group, &TDownButton::MouseDown, &TForm1::TBtnRayGrpMouseDown);
        on(group, &TDownButton::MouseUp, &TForm1::SpBtnRayGrpMouseUp);
    }
    on(SpBtnLayall, &TDownButton::MouseDown, &TForm1::SpBtnLayallMouseDown);
    on(SpBtnLayGpall, &TDownButton::MouseDown, &TForm1::SpBtnLayGpallMouseDown);
}
