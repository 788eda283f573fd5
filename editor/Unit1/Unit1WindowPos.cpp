// The main window's placement and the tool bars' positions in the registry: read
// at creation, written at every closing. A missing or unusable value leaves the
// designed place; a hive that cannot take the values is reported.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/ControlBar.h"
#include "editor/Unit1/Unit1FileParts.h"
#include "editor/Unit1/WindowPlacement.h"
#include "platform/registry/RegBatch.h"
#include "platform/registry/Registry.h"

#include <optional>

namespace {

const char* const kWindowKey = "\\Software\\Quillfen\\Folioset\\Window";
const char* const kToolBarKey = "\\Software\\Quillfen\\Folioset\\ToolBar";
const char* const kPlacementValue = "Form1"; // the main form's name
const char* const kPositionsLost = "ウィンドウとツールバーの位置を保存できませんでした。";

struct TBarValues {
    const char* Left;
    const char* Top;
};
constexpr TBarValues kBarValues[4] = {
    {"Main_Left", "Main_Top"}, {"Lay_Left", "Lay_Top"}, {"XY_Left", "XY_Top"}, {"Mod_Left", "Mod_Top"}};

// The integer value, when there is one of the integer type.
std::optional<int32_t> ReadIntegerIfAny(const platform::TRegistry& reg, const char* name)
{
    try {
        if (reg.ValueExists(name))
            return reg.ReadInteger(name);
    } catch (const platform::ERegistryException&) {
    }
    return std::nullopt;
}

std::optional<TWindowPlacement> ReadPlacement(const platform::TRegistry& reg)
{
    TPlacementBytes bytes{};
    try {
        if (reg.ReadBinaryData(kPlacementValue, bytes.data(), kPlacementSize) == kPlacementSize)
            return DecodePlacement(bytes);
    } catch (const platform::ERegistryException&) {
    }
    return std::nullopt;
}

} // namespace

void TForm1::LoadWindowPos(const std::optional<QMargins>& margins)
{
    try {
        platform::TRegistry reg;
        if (reg.OpenKeyReadOnly(kWindowKey)) {
            if (std::optional<TWindowPlacement> p = ReadPlacement(reg))
                SetWindowPlacement(*this, *p, margins);
            reg.CloseKey();
        }
        if (reg.OpenKeyReadOnly(kToolBarKey)) {
            TToolBar* bars[4] = {ToolBar1, ToolBar2, ToolBar3, ToolBar4};
            for (int i = 0; i < 4; ++i) {
                const std::optional<int32_t> left = ReadIntegerIfAny(reg, kBarValues[i].Left);
                const std::optional<int32_t> top = ReadIntegerIfAny(reg, kBarValues[i].Top);
                ControlBar1->PlaceBar(*bars[i], left.value_or(bars[i]->x()), top.value_or(bars[i]->y()));
            }
            reg.CloseKey();
        }
    } catch (const platform::ERegistryException&) {
        // A registry that cannot be read leaves the designed places.
    }
}

void TForm1::SaveWindowPos()
{
    // All values reach the hive in one replacement of the file; values that it
    // cannot take are told of once, and the closing goes on.
    try {
        platform::TRegistryBatch batch;
        platform::TRegistry reg;
        if (reg.OpenKey(kWindowKey, true)) {
            TWindowPlacement placement = GetWindowPlacement(*this, FrameExtents(), normalMargins_);
            // The normal frame as last seen, where its margins are known. Else a window not normal
            // since its start was never framed at its normal size: that size, as Qt keeps it, is
            // the client's; the frame asked for is the normal place.
            if (normalFrame_)
                placement.rcNormalPosition = ToTRect(normalFrame_->Frame);
            else if (placedFrame_ && windowState() != Qt::WindowNoState)
                placement.rcNormalPosition = ToTRect(placedFrame_->Frame);
            const TPlacementBytes bytes = EncodePlacement(placement);
            reg.WriteBinaryData(kPlacementValue, bytes.data(), kPlacementSize);
            reg.CloseKey();
        }
        if (reg.OpenKey(kToolBarKey, true)) {
            const TToolBar* bars[4] = {ToolBar1, ToolBar2, ToolBar3, ToolBar4};
            for (int i = 0; i < 4; ++i) {
                reg.WriteInteger(kBarValues[i].Left, bars[i]->x());
                reg.WriteInteger(kBarValues[i].Top, bars[i]->y());
            }
            reg.CloseKey();
        }
        batch.Commit();
    } catch (const platform::ERegistryException& e) {
        filecmd::ShowError(*this, std::string(kPositionsLost) + "\n" + e.what());
    }
}
