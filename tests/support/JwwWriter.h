#pragma once
// A test-only writer of JWW drawings: it lays out every byte as Jw_cad does, for
// versions 230 to 700, and can also write the malformed files the reader must refuse.
#include "engine/jwwunit/jwwunit.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace testsupport {

// An object of a class the reader does not know: its tag names ClassName, Bytes follow.
struct JwwUnknownObject {
    std::string ClassName;
    std::string Bytes;
};

// A tag with bit 15 clear: a reference to an earlier object; nothing follows it.
struct JwwReference {
    uint16_t Tag = 1;
};

// Bytes written as they are, where an object would stand (a bad tag, an end tag, an
// object written by hand). They count as one element of the list they stand in.
struct JwwRawBytes {
    std::string Bytes;
};

using JwwItem = std::variant<CDataSen, CDataEnko, CDataTen, CDataMoji, CDataSolid, CDataBlock,
    CDataSunpou, JwwUnknownObject, JwwReference, JwwRawBytes>;

struct JwwBlockDef {
    CDataHead Head; // the entity head that opens the definition's object
    CDataList Def;  // Def.Count is not written: see Count
    std::vector<JwwItem> Members;
    // The member count written; the number of Members when unset. Members beyond it
    // stand in the list of definitions on their own.
    std::optional<uint32_t> Count;
};

struct JwwDrawing {
    JWWHead Header;               // Magic and Version are written as they are
    std::vector<JwwItem> Main;    // the main list
    std::vector<JwwBlockDef> Blocks; // the list of definitions after it
    std::optional<uint32_t> MainCount;  // written count of Main; its elements when unset
    std::optional<uint32_t> BlockCount; // written count of Blocks; its elements when unset
    std::string Trailer;          // bytes after the definitions (later versions put images there)
};

enum class JwwStringForm {
    Plain,       // length byte, or 0xFF and a u16 from 255 bytes on
    Long,        // 0xFF, 0xFFFF and a u32 byte length
    Unicode,     // 0xFF, 0xFFFE, then the UTF-16 length (byte, or 0xFF and a u16) and text
    UnicodeLong, // 0xFF, 0xFFFE, 0xFF, 0xFFFF and a u32 UTF-16 length, then the text
};

enum class JwwTagForm {
    Short,   // 0x8000 | index; 0x7FFF and a u32 for an index above 0x7FFE
    Long,    // always 0x7FFF and 0x80000000 | index
    LongAlt, // always 0xFF7F and 0x80000000 | index
};

struct JwwWriteOptions {
    JwwStringForm Strings = JwwStringForm::Plain;
    JwwTagForm Tags = JwwTagForm::Short;
};

// Writes a drawing piece by piece, for drawings too large to hold as a JwwDrawing:
// the header at once, then count words, items and definitions in file order.
class JwwStreamWriter {
public:
    JwwStreamWriter(std::string& out, const JWWHead& header, const JwwWriteOptions& options = {});
    ~JwwStreamWriter();
    void Count(uint32_t n);
    void Item(const JwwItem& item);
    // The definition's tag and fields, its member count and its members.
    void Definition(const JwwBlockDef& def);

private:
    struct TImpl;
    std::unique_ptr<TImpl> impl_;
};

// The file's bytes, and the file itself.
std::string JwwBytes(const JwwDrawing& drawing, const JwwWriteOptions& options = {});
void WriteJww(const std::string& path, const JwwDrawing& drawing, const JwwWriteOptions& options = {});

// A counted string as the file holds it.
std::string JwwCString(const std::string& cp932, JwwStringForm form = JwwStringForm::Plain);

// A header of the version with "JwwData.", the memo "test" and every group and layer
// shown; the other fields are zero.
JWWHead JwwHead(uint32_t version = 600);
// A header whose every field holds a value of its own, to see each one arrive.
JWWHead JwwPatternHead(uint32_t version);

// Records with a head of pen style 1 and the given colour number, layer and group.
CDataHead JwwEntityHead(uint16_t colorNo = 1, uint16_t layer = 0, uint16_t group = 0, uint8_t penStyle = 1);
CDataSen JwwSen(double x1, double y1, double x2, double y2, const CDataHead& head = JwwEntityHead());
CDataEnko JwwCircle(double cx, double cy, double radius, const CDataHead& head = JwwEntityHead());
CDataEnko JwwArc(double cx, double cy, double radius, double startAngle, double arcAngle,
    const CDataHead& head = JwwEntityHead());
// An elliptical arc: Flatness the second axis over the radius, Tilt its turn (radians).
CDataEnko JwwEllipse(double cx, double cy, double radius, double flatness, double tilt, double startAngle,
    double arcAngle, uint32_t arcKind = 0, const CDataHead& head = JwwEntityHead());
CDataTen JwwTen(double x, double y, const CDataHead& head = JwwEntityHead());
CDataMoji JwwMoji(double x, double y, const std::string& text, double size = 5,
    const CDataHead& head = JwwEntityHead());
CDataSolid JwwSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
    const CDataHead& head = JwwEntityHead());
// A circle solid of pen style penStyle (101 and above) in colour number 10 of colour rgb;
// y4 selects the fill of style 101 and is the inner radius of styles 105 and 106.
CDataSolid JwwCircleSolid(uint8_t penStyle, double cx, double cy, double radius, double flatness, double tilt,
    double startAngle, double arcAngle, double y4, uint32_t rgb, uint16_t layer = 0, uint16_t group = 0);
CDataBlock JwwBlockRef(uint32_t blockNo, double x, double y, const CDataHead& head = JwwEntityHead());
CDataSunpou JwwSunpou(double x1, double y1, double x2, double y2, const std::string& text,
    const CDataHead& head = JwwEntityHead());
JwwBlockDef JwwBlock(uint32_t blockNo, const std::string& name, std::vector<JwwItem> members);

// A drawing of the version holding items in its main list.
JwwDrawing JwwDrawingOf(std::vector<JwwItem> main, uint32_t version = 600);

} // namespace testsupport
