// The window's placement and the tool bars' positions, kept from one run to the next.
#include "editor/controls/ControlBar.h"
#include "editor/Unit1/WindowPlacement.h"
#include "platform/registry/Registry.h"
#include "tests/editor/support/MainWindowFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstring>
#include <optional>

using namespace testsupport;

namespace {

// Tests that the main window's placement and the tool bars' positions are written to the registry
// on closing and read back on the next start. PlacementBytes builds an expected placement record
// from 32-bit fields, ReadPlacementValue reads back the record a closing stored, and WriteValues
// seeds the window key and the tool-bar key before a start. The fixture's Start and Close drive
// the main window, and Stop ends it so that a following Start reads what was stored. Values that
// are missing or unusable must leave the designed frame of 1024 by 800 at 100,100, with ToolBar1
// at 11,2. The window key holds the record as the binary value Form1, and the tool-bar key holds
// one integer per tool-bar coordinate.
const char* const kWindowKey = "\\Software\\Quillfen\\Folioset\\Window";
const char* const kToolBarKey = "\\Software\\Quillfen\\Folioset\\ToolBar";

// A placement record as the registry holds it, from its eleven 32-bit fields.
std::string PlacementBytes(std::initializer_list<int32_t> fields)
{
    std::string b;
    for (int32_t f : fields)
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<char>(static_cast<uint32_t>(f) >> (8 * i)));
    return b;
}

std::string ReadPlacementValue()
{
    platform::TRegistry reg;
    EXPECT_TRUE(reg.OpenKeyReadOnly(kWindowKey));
    // The buffer is larger than a 44-byte record, and only the count that the read returns is
    // kept, so a stored value of another size gives a string of another length and fails the
    // comparison.
    char buf[64] = {};
    const int n = reg.ReadBinaryData("Form1", buf, sizeof buf);
    return std::string(buf, n);
}

// The first callback writes under the window key and the second under the tool-bar key; an empty
// callback leaves its key without values. A failed ASSERT here ends only this helper, not the
// calling test.
void WriteValues(const std::function<void(platform::TRegistry&)>& window,
                 const std::function<void(platform::TRegistry&)>& toolBar)
{
    platform::TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kWindowKey, true));
    window(reg);
    ASSERT_TRUE(reg.OpenKey(kToolBarKey, true));
    toolBar(reg);
}

} // namespace

using WindowPosTest = MainWindowFixture;

// The encoded record is the length 44, a zero, the show command, four fields of -1, and the normal
// rectangle's left, top, right and bottom. Setting the first byte to 40 makes decoding fail, so
// the length field is checked; a round trip keeps the rectangle and the show command.
TEST(WindowPlacement, RecordLayout)
{
    TWindowPlacement p;
    p.showCmd = SW_SHOWMAXIMIZED;
    p.rcNormalPosition = {30, 40, 630, 490};
    const TPlacementBytes b = EncodePlacement(p);
    const std::string expected = PlacementBytes({44, 0, 3, -1, -1, -1, -1, 30, 40, 630, 490});
    EXPECT_EQ(std::string(b.begin(), b.end()), expected);
    TPlacementBytes wrongLength = b;
    wrongLength[0] = 40;
    EXPECT_FALSE(DecodePlacement(wrongLength));
    const auto back = DecodePlacement(b);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rcNormalPosition, p.rcNormalPosition);
    EXPECT_EQ(back->showCmd, SW_SHOWMAXIMIZED);
}

// With the margins that the frame will have, the client area is placed within the saved frame
// before the window is maximised, so that the normal geometry is the one placed; without them
// the client area takes the frame.
TEST(WindowPlacement, KnownMarginsPlaceTheClientAreaWithinTheFrameBeforeTheState)
{
    TWindowPlacement p;
    p.showCmd = SW_SHOWMAXIMIZED;
    p.rcNormalPosition = {30, 40, 630, 490};
    struct TCase {
        std::optional<QMargins> Margins;
        QRect Normal;
    };
    // With margins 1,20,1,5, the frame from 30,40 to 630,490 leaves a client area at 31,60 of
    // 600-2 by 450-25, that is 598 by 425; with no margins, the client area is the whole 600 by
    // 450.
    const TCase cases[] = {{QMargins(1, 20, 1, 5), QRect(31, 60, 598, 425)}, {std::nullopt, QRect(30, 40, 600, 450)}};
    for (const TCase& c : cases) {
        QWidget window;
        SetWindowPlacement(window, p, c.Margins);
        EXPECT_TRUE(window.isMaximized());
        EXPECT_EQ(window.normalGeometry(), c.Normal) << c.Margins.has_value();
    }
}

