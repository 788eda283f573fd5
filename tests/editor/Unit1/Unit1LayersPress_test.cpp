// The layer and group buttons as a user clicks them: what a press with Ctrl,
// Shift and either mouse button does to the current view's entries, the "All"
// buttons' cycle, and what the faces, the panel, the bottom bar and the sheet show then.
#include "editor/controls/Buttons.h"
#include "editor/controls/PaintBox.h"
#include "editor/Unit1/Unit1.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawView.h"
#include "tests/editor/support/LayerGlyphs.h"
#include "tests/editor/support/MainWindowFixture.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RenderFixture.h"

#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

constexpr int kView = 1; // the current view of most tests
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// Returns a reference into the first layout's stored views, so assignments through it change the
// states the form reads, not a copy.
CLayCount& View(int n = kView)
{
    return Lays[0].Views[n];
}

// What the face of entry n shows for its state and protect mode, with no has-flags.
QImage GlyphOf(int n, uint32_t state, uint32_t protect, bool group)
{
    // Worked example: GlyphOf(5, 2, 1, false) gives NUM5, CircleBK, CROSS1. State 1 gives the
    // number alone, state 0 gives Nill with no number, and a protect mode other than 1 or 2, such
    // as 7, adds no cross.
    std::vector<std::string> names{state != 0 ? "NUM" + std::to_string(n) : "Nill"};
    if (state == 2)
        names.emplace_back(group ? "RectBK" : "CircleBK");
    if (state == 3)
        names.emplace_back(group ? "RectRD" : "CircleRD");
    if (protect == 1)
        names.emplace_back("CROSS1");
    if (protect == 2)
        names.emplace_back("CROSS2");
    return Marked(names);
}

using TTable = std::array<JwwGroup, 16>;

// The layer buttons (of the shown group) or the group buttons, and their entries in the current view.
struct TKind {
    const char* Name;
    bool Group;
    // The group buttons follow the 16 layer buttons in RayButtons, so group 3 is RayButtons[19]
    // and layer 3 is RayButtons[3].
    TSpeedButton* Button(int n) const { return Form1->RayButtons[(Group ? 16 : 0) + n]; }
    TSpeedButton* All() const { return Group ? Form1->SpBtnLayGpall : Form1->SpBtnLayall; }
    // The default table is looked up at each call, so it reads the current view. Layer entries
    // come from the group in WriteGroupNo, the one whose layers the buttons show. Passing a copied
    // table lets a test build an expected table entry by entry.
    uint32_t& State(int n, TTable& t = View().Groups) const
    {
        return Group ? t[n].GroupState : t[Form1->WriteGroupNo].Layers[n].LayState;
    }
    uint32_t& Protect(int n, TTable& t = View().Groups) const
    {
        return Group ? t[n].GroupProtect : t[Form1->WriteGroupNo].Layers[n].LayProtect;
    }
    // This is the form's cached write number; WriteRecord below is the value stored in the view,
    // and the tests check that both agree.
    int32_t Write() const { return Group ? Form1->WriteGroupNo : Form1->WriteLay; }
    // The record of the write entry: the group's write layer or the view's write group.
    int64_t WriteRecord() const
    {
        return Group ? View().WriteGroup : View().Groups[Form1->WriteGroupNo].WriteLayer;
    }
    // The numbers of the buttons shown pressed.
    std::vector<int> Down() const
    {
        // Collects every pressed button, so a second pressed button makes the comparison against a
        // single write entry fail.
        std::vector<int> down;
        for (int i = 0; i < 16; ++i)
            if (Button(i)->Down())
                down.push_back(i);
        return down;
    }
};
const TKind kLayers{"layer", false};
const TKind kGroups{"group", true};
// Each test loops over this pair, so every case runs once on the layer buttons and once on the
// group buttons.
const TKind kKinds[] = {kLayers, kGroups};

