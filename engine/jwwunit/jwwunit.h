#pragma once
// The base drawing: the header of the JWW file, one array per entity kind for the
// entities of the main list, the block definitions with their members, and the
// tables of which layers hold lines and texts; and the reader that fills them.
// Plain records in process-wide globals; strings are CP932 byte strings.
#include "platform/runtime/ByteFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct JwwLayer {
    uint32_t LayState = 0;   // 0 hidden, 1 grey, 2 shown and editable, 3 write layer
    uint32_t LayProtect = 0; // 0 none, 1 or 2 protected
    friend bool operator==(const JwwLayer&, const JwwLayer&) = default;
};

// 148 bytes in both files that carry it, without padding.
struct JwwGroup {
    uint32_t GroupState = 0; // 0 hidden, 1 grey, 2 shown and editable, 3 write group
    uint32_t WriteLayer = 0;
    double Scale = 0;
    uint32_t GroupProtect = 0;
    std::array<JwwLayer, 16> Layers{};
    friend bool operator==(const JwwGroup&, const JwwGroup&) = default;
};
constexpr size_t kJwwGroupFileSize = 148;

// The group record's fields in file order; both files that hold it read and write through this.
template <typename Group, typename F> void JwwGroupFields(Group& g, F&& field)
{
    field(g.GroupState);
    field(g.WriteLayer);
    field(g.Scale);
    field(g.GroupProtect);
    for (auto& l : g.Layers) {
        field(l.LayState);
        field(l.LayProtect);
    }
}

struct JWWPrtPen2 {
    std::string Name;
    uint32_t Value1 = 0;
    uint32_t Value2 = 0;
    double Value3 = 0;
    friend bool operator==(const JWWPrtPen2&, const JWWPrtPen2&) = default;
};

struct JWWLType4 {
    std::string Name;
    uint32_t SegCount = 0;
    std::array<double, 10> Seg{};
    friend bool operator==(const JWWLType4&, const JWWLType4&) = default;
};

struct JWWExtColor {
    uint32_t Color = 0; // 0x00BBGGRR
    uint32_t Rest = 0;
    friend bool operator==(const JWWExtColor&, const JWWExtColor&) = default;
};

struct JWWExtLtype {
    uint32_t Used = 0; // 0: the type is not defined
    uint32_t Word2 = 0;
    uint32_t Unit = 0; // multiplier of the type's segment lengths
    uint32_t Word4 = 0;
    friend bool operator==(const JWWExtLtype&, const JWWExtLtype&) = default;
};

// A record of the header that the drawing keeps as its bytes, unread.
template <size_t N> using JwwRecord = std::array<uint8_t, N>;

struct JWWSet14 {
    double Value1 = 0, Value2 = 0;
    uint32_t Value3 = 0;
    double Value4 = 0;
    friend bool operator==(const JWWSet14&, const JWWSet14&) = default;
};

struct JWWSet19 {
    std::array<JwwRecord<28>, 4> Records{};
    std::array<double, 3> Values1{};
    uint32_t Value2 = 0;
    std::array<double, 3> Values3{};
    uint32_t Value4 = 0;
    friend bool operator==(const JWWSet19&, const JWWSet19&) = default;
};

struct JWWSet36 {
    std::array<double, 3> Values1{};
    std::array<uint32_t, 2> Values2{};
    std::array<double, 2> Values3{};
    uint32_t Value4 = 0;
    std::array<double, 6> Values5{};
    friend bool operator==(const JWWSet36&, const JWWSet36&) = default;
};