// With no stored values, the frame size, the position and the first tool bar all come from the
// design.
TEST_F(WindowPosTest, TheFirstStartOpens1024By800AtTheDesignedPlace)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Form1->frameGeometry().size(), QSize(1024, 800));
    EXPECT_EQ(Form1->pos(), QPoint(100, 100));
    EXPECT_EQ(Form1->ToolBar1->pos(), QPoint(11, 2));
}

TEST_F(WindowPosTest, ClosingWritesThePlacementAndTheToolBarsAndTheNextStartRestoresThem)
{
    ASSERT_TRUE(Start());
    Form1->move(30, 40);
    Form1->resize(600, 450);
    // The drops are given in control-bar coordinates; ToolBar3 dropped at y 30 falls into the
    // second row.
    Form1->ControlBar1->DropBar(*Form1->ToolBar3, QPoint(20, 30));
    Form1->ControlBar1->DropBar(*Form1->ToolBar4, QPoint(400, 30));
    const QPoint bars[4] = {Form1->ToolBar1->pos(), Form1->ToolBar2->pos(), Form1->ToolBar3->pos(),
                            Form1->ToolBar4->pos()};
    EXPECT_EQ(bars[2], QPoint(20, 28)); // snapped to the second row
    const QRect frame = Form1->frameGeometry();
    ASSERT_EQ(frame.topLeft(), QPoint(30, 40));
    ASSERT_TRUE(Close());
    // The right and bottom are the left and top plus the frame's size, so the record holds the
    // outer frame, not the client area; the third field is 1 for this normal window.
    EXPECT_EQ(ReadPlacementValue(), PlacementBytes({44, 0, 1, -1, -1, -1, -1, 30, 40, 30 + frame.width(),
                                                    40 + frame.height()}));
    platform::TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kToolBarKey));
    // Each bar has its own Left and Top integers named by a prefix: XY holds ToolBar3's 20,28 as
    // dropped, and Main holds ToolBar1's designed left of 11.
    EXPECT_EQ(reg.ReadInteger("XY_Left"), 20);
    EXPECT_EQ(reg.ReadInteger("XY_Top"), 28);
    EXPECT_EQ(reg.ReadInteger("Main_Left"), 11);
    Stop();

    ASSERT_TRUE(Start());
    // Both the frame and the client size come back, so the frame's margins are taken off the
    // stored frame when the window is restored.
    EXPECT_EQ(Form1->frameGeometry(), frame);
    EXPECT_EQ(Form1->size(), QSize(600, 450));
    EXPECT_EQ(Form1->ToolBar1->pos(), bars[0]);
    EXPECT_EQ(Form1->ToolBar2->pos(), bars[1]);
    EXPECT_EQ(Form1->ToolBar3->pos(), bars[2]);
    EXPECT_EQ(Form1->ToolBar4->pos(), bars[3]);
    // The drop left two rows in use, so the band is two rows plus its margin high.
    EXPECT_EQ(Form1->ControlBar1->height(), 2 * TControlBar::kRowSize + TControlBar::kMargin);
}

TEST_F(WindowPosTest, TheMaximisedStateComesBackWithItsNormalPlace)
{
    ASSERT_TRUE(Start());
    Form1->move(30, 40);
    Form1->resize(600, 450);
    const QRect frame = Form1->frameGeometry();
    Form1->showMaximized();
    // The events are processed so that the maximise has taken effect before the state is asserted.
    ProcessEvents();
    ASSERT_TRUE(Form1->isMaximized());
    ASSERT_TRUE(Close());
    // The show command is now 3, as in RecordLayout, while the rectangle is still the normal frame
    // from before maximising.
    EXPECT_EQ(ReadPlacementValue(), PlacementBytes({44, 0, 3, -1, -1, -1, -1, 30, 40, 30 + frame.width(),
                                                    40 + frame.height()}));
    Stop();

    // The normal size comes back with the frame's margins, which a window not yet shown does not know.
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Form1->isMaximized());
    const QRect normal = Form1->normalGeometry();
    EXPECT_EQ(normal.topLeft(), QPoint(30, 40));
    // The normal place keeps both the stored position and the whole frame's size.
    EXPECT_EQ(normal.size(), frame.size());
}