class LayerButtons : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // If Start fails, SetUp stops here and the test body does not run.
        ASSERT_TRUE(Start());
        // Clears the has-flags before the views are built, so the faces match GlyphOf, which
        // assumes no has-flags.
        ClearFlags();
        // Two views are added, so views 1 and 2 used below exist beside view 0.
        AddRectView(Lays[0], {-60, -30, 60, 30}, {0, 0});
        AddRectView(Lays[0], {100, 100, 150, 150}, {0, 0});
        // Each view gets default states while it is current. View 1 comes last so it is left
        // current, and view 0 keeps its states as a reference that later tests compare against.
        for (int v : {2, 1}) {
            Lays[0].ViewIndex = v;
            Form1->SetDefaultLayState();
        }
        Select(kView);
    }

    void TearDown() override
    {
        // Stops the window before clearing the flags and restoring start state, so globals a test
        // edits do not reach the next test.
        Stop();
        ClearFlags();
        RestoreStartState();
    }

    static void ClearFlags()
    {
        JwwHeader = JWWHead();
        LayHasLine.fill(0);
        LayHasText.fill(0);
        GrpHasLine.fill(0);
        GrpHasText.fill(0);
    }

    // View n becomes current as the tree of views makes it: the controls enabled, the glyphs rebuilt.
    static void Select(int n)
    {
        // The enabling matters because disabled buttons take no click, as the last test shows. The
        // two Check calls then rebuild faces and write numbers from the stored states.
        Lays[0].ViewIndex = n;
        for (QWidget* w : std::initializer_list<QWidget*>{Form1->pnlLay, Form1->pnlLayG, Form1->SpBtnLayall,
                                                          Form1->SpBtnLayGpall, Form1->Panel5})
            w->setEnabled(true);
        for (TSpeedButton* b : Form1->RayButtons)
            b->setEnabled(true);
        Form1->CheckLayDisplay();
        Form1->CheckLayGrpDisplay();
    }

    // Default states, then entry n with the protect mode and state given (in state 3
    // it is the write entry in place of entry 0), and the glyphs rebuilt.
    static void Prepare(const TKind& kind, int n, uint32_t protect, uint32_t state)
    {
        // Select runs before the writes so that WriteGroupNo is current and the layer entries are
        // taken from the shown group.
        Form1->SetDefaultLayState();
        Select(kView);
        kind.State(n) = state;
        kind.Protect(n) = protect;
        // The defaults make entry 0 the write entry, in state 3. Dropping it to 2 leaves only one
        // entry in state 3.
        if (state == 3)
            kind.State(0) = 2;
        // The second Select rebuilds the faces and the write number from the edited states.
        Select(kView);
    }

    static void Click(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers keys = kNone)
    {
        QTest::mouseClick(w, button, keys);
        // Lets queued handlers and repaints run, so the checks see the outcome of the click.
        ProcessEvents();
    }
};

} // namespace

TEST_F(LayerButtons, ALeftClickCyclesTheStateOrTogglesAProtectMode)
{
    struct TCase {
        const char* What;
        Qt::KeyboardModifiers Keys;
        uint32_t Protect, State; // before
        uint32_t ProtectAfter, StateAfter;
    };
    // Columns are the keys, then protect and state before the click, then protect and state after.
    // A plain left click cycles 0 to 1 to 2 to 0. Ctrl toggles mode 1 and Ctrl+Shift toggles mode
    // 2, and neither changes the state.
    const TCase cases[] = {
        {"hidden to grey", kNone, 0, 0, 0, 1},
        {"grey to editable", kNone, 0, 1, 0, 2},
        {"editable to hidden", kNone, 0, 2, 0, 0},
        {"mode 1 cycles as usual", kNone, 1, 2, 1, 0},
        {"mode 1 cycles from hidden", kNone, 1, 0, 1, 1},
        {"mode 2 is frozen", kNone, 2, 1, 2, 1},
        {"the write entry is not cycled", kNone, 0, 3, 0, 3},
        {"an unknown mode is frozen", kNone, 7, 2, 7, 2},
        {"Shift alone does not count", kShift, 0, 2, 0, 0},
        {"Shift alone on mode 2", kShift, 2, 0, 2, 0},
        {"Alt plays no part", kAlt, 0, 1, 0, 2},
        {"Ctrl sets mode 1", kCtrl, 0, 2, 1, 2},
        {"Ctrl clears mode 1", kCtrl, 1, 0, 0, 0},
        {"Ctrl on mode 2 gives mode 1", kCtrl, 2, 1, 1, 1},
        {"Ctrl protects the write entry", kCtrl, 0, 3, 1, 3},
        {"Ctrl+Alt is Ctrl", kCtrl | kAlt, 0, 1, 1, 1},
        {"Ctrl leaves an unknown mode", kCtrl, 7, 2, 7, 2},
        {"Ctrl+Shift sets mode 2", kCtrl | kShift, 0, 2, 2, 2},
        {"Ctrl+Shift on mode 1 gives mode 2", kCtrl | kShift, 1, 0, 2, 0},
        {"Ctrl+Shift clears mode 2", kCtrl | kShift, 2, 1, 0, 1},
    };
    // Entry 5 is not the write entry unless a case puts it in state 3.
    constexpr int n = 5;
    for (const TKind& kind : kKinds)
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(kind.Name) + ": " + c.What);
            Prepare(kind, n, c.Protect, c.State);
            const int32_t write = kind.Write();
            // The whole table is copied so the expected table differs only in entry n. The view 0
            // copy shows that the click reaches no other view.
            const TTable before = View().Groups;
            const TTable view0 = View(0).Groups;

            Click(kind.Button(n), Qt::LeftButton, c.Keys);

            TTable expected = before;
            kind.State(n, expected) = c.StateAfter;
            kind.Protect(n, expected) = c.ProtectAfter;
            EXPECT_EQ(View().Groups, expected);
            EXPECT_EQ(View(0).Groups, view0);
            EXPECT_EQ(kind.Write(), write);
            // The write number is unchanged, so its button alone stays pressed.
            EXPECT_EQ(kind.Down(), std::vector<int>{write});
            EXPECT_TRUE(kind.Button(n)->isEnabled());
            EXPECT_TRUE(ShowsGlyph(*kind.Button(n), GlyphOf(n, c.StateAfter, c.ProtectAfter, kind.Group)));
            EXPECT_TRUE(Form1->Modified);
        }
}

