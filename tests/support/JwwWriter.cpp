/*
 * Serialises a JwwDrawing into the JWW byte layout. TOut appends raw values to a string.
 * THeadWriter writes the header fields in file order, leaving out blocks by version. TStreamWriter
 * writes the object stream, announcing each class name the first time it is seen and using an
 * index afterwards, with one counter shared by classes and objects. JwwStreamWriter wraps both and
 * writes the header as soon as it is built, so counts, items and definitions must follow in file
 * order. JwwBytes drives it for a whole drawing, and WriteJww saves those bytes.
 */
#include "tests/support/JwwWriter.h"

#include "platform/Cp932.h"

#include <QString>
#include <fstream>
#include <map>
#include <stdexcept>

namespace testsupport {
namespace {

constexpr uint32_t kVersion300 = 300;
constexpr uint32_t kVersion351 = 351;
constexpr uint32_t kVersion420 = 420;

// Little-endian bytes appended to a string.
class TOut {
public:
    // Keeps a reference to s, so s must outlive the TOut and every writer built on it.
    explicit TOut(std::string& s) : s_(s) {}
    void U8(uint8_t v) { s_ += static_cast<char>(v); }
    void U16(uint16_t v) { Raw(&v, sizeof v); }
    void U32(uint32_t v) { Raw(&v, sizeof v); }
    void U64(uint64_t v) { Raw(&v, sizeof v); }
    void F64(double v) { Raw(&v, sizeof v); }
    void Bytes(const std::string& b) { s_ += b; }
    template <size_t N> void Record(const JwwRecord<N>& r) { Raw(r.data(), N); }
    template <typename T, size_t N> void Each(const std::array<T, N>& a)
    {
        for (const T& v : a)
            Put(v);
    }
    // Below 0xFFFF the count takes two bytes. From 0xFFFF up it takes the 0xFFFF marker and a u32,
    // so 0xFFFF itself needs the long form: for example, 70000 gives FF FF then 70000 as four
    // bytes.
    void Count(uint32_t n)
    {
        if (n < 0xFFFF) {
            U16(static_cast<uint16_t>(n));
        } else {
            U16(0xFFFF);
            U32(n);
        }
    }

private:
    void Raw(const void* p, size_t n) { s_.append(static_cast<const char*>(p), n); }
    // Each chooses among these overloads by the array's element type.
    void Put(uint32_t v) { U32(v); }
    void Put(uint64_t v) { U64(v); }
    void Put(double v) { F64(v); }
    template <size_t N> void Put(const JwwRecord<N>& r) { Record(r); }

    std::string& s_;
};

// Converts CP932 to UTF-8 and then, through QString, to UTF-16 code units.
std::u16string Utf16Of(const std::string& cp932)
{
    return QString::fromStdString(platform::Cp932ToUtf8(cp932)).toStdU16String();
}

// Below 0xFF the length is one byte. Otherwise 0xFF follows, then a u16 below 0xFFFF, else 0xFFFF
// and a u32. forceLong always takes the last form. For example, 300 units gives FF, then 300 as a
// u16.
void UnicodeLength(TOut& out, uint32_t units, bool forceLong)
{
    if (!forceLong && units < 0xFF) {
        out.U8(static_cast<uint8_t>(units));
        return;
    }
    out.U8(0xFF);
    if (!forceLong && units < 0xFFFF) {
        out.U16(static_cast<uint16_t>(units));
        return;
    }
    out.U16(0xFFFF);
    out.U32(units);
}

class THeadWriter {
public:
    THeadWriter(TOut& out, JwwStringForm strings) : out_(out), strings_(strings) {}

