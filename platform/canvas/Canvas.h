#pragma once
// A drawing surface with the state and the calls of the original platform's
// device context: pen, brush, font, text alignment, arc direction, current
// position, current path and clip region, all kept between calls. Coordinates
// are integer device pixels; nothing is antialiased. The engine draws only
// through this header; the backends (bitmap, metafile, printer) live behind it.
#include "platform/canvas/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class CanvasDevice; // the backend, defined by the Qt side
}

// ---- pens, brushes -------------------------------------------------------

enum TPenStyle { psSolid, psClear };
enum TPenMode { pmCopy, pmXor };
enum TBrushStyle { bsSolid, bsClear };
enum TPenEndCap { pecRound, pecFlat };

struct TPen {
    TColor Color = clBlack;
    int Width = 1; // 0 and 1 are one pixel
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    // A geometric pen (made by ExtCreatePen) has a true width in device units,
    // the given end caps and round joins; a cosmetic one is round-ended when wide.
    bool Geometric = false;
    TPenEndCap EndCap = pecRound;
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

// ExtCreatePen's style bits, as far as they are used.
constexpr unsigned PS_SOLID = 0x0;
constexpr unsigned PS_ENDCAP_ROUND = 0x0;
constexpr unsigned PS_ENDCAP_FLAT = 0x200;
constexpr unsigned PS_JOIN_ROUND = 0x0;
constexpr unsigned PS_GEOMETRIC = 0x10000;

// A geometric pen of the given width and colour (its brush's colour); pen mode copy.
TPen ExtCreatePen(unsigned style, int width, TColor color);

// ---- fonts ---------------------------------------------------------------

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr int DEFAULT_CHARSET = 1;
constexpr int SHIFTJIS_CHARSET = 128;

struct TLogFont {
    int lfHeight = 0;      // > 0: the cell height (ascent + descent); < 0: the em height
    int lfWidth = 0;       // average character width; 0: the face's own
    int lfEscapement = 0;  // tenths of a degree, counter-clockwise on the screen
    int lfOrientation = 0; // tenths of a degree
    int lfWeight = FW_NORMAL;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    int lfCharSet = DEFAULT_CHARSET;
    std::string lfFaceName; // CP932, at most 31 bytes
    friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

// A created font; shared, released with its last owner. Fonts are cached, so
// creating the same logical font again is cheap.
class TFontHandle {
public:
    TFontHandle() = default;
    const TLogFont& LogFont() const;
    bool IsNull() const { return !impl_; }
    struct Impl;
    explicit TFontHandle(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    const Impl* Get() const { return impl_.get(); }

private:
    std::shared_ptr<const Impl> impl_;
};

TFontHandle CreateFontIndirect(const TLogFont& lf);

struct TFont {
    TFontHandle Handle; // null: the canvas's default font
    TColor Color = clBlack;
};

// SetTextAlign flags
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;

// ---- regions -------------------------------------------------------------

enum TPolyFillMode { ALTERNATE = 1, WINDING = 2 };
enum TRegionCombine { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
// Results of the region calls.
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// A set of device pixels. A value: copying it copies the set.
class TRegion {
public:
    TRegion();
    ~TRegion();
    TRegion(const TRegion&);
    TRegion& operator=(const TRegion&);
    TRegion(TRegion&&) noexcept;
    TRegion& operator=(TRegion&&) noexcept;

    bool IsEmpty() const;
    bool Contains(int x, int y) const;
    TRect BoundingBox() const;

    struct Impl;
    Impl& Data() { return *impl_; }
    const Impl& Data() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// Corners are normalised; the right and bottom edge are outside.
TRegion CreateRectRgn(int left, int top, int right, int bottom);
// The polygon's pixels within ±kPolygonRgnReach of the origin, farther than any surface
// reaches (an A0 page at 2400 dots an inch is 112,346 dots tall): a polygon's cost is
// bounded by that square's rows, however large the polygon.
constexpr int kPolygonRgnReach = 1 << 17;
TRegion CreatePolygonRgn(const TPoint* points, int count, TPolyFillMode mode);
// The polygon's pixels within the rectangle only; its cost follows the rectangle, not the polygon.
TRegion CreatePolygonRgn(const TPoint* points, int count, TPolyFillMode mode, const TRect& within);
// dest := src1 (op) src2; returns the kind of the result or RGN_ERROR.
int CombineRgn(TRegion& dest, const TRegion& src1, const TRegion& src2, TRegionCombine op);

// ---- paths ---------------------------------------------------------------

// Point types of a captured path.
constexpr unsigned char PT_CLOSEFIGURE = 1;
constexpr unsigned char PT_LINETO = 2;
constexpr unsigned char PT_BEZIERTO = 4;
constexpr unsigned char PT_MOVETO = 6;

enum TArcDirection { AD_COUNTERCLOCKWISE = 1, AD_CLOCKWISE = 2 };

class TBitmap;
class TMetafile;

// ---- the canvas ----------------------------------------------------------

// Every drawing call is virtual, so that tests can record the calls a routine
// makes and still let them draw.
class TCanvas {
public:
    explicit TCanvas(std::unique_ptr<platform::CanvasDevice> device);
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // State read at every drawing call.
    TPen Pen;
    TBrush Brush;
    TFont Font;