TEST_F(LayerButtons, ARightClickMakesAnUnprotectedEntryTheWriteOne)
{
    struct TCase {
        const char* What;
        uint32_t Protect, State;
        bool BecomesWrite;
    };
    const TCase cases[] = {
        {"editable", 0, 2, true},
        {"hidden", 0, 0, true},
        {"grey", 0, 1, true},
        {"the write entry itself", 0, 3, true},
        {"mode 1", 1, 2, false},
        {"mode 2", 2, 0, false},
    };
    // Entry 7 differs from the default write entry 0, so in most cases the old write entry can be
    // checked as well.
    constexpr int n = 7;
    for (const TKind& kind : kKinds)
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(kind.Name) + ": " + c.What);
            Prepare(kind, n, c.Protect, c.State);
            // In the state 3 case Prepare already made entry 7 the write entry, so former equals n
            // and the check on the former entry is skipped.
            const int32_t former = kind.Write();
            const int64_t formerRecord = kind.WriteRecord();
            const TTable before = View().Groups;

            Click(kind.Button(n), Qt::RightButton);

            // For example, "editable" makes 7 the write number and the stored record, puts entry 7
            // in state 3, and drops the former entry 0 to state 2.
            const int32_t write = c.BecomesWrite ? n : former;
            EXPECT_EQ(kind.Write(), write);
            EXPECT_EQ(kind.Down(), std::vector<int>{write});
            EXPECT_EQ(kind.WriteRecord(), c.BecomesWrite ? n : formerRecord);
            EXPECT_EQ(kind.State(n), c.BecomesWrite ? 3u : c.State);
            EXPECT_EQ(kind.Protect(n), c.Protect);
            if (former != n) {
                EXPECT_EQ(kind.State(former), c.BecomesWrite ? 2u : 3u);
            }
            if (!c.BecomesWrite) {
                EXPECT_EQ(View().Groups, before);
            }
            EXPECT_TRUE(kind.Button(n)->isEnabled());
            EXPECT_TRUE(ShowsGlyph(*kind.Button(n), GlyphOf(n, kind.State(n), c.Protect, kind.Group)));
            // The former entry is drawn with protect 0 because Prepare protects only entry n.
            EXPECT_TRUE(ShowsGlyph(*kind.Button(former), GlyphOf(former, kind.State(former), 0, kind.Group)));
            EXPECT_TRUE(Form1->Modified);
        }
}

TEST_F(LayerButtons, TheNewWriteLayerNamesItselfOnTheBottomBar)
{
    JwwHeader.LayerName[7] = "wall";
    JwwHeader.GroupName[0] = "plan";
    Click(kLayers.Button(7), Qt::RightButton);
    // The text is layer number, group digit, layer name and group name. Its 15 characters at 6
    // pixels each give the width of 90.
    EXPECT_EQ(Form1->sbtnLayName->text(), QStringLiteral("[7-0]wall- plan"));
    EXPECT_EQ(Form1->sbtnLayName->width(), 6 * 15);
    EXPECT_EQ(View().Groups[0].WriteLayer, 7u);
}