    // The order of the writes is the file order; moving or dropping one shifts every later field
    // for the reader.
    void Write(const JWWHead& h)
    {
        out_.Bytes(h.Magic);
        out_.U32(h.Version);
        String(h.Memo);
        out_.U32(h.PaperCode);
        out_.U32(h.WriteGroup);
        for (const JwwGroup& g : h.Groups)
            Group(g);
        out_.Each(h.Item7);
        out_.Each(h.Item8);
        out_.Each(h.Item9);
        out_.Each(h.Item10);
        out_.Each(h.Item11);
        for (const auto& s : h.LayerName)
            String(s);
        for (const auto& s : h.GroupName)
            String(s);
        out_.F64(h.Item14.Value1);
        out_.F64(h.Item14.Value2);
        out_.U32(h.Item14.Value3);
        out_.F64(h.Item14.Value4);
        // Item15, like Item19 below, exists only from version 300 on.
        if (h.Version >= kVersion300)
            out_.Each(h.Item15);
        out_.U32(h.Item16);
        out_.Each(h.Item17);
        for (const auto& r : h.Item18)
            out_.Bytes(std::string(r.begin(), r.begin() + (h.Version >= kVersion300 ? 28 : 24)));
        if (h.Version >= kVersion300) {
            out_.Each(h.Item19.Records);
            out_.Each(h.Item19.Values1);
            out_.U32(h.Item19.Value2);
            out_.Each(h.Item19.Values3);
            out_.U32(h.Item19.Value4);
        }
        out_.Each(h.Item20);
        out_.F64(h.Item21);
        out_.Each(h.Item22);
        out_.Each(h.Item23);
        out_.Each(h.Item24);
        out_.Each(h.Item25);
        out_.Each(h.Item26);
        out_.Each(h.Item27);
        out_.Each(h.Item28);
        out_.Each(h.Item29);
        out_.Each(h.Item30);
        // The extension colour, pen and line-type tables exist only from version 420 on.
        if (h.Version >= kVersion420)
            ExtTables(h);
        out_.Each(h.Item35);
        out_.Each(h.Item36.Values1);
        out_.Each(h.Item36.Values2);
        out_.Each(h.Item36.Values3);
        out_.U32(h.Item36.Value4);
        out_.Each(h.Item36.Values5);
    }

private:
    // Header strings use the same string form as the stream's strings.
    void String(const std::string& s) { out_.Bytes(JwwCString(s, strings_)); }

    void Group(const JwwGroup& g)
    {
        out_.U32(g.GroupState);
        out_.U32(g.WriteLayer);
        out_.F64(g.Scale);
        out_.U32(g.GroupProtect);
        for (const JwwLayer& l : g.Layers) {
            out_.U32(l.LayState);
            out_.U32(l.LayProtect);
        }
    }

    void ExtTables(const JWWHead& h)
    {
        for (const auto& c : h.ExtColorDef) {
            out_.U32(c.Color);
            out_.U32(c.Rest);
        }
        for (const auto& p : h.ExtPenDef) {
            String(p.Name);
            out_.U32(p.Value1);
            out_.U32(p.Value2);
            out_.F64(p.Value3);
        }
        for (const auto& d : h.ExtLtypeDef) {
            out_.U32(d.Used);
            out_.U32(d.Word2);
            out_.U32(d.Unit);
            out_.U32(d.Word4);
        }
        for (const auto& t : h.ExtLtypes) {
            String(t.Name);
            out_.U32(t.SegCount);
            out_.Each(t.Seg);
        }
    }

    TOut& out_;
    JwwStringForm strings_;
};

// The object stream: class announcements, indices and records.
class TStreamWriter {
public:
    TStreamWriter(TOut& out, uint32_t version, const JwwWriteOptions& options)
        : out_(out), version_(version), options_(options)
    {
    }

    void Items(const std::vector<JwwItem>& items)
    {
        for (const JwwItem& item : items)
            Any(item);
    }

    void Any(const JwwItem& item)
    {
        // std::visit calls the Item overload that matches the variant's current alternative.
        std::visit([this](const auto& v) { Item(v); }, item);
    }

    // The count is passed separately from Members, so it can differ from their number. Every
    // member is still written here, and those beyond the count then stand as elements of the
    // definitions list.
    void Definition(const JwwBlockDef& def, uint32_t count)
    {
        Tag("CDataList");
        Head(def.Head);
        out_.U32(def.Def.BlockNo);
        out_.U32(def.Def.Extra1);
        out_.U32(def.Def.Extra2);
        String(def.Def.Name);
        out_.Count(count);
        Items(def.Members);
    }

private:
    void Item(const CDataSen& s)
    {
        Tag("CDataSen");
        Sen(s);
    }
    void Item(const CDataEnko& e)
    {
        Tag("CDataEnko");
        Enko(e);
    }
    void Item(const CDataTen& t)
    {
        Tag("CDataTen");
        Ten(t);
    }
    void Item(const CDataMoji& m)
    {
        Tag("CDataMoji");
        Moji(m);
    }
    void Item(const CDataSolid& s)
    {
        Tag("CDataSolid");
        Solid(s);
    }
    void Item(const CDataBlock& b)
    {
        Tag("CDataBlock");
        Block(b);
    }
    void Item(const CDataSunpou& d)
    {
        Tag("CDataSunpou");
        Sunpou(d);
    }
    // The tag announces or names the class and takes an index like any object; the bytes follow
    // unchecked.
    void Item(const JwwUnknownObject& u)
    {
        Tag(u.ClassName);
        out_.Bytes(u.Bytes);
    }
    // A reference writes only its tag and does not advance next_, since it is not a new object.
    void Item(const JwwReference& r) { out_.U16(r.Tag); }
    // Raw bytes take no index either, so any tag written inside them leaves the counter unaware.
    void Item(const JwwRawBytes& r) { out_.Bytes(r.Bytes); }

