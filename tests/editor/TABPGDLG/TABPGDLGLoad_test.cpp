// Creating the settings dialog loads the settings: Jw_cad's from Wine's user hive,
// the program's own from its hive, value by value.
#include "editor/TABPGDLG/TABPGDLG.h"

#include "engine/TABPGDLG.h"
#include "engine/UnitGvar.h"
#include "tests/editor/support/ScriptedDialogs.h"
#include "tests/editor/support/SettingsState.h"
#include "tests/support/TempRegistry.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>

namespace {

// Wine's user-hive text form doubles each backslash in the key path and follows the header with a
// number.
const char* const kPen = "[Software\\\\Jw_cad\\\\jw_win\\\\Pen] 0\n";
const char* const kPoint = "[Software\\\\Jw_cad\\\\jw_win\\\\Point] 0\n";
const char* const kLine = "[Software\\\\Jw_cad\\\\jw_win\\\\Line] 0\n";
const char* const kMoji = "[Software\\\\Jw_cad\\\\jw_win\\\\MOJI] 0\n";
// The program's own hive uses the registry-editor export form instead: a full HKEY_CURRENT_USER
// path with single backslashes.
const char* const kOwnColor = "[HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Color]\n";
const char* const kOwnSetting = "[HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Setting]\n";

// Builds one string-value line: Str("Lay", "FF00") gives "Lay"="FF00" followed by a newline.
std::string Str(const std::string& name, const std::string& text) { return "\"" + name + "\"=\"" + text + "\"\n"; }

// Writes the value as eight lowercase hex digits: Dword("Pitch02", 2) gives
// "Pitch02"=dword:00000002; the buffer holds those eight digits plus the terminator.
std::string Dword(const std::string& name, unsigned value)
{
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", value);
    return "\"" + name + "\"=dword:" + hex + "\n";
}

// Counts only the lines where the name stands between spaces, so the reports can be checked to
// name each broken value exactly once.
int LinesNaming(const std::string& text, const std::string& name)
{
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.find(" " + name + " ") != std::string::npos;
    return count;
}

// Zero-pads to two digits: Two(3) is "03" and Two(10) is "10".
std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Screen pens with a colour text of each length; printer pens as their own numbers.
std::string PenKey()
{
    // Colour texts are 2, 1, 6, 6, 4, 6, 6, 6 and 8 digits long; pen n takes colours[n-1] and
    // width n.
    const char* const colours[] = {"FF", "0", "FFFF00", "123456", "FF00", "FF0000", "808080", "C0C0C0", "00FFFFFF"};
    std::string key = kPen;
    for (int p = 1; p <= 9; ++p)
        key += Str("Color0" + std::to_string(p), colours[p - 1]) + Str("Width0" + std::to_string(p), std::to_string(p));
    // Printer pen n has the colour text "n", which the loader reads as hex, so PrCol08 gives 8;
    // its width is 10+n, so PrPenWidth[3] is 13.
    for (int p = 1; p <= 8; ++p)
        key += Str("PrCol0" + std::to_string(p), std::to_string(p)) + Str("PrWid0" + std::to_string(p), std::to_string(10 + p));
    // The test below finds Color12 in GrayColor, Color00 in BackColor and ColorZl in
    // ZoomFrameColor; PrCol12 reaches only the EdtLcg fields.
    return key + Str("Color12", "808080") + Str("PrCol12", "102030") + Str("Color00", "FFFFFF") + Str("ColorZl", "FF00FF");
}

std::string PointKey()
{
    std::string key = kPoint;
    // Point n is written as "0.n"; the full-installation test expects "0.5" in EdtLc59.
    for (int p = 1; p <= 8; ++p)
        key += Str("Point" + std::to_string(p), "0." + std::to_string(p));
    return key;
}

// Type n: four dashes of n bits and gaps of one bit (hex "F" .. per n), pitch n, printer pitch 2n.
std::string LineKey()
{
    std::string key = kLine;
    // Type 1 is all ones; types 2..9 use F0F0, which is four ones then four zeros, twice over.
    // Each gets unit 16, pitch n and printer pitch 2n.
    for (int n = 1; n <= 9; ++n)
        key += Str("Type_" + Two(n), n == 1 ? "FFFFFFFF" : "F0F0") + Dword("Unit_" + Two(n), 16)
               + Dword("Pitch" + Two(n), n) + Dword("PrPit" + Two(n), 2 * n);
    // Types 11..15 use AAAA, alternating bits. The test reads PrRnd into PrRandAmp and RandW into
    // RandAmp, and gives each its own offset so every value is distinct.
    for (int n = 11; n <= 15; ++n)
        key += Str("Type_" + std::to_string(n), "AAAA") + Dword("Pitch" + std::to_string(n), n)
               + Dword("PrRnd" + std::to_string(n), n + 10) + Dword("RandW" + std::to_string(n), n + 20)
               + Dword("PrPit" + std::to_string(n), n + 30);
    // Types 16..19 get pattern C (1100) and a pitch of n-14, which runs from 2 to 5. They have no
    // printer pitch at all.
    for (int n = 16; n <= 19; ++n)
        key += Str("Type_" + std::to_string(n), "C") + Dword("Pitch" + std::to_string(n), n - 14);
    return key;
}

std::string MojiKey()
{
    std::string key = kMoji;
    // Each value is its family's fifth letter plus k: SizeY10 holds "Y10", because family[4] is
    // 'X', 'Y' or 'D'.
    for (const char* family : {"SizeX", "SizeY", "SizeD"})
        for (int k = 0; k <= 10; ++k)
            key += Str(family + Two(k), std::string(1, family[4]) + std::to_string(k));
    for (int k = 0; k <= 10; ++k)
        key += Dword("Color" + Two(k), k);
    return key;
}

// SetUp resets the settings globals, so values loaded by an earlier test cannot leak into a later
// one.
class SettingsLoader : public testing::Test {
protected:
    void SetUp() override { ResetSettingsGlobals(); }