TEST_F(LayerButtons, ARightClickOnAGroupShowsItsLayersNumberAndScale)
{
    // The bottom bar takes the scale from the header, not from the view's own copy of the group.
    JwwHeader.Groups[10].Scale = 50;
    View().Groups[10].Scale = 999; // the view's copy is not what the button shows
    JwwLayer* layers = View().Groups[10].Layers.data();
    layers[0].LayState = 2;
    layers[3].LayState = 3;
    layers[9].LayState = 0;
    // Has-flags are stored flat as group times 16 plus layer, so this marks layer 9 of group 10.
    // That layer is hidden, so its face shows Nill with BarLine.
    LayHasLine[16 * 10 + 9] = 1;
    JwwHeader.LayerName[16 * 10 + 3] = "L3";
    JwwHeader.GroupName[10] = "G10";

    Click(kGroups.Button(10), Qt::RightButton);

    EXPECT_EQ(View().WriteGroup, 10);
    EXPECT_EQ(View().Groups[0].GroupState, 2u);
    EXPECT_EQ(Form1->WriteGroupNo, 10);
    // Group 10 is shown as the digit A, here and in "[3-A]" below.
    EXPECT_EQ(Form1->Panel5->text(), QStringLiteral("A"));
    EXPECT_EQ(Form1->sbtnScale->text(), QStringLiteral("S=1/50"));
    // "S=1/50" has 6 characters at 8 pixels each, so the width is 48.
    EXPECT_EQ(Form1->sbtnScale->width(), 8 * 6);
    // The write layer becomes 3 because layer 3 is the one in state 3 within group 10.
    EXPECT_EQ(Form1->WriteLay, 3);
    EXPECT_EQ(Form1->sbtnLayName->text(), QStringLiteral("[3-A]L3- G10"));
    EXPECT_EQ(kLayers.Down(), std::vector<int>{3});
    EXPECT_TRUE(ShowsGlyph(*kLayers.Button(3), GlyphOf(3, 3, 0, false)));
    EXPECT_TRUE(ShowsGlyph(*kLayers.Button(9), Marked({"Nill", "BarLine"})));
    EXPECT_TRUE(ShowsGlyph(*kGroups.Button(10), GlyphOf(10, 3, 0, true)));
    EXPECT_TRUE(ShowsGlyph(*kGroups.Button(0), GlyphOf(0, 2, 0, true)));
}

TEST_F(LayerButtons, EveryGroupClickShowsThatGroupsScale)
{
    JwwHeader.Groups[6].Scale = 0.5;
    JwwHeader.Groups[8].Scale = 1.0 / 3;
    View().Groups[8].GroupProtect = 2;

    // A left click only cycles the group from 2 to 0, but it still shows that group's scale.
    // "S=1/0.5" is 7 characters, so the width is 56.
    Click(kGroups.Button(6), Qt::LeftButton);
    EXPECT_EQ(Form1->sbtnScale->text(), QStringLiteral("S=1/0.5"));
    EXPECT_EQ(Form1->sbtnScale->width(), 8 * 7);
    EXPECT_EQ(Form1->WriteGroupNo, 0);
    EXPECT_EQ(View().Groups[6].GroupState, 0u);

    // Mode 2 keeps group 8 from becoming the write group, and 1/3 is printed with 15 significant
    // digits.
    Click(kGroups.Button(8), Qt::RightButton); // protected: only the scale shows
    EXPECT_EQ(Form1->sbtnScale->text(), QStringLiteral("S=1/0.333333333333333"));
    EXPECT_EQ(Form1->WriteGroupNo, 0);
    EXPECT_EQ(View().WriteGroup, 0);
}

TEST_F(LayerButtons, APressDisablesItsButtonUntilTheRelease)
{
    for (const TKind& kind : kKinds) {
        SCOPED_TRACE(kind.Name);
        TSpeedButton* b = kind.Button(4);
        // While the left button is held, the button is disabled and not shown pressed. On release
        // the click takes effect, taking entry 4 from 2 to 0.
        QTest::mousePress(b, Qt::LeftButton);
        EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(b->Down());
        QTest::mouseRelease(b, Qt::LeftButton);
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(kind.State(4), 0u);

        // A right press that makes the write entry enables it at once, pressed.
        QTest::mousePress(b, Qt::RightButton);
        EXPECT_TRUE(b->isEnabled());
        EXPECT_TRUE(b->Down());
        // The left button pressed as well does not cycle the write entry.
        QTest::mousePress(b, Qt::LeftButton, kNone);
        QTest::mouseRelease(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::RightButton);
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(kind.State(4), 3u);
        EXPECT_EQ(kind.Write(), 4);
    }
}

