#include "demo/generator/DemoPlan.h"

#include "engine/Zovunit.h"
#include "platform/Cp932.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using namespace testsupport;

namespace demo {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kWall = 1.5; // 150 mm at 1:100
constexpr double kHalf = kWall / 2;

// Layers of group 0, each with its pen.
enum Layer : uint16_t { kWalls, kFittings, kDims, kTexts, kHatch, kAxes, kSite, kFurniture };
constexpr const char* kLayerNames[] = {"壁", "建具", "寸法", "文字", "ハッチ", "通り芯", "外構",
                                       "家具"};

// Jw_cad's line types as the demo settings define them.
enum LineType : uint8_t { kSolid = 1, kDashed = 2, kDotted = 4, kChain = 6, kDoubleChain = 7, kRandom = 12 };

enum Block : uint32_t { kDoorBlock = 1, kWindowBlock = 2 };

std::string Sjis(const char* utf8) { return platform::Utf8ToCp932(utf8); }

CDataHead Head(uint16_t pen, Layer layer, uint8_t type = kSolid) { return JwwEntityHead(pen, layer, 0, type); }

struct TSpan {
    double From, To;
};

class TPlan {
public:
    std::vector<JwwItem> Items;

    void Line(double x1, double y1, double x2, double y2, const CDataHead& head)
    {
        Items.push_back(JwwSen(x1, y1, x2, y2, head));
    }

    void Rect(double x1, double y1, double x2, double y2, const CDataHead& head)
    {
        Line(x1, y1, x2, y1, head);
        Line(x2, y1, x2, y2, head);
        Line(x2, y2, x1, y2, head);
        Line(x1, y2, x1, y1, head);
    }

    // A face of a wall along X (horizontal) or Y at fixed, from a to b, broken by the gaps.
    void Face(bool horizontal, double fixed, double a, double b, const std::vector<TSpan>& gaps)
    {
        std::vector<TSpan> sorted = gaps;
        std::sort(sorted.begin(), sorted.end(), [](const TSpan& l, const TSpan& r) { return l.From < r.From; });
        double at = a;
        for (const TSpan& g : sorted) {
            Segment(horizontal, fixed, at, g.From);
            at = g.To;
        }
        Segment(horizontal, fixed, at, b);
    }

    // A wall of centre line fixed from a to b: both faces, with the openings closed across.
    void Wall(bool horizontal, double fixed, double a, double b, const std::vector<TSpan>& openings,
              const std::vector<TSpan>& extraBreaksLow = {}, const std::vector<TSpan>& extraBreaksHigh = {})
    {
        std::vector<TSpan> low = openings, high = openings;
        low.insert(low.end(), extraBreaksLow.begin(), extraBreaksLow.end());
        high.insert(high.end(), extraBreaksHigh.begin(), extraBreaksHigh.end());
        Face(horizontal, fixed - kHalf, a, b, low);
        Face(horizontal, fixed + kHalf, a, b, high);
        for (const TSpan& o : openings)
            for (double end : {o.From, o.To})
                Across(horizontal, fixed, end);
    }

    void Across(bool horizontal, double fixed, double at)
    {
        if (horizontal)
            Line(at, fixed - kHalf, at, fixed + kHalf, Head(2, kWalls));
        else
            Line(fixed - kHalf, at, fixed + kHalf, at, Head(2, kWalls));
    }

    // A door of the door block: hinge at (x, y), the leaf closed along angle, swinging to its left.
    void Door(double x, double y, double width, double angleDeg)
    {
        CDataBlock ref = JwwBlockRef(kDoorBlock, x, y, Head(7, kFittings));
        ref.ScaleX = ref.ScaleY = width / 8;
        ref.Angle = angleDeg * kPi / 180;
        Items.push_back(ref);
    }

    // A window of the window block across a wall opening, from (x, y) along angle.
    void Window(double x, double y, double width, double angleDeg)
    {
        CDataBlock ref = JwwBlockRef(kWindowBlock, x, y, Head(7, kFittings));
        ref.ScaleX = width;
        ref.Angle = angleDeg * kPi / 180;
        Items.push_back(ref);
    }

    void Text(double x, double y, const char* utf8, double size, uint16_t pen = 1, double angle = 0)
    {
        CDataMoji m = JwwMoji(x, y, Sjis(utf8), size, Head(pen, kTexts));
        m.Angle = angle;
        const double length = size * static_cast<double>(m.Text.size()) / 2;
        m.X2 = x + length * std::cos(angle * kPi / 180);
        m.Y2 = y + length * std::sin(angle * kPi / 180);
        Items.push_back(m);
    }

