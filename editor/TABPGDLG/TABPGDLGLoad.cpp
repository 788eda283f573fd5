// The settings loader: every value is read on its own, so a missing or damaged value
// keeps its default, is named on standard error, and the values after it still load.
#include "editor/TABPGDLG/TABPGDLG.h"

#include "engine/TABPGDLG.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "platform/runtime/ConvertError.h"
#include "platform/Cp932.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/StrToInt.h"

#include <QLabel>
#include <QLineEdit>

#include <iostream>
#include <optional>

using platform::TRegistry;

namespace {

// Writes one line to standard error naming the open key (converted from CP932), the value and the
// reason; the value it names keeps what it held before.
void Skipped(const TRegistry& reg, const std::string& name, const std::string& reason)
{
    std::cerr << "各種設定: \\" << platform::Cp932ToUtf8(reg.CurrentPath()) << " の " << name
              << " は既定値のままです: " << reason << '\n';
}

// A registry exception is reported and counted as a key that cannot be opened, so each loader just
// returns and the next one still runs; a plain false from OpenKeyReadOnly passes on without a
// message.
bool OpenForReading(TRegistry& reg, const std::string& key)
{
    try {
        return reg.OpenKeyReadOnly(key);
    } catch (const platform::ERegistryException& e) {
        std::cerr << "各種設定: " << key << " を開けません: " << e.what() << '\n';
        return false;
    }
}

// The string value name in UTF-8; an empty one only where emptyAllowed.
std::optional<std::string> ReadText(const TRegistry& reg, const std::string& name, bool emptyAllowed = false)
{
    try {
        if (!reg.ValueExists(name)) {
            Skipped(reg, name, "値がありません");
            return std::nullopt;
        }
        std::string text = platform::Cp932ToUtf8(reg.ReadString(name));
        // Point radii and text sizes pass emptyAllowed and show an empty text as an empty field;
        // all other callers treat empty as missing.
        if (text.empty() && !emptyAllowed) {
            Skipped(reg, name, "値が空です");
            return std::nullopt;
        }
        return text;
    } catch (const platform::ERegistryException& e) {
        Skipped(reg, name, e.what());
        return std::nullopt;
    }
}

std::optional<int32_t> ReadInt(const TRegistry& reg, const std::string& name)
{
    try {
        return reg.ReadInteger(name);
    } catch (const platform::ERegistryException& e) {
        Skipped(reg, name, e.what());
        return std::nullopt;
    }
}

// A colour text: the hexadecimal text of a colour 0x00BBGGRR.
std::optional<int32_t> ReadColor(const TRegistry& reg, const std::string& name)
{
    std::optional<std::string> text = ReadText(reg, name);
    if (!text)
        return std::nullopt;
    try {
        const int32_t colour = HexStrToInt(*text);
        // Only 0 to 0xFFFFFF passes: 0xFF0000 is blue 255 with red and green 0, while a negative
        // value or one wider than 24 bits is reported and skipped.
        if (colour >= 0 && colour <= 0xFFFFFF)
            return colour;
        Skipped(reg, name, "'" + *text + "' は色ではありません");
    } catch (const platform::EConvertError& e) {
        Skipped(reg, name, e.what());
    }
    return std::nullopt;
}

// The converted number together with the text it came from, so a width is stored as a number and
// shown exactly as written.
struct TDecimal {
    int32_t Value;
    std::string Text;
};

std::optional<TDecimal> ReadDecimal(const TRegistry& reg, const std::string& name)
{
    std::optional<std::string> text = ReadText(reg, name);
    if (!text)
        return std::nullopt;
    try {
        return TDecimal{platform::StrToInt(*text), *text};
    } catch (const platform::EConvertError& e) {
        Skipped(reg, name, e.what());
        return std::nullopt;
    }
}

// A line-type pattern: its bits into LtypePat[n], its picture (dash or wave art) shown.
std::optional<std::string> ReadPattern(const TRegistry& reg, const std::string& name, int n,
                                       std::string (*art)(const std::string&))
{
    std::optional<std::string> text = ReadText(reg, name);
    if (!text)
        return std::nullopt;
    // An empty bit string means the text was not hexadecimal; LtypePat[n] then stays as it was.
    std::string bits = HexToBinStr(*text);
    if (bits.empty()) {
        Skipped(reg, name, "'" + *text + "' は16進数ではありません");
        return std::nullopt;
    }
    // The bits are stored even when the caller shows nothing (types 16 to 19); BuildDashTables
    // builds the dashes from them later.
    LtypePat[n] = bits;
    return art(*text);
}

std::string Numbered(const std::string& prefix, int n) { return prefix + std::to_string(n); }

// Jw_cad's two-digit family names: Color01 .. Color09, then Color10.
std::string TwoDigit(const std::string& prefix, int n) { return prefix + (n < 10 ? "0" : "") + std::to_string(n); }

// Dash tables of the line types that Jw_cad's settings give (1 is solid, 10 unused).
void BuildDashTables()
{
    for (int n = 2; n <= 19; ++n) {
        if (n == 10)
            continue;
        // Printing is a shared flag read by MakeLtypeDash: each type is built once for the screen
        // with its screen pitch and once for the printer, and the flag is left false at the end.
        Printing = false;
        MakeLtypeDash(n, LtypePat[n], LtypePitch[n]);
        // Jw_cad keeps no printer pitch for 16 .. 19: they print at their screen pitch.
        Printing = true;
        MakeLtypeDash(n, LtypePat[n], n >= 16 ? LtypePitch[n] : PrLtypePitch[n]);
        Printing = false;
    }
}

} // namespace

