#include "engine/Zovunit.h"

#include "platform/runtime/ByteFile.h"
#include "platform/runtime/SafeFile.h"
#include "platform/runtime/WinPath.h"

#include <cstring>
#include <filesystem>
#include <string_view>

ZOVHead LayHead{"", 0, {""}, 0};
std::vector<CLayMain> Lays{FreshLayout()};
int32_t PaperNo = 1;

int32_t LayMode = 0;
double StartX = 0, StartY = 0;
double EndX = 0, EndY = 0;
TDPoint TransFrom;
TDPoint TransTo;
std::array<TDPoint, 4> TransHandles{};

int32_t CurView = 0;
TDRect CurViewRect;

using platform::TByteFile;

namespace {

constexpr std::string_view kMagic = "ZovData.";
constexpr std::string_view kEnkoTag = "ZOVEnko.";
constexpr std::string_view kShikakuTag = "ZOVShikaku";
constexpr std::string_view kSenTag = "ZOVSen";

// A counted string: one length byte, or 0xFF and a 16-bit length.
constexpr uint8_t kLongForm = 0xFF;
constexpr size_t kMaxStringBytes = 0xFFFF; // this length and longer cannot be stored

// The 16 group records of a view, which go through memory in one piece.
constexpr size_t kGroupsBytes = 16 * kJwwGroupFileSize;

// Smallest sizes in the file, to refuse counts that the bytes left cannot hold.
constexpr uint64_t kViewBytes = 4 + 8 + 8 + 4 + kGroupsBytes; // without its name
constexpr uint64_t kEnkoBytes = 28;
constexpr uint64_t kRectBytes = 36; // rectangles and construction lines
constexpr uint64_t kFlagBytes = 4;
constexpr uint64_t kTagBytes = 8 + 10 + 6;
constexpr uint64_t kMinViewEntries = kViewBytes + 1 + kEnkoBytes + kRectBytes + kFlagBytes;
constexpr uint64_t kMinLayoutBytes = 8 + kMinViewEntries + kTagBytes + 4;

const char* const kTooLong = "文字列が長すぎて保存できません。";
const char* const kBadPath = "元JWWファイルのパスを保存できません。";
const char* const kBadModel = "レイアウトデータが正しくありません。";

// What a layout file holds; read whole before it replaces the model.
struct TLayoutModel {
    ZOVHead Head;
    int32_t Paper = 0;
    std::vector<CLayMain> Lays;
};

bool LayoutHolds(const CLayMain& l)
{
    if (l.ViewHigh < 0 || l.ViewIndex < 0 || l.ViewIndex > l.ViewHigh || l.SenHigh < -1)
        return false;
    const size_t views = static_cast<size_t>(l.ViewHigh) + 1;
    if (l.Views.size() != views || l.Enko.size() != views || l.Shikaku.size() != views ||
        l.ViewShow.size() != views || l.Sen.size() != static_cast<size_t>(int64_t{l.SenHigh} + 1))
        return false;
    if (l.Views[0].ClipKind != 0)
        return false;
    for (const CLayCount& v : l.Views)
        if (v.ClipKind < 0 || v.ClipKind > 2)
            return false;
    return true;
}

// The rules of the model on which the file depends: counts agree with the arrays,
// indices lie in them, the paper is A0 .. A4.
bool ModelHolds(const ZOVHead& head, int32_t paper, const std::vector<CLayMain>& lays)
{
    if (head.LayHigh < 0 || head.LayIndex < 0 || head.LayIndex > head.LayHigh || paper < 0 || paper > 4)
        return false;
    const size_t n = static_cast<size_t>(head.LayHigh) + 1;
    if (head.LayName.size() != n || lays.size() != n)
        return false;
    for (const CLayMain& l : lays)
        if (!LayoutHolds(l))
            return false;
    return true;
}

std::string LayoutFolder(const std::string& layoutFile)
{
    return std::filesystem::path(layoutFile).parent_path().string();
}

// The fields of the fixed records in file order, for the reader and the writer alike.
// Construction lines and rectangle cut-outs share one record layout.
template <typename Rect, typename F> void RectFields(Rect& r, F&& field)
{
    field(r.Kind);
    field(r.X1);
    field(r.Y1);
    field(r.X2);
    field(r.Y2);
}

template <typename Enko, typename F> void EnkoFields(Enko& e, F&& field)
{
    field(e.Kind);
    field(e.CX);
    field(e.CY);
    field(e.R);
}

// ---- Reading ----

// True when what is left can hold count entries of at least each bytes.
bool Fits(const TByteFile& f, int64_t count, uint64_t each)
{
    return count >= 0 && static_cast<uint64_t>(count) * each <= f.Remaining();
}

void ReadLayoutChars(TByteFile& f, int32_t n, std::string& s)
{
    s.clear();
    if (n <= 0)
        return;
    s.resize(static_cast<size_t>(n));
    f.BlockRead(s.data(), s.size());
}

// False for a length that the writer cannot store, so that what opens can be saved.
bool ReadLayoutStr(TByteFile& f, std::string& s)
{
    size_t n = platform::ReadU8(f);
    if (n == kLongForm)
        n = platform::ReadU16(f);
    if (n >= kMaxStringBytes)
        return false;
    ReadLayoutChars(f, static_cast<int32_t>(n), s);
    return true;
}

bool ReadTag(TByteFile& f, std::string_view tag)
{
    char buf[16];
    f.BlockRead(buf, tag.size());
    return tag == std::string_view(buf, tag.size());
}

// Reads one fixed-size value, raising the end-of-file error as the run time does.
auto FieldReader(TByteFile& f)
{
    return [&f](auto& v) { f.BlockRead(&v, sizeof v); };
}

void ReadGroups(TByteFile& f, std::array<JwwGroup, 16>& groups)
{
    char buf[kGroupsBytes];
    f.BlockRead(buf, sizeof buf);
    const char* p = buf;
    auto take = [&p](auto& v) {
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
    };
    for (JwwGroup& g : groups)
        JwwGroupFields(g, take);
}

bool ReadView(TByteFile& f, CLayCount& v)
{
    v.ClipKind = platform::ReadI32(f);
    if (!ReadLayoutStr(f, v.Name))
        return false;
    v.OffsetX = platform::ReadF64(f);
    v.OffsetY = platform::ReadF64(f);
    v.WriteGroup = platform::ReadI32(f);
    ReadGroups(f, v.Groups);
    return true;
}

bool ReadLayout(TByteFile& f, CLayMain& l)
{
    l.ViewHigh = platform::ReadI32(f);
    l.ViewIndex = platform::ReadI32(f);
    const int64_t views = int64_t{l.ViewHigh} + 1;
    if (views < 1 || !Fits(f, views, kMinViewEntries))
        return false;
    l.Views.resize(views);
    for (CLayCount& v : l.Views)
        if (!ReadView(f, v))
            return false;
    if (!ReadTag(f, kEnkoTag))
        return false;
    l.Enko.resize(views);
    for (CLayEnko& e : l.Enko)
        EnkoFields(e, FieldReader(f));
    if (!ReadTag(f, kShikakuTag))
        return false;
    l.Shikaku.resize(views);
    for (CLayShikaku& s : l.Shikaku)
        RectFields(s, FieldReader(f));
    if (!ReadTag(f, kSenTag))
        return false;
    l.SenHigh = platform::ReadI32(f);
    const int64_t lines = int64_t{l.SenHigh} + 1;
    if (!Fits(f, lines, kRectBytes))
        return false;
    l.Sen.resize(lines);
    for (CLaySen& s : l.Sen)
        RectFields(s, FieldReader(f));
    l.ViewShow.resize(views);
    for (size_t i = 0; i < l.ViewShow.size(); ++i)
        l.ViewShow[i] = platform::ReadI32(f) == 1;
    return true;
}

// Everything after the magic up to the end word; False for counts the file cannot hold
// or a section tag that is not there.
bool ReadLayoutBody(TByteFile& f, const std::string& fileName, TLayoutModel& m)
{
    std::string stored;
    if (!ReadLayoutStr(f, stored) || !platform::LocalToWinPath(platform::WinToLocalPath(stored)))
        return false; // a path that could not be written back
    m.Head.JwwFile = ResolvedJwwPath(stored, fileName);
    m.Paper = platform::ReadI32(f);
    m.Head.LayHigh = platform::ReadI32(f);
    const int64_t n = int64_t{m.Head.LayHigh} + 1;
    if (n < 1 || !Fits(f, n, 1 + kMinLayoutBytes))
        return false;
    m.Head.LayName.resize(n);
    for (std::string& name : m.Head.LayName)
        if (!ReadLayoutStr(f, name))
            return false;
    m.Head.LayIndex = platform::ReadI32(f);
    m.Lays.resize(n);
    for (CLayMain& l : m.Lays)
        if (!ReadLayout(f, l))
            return false;
    return true;
}

// ---- Writing, into memory first so that a refused model never touches the file ----

template <typename T> void Put(std::string& out, T v)
{
    char buf[sizeof v];
    std::memcpy(buf, &v, sizeof v);
    out.append(buf, sizeof v);
}

void WriteLayoutStr(std::string& out, const std::string& s)
{
    if (s.size() >= kMaxStringBytes)
        throw ELayoutError(kTooLong);
    if (s.size() < kLongForm) {
        Put<uint8_t>(out, static_cast<uint8_t>(s.size()));
    } else {
        Put<uint8_t>(out, kLongForm);
        Put<uint16_t>(out, static_cast<uint16_t>(s.size()));
    }
    out += s;
}

auto FieldWriter(std::string& out)
{
    return [&out](const auto& v) { Put(out, v); };
}

void WriteGroups(std::string& out, const std::array<JwwGroup, 16>& groups)
{
    char buf[kGroupsBytes];
    char* p = buf;
    auto put = [&p](const auto& v) {
        std::memcpy(p, &v, sizeof v);
        p += sizeof v;
    };
    for (const JwwGroup& g : groups)
        JwwGroupFields(g, put);
    out.append(buf, sizeof buf);
}

void WriteView(std::string& out, const CLayCount& v)
{
    Put(out, v.ClipKind);
    WriteLayoutStr(out, v.Name);
    Put(out, v.OffsetX);
    Put(out, v.OffsetY);
    Put(out, v.WriteGroup);
    WriteGroups(out, v.Groups);
}

void WriteLayout(std::string& out, const CLayMain& l)
{
    Put(out, l.ViewHigh);
    Put(out, l.ViewIndex);
    for (const CLayCount& v : l.Views)
        WriteView(out, v);
    out += kEnkoTag;
    for (const CLayEnko& e : l.Enko)
        EnkoFields(e, FieldWriter(out));
    out += kShikakuTag;
    for (const CLayShikaku& s : l.Shikaku)
        RectFields(s, FieldWriter(out));
    out += kSenTag;
    Put(out, l.SenHigh);
    for (const CLaySen& s : l.Sen)
        RectFields(s, FieldWriter(out));
    for (bool shown : l.ViewShow)
        Put<int32_t>(out, shown ? 1 : 0);
}

std::string LayoutFileBytes(const std::string& storedJwwFile)
{
    // Room for short names at once, so that a large document is not copied as it grows.
    size_t estimate = 64;
    for (const CLayMain& l : Lays)
        estimate += 64 + l.Views.size() * (kMinViewEntries + 32) + l.Sen.size() * kRectBytes;
    std::string out;
    out.reserve(estimate);
    out += kMagic;
    WriteLayoutStr(out, storedJwwFile);
    Put(out, PaperNo);
    Put(out, LayHead.LayHigh);
    for (const std::string& name : LayHead.LayName)
        WriteLayoutStr(out, name);
    Put(out, LayHead.LayIndex);
    for (const CLayMain& l : Lays)
        WriteLayout(out, l);
    Put<uint16_t>(out, 0);
    return out;
}

} // namespace