// The drawing's header, in file order. The numbered items are Jw_cad settings
// that are kept as read and used by nothing.
struct JWWHead {
    std::string Magic;
    uint32_t Version = 0;
    std::string Memo;
    uint32_t PaperCode = 0;
    uint32_t WriteGroup = 0;
    std::array<JwwGroup, 16> Groups{};
    std::array<uint32_t, 14> Item7{};
    std::array<uint32_t, 7> Item8{};
    std::array<double, 3> Item9{};
    std::array<uint32_t, 2> Item10{};
    std::array<double, 5> Item11{};
    std::array<std::string, 256> LayerName; // index Group * 16 + Layer
    std::array<std::string, 16> GroupName;
    JWWSet14 Item14;
    std::array<double, 2> Item15{}; // from version 300
    uint32_t Item16 = 0;
    std::array<double, 6> Item17{};
    // Records of 28 bytes; a version-230 file holds 24 of them, the rest stays zero.
    std::array<JwwRecord<28>, 4> Item18{};
    JWWSet19 Item19; // from version 300
    std::array<uint64_t, 10> Item20{};
    double Item21 = 0;
    std::array<uint64_t, 10> Item22{};
    std::array<JwwRecord<16>, 10> Item23{};
    std::array<JwwRecord<16>, 8> Item24{};
    std::array<JwwRecord<20>, 5> Item25{};
    std::array<JwwRecord<16>, 4> Item26{};
    std::array<uint32_t, 11> Item27{};
    std::array<uint32_t, 5> Item28{};
    std::array<double, 9> Item29{};
    std::array<uint32_t, 2> Item30{};
    // From version 420.
    std::array<JWWExtColor, 257> ExtColorDef{};
    std::array<JWWPrtPen2, 257> ExtPenDef{};
    std::array<JWWExtLtype, 33> ExtLtypeDef{};
    std::array<JWWLType4, 33> ExtLtypes{};
    std::array<JwwRecord<28>, 10> Item35{};
    JWWSet36 Item36;
    friend bool operator==(const JWWHead&, const JWWHead&) = default;
};

struct CDataHead {
    uint32_t HeadDword = 0;
    uint8_t PenStyle = 0;
    uint16_t ColorNo = 0;
    uint16_t HeadWord351 = 0; // in files from version 351 on
    uint16_t Layer = 0;
    uint16_t Group = 0;
    uint16_t Flags = 0;
    friend bool operator==(const CDataHead&, const CDataHead&) = default;
};

struct CDataSen {
    CDataHead Head;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    friend bool operator==(const CDataSen&, const CDataSen&) = default;
};

struct CDataEnko {
    CDataHead Head;
    double CX = 0, CY = 0, Radius = 0;
    double Radius2 = 0; // not in the file; the ring solids set it
    double StartAngle = 0, ArcAngle = 0, TiltAngle = 0, Flatness = 0;
    uint32_t ArcKind = 0;
    friend bool operator==(const CDataEnko&, const CDataEnko&) = default;
};

struct CDataTen {
    CDataHead Head;
    double X = 0, Y = 0;
    uint32_t Temporary = 0;
    // In the file only when PenStyle is 100.
    uint32_t TenExtra1 = 0;
    double TenExtra2 = 0, TenExtra3 = 0;
    friend bool operator==(const CDataTen&, const CDataTen&) = default;
};

struct CDataMoji {
    CDataHead Head;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    uint32_t MojiKind = 0;
    double SizeX = 0, SizeY = 0, Spacing = 0, Angle = 0; // Angle in degrees
    std::string FontName;
    std::string Text;
    friend bool operator==(const CDataMoji&, const CDataMoji&) = default;
};

struct CDataSolid {
    CDataHead Head;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
    uint32_t Color = 0; // in the file only when ColorNo is 10
    friend bool operator==(const CDataSolid&, const CDataSolid&) = default;
};

// Solids of pen style 101 on are circle solids; styles 105 and 106, rings, hold an inner radius.
constexpr uint8_t kFirstCircleSolid = 101;
constexpr bool HasInnerRadius(uint8_t PenStyle) { return PenStyle == 105 || PenStyle == 106; }

struct CDataBlock {
    CDataHead Head;
    double X = 0, Y = 0, ScaleX = 0, ScaleY = 0, Angle = 0;
    uint32_t BlockNo = 0;
    friend bool operator==(const CDataBlock&, const CDataBlock&) = default;
};