    // Creates the dialog, as the program does at start; a message box would fail the test.
    void Load()
    {
        // Standard error is captured around construction, because that is where the loader names
        // skipped values.
        testing::internal::CaptureStderr();
        dlg = std::make_unique<TPagesDlg>();
        errors = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(script.Asked.empty()) << "no box may interrupt start-up";
    }

    // A missing field yields "(no field)", so a wrong name fails the comparison. Label, by
    // contrast, dereferences the lookup unchecked.
    QString Text(const char* name) const
    {
        auto* field = dlg->findChild<QLineEdit*>(name);
        return field ? field->text() : "(no field)";
    }
    QString Label(const char* name) const { return dlg->findChild<QLabel*>(name)->text(); }
    // Reads three consecutively numbered fields: Rgb("EdtLc", 11) reads EdtLc11, EdtLc12 and
    // EdtLc13.
    QStringList Rgb(const std::string& prefix, int first) const
    {
        QStringList rgb;
        for (int i = 0; i < 3; ++i)
            rgb << Text((prefix + std::to_string(first + i)).c_str());
        return rgb;
    }

    testsupport::TempRegistry reg;
    TScriptedDialogs script;
    std::unique_ptr<TPagesDlg> dlg;
    std::string errors;
};

// The demo that scripts/run starts on names no skipped value.
TEST_F(SettingsLoader, TheDemosSettingsLoadWhole)
{
    testsupport::ScopedEnv wine("WINEPREFIX", FOLIOSET_DEMO_DIR);
    Load();
    EXPECT_EQ(errors, "");
    EXPECT_EQ(Label("Label15"), "JWの設定を読み込み");
    // Non-empty dash tables at both ends of the range show that the line types were read.
    EXPECT_FALSE(Dash[2].empty());
    EXPECT_FALSE(PrDash[19].empty());
}

TEST_F(SettingsLoader, FirstStartWithoutAnyKeyGivesTheDefaults)
{
    Load();
    // No hive file is written, so every value is a default. LayColor 0x0000FF appears as 255,0,0
    // because the low byte is shown as red.
    EXPECT_EQ(LayColor, 0x0000FF);
    EXPECT_EQ(TransColor, 0xFFFF00);
    EXPECT_EQ(MouseWheel, 0);
    EXPECT_EQ(dlg->WheelIndex(), 0);
    EXPECT_EQ(Rgb("EdtLcl", 1), QStringList({"255", "0", "0"}));
    EXPECT_EQ(Rgb("EdtTcl", 1), QStringList({"0", "255", "255"}));
    EXPECT_EQ(Label("Label15"), "JW設定が見つかりません。");
    EXPECT_EQ(Label("Label29"), "JW設定が見つかりません。");
    EXPECT_EQ(Text("EdtLc11"), "");
    for (int n = 1; n <= 19; ++n) {
        EXPECT_TRUE(Dash[n].empty() && PrDash[n].empty()) << "type " << n << " draws solid";
        EXPECT_EQ(LtypePat[n], "");
    }
    EXPECT_EQ(errors, "") << "missing keys are no fault";
}

TEST_F(SettingsLoader, AFullInstallationFillsTheVariablesAndTheFields)
{
    // WineHive and OwnHive wrap the key texts into whole hive files.
    reg.WriteWine(WineHive(PenKey() + "\n" + PointKey() + "\n" + LineKey() + "\n" + MojiKey()));
    reg.WriteOwn(OwnHive(std::string(kOwnColor) + Str("Lay", "FF00") + Str("Trans", "0100") + "\n" + kOwnSetting
                         + Dword("MouseWheel", 1)));
    Load();
    EXPECT_EQ(errors, "");

    // Colour texts shorter than six digits are padded on the left: FF is red, 0 black.
    EXPECT_EQ(PenColor[1], 0xFF);
    EXPECT_EQ(Rgb("EdtLc", 11), QStringList({"255", "0", "0"}));
    EXPECT_EQ(PenColor[2], 0);
    EXPECT_EQ(Rgb("EdtLc", 21), QStringList({"0", "0", "0"}));
    EXPECT_EQ(Rgb("EdtLc", 31), QStringList({"0", "255", "255"}));
    EXPECT_EQ(Rgb("EdtLc", 41), QStringList({"86", "52", "18"})); // 0x123456: blue 12, green 34, red 56
    EXPECT_EQ(PenColor[9], 0xFFFFFF); // leading zeros beyond six digits change nothing
    EXPECT_EQ(Rgb("EdtLc", 91), QStringList({"255", "255", "255"}));
    EXPECT_EQ(PenWidth[4], 4);
    EXPECT_EQ(Text("EdtLc94"), "9");
    // PrCol08 "8", read as hex, is 8, so red is 8 and the other two are 0.
    EXPECT_EQ(PrPenColor[8], 8);
    EXPECT_EQ(Rgb("EdtLc", 85), QStringList({"8", "0", "0"}));
    EXPECT_EQ(PrPenWidth[3], 13);
    EXPECT_EQ(Text("EdtLc38"), "13");
    EXPECT_EQ(Text("EdtLc59"), "0.5");
    EXPECT_EQ(GrayColor, 0x808080);
    EXPECT_EQ(Rgb("EdtLcg", 1), QStringList({"128", "128", "128"}));
    EXPECT_EQ(Rgb("EdtLcg", 5), QStringList({"48", "32", "16"})); // shown only
    EXPECT_EQ(BackColor, 0xFFFFFF);
    EXPECT_EQ(ZoomFrameColor, 0xFF00FF);
    EXPECT_EQ(Rgb("EdtLcz", 1), QStringList({"255", "0", "255"}));
    EXPECT_EQ(Label("Label15"), "JWの設定を読み込み");

    EXPECT_EQ(LayColor, 0xFF00);
    EXPECT_EQ(Rgb("EdtLcl", 1), QStringList({"0", "255", "0"}));
    EXPECT_EQ(TransColor, 0x100);
    EXPECT_EQ(Rgb("EdtTcl", 1), QStringList({"0", "1", "0"}));
    EXPECT_EQ(MouseWheel, 1);
    EXPECT_EQ(dlg->WheelIndex(), 1);

    EXPECT_EQ(LtypePat[2], "1111000011110000");
    // Set bits are shown as '-' and clear bits as a space, one character per bit.
    EXPECT_EQ(Text("EdtLtype2"), "----    ----    ");
    EXPECT_EQ(Text("EdtLUnit2"), "16");
    EXPECT_EQ(LtypePitch[3], 3);
    EXPECT_EQ(Text("EdtLPit3"), "3");
    EXPECT_EQ(Text("EdtPrPit8"), "16");
    EXPECT_EQ(PrLtypePitch[9], 18) << "loaded although no field shows it";
    EXPECT_EQ(LtypePat[11], "1010101010101010");
    // For types 11..15 the pattern is shown with '~' for a set bit and '_' for a clear one.
    EXPECT_EQ(Text("EdtLtype11"), "~_~_~_~_~_~_~_~_");
    EXPECT_EQ(LtypePitch[12], 12);
    EXPECT_EQ(PrRandAmp[13], 23);
    EXPECT_EQ(Text("EdtPrUnit13"), "23");
    EXPECT_EQ(RandAmp[14], 34);
    EXPECT_EQ(Text("EdtLUnit14"), "34");
    EXPECT_EQ(PrLtypePitch[15], 45);
    EXPECT_EQ(Text("EdtPrPit15"), "45");
    // Each hex digit expands to four bits, so "C" becomes 1100.
    EXPECT_EQ(LtypePat[17], "1100");

    EXPECT_EQ(Text("EdtMoX1"), "X1");
    EXPECT_EQ(Text("EdtMoY10"), "Y10");
    EXPECT_EQ(Text("EdtMoD0"), "D0");
    EXPECT_EQ(Text("EdtMoC10"), "10");
}

TEST_F(SettingsLoader, DashTablesAreBuiltForTypesTwoToNineAndElevenToNineteen)
{
    reg.WriteWine(WineHive(LineKey()));
    Load();
    EXPECT_TRUE(Dash[1].empty() && PrDash[1].empty()) << "type 1 is solid";
    EXPECT_TRUE(Dash[10].empty() && PrDash[10].empty());
    for (int n = 2; n <= 9; ++n) {
        // F0F0 has four runs of four bits each. At pitch n each run is 4n long; at printer pitch
        // 2n it is 8n.
        EXPECT_EQ(Dash[n], TDashPattern({4.0 * n, 4.0 * n, 4.0 * n, 4.0 * n})) << n;
        EXPECT_EQ(PrDash[n], TDashPattern({8.0 * n, 8.0 * n, 8.0 * n, 8.0 * n})) << n;
    }
    for (int n = 11; n <= 15; ++n) {
        // AAAA has sixteen one-bit runs. The first is pitch × 1, so n on screen and n+30 for the
        // printer.
        EXPECT_EQ(Dash[n].size(), 16u) << n;
        EXPECT_EQ(Dash[n].front(), n);
        EXPECT_EQ(PrDash[n].front(), n + 30);
    }
    for (int n = 16; n <= 19; ++n) {
        const double p = n - 14;
        // 1100 is one run of two set bits and one of two clear bits, so at pitch p the pattern is
        // {2p, 2p}.
        EXPECT_EQ(Dash[n], TDashPattern({2 * p, 2 * p})) << n;
        EXPECT_EQ(PrDash[n], Dash[n]) << "without a printer pitch of their own they print at the screen pitch";
    }
    EXPECT_FALSE(Printing);
}

TEST_F(SettingsLoader, APenKeyAloneLoadsWithoutTheOtherKeys)
{
    // The Pen key holds Color01 alone. The missing Width01 is named on standard error, while the
    // absent own hive leaves LayColor at its default.
    reg.WriteWine(WineHive(std::string(kPen) + Str("Color01", "FF")));
    Load();
    EXPECT_EQ(PenColor[1], 0xFF);
    EXPECT_EQ(Label("Label15"), "JWの設定を読み込み");
    EXPECT_EQ(PenColor[2], 0);
    EXPECT_NE(errors.find("Width01"), std::string::npos) << errors;
    EXPECT_EQ(LayColor, 0x0000FF);
}

// A broken value keeps its default, is named on standard error, and the value after it still loads.
TEST_F(SettingsLoader, EachBrokenValueIsSkippedAndTheRestStillLoads)
{
    struct Case {
        const char* what;
        std::string wine;
        std::string own;
        const char* named;
        std::function<void()> check;
    };
    // Width01 follows the broken value, so reading it proves that loading carried on past the
    // fault.
    const std::string nextPen = Str("Width01", "3");
    auto nextPenRead = [] { EXPECT_EQ(PenWidth[1], 3); };
    const Case cases[] = {
        {"empty colour", kPen + Str("Color01", "") + nextPen, "", "Color01",
         [&] { EXPECT_EQ(PenColor[1], 0); nextPenRead(); }},
        {"not hexadecimal", kPen + Str("Color01", "XYZ") + nextPen, "", "Color01", nextPenRead},
        {"colour of another type", kPen + Dword("Color01", 255) + nextPen, "", "Color01", nextPenRead},
        {"colour above FFFFFF", kPen + Str("Color01", "1000000") + nextPen, "", "Color01",
         [&] { EXPECT_EQ(PenColor[1], 0); nextPenRead(); }},
        {"width not an integer", kPen + Str("Width01", "1.5") + Str("Color02", "FF"), "", "Width01",
         [&] { EXPECT_EQ(PenWidth[1], 0); EXPECT_EQ(PenColor[2], 0xFF); }},
        {"pitch as a string", kLine + Str("Type_02", "F0") + Str("Pitch02", "2") + Dword("PrPit02", 3), "", "Pitch02",
         [&] {
             // Pitch02 given as a string keeps 0. F0 at printer pitch 3 gives four ones then four
             // zeros: {12, 12}.
             EXPECT_EQ(LtypePitch[2], 0);
             EXPECT_EQ(PrDash[2], TDashPattern({12, 12}));
         }},
        {"pattern not hexadecimal", kLine + Str("Type_02", "zz") + Dword("Pitch02", 2), "", "Type_02",
         [&] { EXPECT_EQ(LtypePat[2], ""); EXPECT_TRUE(Dash[2].empty()); EXPECT_EQ(LtypePitch[2], 2); }},
        {"missing integer", kMoji + Dword("Color01", 7), "", "Color00", [] {}},
        {"wheel as a string", "", kOwnSetting + Str("MouseWheel", "1"), "MouseWheel",
         [] { EXPECT_EQ(MouseWheel, 0); }},
        {"wheel out of range", "", kOwnSetting + Dword("MouseWheel", 7), "MouseWheel",
         [] { EXPECT_EQ(MouseWheel, 0); }},
        {"layout colour broken", "", kOwnColor + Str("Lay", "GG") + Str("Trans", "FF"), "Lay",
         [] { EXPECT_EQ(LayColor, 0x0000FF); EXPECT_EQ(TransColor, 0xFF); }},
        {"layout colour missing", "", kOwnColor + Str("Trans", "0"), "Lay",
         [] { EXPECT_EQ(LayColor, 0x0000FF); EXPECT_EQ(TransColor, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for every case, because the fixture's SetUp runs only once for the whole test.
        ResetSettingsGlobals();
        reg.WriteWine(WineHive(c.wine));
        reg.WriteOwn(OwnHive(c.own));
        Load();
        c.check();
        EXPECT_NE(errors.find(c.named), std::string::npos) << errors;
        // Besides being present, the name must appear on exactly one report line.
        EXPECT_EQ(LinesNaming(errors, c.named), 1) << errors;
    }
}

TEST_F(SettingsLoader, AnUnreadableHiveLeavesTheDefaultsAndTheDialogUsable)
{
    reg.WriteWine(WineHive(PenKey()));
    // The own hive breaks off inside an unclosed section header, followed by a value with nothing
    // after its '='.
    reg.WriteOwn("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\n\"a\"=\n");
    Load();
    // The own-hive settings keep their defaults, and standard error is expected to name the Pen
    // key path with single backslashes.
    EXPECT_EQ(LayColor, 0x0000FF);
    EXPECT_EQ(TransColor, 0xFFFF00);
    EXPECT_EQ(MouseWheel, 0);
    EXPECT_NE(errors.find("Software\\Jw_cad\\jw_win\\Pen"), std::string::npos) << errors;
}

} // namespace