    // A class seen for the first time writes 0xFFFF, a schema word, the name's length and the
    // name, then takes the next index. Later objects of that class write the index in short form
    // up to 0x7FFE, or in the long form the options choose. For example, the first CDataSen gives
    // the class index 1 and the object index 2, a second gets tag 0x8001 and index 3, and a
    // CDataEnko after them gets class index 4.
    void Tag(const std::string& className)
    {
        auto known = classes_.find(className);
        if (known == classes_.end()) {
            out_.U16(0xFFFF);
            // The version is cut to 16 bits; 700, for example, fits unchanged.
            out_.U16(static_cast<uint16_t>(version_)); // schema number
            out_.U16(static_cast<uint16_t>(className.size()));
            out_.Bytes(className);
            classes_[className] = next_++;
        } else if (options_.Tags == JwwTagForm::Short && known->second <= 0x7FFE) {
            out_.U16(static_cast<uint16_t>(0x8000 | known->second));
        } else {
            out_.U16(options_.Tags == JwwTagForm::LongAlt ? 0xFF7F : 0x7FFF);
            out_.U32(0x80000000u | known->second);
        }
        ++next_; // the object's own index
    }

    void String(const std::string& s) { out_.Bytes(JwwCString(s, options_.Strings)); }

    void Head(const CDataHead& h)
    {
        out_.U32(h.HeadDword);
        out_.U8(h.PenStyle);
        out_.U16(h.ColorNo);
        // HeadWord351 exists only from version 351 on; before that the layer follows the colour
        // number directly.
        if (version_ >= kVersion351)
            out_.U16(h.HeadWord351);
        out_.U16(h.Layer);
        out_.U16(h.Group);
        out_.U16(h.Flags);
    }

    void Sen(const CDataSen& s)
    {
        Head(s.Head);
        for (double v : {s.X1, s.Y1, s.X2, s.Y2})
            out_.F64(v);
    }

    void Enko(const CDataEnko& e)
    {
        Head(e.Head);
        for (double v : {e.CX, e.CY, e.Radius, e.StartAngle, e.ArcAngle, e.TiltAngle, e.Flatness})
            out_.F64(v);
        out_.U32(e.ArcKind);
    }

    void Ten(const CDataTen& t)
    {
        Head(t.Head);
        out_.F64(t.X);
        out_.F64(t.Y);
        out_.U32(t.Temporary);
        // Only points of pen style 100 carry the three extra fields.
        if (t.Head.PenStyle == 100) {
            out_.U32(t.TenExtra1);
            out_.F64(t.TenExtra2);
            out_.F64(t.TenExtra3);
        }
    }

    void Moji(const CDataMoji& m)
    {
        Head(m.Head);
        for (double v : {m.X1, m.Y1, m.X2, m.Y2})
            out_.F64(v);
        out_.U32(m.MojiKind);
        for (double v : {m.SizeX, m.SizeY, m.Spacing, m.Angle})
            out_.F64(v);
        String(m.FontName);
        String(m.Text);
    }

    void Solid(const CDataSolid& s)
    {
        Head(s.Head);
        for (double v : {s.X1, s.Y1, s.X2, s.Y2, s.X3, s.Y3, s.X4, s.Y4})
            out_.F64(v);
        // The RGB colour follows only when the colour number is 10.
        if (s.Head.ColorNo == 10)
            out_.U32(s.Color);
    }

    void Block(const CDataBlock& b)
    {
        Head(b.Head);
        for (double v : {b.X, b.Y, b.ScaleX, b.ScaleY, b.Angle})
            out_.F64(v);
        out_.U32(b.BlockNo);
    }

    // The dimension's line and text are written without tags, each with its own head after the
    // dimension's head. The extension fields follow only from version 420 on.
    void Sunpou(const CDataSunpou& d)
    {
        Head(d.Head);
        Sen(d.Sen);
        Moji(d.Moji);
        if (version_ < kVersion420)
            return;
        out_.U16(d.ExtMode);
        for (const auto& s : d.ExtSen)
            Sen(s);
        for (const auto& t : d.ExtTen)
            Ten(t);
    }