TEST_F(WindowPosTest, APlaceOffTheScreensIsBroughtBackOnOne)
{
    WriteValues([](platform::TRegistry& r) {
        // A 700 by 500 frame is stored at 5000,4000, outside the screens in use.
        const std::string b = PlacementBytes({44, 0, 1, -1, -1, -1, -1, 5000, 4000, 5700, 4500});
        r.WriteBinaryData("Form1", b.data(), 44);
    }, [](platform::TRegistry&) {});
    ASSERT_TRUE(Start());
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // The stored size is kept; only the position is moved, so that the whole frame lies in the
    // primary screen's available area.
    EXPECT_EQ(Form1->frameGeometry().size(), QSize(700, 500));
    EXPECT_TRUE(avail.contains(Form1->frameGeometry())) << avail.width() << "x" << avail.height();
}

// Values that are missing, of another type or of another size leave the designed
// place; the start never fails on them.
TEST_F(WindowPosTest, UnusableValuesLeaveTheDesignedPlace)
{
    struct TCase {
        const char* Name;
        std::function<void(platform::TRegistry&)> Window;
        std::function<void(platform::TRegistry&)> ToolBar;
    };
    const std::string good = PlacementBytes({44, 0, 1, -1, -1, -1, -1, 30, 40, 630, 490});
    // The cases cover a record one byte short, one byte long, values of another type, a wrong
    // length field, a rectangle of no size, and tool-bar values that are not integers.
    const TCase cases[] = {
        {"43 bytes", [&](auto& r) { r.WriteBinaryData("Form1", good.data(), 43); }, [](auto&) {}},
        {"45 bytes", [&](auto& r) { r.WriteBinaryData("Form1", (good + "x").data(), 45); }, [](auto&) {}},
        {"a string", [](auto& r) { r.WriteString("Form1", "30,40"); }, [](auto&) {}},
        {"an integer", [](auto& r) { r.WriteInteger("Form1", 44); }, [](auto&) {}},
        {"length field 40", [](auto& r) {
             // The record has the right size, but its length field says 40 instead of 44.
             const std::string b = PlacementBytes({40, 0, 1, -1, -1, -1, -1, 30, 40, 630, 490});
             r.WriteBinaryData("Form1", b.data(), 44);
         }, [](auto&) {}},
        {"empty rectangle", [](auto& r) {
             // The right equals the left and the bottom equals the top, so the rectangle has no
             // area.
             const std::string b = PlacementBytes({44, 0, 1, -1, -1, -1, -1, 30, 40, 30, 40});
             r.WriteBinaryData("Form1", b.data(), 44);
         }, [](auto&) {}},
        {"tool bar string", [](auto&) {}, [](auto& r) { r.WriteString("Main_Left", "300"); }},
        {"tool bar binary", [](auto&) {}, [](auto& r) { r.WriteBinaryData("Main_Left", "\x2c\x01\0\0", 4); }},
    };
    for (const TCase& c : cases) {
        // The whole tree is deleted before each case, so that no value from one case reaches the
        // next.
        platform::TRegistry().DeleteKey("\\Software\\Quillfen");
        WriteValues(c.Window, c.ToolBar);
        ASSERT_TRUE(Start()) << c.Name;
        EXPECT_EQ(Form1->pos(), QPoint(100, 100)) << c.Name;
        EXPECT_EQ(Form1->frameGeometry().size(), QSize(1024, 800)) << c.Name;
        // A tool-bar value of another type must still leave ToolBar1 at its designed 11,2.
        EXPECT_EQ(Form1->ToolBar1->pos(), QPoint(11, 2)) << c.Name;
        Stop();
    }
}

TEST_F(WindowPosTest, AToolBarValueMissingLeavesOnlyThatCoordinate)
{
    // Only one coordinate each is stored for ToolBar2 and ToolBar4; the other coordinate of each
    // keeps its designed value.
    WriteValues([](auto&) {}, [](platform::TRegistry& r) {
        r.WriteInteger("Lay_Top", 28);
        r.WriteInteger("Mod_Left", 500);
    });
    ASSERT_TRUE(Start());
    // ToolBar2's designed left is ToolBar1's right edge plus a 2-pixel gap.
    const int designedLayLeft = Form1->ToolBar1->x() + Form1->ToolBar1->width() + 2;
    EXPECT_EQ(Form1->ToolBar2->pos(), QPoint(designedLayLeft, 28));
    EXPECT_EQ(Form1->ToolBar4->x(), 500);
    // ToolBar4 takes the stored left of 500 and keeps its designed top of 2.
    EXPECT_EQ(Form1->ToolBar4->y(), 2);
}