CLayMain FreshLayout()
{
    CLayMain l;
    l.Views.resize(1);
    l.Enko.resize(1);
    l.Shikaku.resize(1);
    l.Sen.resize(1);
    l.ViewShow.resize(1);
    return l;
}

CLayMain* CurrentLayout()
{
    const int32_t i = LayHead.LayIndex;
    return i >= 0 && static_cast<size_t>(i) < Lays.size() ? &Lays[i] : nullptr;
}

void ClearLayoutData()
{
    LayHead.JwwFile.clear();
    LayHead.LayHigh = 0;
    LayHead.LayName.resize(1);
    LayHead.LayIndex = 0;
    Lays.resize(1);
}

std::string StoredJwwPath(const std::string& jwwFile, const std::string& layoutFile)
{
    if (jwwFile.empty())
        return "";
    auto rel = platform::RelativeLocalPath(jwwFile, LayoutFolder(layoutFile));
    auto win = platform::LocalToWinPath(rel ? *rel : jwwFile);
    if (!win)
        throw ELayoutError(kBadPath);
    return *win;
}

std::string ResolvedJwwPath(const std::string& stored, const std::string& layoutFile)
{
    if (stored.empty())
        return "";
    return platform::ExpandLocalPath(platform::WinToLocalPath(stored), LayoutFolder(layoutFile));
}

bool LoadLayoutFile(const std::string& fileName)
{
    // A folder or a device is no layout file: refused as a missing one is.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec))
        return false;
    TByteFile f;
    f.Reset(fileName);
    if (!ReadTag(f, kMagic))
        return false;
    TLayoutModel m;
    if (!ReadLayoutBody(f, fileName, m))
        return false;
    const uint16_t endWord = platform::ReadU16(f);
    if (!ModelHolds(m.Head, m.Paper, m.Lays))
        return false;
    LayHead = std::move(m.Head);
    PaperNo = m.Paper;
    Lays = std::move(m.Lays);
    return endWord == 0;
}

bool SaveLayoutFile(const std::string& fileName)
{
    if (!ModelHolds(LayHead, PaperNo, Lays))
        throw ELayoutError(kBadModel);
    const std::string bytes = LayoutFileBytes(StoredJwwPath(LayHead.JwwFile, fileName));
    platform::TSafeFileWriter out(fileName);
    out.BlockWrite(bytes.data(), bytes.size());
    out.Commit();
    return true;
}