    int Width() const;
    int Height() const;
    // Device pixels per inch of the surface (96 for bitmaps and metafiles).
    int DpiX() const;
    int DpiY() const;
    // What a region must hold to paint all it can here: the surface and a rim, so that
    // a metafile replayed a little larger still finds the surface's edge covered.
    TRect RegionBox() const;

    virtual void MoveTo(int x, int y);
    // A line from the current position to (x, y), leaving out (x, y) itself.
    virtual void LineTo(int x, int y);
    TPoint PenPos() const;

    virtual void Polyline(const TPoint* points, int count);
    virtual void Polygon(const TPoint* points, int count);
    // Corners are normalised; the right and bottom edge are left out.
    virtual void Rectangle(int x1, int y1, int x2, int y2);
    virtual void Ellipse(int x1, int y1, int x2, int y2);
    // The bounding box and two radial points: the figure runs from the ray through
    // (x3, y3) to the ray through (x4, y4) in the arc direction.
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    virtual void ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    virtual void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    virtual void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // 3n + 1 points: a start and n cubic pieces.
    virtual void PolyBezier(const TPoint* points, int count);
    // 3n points, starting at the current position, which ends on the last point.
    virtual void PolyBezierTo(const TPoint* points, int count);

    virtual unsigned SetTextAlign(unsigned flags); // returns the old flags
    unsigned TextAlign() const;
    // Draws CP932 text transparently with Font at the reference point (x, y).
    virtual void TextOut(int x, int y, const std::string& text);

    virtual TArcDirection SetArcDirection(TArcDirection dir); // returns the old one
    TArcDirection ArcDirection() const;

    // The current path: built by the drawing calls between BeginPath and EndPath.
    virtual void BeginPath();
    virtual void EndPath();
    virtual void AbortPath();
    virtual void CloseFigure();
    virtual void FlattenPath();
    // With count 0: the number of points of the closed path, or -1 when there is
    // none; otherwise copies up to count points and types and returns how many.
    virtual int GetPath(TPoint* points, unsigned char* types, int count);
    // These use the path up; fills close the figures and fill even-odd.
    virtual void StrokePath();
    virtual void FillPath();
    virtual void StrokeAndFillPath();
    // Only what lies in RegionBox: a figure far beyond the surface costs no more than it.
    virtual TRegion PathToRegion();

    // A copy of the region becomes the clip; null removes the clip.
    virtual void SelectClipRgn(const TRegion* region);
    virtual void PaintRgn(const TRegion& region);

    // Copies a bitmap or replays a metafile with its top left corner at (x, y).
    virtual void Draw(int x, int y, const TBitmap& bitmap);
    virtual void Draw(int x, int y, const TMetafile& metafile);
    // Replays a metafile scaled into rect.
    virtual void StretchDraw(const TRect& rect, const TMetafile& metafile);

    platform::CanvasDevice& Device() { return *device_; }

private:
    friend class TBitmap;
    struct State;
    // A new surface (a resized bitmap): path and clip go, the rest of the state stays.
    void ReplaceDevice(std::unique_ptr<platform::CanvasDevice> device);
    // The pen and brush reach the device only when they changed since the last call.
    void SyncPen();
    void SyncBrush();
    // The device's pen, brush and clip after something else (a replay) has changed them.
    void ResyncDevice();

    std::unique_ptr<platform::CanvasDevice> device_;
    std::unique_ptr<State> state_;
};

// ---- surfaces ------------------------------------------------------------

// What Pixel answers outside the bitmap.
constexpr TColor CLR_INVALID = 0xFFFFFFFF;

// The off-screen bitmap: 32 bits a pixel.
class TBitmap {
public:
    TBitmap(int width, int height);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    // Resizing discards the picture and the canvas's path and clip.
    void SetSize(int width, int height);
    TCanvas& Canvas();
    TColor Pixel(int x, int y) const;

    struct Impl;
    Impl& Data() { return *impl_; }
    const Impl& Data() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// A recorded picture of a given size in pixels, replayed one to one.
class TMetafile {
public:
    TMetafile(int width, int height);
    ~TMetafile();
    TMetafile(const TMetafile&) = delete;
    TMetafile& operator=(const TMetafile&) = delete;
    int Width() const;
    int Height() const;

    struct Impl;
    Impl& Data() { return *impl_; }
    const Impl& Data() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// The canvas that records into a metafile; the recording is complete when it is destroyed.
class TMetafileCanvas : public TCanvas {
public:
    explicit TMetafileCanvas(TMetafile& metafile);
    ~TMetafileCanvas() override;

private:
    TMetafile& metafile_;
};
