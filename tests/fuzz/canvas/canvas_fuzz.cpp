// Canvas commands from any bytes (CanvasScript.h) on the bitmap, on Qt's painter alone
// and mapping the canvas's coordinates, and recorded in a metafile played back on the
// bitmap after every command: clips of every kind selected and removed, pens of every
// width, end and mode, figures and paths of every kind, fonts, texts and pictures,
// with coordinates as large as an int holds. Nothing may fault; while a clip is
// selected no command may change a pixel outside it, and while none is, a figure in
// copy mode paints all it paints on a fresh surface; a captured path is well formed,
// and the text alignment and arc direction are those last set.
#include "platform/canvas/Region.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/canvas/CanvasScript.h"
#include "tests/fuzz/canvas/PixelChecks.h"
#include "tests/fuzz/canvas/ScriptSurface.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

using fuzz::canvas::CapturedPath;
using fuzz::canvas::ClipPixels;
using fuzz::canvas::Scratch;
using fuzz::canvas::ScriptReader;
using fuzz::canvas::ScriptSurface;
using fuzz::canvas::Shadow;
using fuzz::canvas::ShowsAllOf;

namespace {

constexpr QRgb kBackground = 0xFF5A7896;
// Enough for any order of clips and figures; few enough for the sanitizers' pace.
constexpr int kMaxCommands = 64;

// Points and types as GetPath gives them: all that its count said, every figure opening
// with a move, curves in pieces of three points, and none in a flattened path.
bool WellFormed(const CapturedPath& path)
{
    if (path.Size < 0 || path.Copied != path.Size)
        return false;
    int curve = 0;
    for (size_t i = 0; i < path.Types.size(); ++i) {
        const unsigned kind = path.Types[i] & PT_MOVETO;
        if ((i == 0 && kind != PT_MOVETO) || (kind != PT_MOVETO && kind != PT_LINETO && kind != PT_BEZIERTO))
            return false;
        if (kind != PT_BEZIERTO && curve % 3 != 0)
            return false;
        curve = kind == PT_BEZIERTO ? curve + 1 : 0;
    }
    const bool curved = std::any_of(path.Types.begin(), path.Types.end(),
                                    [](unsigned char t) { return (t & PT_MOVETO) == PT_BEZIERTO; });
    return curve % 3 == 0 && !(path.Flattened && curved);
}

// The next command of script played on fresh, a surface of the same kind that never
// had a clip, with c's pen, brush and arc direction, from the position it started at.
void PlayFresh(ScriptReader script, const TCanvas& c, TPoint from, ScriptSurface& fresh)
{
    TCanvas& f = fresh.Canvas();
    f.Pen = c.Pen;
    f.Brush = c.Brush;
    f.SetArcDirection(c.ArcDirection());
    f.MoveTo(from.X, from.Y);
    script.PlayNext(f);
    fresh.Show();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::StartQt();
    ScriptReader script(std::string_view(reinterpret_cast<const char*>(data), size));
    const int w = script.Width(), h = script.Height();
    ScriptSurface surface(script.SurfaceKind(), w, h, script.Map(), kBackground, Scratch::Surface);
    std::optional<ScriptSurface> fresh;
    Shadow shadow(surface.Image());
    unsigned selections = 0;
    for (int i = 0; i < kMaxCommands; ++i) {
        const bool plain = !script.Clip() && script.NextPaintsPlainly(surface.Canvas());
        const ScriptReader next = script;
        const TPoint from = surface.Canvas().PenPos();
        if (!script.PlayNext(surface.Canvas()))
            break;
        surface.Show();
        fuzz::Check(shadow.ChangedOnlyWithin(surface.Image()), "a command drew outside the selected clip");
        if (script.Selections() != selections) {
            selections = script.Selections();
            std::optional<ClipPixels> clip;
            if (script.Clip())
                clip.emplace(platform::ToQRegion(*script.Clip()), surface.Map(), w, h);
            shadow.Select(std::move(clip), surface.Image());
        }
        fuzz::Check(script.StateKept(), "the canvas lost the text alignment or arc direction it was given");
        if (const auto& path = script.Captured())
            fuzz::Check(WellFormed(*path), "GetPath gave a path that is not well formed");
        if (!plain)
            continue;
        if (!fresh)
            fresh.emplace(script.SurfaceKind(), w, h, script.Map(), kBackground, Scratch::Fresh);
        PlayFresh(next, surface.Canvas(), from, *fresh);
        fuzz::Check(ShowsAllOf(surface.Image(), fresh->Image(), kBackground),
                    "with no clip a figure left out what it paints on a fresh surface");
    }
    return 0;
}