TEST_F(LayerButtons, TheAllButtonsCycleAllButTheWriteEntryAndMode2)
{
    // After each press: the state of the entries it reaches.
    struct TStep {
        Qt::MouseButton Button;
        uint32_t State;
    };
    // Left presses step the reached entries through 0, 1, 2 and back to 0. A right press sets them
    // all to 2, and the next left press gives 0.
    const TStep steps[] = {
        {Qt::LeftButton, 0}, {Qt::LeftButton, 1}, {Qt::LeftButton, 2},
        {Qt::LeftButton, 0}, {Qt::RightButton, 2}, {Qt::LeftButton, 0},
    };
    for (const TKind& kind : kKinds) {
        SCOPED_TRACE(kind.Name);
        // Entry 1 in mode 1 is still reached by the cycle. Entry 2 in mode 2 stays at 1
        // throughout, and the write entry 0 stays at 3.
        kind.Protect(1) = 1;
        kind.Protect(2) = 2;
        kind.State(2) = 1;
        Select(kView);
        for (const TStep& step : steps) {
            Click(kind.All(), step.Button);
            EXPECT_EQ(kind.State(0), 3u);
            EXPECT_EQ(kind.State(2), 1u);
            for (int i : {1, 3, 15})
                EXPECT_EQ(kind.State(i), step.State) << i;
            EXPECT_EQ(kind.Down(), std::vector<int>{0});
            EXPECT_TRUE(ShowsGlyph(*kind.Button(1), GlyphOf(1, step.State, 1, kind.Group)));
            EXPECT_TRUE(ShowsGlyph(*kind.Button(2), GlyphOf(2, 1, 2, kind.Group)));
            EXPECT_TRUE(ShowsGlyph(*kind.Button(0), GlyphOf(0, 3, 0, kind.Group)));
        }
        // After the final left press, the form's counter for that All button reads 0.
        EXPECT_EQ(kind.Group ? Form1->GrpAllState : Form1->LayAllState, 0);
    }
    EXPECT_TRUE(Form1->Modified);
}

TEST_F(LayerButtons, TheAllButtonsSpareTheWriteEntryWhateverItsState)
{
    for (const TKind& kind : kKinds) {
        SCOPED_TRACE(kind.Name);
        kind.State(0) = 2; // no entry in state 3: the write number stays 0
        Select(kView);
        Click(kind.All(), Qt::LeftButton);
        EXPECT_EQ(kind.State(0), 2u);
        // Entry 9 goes from its default of 2 to 0, as the first step of the cycle.
        EXPECT_EQ(kind.State(9), 0u);
    }
}

TEST_F(LayerButtons, TheAllCycleGoesOnAcrossViews)
{
    // A first left press in view 1 gives 0. The press in view 2 gives 1, the next step of the same
    // cycle rather than a fresh start, and view 1 keeps its 0.
    Click(kLayers.All(), Qt::LeftButton);
    EXPECT_EQ(View(1).Groups[0].Layers[5].LayState, 0u);
    Select(2);
    Click(kLayers.All(), Qt::LeftButton);
    EXPECT_EQ(View(2).Groups[0].Layers[5].LayState, 1u);
    EXPECT_EQ(View(1).Groups[0].Layers[5].LayState, 0u);
}

// A closing after layer changes alone asks to save them.
TEST_F(LayerButtons, EveryPressOnACurrentViewMarksTheLayoutChanged)
{
    for (const TKind& kind : kKinds) {
        for (QWidget* button : {static_cast<QWidget*>(kind.Button(6)), static_cast<QWidget*>(kind.All())}) {
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
                // Modified is reset before each press, so each press must set it again.
                Form1->Modified = false;
                Click(button, b);
                EXPECT_TRUE(Form1->Modified) << kind.Name;
            }
        }
    }
}