void TPagesDlg::FormCreate()
{
    // MouseWheel starts from the radio group's choice, so it keeps that when the program's own
    // setting cannot be read.
    MouseWheel = WheelIndex();
    {
        // One registry object serves every loader, each opening and closing its own key; the
        // object ends with this block, before the dash tables are built.
        TRegistry reg;
        LoadProgramSettings(reg);
        LoadPens(reg);
        LoadPoints(reg);
        LoadProgramColors(reg);
        // Pen 1's screen red field stays empty when the Pen key or its Color01 value did not load,
        // which is taken as Jw_cad's settings being absent; this needs LoadPens to have run.
        if (Field("EdtLc11")->text().isEmpty())
            ShowJwSettingsMissing();
        LoadLineTypes(reg);
        LoadTexts(reg);
    }
    BuildDashTables();
}

void TPagesDlg::ShowJwSettingsMissing()
{
    Label15->setText("JW設定が見つかりません。");
    Label29->setText("JW設定が見つかりません。");
}

// With a null target the colour is only shown; a colour that does not read leaves target and
// fields unchanged.
void TPagesDlg::LoadColor(const TRegistry& reg, const std::string& name, int32_t* target,
                          const std::string& prefix, int first)
{
    if (std::optional<int32_t> colour = ReadColor(reg, name)) {
        if (target)
            *target = *colour;
        ShowColor(prefix, first, *colour);
    }
}

void TPagesDlg::LoadProgramSettings(TRegistry& reg)
{
    if (!OpenForReading(reg, kSettingKey))
        return;
    if (std::optional<int32_t> wheel = ReadInt(reg, "MouseWheel")) {
        // Only the two radio items' indices pass; a value such as 2 is reported, and MouseWheel
        // and the group keep their earlier choice.
        if (*wheel == 0 || *wheel == 1) {
            MouseWheel = *wheel;
            SetWheelIndex(*wheel);
        } else {
            Skipped(reg, "MouseWheel", std::to_string(*wheel) + " は 0 でも 1 でもありません");
        }
    }
    reg.CloseKey();
}

void TPagesDlg::LoadPens(TRegistry& reg)
{
    if (!OpenForReading(reg, "\\Software\\Jw_cad\\jw_win\\Pen"))
        return;
    // A width shows the text as read once it has converted.
    auto loadWidth = [&](const std::string& name, int32_t& target, int field) {
        if (std::optional<TDecimal> width = ReadDecimal(reg, name)) {
            target = width->Value;
            SetField(Numbered("EdtLc", field), QString::fromStdString(width->Text));
        }
    };
    // Pen p's fields go by tens: for p = 3 the screen colour fills EdtLc31 .. 33 and its width
    // EdtLc34, the printer colour EdtLc35 .. 37, its width EdtLc38, and LoadPoints puts point 3 in
    // EdtLc39.
    for (int p = 1; p <= 9; ++p) {
        // Color01 .. Color09; pen 9 has a screen colour and width only, shown in EdtLc91 .. 94.
        LoadColor(reg, Numbered("Color0", p), &PenColor[p], "EdtLc", p * 10 + 1);
        loadWidth(Numbered("Width0", p), PenWidth[p], p * 10 + 4);
    }
    for (int p = 1; p <= 8; ++p) {
        LoadColor(reg, Numbered("PrCol0", p), &PrPenColor[p], "EdtLc", p * 10 + 5);
        loadWidth(Numbered("PrWid0", p), PrPenWidth[p], p * 10 + 8);
    }
    LoadColor(reg, "Color12", &GrayColor, "EdtLcg", 1);
    // PrCol12 is only shown, in EdtLcg5 .. 7, and stored nowhere.
    LoadColor(reg, "PrCol12", nullptr, "EdtLcg", 5);
    LoadColor(reg, "Color00", &BackColor, "EdtCbg", 1);
    LoadColor(reg, "ColorZl", &ZoomFrameColor, "EdtLcz", 1);
    reg.CloseKey();
}