    // A text centred on (x, y).
    void CentredText(double x, double y, const char* utf8, double size, uint16_t pen = 1)
    {
        const double length = size * static_cast<double>(Sjis(utf8).size()) / 2;
        Text(x - length / 2, y - size / 2, utf8, size, pen);
    }

    // A dimension from (x1, y1) to (x2, y2) with its value above (or left of) the line,
    // slashes at its ends and extension lines back to the measured points at distance.
    void Dimension(double x1, double y1, double x2, double y2, double back, const char* value)
    {
        const bool vertical = x1 == x2;
        CDataSunpou d = JwwSunpou(x1, y1, x2, y2, value, Head(3, kDims));
        const double size = 2.5;
        const double length = size * static_cast<double>(d.Moji.Text.size()) / 2;
        d.Moji.SizeX = d.Moji.SizeY = size;
        if (vertical) {
            d.Moji.Angle = 90;
            d.Moji.X1 = d.Moji.X2 = x1 - 0.8;
            d.Moji.Y1 = (y1 + y2) / 2 - length / 2;
            d.Moji.Y2 = d.Moji.Y1 + length;
        } else {
            d.Moji.X1 = (x1 + x2) / 2 - length / 2;
            d.Moji.X2 = d.Moji.X1 + length;
            d.Moji.Y1 = d.Moji.Y2 = y1 + 0.8;
        }
        Items.push_back(d);
        for (auto [x, y] : {std::pair(x1, y1), std::pair(x2, y2)}) {
            Line(x - 1, y - 1, x + 1, y + 1, Head(3, kDims));
            if (vertical)
                Line(x - back, y, x + 1.5, y, Head(3, kDims));
            else
                Line(x, y - back, x, y + 1.5, Head(3, kDims));
        }
    }

    // An axis of the grid as a chain line with its labelled bubble at the start.
    void Axis(double x1, double y1, double x2, double y2, const char* label)
    {
        Line(x1, y1, x2, y2, Head(4, kAxes, kChain));
        const double r = 3;
        const double length = std::hypot(x2 - x1, y2 - y1);
        const double cx = x1 - (x2 - x1) / length * r, cy = y1 - (y2 - y1) / length * r;
        Items.push_back(JwwCircle(cx, cy, r, Head(4, kAxes)));
        CentredText(cx, cy, label, 2.5, 4);
    }

    // Lines at 45 degrees spaced pitch apart, clipped to the rectangle.
    void Hatch(double x1, double y1, double x2, double y2, double pitch)
    {
        // Lines y = x + c for c from the lower right corner to the upper left one.
        for (double c = y1 - x2 + pitch / 2; c < y2 - x1; c += pitch) {
            const double ax = std::max(x1, y1 - c), bx = std::min(x2, y2 - c);
            if (bx > ax)
                Line(ax, ax + c, bx, bx + c, Head(6, kHatch));
        }
    }