struct CDataSunpou {
    CDataHead Head;
    CDataSen Sen;
    CDataMoji Moji;
    // The file's extension part (version 420 on) is skipped: these stay zero.
    uint16_t ExtMode = 0;
    std::array<CDataSen, 2> ExtSen{};
    std::array<CDataTen, 4> ExtTen{};
    friend bool operator==(const CDataSunpou&, const CDataSunpou&) = default;
};

struct CDataList {
    uint32_t BlockNo = 0;
    uint32_t Extra1 = 0;
    uint32_t Extra2 = 0;
    std::string Name;
    uint32_t Count = 0;
    friend bool operator==(const CDataList&, const CDataList&) = default;
};

extern JWWHead JwwHeader;

extern std::vector<CDataSen> SenArr;
extern std::vector<CDataEnko> EnkoArr;
extern std::vector<CDataTen> TenArr;
extern std::vector<CDataMoji> MojiArr;
extern std::vector<CDataSolid> SolidArr;
extern std::vector<CDataBlock> BlockArr;
extern std::vector<CDataSunpou> SunpouArr;

extern std::array<uint8_t, 256> LayHasLine; // index Group * 16 + Layer
extern std::array<uint8_t, 256> LayHasText;
extern std::array<uint8_t, 16> GrpHasLine;
extern std::array<uint8_t, 16> GrpHasText;

// Empties the seven entity arrays and gives their memory back.
void ClearEntityArrays();
// No layer or group holds lines or texts.
void ClearHasFlags();

// Kind codes of the members of block definitions.
constexpr uint8_t kKindSen = 0;
constexpr uint8_t kKindEnko = 1;
constexpr uint8_t kKindTen = 2;
constexpr uint8_t kKindMoji = 3;
constexpr uint8_t kKindSunpou = 4;
constexpr uint8_t kKindSolid = 5;
constexpr uint8_t kKindBlock = 6;

// The block definitions of the drawing, in file order, and the members of all of
// them in one flat list. Records are copied in and out; callers never hold a
// reference into the list.
class TJWWBlockList {
public:
    // Releases every definition and member.
    void Clear();

    void AddBlockDef(const CDataList& Def);
    void AddSen(const CDataSen& Rec) { Add(kKindSen, Rec); }
    void AddEnko(const CDataEnko& Rec) { Add(kKindEnko, Rec); }
    void AddTen(const CDataTen& Rec) { Add(kKindTen, Rec); }
    void AddMoji(const CDataMoji& Rec) { Add(kKindMoji, Rec); }
    void AddSunpou(const CDataSunpou& Rec) { Add(kKindSunpou, Rec); }
    void AddSolid(const CDataSolid& Rec) { Add(kKindSolid, Rec); }
    void AddBlock(const CDataBlock& Rec) { Add(kKindBlock, Rec); }

    // The last definition numbered BlockNo; Def is left as passed when there is none
    // (a negative number names none).
    void GetBlockDef(int32_t BlockNo, CDataList& Def) const;
    // The kind of member I (from 0) of the first definition numbered BlockNo; members
    // of a number without a definition are counted from past all members. Raises
    // EListError for a position outside the members.
    uint8_t GetKind(int32_t BlockNo, int32_t I) const;
    // Whether member I of BlockNo, counted as GetKind counts, lies inside the members.
    bool HasItem(int32_t BlockNo, int32_t I) const;
    // Member I as GetKind finds it, copied into Rec when it is of the getter's kind;
    // otherwise Rec is left untouched.
    void GetSen(int32_t BlockNo, int32_t I, CDataSen& Rec) const { Get(kKindSen, BlockNo, I, Rec); }
    void GetEnko(int32_t BlockNo, int32_t I, CDataEnko& Rec) const { Get(kKindEnko, BlockNo, I, Rec); }
    void GetTen(int32_t BlockNo, int32_t I, CDataTen& Rec) const { Get(kKindTen, BlockNo, I, Rec); }
    void GetMoji(int32_t BlockNo, int32_t I, CDataMoji& Rec) const { Get(kKindMoji, BlockNo, I, Rec); }
    void GetSunpou(int32_t BlockNo, int32_t I, CDataSunpou& Rec) const { Get(kKindSunpou, BlockNo, I, Rec); }
    void GetSolid(int32_t BlockNo, int32_t I, CDataSolid& Rec) const { Get(kKindSolid, BlockNo, I, Rec); }
    void GetBlock(int32_t BlockNo, int32_t I, CDataBlock& Rec) const { Get(kKindBlock, BlockNo, I, Rec); }

