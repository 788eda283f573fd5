#pragma once
// The base drawing: the header of the JWW file, one array per entity kind for the
// entities of the main list, and the tables of which layers hold lines and texts.
// Plain records in process-wide globals; strings are CP932 byte strings.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct JwwLayer {
    uint32_t LayState = 0;   // 0 hidden, 1 grey, 2 shown and editable, 3 write layer
    uint32_t LayProtect = 0; // 0 none, 1 or 2 protected
};

// 148 bytes in both files that carry it, without padding.
struct JwwGroup {
    uint32_t GroupState = 0; // 0 hidden, 1 grey, 2 shown and editable, 3 write group
    uint32_t WriteLayer = 0;
    double Scale = 0;
    uint32_t GroupProtect = 0;
    std::array<JwwLayer, 16> Layers{};
};
constexpr size_t kJwwGroupFileSize = 148;

struct JWWPrtPen2 {
    std::string Name;
    uint32_t Value1 = 0;
    uint32_t Value2 = 0;
    double Value3 = 0;
};

struct JWWLType4 {
    std::string Name;
    uint32_t SegCount = 0;
    std::array<double, 10> Seg{};
};

struct JWWExtColor {
    uint32_t Color = 0; // 0x00BBGGRR
    uint32_t Rest = 0;
};

struct JWWExtLtype {
    uint32_t Used = 0; // 0: the type is not defined
    uint32_t Word2 = 0;
    uint32_t Unit = 0; // multiplier of the type's segment lengths
    uint32_t Word4 = 0;
};

struct JWWHead {
    std::string Magic;
    uint32_t Version = 0;
    std::string Memo;
    uint32_t PaperCode = 0;
    uint32_t WriteGroup = 0;
    std::array<JwwGroup, 16> Groups{};
    // Header items 7 .. 11: Jw_cad settings kept as read.
    std::array<uint32_t, 14> Item7{};
    std::array<uint32_t, 7> Item8{};
    std::array<double, 3> Item9{};
    std::array<uint32_t, 2> Item10{};
    std::array<double, 5> Item11{};
    std::array<std::string, 256> LayerName; // index Group * 16 + Layer
    std::array<std::string, 16> GroupName;
    // Header items 14 .. 19, raw bytes as read.
    std::vector<uint8_t> Items14To19;
    std::array<JWWExtColor, 257> ExtColorDef{};
    std::array<JWWPrtPen2, 257> ExtPenDef{};
    std::array<JWWExtLtype, 33> ExtLtypeDef{};
    std::array<JWWLType4, 33> ExtLtypes{};
    // Header items 20 .. 30, 35 and 36, raw bytes as read.
    std::vector<uint8_t> Items20To30;
    std::vector<uint8_t> Items35To36;
};

struct CDataHead {
    uint32_t HeadDword = 0;
    uint8_t PenStyle = 0;
    uint16_t ColorNo = 0;
    uint16_t HeadWord351 = 0; // in files from version 351 on
    uint16_t Layer = 0;
    uint16_t Group = 0;
    uint16_t Flags = 0;
};

struct CDataSen {
    CDataHead Head;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct CDataEnko {
    CDataHead Head;
    double CX = 0, CY = 0, Radius = 0;
    double Radius2 = 0; // not in the file; the ring solids set it
    double StartAngle = 0, ArcAngle = 0, TiltAngle = 0, Flatness = 0;
    uint32_t ArcKind = 0;
};

struct CDataTen {
    CDataHead Head;
    double X = 0, Y = 0;
    uint32_t Temporary = 0;
    // In the file only when PenStyle is 100.
    uint32_t TenExtra1 = 0;
    double TenExtra2 = 0, TenExtra3 = 0;
};

struct CDataMoji {
    CDataHead Head;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    uint32_t MojiKind = 0;
    double SizeX = 0, SizeY = 0, Spacing = 0, Angle = 0; // Angle in degrees
    std::string FontName;
    std::string Text;
};

struct CDataSolid {
    CDataHead Head;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
    uint32_t Color = 0; // in the file only when ColorNo is 10
};

struct CDataBlock {
    CDataHead Head;
    double X = 0, Y = 0, ScaleX = 0, ScaleY = 0, Angle = 0;
    uint32_t BlockNo = 0;
};

struct CDataSunpou {
    CDataHead Head;
    CDataSen Sen;
    CDataMoji Moji;
    // The file's extension part (version 420 on) is skipped: these stay zero.
    uint16_t ExtMode = 0;
    std::array<CDataSen, 2> ExtSen{};
    std::array<CDataTen, 4> ExtTen{};
};

struct CDataList {
    uint32_t BlockNo = 0;
    uint32_t Extra1 = 0;
    uint32_t Extra2 = 0;
    std::string Name;
    uint32_t Count = 0;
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