    // A grid of tiles spaced pitch apart within the rectangle.
    void Tiles(double x1, double y1, double x2, double y2, double pitch)
    {
        for (double x = x1 + pitch; x < x2 - 1e-9; x += pitch)
            Line(x, y1, x, y2, Head(6, kHatch));
        for (double y = y1 + pitch; y < y2 - 1e-9; y += pitch)
            Line(x1, y, x2, y, Head(6, kHatch));
    }

private:
    void Segment(bool horizontal, double fixed, double a, double b)
    {
        if (b - a < 1e-9)
            return;
        if (horizontal)
            Line(a, fixed, b, fixed, Head(2, kWalls));
        else
            Line(fixed, a, fixed, b, Head(2, kWalls));
    }
};

// Wall centre lines: outer walls at x = -60, 60 and y = -40, 40; inside a wall at
// x = 10 between the living room and the rest, one at y = 5 between the bedroom
// and the wet rooms, one at x = 35 between washroom and bath.
void Walls(TPlan& p)
{
    const double in = 60 - kHalf, out = 60 + kHalf, inY = 40 - kHalf, outY = 40 + kHalf;
    // Where the inner walls meet the outer walls' inner faces.
    const TSpan atX10{10 - kHalf, 10 + kHalf}, atX35{35 - kHalf, 35 + kHalf}, atY5{5 - kHalf, 5 + kHalf};
    // South wall: entrance door and the living room's window.
    const std::vector<TSpan> south = {{-52, -43}, {-30, -8}};
    p.Face(true, -outY, -out, out, south);
    p.Face(true, -inY, -in, in, {south[0], south[1], atX10, atX35});
    for (const TSpan& o : south)
        for (double end : {o.From, o.To})
            p.Across(true, -40, end);
    // North wall: the living room's and the bedroom's windows.
    const std::vector<TSpan> north = {{-45, -20}, {22, 46}};
    p.Face(true, outY, -out, out, north);
    p.Face(true, inY, -in, in, {north[0], north[1], atX10});
    for (const TSpan& o : north)
        for (double end : {o.From, o.To})
            p.Across(true, 40, end);
    // West wall: one window; east wall: the bedroom's and the bath's windows.
    const std::vector<TSpan> west = {{-12, 12}};
    p.Face(false, -out, -outY, outY, west);
    p.Face(false, -in, -inY, inY, west);
    for (double end : {west[0].From, west[0].To})
        p.Across(false, -60, end);
    const std::vector<TSpan> east = {{16, 32}, {-32, -22}};
    p.Face(false, out, -outY, outY, east);
    p.Face(false, in, -inY, inY, {east[0], east[1], atY5});
    for (const TSpan& o : east)
        for (double end : {o.From, o.To})
            p.Across(false, 60, end);
    // Inner walls with their doors.
    p.Wall(false, 10, -inY, inY, {{20, 28}, {-20, -12}}, {}, {atY5});
    p.Wall(true, 5, 10 + kHalf, in, {}, {atX35}, {});
    p.Wall(false, 35, -inY, 5 - kHalf, {{-25, -18}});
}

void Fittings(TPlan& p)
{
    // The entrance opens inwards, the bath's door outwards, the others into the rooms they serve.
    p.Door(-52, -40 + kHalf, 9, 0);
    p.Door(10 + kHalf, 28, 8, -90); // living room to bedroom
    p.Door(10 + kHalf, -12, 8, -90); // living room to washroom
    p.Door(35 - kHalf, -25, 7, 90); // bath to washroom
    p.Window(-30, -40, 22, 0);
    p.Window(-45, 40, 25, 0);
    p.Window(22, 40, 24, 0);
    p.Window(-60, -12, 24, 90);
    p.Window(60, 16, 16, 90);
    p.Window(60, -32, 10, 90);
}

void Furniture(TPlan& p)
{
    const CDataHead solid = Head(8, kFurniture);
    // Kitchen counter along the north wall, its wall cupboard above it dotted.
    p.Rect(-58.5, 32, -48, 38.5, solid);
    p.Rect(-58.5, 35, -48, 38.5, Head(8, kFurniture, kDotted));
    // Dining table with four chairs.
    p.Rect(-40, 12, -26, 22, solid);
    for (double x : {-37.0, -31.0})
        for (double y : {8.5, 22.5})
            p.Rect(x, y, x + 3.5, y + 3, solid);
    // Sofa and low table.
    p.Rect(-57, -26, -50, -4, solid);
    p.Rect(-45, -22, -37, -12, solid);
    // Bed and wardrobe in the bedroom.
    p.Rect(40, 12, 58.5, 26, solid);
    p.Rect(55, 12, 58.5, 26, solid);
    p.Rect(12, 6.5, 30, 11.5, Head(8, kFurniture, kDashed));
    // Bath tub with its rounded inner edge; wash basin.
    p.Rect(47, -38.5, 58.5, -28, solid);
    p.Rect(49, -36.5, 56.5, -30, solid);
    p.Items.push_back(JwwCircle(26, -35.5, 2.5, solid));
    p.Rect(22, -38.5, 30, -32, solid);
}

void Dimensions(TPlan& p)
{
    p.Dimension(-60, 52, 10, 52, 10.5, "7000");
    p.Dimension(10, 52, 60, 52, 10.5, "5000");
    p.Dimension(-60, 58, 60, 58, 16.5, "12000");
    p.Dimension(72, -40, 72, 5, 10.5, "4500");
    p.Dimension(72, 5, 72, 40, 10.5, "3500");
    p.Dimension(78, -40, 78, 40, 16.5, "8000");
}

void Axes(TPlan& p)
{
    p.Axis(-60, -50, -60, 47, "X1");
    p.Axis(10, -50, 10, 47, "X2");
    p.Axis(60, -50, 60, 47, "X3");
    p.Axis(-70, -40, 67, -40, "Y1");
    p.Axis(-70, 5, 67, 5, "Y2");
    p.Axis(-70, 40, 67, 40, "Y3");
}

void Site(TPlan& p)
{
    // Eaves dashed around the house, the site boundary as a double chain, a hedge in front.
    p.Rect(-65, -45, 65, 45, Head(8, kSite, kDashed));
    p.Rect(-88, -66, 88, 66, Head(5, kSite, kDoubleChain));
    p.Line(-84, -61, -58, -61, Head(3, kSite, kRandom));
    p.Line(-36, -61, 84, -61, Head(3, kSite, kRandom));
    // Porch before the entrance, hatched; the bath's floor in tiles.
    p.Rect(-56, -52, -39, -40.75, Head(6, kHatch));
    p.Hatch(-56, -52, -39, -40.75, 1.5);
    p.Tiles(35 + kHalf, -28, 60 - kHalf, 5 - kHalf, 2.5);
}

void Texts(TPlan& p)
{
    p.CentredText(-25, 0, "ＬＤＫ", 4);
    p.CentredText(-25, -5.5, "約34帖", 2.5);
    p.CentredText(27, 22, "寝室", 4);
    p.CentredText(22, -22, "洗面所", 3);
    p.CentredText(47, -18, "浴室", 3);
    p.CentredText(-47.5, -34, "玄関", 3);
    p.CentredText(-47.5, -56, "ポーチ", 2.5);
    p.Text(-60, -80, "平面図", 6, 5);
    p.Text(-34, -80, "S=1/100", 4, 5);
    p.Text(30, -80, "Folioset デモ", 3, 1);
}

// Jw_cad's one-sided door of width 8: the leaf open at right angles, its swing as a quarter arc.
JwwBlockDef DoorBlock()
{
    const CDataHead head = Head(7, kFittings);
    return JwwBlock(kDoorBlock, Sjis("片開き戸"),
                    {JwwSen(0, 0, 0, 8, head), JwwArc(0, 0, 8, 0, kPi / 2, head)});
}

// A window of length 1 across a wall: frame lines at both faces, double glass in the middle.
JwwBlockDef WindowBlock()
{
    const CDataHead head = Head(7, kFittings);
    return JwwBlock(kWindowBlock, Sjis("引違い窓"),
                    {JwwSen(0, -kHalf, 1, -kHalf, head), JwwSen(0, kHalf, 1, kHalf, head),
                     JwwSen(0, -0.15, 0.55, -0.15, head), JwwSen(0.45, 0.15, 1, 0.15, head)});
}

JWWHead PlanHead()
{
    JWWHead h = JwwHead(600);
    h.Memo = Sjis("Folioset デモ 平面図");
    h.PaperCode = 3; // A3
    for (JwwGroup& g : h.Groups)
        g.Scale = 100;
    h.GroupName[0] = Sjis("1階");
    for (size_t layer = 0; layer < std::size(kLayerNames); ++layer)
        h.LayerName[layer] = Sjis(kLayerNames[layer]);
    return h;
}

CLayCount ViewOf(const char* utf8, double offsetX, double offsetY, std::initializer_list<Layer> hidden)
{
    CLayCount v;
    v.ClipKind = 1;
    v.Name = Sjis(utf8);
    v.OffsetX = offsetX;
    v.OffsetY = offsetY;
    v.WriteGroup = 0;
    v.Groups = PlanHead().Groups;
    for (Layer l : hidden)
        v.Groups[0].Layers[l].LayState = 0;
    return v;
}

void AddView(CLayMain& lay, CLayCount view, const CLayShikaku& cut)
{
    lay.Views.push_back(std::move(view));
    lay.Enko.push_back({});
    lay.Shikaku.push_back(cut);
    lay.ViewShow.push_back(true);
    lay.ViewHigh = static_cast<int32_t>(lay.Views.size()) - 1;
}

} // namespace