    int32_t DefCount() const { return static_cast<int32_t>(Defs.size()); }
    int32_t ItemCount() const { return static_cast<int32_t>(Kinds.size()); }
    // Definition i (from 0) in file order.
    const CDataList& DefAt(int32_t i) const;
    // New with every change of the content (and unique across lists), so that what
    // is worked out from one content can tell when it is stale.
    uint64_t Stamp() const { return stamp_; }

private:
    template <typename Rec> void Add(uint8_t kind, const Rec& rec)
    {
        auto& store = std::get<std::vector<Rec>>(Stores);
        stamp_ = NextStamp();
        Kinds.push_back(kind);
        Items.push_back(static_cast<uint32_t>(store.size()));
        store.push_back(rec);
    }
    template <typename Rec> void Get(uint8_t kind, int32_t BlockNo, int32_t I, Rec& rec) const
    {
        size_t i = ItemPosition(BlockNo, I);
        if (Kinds[i] == kind)
            rec = std::get<std::vector<Rec>>(Stores)[Items[i]];
    }
    // Entry offset + I of the members, by the offset of BlockNo's first definition.
    int64_t RawPosition(int32_t BlockNo, int32_t I) const;
    size_t ItemPosition(int32_t BlockNo, int32_t I) const;

    // Where a block number's definitions are: the members' offset of the first one,
    // and the index of the last one in Defs.
    struct TDefPlace {
        uint64_t Offset = 0;
        size_t Last = 0;
    };

    std::vector<CDataList> Defs;
    std::vector<uint8_t> Kinds;
    std::vector<uint32_t> Items; // where each member is held in the store of its kind
    std::tuple<std::vector<CDataSen>, std::vector<CDataEnko>, std::vector<CDataTen>,
        std::vector<CDataMoji>, std::vector<CDataSunpou>, std::vector<CDataSolid>,
        std::vector<CDataBlock>>
        Stores;
    std::unordered_map<uint32_t, TDefPlace> Places;
    uint64_t CountSum = 0; // the Counts of all definitions
    static uint64_t NextStamp();
    uint64_t stamp_ = NextStamp();
};

// The editor creates the one block list and frees it.
extern TJWWBlockList* JwwBlockList;

// The classes announced in a JWW object stream, by index.
class TJWWList {
public:
    struct TEntry {
        std::string Name; // at most 255 bytes
        int32_t Index = 0;
    };

    void Add(int32_t Index, const std::string& Name);
    // The last entry with Index; the empty name with index 0 when there is none.
    void Find(int32_t Index, TEntry& Entry) const;

private:
    std::vector<TEntry> List;
    // Position in List of the last entry of each index, so that a lookup does not
    // walk a stream's worth of announcements.
    std::unordered_map<int32_t, size_t> Last;
};

// The module's file: a JWW file being read.
extern platform::TByteFile JwwInFile;

// Reads a JWW drawing into the model: True when the whole stream was read; False when
// the file does not exist, its magic or version is refused, or it holds an object
// that cannot be read (then the arrays and the block list are empty). Read errors
// raise platform::EInOutError after the arrays and the block list were emptied.
// Needs JwwBlockList.
bool ReadJwwFile(const std::string& FileName);

// S becomes the next N bytes of JwwInFile (empty for N <= 0).
void ReadChars(int32_t N, std::string& S);