    TOut& out_;
    uint32_t version_;
    JwwWriteOptions options_;
    std::map<std::string, uint32_t> classes_;
    uint32_t next_ = 1; // classes and objects share one index counter
};

uint32_t ElementCount(const std::vector<JwwItem>& items) { return static_cast<uint32_t>(items.size()); }

// Count, when set, is the member count written, whatever Members holds.
uint32_t MemberCount(const JwwBlockDef& def) { return def.Count.value_or(ElementCount(def.Members)); }

// Each definition is one element of its list, and so is every member beyond its count.
uint32_t DefinitionElements(const std::vector<JwwBlockDef>& defs)
{
    uint32_t n = 0;
    for (const auto& def : defs) {
        uint32_t members = ElementCount(def.Members);
        uint32_t count = MemberCount(def);
        n += 1 + (members > count ? members - count : 0);
    }
    return n;
}

} // namespace

// Unicode forms write 0xFF, the 0xFFFE marker, the length in UTF-16 units and the text as 2-byte
// units. Plain writes one length byte below 0xFF, and 0xFF plus a u16 below 0xFFFE, so that a
// length of 0xFFFE or more never collides with the Unicode marker and takes the u32 form instead.
// Long always takes the u32 form.
std::string JwwCString(const std::string& cp932, JwwStringForm form)
{
    std::string s;
    TOut out(s);
    if (form == JwwStringForm::Unicode || form == JwwStringForm::UnicodeLong) {
        std::u16string text = Utf16Of(cp932);
        out.U8(0xFF);
        out.U16(0xFFFE);
        UnicodeLength(out, static_cast<uint32_t>(text.size()), form == JwwStringForm::UnicodeLong);
        s.append(reinterpret_cast<const char*>(text.data()), text.size() * 2);
        return s;
    }
    const size_t n = cp932.size();
    if (form == JwwStringForm::Plain && n < 0xFF) {
        out.U8(static_cast<uint8_t>(n));
    } else if (form == JwwStringForm::Plain && n < 0xFFFE) {
        out.U8(0xFF);
        out.U16(static_cast<uint16_t>(n));
    } else {
        out.U8(0xFF);
        out.U16(0xFFFF);
        out.U32(static_cast<uint32_t>(n));
    }
    out.Bytes(cp932);
    return s;
}

// out is declared before stream, so it is built first and stream's reference points to a finished
// object.
struct JwwStreamWriter::TImpl {
    TImpl(std::string& s, uint32_t version, const JwwWriteOptions& options) : out(s), stream(out, version, options) {}
    TOut out;
    TStreamWriter stream;
};

JwwStreamWriter::JwwStreamWriter(std::string& out, const JWWHead& header, const JwwWriteOptions& options)
    : impl_(std::make_unique<TImpl>(out, header.Version, options))
{
    // The header goes out at once, so the first Count call writes the main list's count.
    THeadWriter(impl_->out, options.Strings).Write(header);
}

JwwStreamWriter::~JwwStreamWriter() = default;

void JwwStreamWriter::Count(uint32_t n) { impl_->out.Count(n); }

void JwwStreamWriter::Item(const JwwItem& item) { impl_->stream.Any(item); }

void JwwStreamWriter::Definition(const JwwBlockDef& def) { impl_->stream.Definition(def, MemberCount(def)); }

std::string JwwBytes(const JwwDrawing& drawing, const JwwWriteOptions& options)
{
    std::string s;
    JwwStreamWriter writer(s, drawing.Header, options);
    // A set MainCount or BlockCount is written in place of the real number, so tests can produce
    // counts that disagree with the items that follow.
    writer.Count(drawing.MainCount.value_or(ElementCount(drawing.Main)));
    for (const JwwItem& item : drawing.Main)
        writer.Item(item);
    writer.Count(drawing.BlockCount.value_or(DefinitionElements(drawing.Blocks)));
    for (const auto& def : drawing.Blocks)
        writer.Definition(def);
    // The trailer is appended unchanged after the last definition.
    s += drawing.Trailer;
    return s;
}

void WriteJww(const std::string& path, const JwwDrawing& drawing, const JwwWriteOptions& options)
{
    std::ofstream f(path, std::ios::binary);
    f << JwwBytes(drawing, options);
    // If the file cannot be opened, the stream is already failed, so that case also ends in this
    // exception.
    if (!f.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace testsupport