JwwDrawing PlanDrawing()
{
    TPlan p;
    Walls(p);
    Fittings(p);
    Furniture(p);
    Dimensions(p);
    Axes(p);
    Site(p);
    Texts(p);
    JwwDrawing d;
    d.Header = PlanHead();
    d.Main = std::move(p.Items);
    d.Blocks = {DoorBlock(), WindowBlock()};
    return d;
}

void SetPlanLayout(const std::string& jwwPath)
{
    LayHead = ZOVHead{jwwPath, 0, {Sjis("平面図")}, 0};
    PaperNo = 3;
    CLayMain lay = FreshLayout();
    lay.Views[0].Name = Sjis("全体");
    lay.Views[0].Groups = PlanHead().Groups;
    lay.ViewShow[0] = false;
    // The whole plan on the left half of the sheet, living room and wet rooms on the right.
    AddView(lay, ViewOf("平面図", -108, -6, {}), {1200, -92, -84, 92, 70});
    AddView(lay, ViewOf("ＬＤＫ", 72, -34, {kSite, kAxes}), {1200, -62, -42, 12, 42});
    AddView(lay, ViewOf("水回り", 92, -69, {kSite, kAxes, kDims}), {1200, 8, -42, 62, 7});
    lay.ViewIndex = 1;
    // A guide between the whole plan and the details.
    lay.Sen.push_back({1230, -3, -148.5, -3, 148.5});
    lay.SenHigh = 1;
    Lays = {lay};
}

void WriteDemo(const std::string& folder)
{
    const std::string jww = folder + "/" + kDrawingName;
    WriteJww(jww, PlanDrawing());
    SetPlanLayout(jww);
    SaveLayoutFile(folder + "/" + kLayoutName);
}

} // namespace demo
