/*
 * Decodes the entity records of a JWW object stream from the byte file's current position, with a
 * layout that depends on the version given to the reader. Every record begins with the common
 * head, followed by fixed-size numbers. Some records have an optional part, and a field of the
 * head decides whether it is present. Records are returned by value and leave the file just past
 * the record.
 */
#include "engine/jwwunit/jwwunitEntity.h"

#include "engine/jwwunit/jwwunitStream.h"

#include <cstring>

namespace jwwread {
namespace {

using namespace jwwstream;
using platform::ReadU16;
using platform::ReadU32;

constexpr uint32_t kVersion351 = 351;
constexpr uint32_t kVersion420 = 420;
constexpr uint8_t kPenStyleExtraPoint = 100;
constexpr uint16_t kColorNoOwnColour = 10;
// The head is a dword, the pen style byte, the colour word, then the layer, group and flags words:
// 4+1+2+6 = 13 bytes. From version 351 a further word after the colour makes it 15.
constexpr size_t kHeadSize = 13;
constexpr size_t kHeadSize351 = 15;

template <typename T> T ValueAt(const uint8_t* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

} // namespace

size_t TEntityReader::HeadSize() const { return version_ >= kVersion351 ? kHeadSize351 : kHeadSize; }

bool TEntityReader::HasSunpouExtension() const { return version_ >= kVersion420; }

CDataHead TEntityReader::ReadHead()
{
    // The buffer is sized for the larger head so that one buffer serves both versions. Only
    // HeadSize() bytes are read, and the offsets after the colour shift by 2 when the extra word
    // is present.
    uint8_t b[kHeadSize351];
    f_.BlockRead(b, HeadSize());
    CDataHead h;
    h.HeadDword = ValueAt<uint32_t>(b);
    h.PenStyle = b[4];
    h.ColorNo = ValueAt<uint16_t>(b + 5);
    const uint8_t* rest = b + 7;
    if (version_ >= kVersion351) {
        h.HeadWord351 = ValueAt<uint16_t>(rest);
        rest += 2;
    }
    h.Layer = ValueAt<uint16_t>(rest);
    h.Group = ValueAt<uint16_t>(rest + 2);
    h.Flags = ValueAt<uint16_t>(rest + 4);
    return h;
}

CDataSen TEntityReader::ReadSen()
{
    CDataSen s;
    s.Head = ReadHead();
    auto v = ReadValues<double, 4>(f_);
    s.X1 = v[0];
    s.Y1 = v[1];
    s.X2 = v[2];
    s.Y2 = v[3];
    return s;
}

CDataEnko TEntityReader::ReadEnko()
{
    CDataEnko e;
    e.Head = ReadHead();
    auto v = ReadValues<double, 7>(f_);
    e.CX = v[0];
    e.CY = v[1];
    e.Radius = v[2];
    e.StartAngle = v[3];
    e.ArcAngle = v[4];
    e.TiltAngle = v[5];
    e.Flatness = v[6];
    e.ArcKind = ReadU32(f_);
    return e;
}

void TEntityReader::ReadTenBody(CDataTen& t)
{
    // The body is two doubles and a dword, 8+8+4 = 20 bytes. The optional part is a dword and two
    // doubles, also 20 bytes, so it reuses the same buffer.
    uint8_t b[20];
    f_.BlockRead(b, sizeof b);
    t.X = ValueAt<double>(b);
    t.Y = ValueAt<double>(b + 8);
    t.Temporary = ValueAt<uint32_t>(b + 16);
    if (t.Head.PenStyle == kPenStyleExtraPoint) {
        f_.BlockRead(b, sizeof b);
        t.TenExtra1 = ValueAt<uint32_t>(b);
        t.TenExtra2 = ValueAt<double>(b + 4);
        t.TenExtra3 = ValueAt<double>(b + 12);
    }
}

CDataTen TEntityReader::ReadTen()
{
    CDataTen t;
    t.Head = ReadHead();
    ReadTenBody(t);
    return t;
}

void TEntityReader::ReadMojiBody(CDataMoji& m)
{
    // The fixed part is four doubles, a dword and four doubles: 32+4+32 = 68 bytes. The font name
    // and the text have variable length and are read after it.
    uint8_t b[68];
    f_.BlockRead(b, sizeof b);
    m.X1 = ValueAt<double>(b);
    m.Y1 = ValueAt<double>(b + 8);
    m.X2 = ValueAt<double>(b + 16);
    m.Y2 = ValueAt<double>(b + 24);
    m.MojiKind = ValueAt<uint32_t>(b + 32);
    m.SizeX = ValueAt<double>(b + 36);
    m.SizeY = ValueAt<double>(b + 44);
    m.Spacing = ValueAt<double>(b + 52);
    m.Angle = ValueAt<double>(b + 60);
    m.FontName = ReadCString(f_);
    m.Text = ReadCString(f_);
}

CDataMoji TEntityReader::ReadMoji()
{
    CDataMoji m;
    m.Head = ReadHead();
    ReadMojiBody(m);
    return m;
}

CDataSolid TEntityReader::ReadSolid()
{
    CDataSolid s;
    s.Head = ReadHead();
    auto v = ReadValues<double, 8>(f_);
    s.X1 = v[0];
    s.Y1 = v[1];
    s.X2 = v[2];
    s.Y2 = v[3];
    s.X3 = v[4];
    s.Y3 = v[5];
    s.X4 = v[6];
    s.Y4 = v[7];
    // Only colour number 10 carries a 32-bit colour after the eight corner values. For any other
    // number Color keeps its zero default.
    if (s.Head.ColorNo == kColorNoOwnColour)
        s.Color = ReadU32(f_);
    return s;
}

CDataBlock TEntityReader::ReadBlock()
{
    CDataBlock k;
    k.Head = ReadHead();
    auto v = ReadValues<double, 5>(f_);
    k.X = v[0];
    k.Y = v[1];
    k.ScaleX = v[2];
    k.ScaleY = v[3];
    k.Angle = v[4];
    k.BlockNo = ReadU32(f_);
    return k;
}

CDataSunpou TEntityReader::ReadSunpou()
{
    CDataSunpou d;
    d.Head = ReadHead();
    d.Sen = ReadSen();
    d.Moji = ReadMoji();
    if (HasSunpouExtension()) {
        // The extension (a word, two lines and four points, each with its own head) is read only
        // to move the file past it. Its values are dropped, so ExtMode, ExtSen and ExtTen stay
        // zero.
        ReadU16(f_);
        for (int i = 0; i < 2; ++i)
            ReadSen();
        for (int i = 0; i < 4; ++i)
            ReadTen();
    }
    return d;
}

CDataList TEntityReader::ReadList()
{
    // A definition begins with an entity head like every object; nothing in it is kept.
    ReadHead();
    CDataList l;
    l.BlockNo = ReadU32(f_);
    l.Extra1 = ReadU32(f_);
    l.Extra2 = ReadU32(f_);
    l.Name = ReadCString(f_);
    l.Count = ReadCount(f_);
    return l;
}

} // namespace jwwread
