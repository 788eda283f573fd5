#pragma once
// The layout model of the open document (layouts with their views, cut-outs,
// construction lines and shown flags), its layout file (".zov"), and the plain
// globals that the editor's mouse tools and the renderer share.
// Names are CP932 byte strings; paths are local (UTF-8, "/").
#include "engine/GeomTypes.h"
#include "engine/jwwunit/jwwunit.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct ZOVHead {
    std::string JwwFile;               // full local path of the base drawing; "" when none
    int32_t LayHigh = 0;               // index of the last layout
    std::vector<std::string> LayName;  // tab caption of each layout
    int32_t LayIndex = 0;              // current layout
};

// One view; entry 0 of a layout is the whole base drawing.
struct CLayCount {
    int32_t ClipKind = 0; // 0 none (view 0), 1 rectangle, 2 circle
    std::string Name;
    double OffsetX = 0;   // a view's point (x, y) is drawn at (x + OffsetX, y - OffsetY)
    double OffsetY = 0;
    int32_t WriteGroup = 0;
    std::array<JwwGroup, 16> Groups{};
};

struct CLayEnko {
    int32_t Kind = 0; // 1210
    double CX = 0, CY = 0, R = 0;
};

// Normalised: X1 <= X2, Y1 <= Y2; all zero for view 0 and circle views.
struct CLayShikaku {
    int32_t Kind = 0; // 1200
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Extended to the paper's edges when it is made.
struct CLaySen {
    int32_t Kind = 0; // 1230
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Kept in memory only; copying a layout carries it along.
struct CLayPline {
    int32_t Kind = 0;
    int32_t PtHigh = 0;
    std::vector<double> X, Y;
};

// One layout (tab). Views, Enko, Shikaku and ViewShow run parallel by view index,
// each ViewHigh + 1 long; Sen is SenHigh + 1 long, its entry 0 left empty by the tools.
struct CLayMain {
    int32_t ViewHigh = 0;
    int32_t ViewIndex = 0; // selected view
    std::vector<CLayCount> Views;
    std::vector<CLayEnko> Enko;
    std::vector<CLayShikaku> Shikaku;
    std::vector<CLayPline> Pline;
    int32_t SenHigh = 0;
    std::vector<CLaySen> Sen;
    std::vector<bool> ViewShow;
};

// A model that the layout file cannot hold; raised before the file is touched.
class ELayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The layout model; it starts as one fresh, unnamed layout.
extern ZOVHead LayHead;
extern std::vector<CLayMain> Lays;
extern int32_t PaperNo; // 0 .. 4 = A0 .. A4

// The editor's tool state and points, in paper millimetres.
extern int32_t LayMode;
extern double StartX, StartY; // first click of a two-click tool
extern double EndX, EndY;     // second click, after the horizontal/vertical lock
extern TDPoint TransFrom;   // start of a transform edge drag
extern TDPoint TransTo;     // current point, at the drop the end point, of that drag
extern std::array<TDPoint, 4> TransHandles; // left, bottom, right, top edge

// The view being drawn (0 = base drawing) and its unshifted cut-out; the renderer's.
extern int32_t CurView;
extern TDRect CurViewRect;

// A layout with view 0 and the empty construction line 0, all zero.
CLayMain FreshLayout();

// The current layout, Lays[LayHead.LayIndex]; null when LayIndex names none.
CLayMain* CurrentLayout();

// One layout named by an empty string; a shortened array keeps its first entry.
void ClearLayoutData();

// Reads fileName (local path) into LayHead, PaperNo and Lays. False, with the model
// unchanged, when the file is missing or not a regular file, is not a layout file or
// breaks the model's rules; False with the model read when the end word is not 0.
// Reading past the end of the file and other input/output errors raise EInOutError,
// the model unchanged.
bool LoadLayoutFile(const std::string& fileName);

// Writes the whole model to fileName (local path), storing the base drawing's path
// relative to the file's folder. The old file is replaced only when the new one is
// complete: ELayoutError for a model the file cannot hold, EInOutError for the
// system's errors, and the old file stays as it was. Returns True.
bool SaveLayoutFile(const std::string& fileName);

// The base drawing's path as the file stores it: Windows form, relative to the
// layout file's folder, the full path where no relative one exists; "" stays "".
// ELayoutError for a path that has no Windows form.
std::string StoredJwwPath(const std::string& jwwFile, const std::string& layoutFile);
// The full local path of a stored one; a stored full path is taken unchanged.
std::string ResolvedJwwPath(const std::string& stored, const std::string& layoutFile);
