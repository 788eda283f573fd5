/*
 * Reads the drawing's header. ReadHead first checks the eight-byte magic and then the version, and
 * returns false at the first refusal without reading further. Otherwise it reads every item in
 * file order. Items that a version lacks are skipped, and version 230 shortens Item18's records.
 * Strings are read one at a time with ReadCString, and the other items are read with ReadArray or
 * one value at a time.
 */
#include "engine/jwwunit/jwwunitRead.h"
#include "engine/jwwunit/jwwunitStream.h"

#include <cstring>

namespace jwwread {
namespace {

using namespace jwwstream;
using platform::ReadF64;
using platform::ReadU32;

constexpr char kMagic[] = "JwwData.";
constexpr size_t kMagicSize = 8;
constexpr uint32_t kVersion230 = 230;
constexpr uint32_t kVersion300 = 300;
constexpr uint32_t kVersion420 = 420;
constexpr size_t kItem18RecordSize230 = 24;

// Only version 230 and versions from 300 on are accepted. Versions below 230 and from 231 to 299
// are refused.
bool VersionAccepted(uint32_t version) { return version == kVersion230 || version >= kVersion300; }

JwwGroup ReadGroup(TByteFile& f)
{
    // JwwGroupFields visits the fields in file order, and each memcpy advances p by the field's
    // size: 4+4+8+4 for the group, then sixteen layers of 4+4, which makes 148 bytes.
    std::array<uint8_t, kJwwGroupFileSize> b;
    f.BlockRead(b.data(), b.size());
    JwwGroup g;
    const uint8_t* p = b.data();
    JwwGroupFields(g, [&p](auto& v) {
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
    });
    return g;
}

template <size_t N> void ReadStrings(TByteFile& f, std::array<std::string, N>& strings)
{
    for (auto& s : strings)
        s = ReadCString(f);
}

void ReadItem14(TByteFile& f, JWWSet14& s)
{
    s.Value1 = ReadF64(f);
    s.Value2 = ReadF64(f);
    s.Value3 = ReadU32(f);
    s.Value4 = ReadF64(f);
}

void ReadItem18(TByteFile& f, uint32_t version, std::array<JwwRecord<28>, 4>& records)
{
    if (version >= kVersion300) {
        ReadArray(f, records);
        return;
    }
    // A version-230 file stores each record in 24 of its 28 bytes. The record is zeroed first, so
    // its last 4 bytes are zero rather than left over from earlier content.
    for (auto& r : records) {
        r = {};
        f.BlockRead(r.data(), kItem18RecordSize230);
    }
}

void ReadItem19(TByteFile& f, JWWSet19& s)
{
    ReadArray(f, s.Records);
    ReadArray(f, s.Values1);
    s.Value2 = ReadU32(f);
    ReadArray(f, s.Values3);
    s.Value4 = ReadU32(f);
}

void ReadExtTables(TByteFile& f, JWWHead& head)
{
    // Both structs must match their file records of 8 and 16 bytes, that is, two and four 32-bit
    // words with no padding.
    static_assert(sizeof(JWWExtColor) == 8 && sizeof(JWWExtLtype) == 16);
    ReadArray(f, head.ExtColorDef);
    for (auto& pen : head.ExtPenDef) {
        pen.Name = ReadCString(f);
        pen.Value1 = ReadU32(f);
        pen.Value2 = ReadU32(f);
        pen.Value3 = ReadF64(f);
    }
    ReadArray(f, head.ExtLtypeDef);
    for (auto& ltype : head.ExtLtypes) {
        ltype.Name = ReadCString(f);
        ltype.SegCount = ReadU32(f);
        ReadArray(f, ltype.Seg);
    }
}

void ReadItem36(TByteFile& f, JWWSet36& s)
{
    ReadArray(f, s.Values1);
    ReadArray(f, s.Values2);
    ReadArray(f, s.Values3);
    s.Value4 = ReadU32(f);
    ReadArray(f, s.Values5);
}

// Header items after magic and version, as far as the version holds them.
void ReadHeadItems(TByteFile& f, JWWHead& head)
{
    const uint32_t version = head.Version;
    head.Memo = ReadCString(f);
    head.PaperCode = ReadU32(f);
    head.WriteGroup = ReadU32(f);
    for (auto& g : head.Groups)
        g = ReadGroup(f);
    ReadArray(f, head.Item7);
    ReadArray(f, head.Item8);
    ReadArray(f, head.Item9);
    ReadArray(f, head.Item10);
    ReadArray(f, head.Item11);
    ReadStrings(f, head.LayerName);
    ReadStrings(f, head.GroupName);
    ReadItem14(f, head.Item14);
    // Item15 and Item19 exist only from version 300 on. In a version-230 file they are not read
    // and keep whatever values head already held.
    if (version >= kVersion300)
        ReadArray(f, head.Item15);
    head.Item16 = ReadU32(f);
    ReadArray(f, head.Item17);
    ReadItem18(f, version, head.Item18);
    if (version >= kVersion300)
        ReadItem19(f, head.Item19);
    ReadArray(f, head.Item20);
    head.Item21 = ReadF64(f);
    ReadArray(f, head.Item22);
    ReadArray(f, head.Item23);
    ReadArray(f, head.Item24);
    ReadArray(f, head.Item25);
    ReadArray(f, head.Item26);
    ReadArray(f, head.Item27);
    ReadArray(f, head.Item28);
    ReadArray(f, head.Item29);
    ReadArray(f, head.Item30);
    // The colour, pen and line-type tables exist only from version 420 on. Item35 and Item36
    // follow in every accepted version.
    if (version >= kVersion420)
        ReadExtTables(f, head);
    ReadArray(f, head.Item35);
    ReadItem36(f, head.Item36);
}

} // namespace

bool ReadHead(TByteFile& f, JWWHead& head)
{
    head.Magic = ReadBytes(f, kMagicSize);
    // The eight bytes read must equal the magic exactly. On a mismatch the version and everything
    // after it stay unread.
    if (head.Magic != kMagic)
        return false;
    head.Version = ReadU32(f);
    if (!VersionAccepted(head.Version))
        return false;
    ReadHeadItems(f, head);
    return true;
}

} // namespace jwwread