void TPagesDlg::LoadPoints(TRegistry& reg)
{
    if (!OpenForReading(reg, "\\Software\\Jw_cad\\jw_win\\Point"))
        return;
    for (int p = 1; p <= 8; ++p) {
        if (std::optional<std::string> radius = ReadText(reg, Numbered("Point", p), true))
            SetField(Numbered("EdtLc", p * 10 + 9), QString::fromStdString(*radius));
    }
    reg.CloseKey();
}

void TPagesDlg::LoadProgramColors(TRegistry& reg)
{
    // Red and cyan until the program's own values say otherwise; the fields show them already.
    LayColor = 0x0000FF;
    TransColor = 0xFFFF00;
    // Both defaults are set before the key is opened, so they hold even when the Color key cannot
    // be read.
    if (!OpenForReading(reg, kColorKey))
        return;
    LoadColor(reg, "Lay", &LayColor, "EdtLcl", 1);
    LoadColor(reg, "Trans", &TransColor, "EdtTcl", 1);
    reg.CloseKey();
}

void TPagesDlg::LoadLineTypes(TRegistry& reg)
{
    if (!OpenForReading(reg, "\\Software\\Jw_cad\\jw_win\\Line"))
        return;
    // A pitch is read as an integer, stored into a double table and shown as that integer.
    auto readPitch = [&](const std::string& name, double& target, const std::string& field) {
        if (std::optional<int32_t> value = ReadInt(reg, name)) {
            target = *value;
            SetField(field, QString::number(*value));
        }
    };
    // Types 1 to 9 use two-digit names (Type_01, Pitch09) and dash art; Unit_ values are only
    // shown, never stored.
    for (int n = 1; n <= 9; ++n) {
        if (std::optional<std::string> art = ReadPattern(reg, TwoDigit("Type_", n), n, HexToDashArt))
            SetField(Numbered("EdtLtype", n), QString::fromStdString(*art));
        if (std::optional<int32_t> unit = ReadInt(reg, TwoDigit("Unit_", n)))
            SetField(Numbered("EdtLUnit", n), QString::number(*unit));
        readPitch(TwoDigit("Pitch", n), LtypePitch[n], Numbered("EdtLPit", n));
        readPitch(TwoDigit("PrPit", n), PrLtypePitch[n], Numbered("EdtPrPit", n));
    }
    for (int n = 11; n <= 15; ++n) {
        if (std::optional<std::string> art = ReadPattern(reg, Numbered("Type_", n), n, HexToWaveArt))
            SetField(Numbered("EdtLtype", n), QString::fromStdString(*art));
        readPitch(Numbered("Pitch", n), LtypePitch[n], Numbered("EdtLPit", n));
        readPitch(Numbered("PrRnd", n), PrRandAmp[n], Numbered("EdtPrUnit", n));
        readPitch(Numbered("RandW", n), RandAmp[n], Numbered("EdtLUnit", n));
        readPitch(Numbered("PrPit", n), PrLtypePitch[n], Numbered("EdtPrPit", n));
    }
    // Types 16 to 19 have no fields: only bits and screen pitch load, and BuildDashTables prints
    // them at that pitch.
    for (int n = 16; n <= 19; ++n) {
        ReadPattern(reg, Numbered("Type_", n), n, HexToDashArt);
        if (std::optional<int32_t> pitch = ReadInt(reg, Numbered("Pitch", n)))
            LtypePitch[n] = *pitch;
    }
    reg.CloseKey();
}

void TPagesDlg::LoadTexts(TRegistry& reg)
{
    if (!OpenForReading(reg, "\\Software\\Jw_cad\\jw_win\\MOJI"))
        return;
    const std::pair<const char*, const char*> sizes[] = {{"SizeX", "EdtMoX"}, {"SizeY", "EdtMoY"}, {"SizeD", "EdtMoD"}};
    for (const auto& [value, field] : sizes) {
        // Kinds 0 to 10: SizeX00 .. SizeX10 fill EdtMoX0 .. EdtMoX10, kind 0 into a hidden field.
        for (int k = 0; k <= 10; ++k) {
            if (std::optional<std::string> text = ReadText(reg, TwoDigit(value, k), true))
                SetField(Numbered(field, k), QString::fromStdString(*text));
        }
    }
    for (int k = 0; k <= 10; ++k) {
        if (std::optional<int32_t> colour = ReadInt(reg, TwoDigit("Color", k)))
            SetField(Numbered("EdtMoC", k), QString::number(*colour));
    }
    reg.CloseKey();
}