TEST_F(LayerButtons, AClickWithoutACurrentViewChangesNothing)
{
    // A copy of all layouts is taken so the stored states can be compared after the stale clicks.
    const auto lays = Lays;
    // Each case leaves no current view: index 9 past the views, index -1, or a layout index of 3
    // in place of 0.
    for (auto stale : {+[] { Lays[0].ViewIndex = 9; }, +[] { Lays[0].ViewIndex = -1; },
                       +[] { LayHead.LayIndex = 3; }}) {
        stale();
        for (const TKind& kind : kKinds) {
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
                Click(kind.Button(6), b);
                Click(kind.All(), b);
            }
            EXPECT_TRUE(kind.Button(6)->isEnabled());
        }
        EXPECT_FALSE(Form1->Modified);
        // Restores the indices so the next stale case starts from the same state.
        LayHead.LayIndex = 0;
        Lays[0].ViewIndex = kView;
        EXPECT_EQ(View().Groups, lays[0].Views[kView].Groups);
    }
}

TEST_F(LayerButtons, TheSheetHidesGreysAndShowsWhatTheButtonsSay)
{
    // The pen and grey colours differ from the white background, so pixel counts tell hidden, grey
    // and editable apart.
    constexpr TColor kPen = RGB(200, 0, 0);
    constexpr TColor kGreyPen = RGB(128, 128, 128);
    PenColor[1] = static_cast<int32_t>(kPen);
    GrayColor = static_cast<int32_t>(kGreyPen);
    BackColor = static_cast<int32_t>(RGB(255, 255, 255));
    SenArr.push_back(JwwSen(-40, 0, 40, 0, JwwEntityHead(1, 5, 3)));
    Lays[0].ViewShow[0] = false;

    // How many pixels of colour c the line's middle has on the bitmap; the screen shows the same.
    const auto lineHas = [](TColor c) {
        const TPoint from = PaperToPx({-20, 0});
        const TPoint to = PaperToPx({20, 0});
        const QImage screen = Form1->PaintBox1->grab().toImage();
        const QPoint box(Form1->PaintBox1->width(), Form1->PaintBox1->height());
        // Turns the TColor into the 0xRRGGBB form that the screen pixels are compared with, once
        // their alpha is masked off.
        const QRgb rgb = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        int onBitmap = 0, onScreen = 0;
        // Scans the middle 40 paper units of the line across three pixel rows around it.
        for (int x = from.X; x <= to.X; ++x)
            for (int y = from.Y - 1; y <= from.Y + 1; ++y) {
                onBitmap += Form1->BackBmp->Pixel(x, y) == c;
                onScreen += (screen.pixel(x - box.x(), y - box.y()) & 0xFFFFFF) == rgb;
            }
        EXPECT_EQ(onBitmap, onScreen);
        return onBitmap;
    };
    // Group 3 starts editable, so three left clicks take it through hidden and grey and back to
    // editable.
    Click(kGroups.Button(3), Qt::LeftButton); // editable to hidden, then back through grey
    EXPECT_EQ(lineHas(kPen) + lineHas(kGreyPen), 0);
    Click(kGroups.Button(3), Qt::LeftButton);
    EXPECT_GT(lineHas(kGreyPen), 0);
    Click(kGroups.Button(3), Qt::LeftButton);
    EXPECT_GT(lineHas(kPen), 0);

    // Making group 3 the write group makes the layer buttons address group 3's layers.
    Click(kGroups.Button(3), Qt::RightButton); // group 3's layers show
    ASSERT_EQ(Form1->WriteGroupNo, 3);
    Click(kLayers.Button(5), Qt::LeftButton);
    EXPECT_EQ(lineHas(kPen) + lineHas(kGreyPen), 0);
    Click(kLayers.Button(5), Qt::LeftButton);
    EXPECT_GT(lineHas(kGreyPen), 0);
    EXPECT_EQ(lineHas(kPen), 0);
    // A right press on the layers' All button sets the reached layers to editable again, so the
    // line shows in its pen colour.
    Click(kLayers.All(), Qt::RightButton);
    EXPECT_GT(lineHas(kPen), 0);
    EXPECT_TRUE(Form1->Modified);
}

TEST_F(LayerButtons, DisabledButtonsTakeNoClick)
{
    // As the tree of views leaves them while view 0 is current.
    for (TSpeedButton* b : Form1->RayButtons)
        b->setEnabled(false);
    // The table is copied so the test can show that the clicks on disabled buttons change no
    // state.
    const TTable before = View().Groups;
    for (const TKind& kind : kKinds)
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
            Click(kind.Button(3), b);
            EXPECT_FALSE(kind.Button(3)->isEnabled());
        }
    EXPECT_EQ(View().Groups, before);
    // No click reached a group, so the scale text is left at its bare prefix.
    EXPECT_EQ(Form1->sbtnScale->text(), QStringLiteral("S="));
}
