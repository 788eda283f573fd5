/*
 * Tests for reading the JWW header. The JwwModelTest fixture writes a JwwDrawing to bytes and
 * reads it back into the JwwHeader global, and each test compares that global with what was
 * written. They check which versions are accepted, what a refused file still overwrites, the byte
 * layout the writer gives each version, and that a cut stream raises EInOutError.
 */
#include "engine/jwwunit/jwwunit.h"
#include "platform/Cp932.h"
#include "platform/runtime/InOutError.h"
#include "tests/support/JwwModel.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace testsupport;

namespace {

using JwwHeadTest = JwwModelTest;

// Runs each test once for every version listed in the instantiation below, with a pattern header.
class JwwHeadVersionTest : public JwwModelTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(JwwHeadVersionTest, EveryHeaderFieldArrivesWhereItBelongs)
{
    JwwDrawing d;
    d.Header = JwwPatternHead(GetParam());
    ASSERT_TRUE(Read(d));
    EXPECT_EQ(JwwHeader, d.Header);
}

TEST_P(JwwHeadVersionTest, UnicodeStringsOfTheHeader)
{
    JwwDrawing d;
    d.Header = JwwPatternHead(GetParam());
    // A layer name converted to CP932 must survive the Unicode string form unchanged.
    d.Header.LayerName[17] = platform::Utf8ToCp932("壁・柱");
    ASSERT_TRUE(Read(d, {JwwStringForm::Unicode}));
    EXPECT_EQ(JwwHeader, d.Header);
}

INSTANTIATE_TEST_SUITE_P(Versions, JwwHeadVersionTest, ::testing::Values(230u, 300u, 351u, 419u, 420u, 600u, 700u, 0xFFFFFFFFu),
    ::testing::PrintToStringParamName());

// With every string empty, the header is as long as its fixed items.
TEST(JwwHeadSize, TheWriterFollowsTheItemsByteForByte)
{
    const size_t kStreamEnd = 4; // two empty count words
    // Version 230 is the sum of its fixed items, including 16 group records of 148 bytes. Version
    // 300 adds 200 bytes, and 420 adds tables of 257 and 33 entries; 419 matches 300 and 700
    // matches 420.
    const size_t k230 = 8 + 4 + 1 + 4 + 4 + 16 * 148 + 56 + 28 + 24 + 8 + 40 + 256 + 16 + 28 + 4 + 48 + 4 * 24 + 80
        + 8 + 80 + 160 + 128 + 100 + 64 + 44 + 20 + 72 + 8 + 280 + 100;
    const size_t k300 = k230 + 16 + 4 * 4 + 168;
    const size_t k420 = k300 + 257 * 8 + 257 * (1 + 4 + 4 + 8) + 33 * 16 + 33 * (1 + 4 + 80);
    const std::pair<uint32_t, size_t> cases[] = {{230, k230}, {300, k300}, {419, k300}, {420, k420}, {700, k420}};
    for (const auto& [version, size] : cases) {
        JwwDrawing d;
        d.Header.Magic = "JwwData.";
        d.Header.Version = version;
        EXPECT_EQ(JwwBytes(d).size(), size + kStreamEnd) << version;
    }
}

TEST(JwwHeadSize, TheGroupRecordIs148BytesAtItsPlace)
{
    JwwDrawing d;
    d.Header = JwwHead(300);
    d.Header.Memo.clear();
    d.Header.Groups[1].Scale = 50;
    d.Header.Groups[1].Layers[15].LayProtect = 0xABCD;
    const std::string bytes = JwwBytes(d);
    // Group 1 follows the 21 leading bytes and group 0's 148. Its scale double sits 8 bytes in,
    // and its 8-byte layer records begin 20 bytes in, with LayProtect as the second 4-byte word of
    // each.
    const size_t group1 = 8 + 4 + 1 + 4 + 4 + 148;
    double scale;
    std::memcpy(&scale, bytes.data() + group1 + 8, 8);
    EXPECT_EQ(scale, 50);
    uint32_t protect;
    std::memcpy(&protect, bytes.data() + group1 + 20 + 15 * 8 + 4, 4);
    EXPECT_EQ(protect, 0xABCDu);
}

TEST_F(JwwHeadTest, VersionsAcceptedAndRefused)
{
    // 230 alone and 300 upward are accepted; below 230 and 231 to 299 are refused. Magic and
    // version are stored either way, but the memo is read only for an accepted version.
    const std::pair<uint32_t, bool> cases[] = {{0, false}, {229, false}, {230, true}, {231, false}, {299, false},
        {300, true}, {301, true}, {351, true}, {420, true}, {0xFFFFFFFF, true}};
    for (const auto& [version, accepted] : cases) {
        SCOPED_TRACE(version);
        ResetJwwModel();
        JwwHeader.Memo = "previous";
        JwwDrawing d;
        d.Header = JwwHead(version);
        EXPECT_EQ(Read(d), accepted);
        EXPECT_EQ(JwwHeader.Magic, "JwwData.");
        EXPECT_EQ(JwwHeader.Version, version);
        EXPECT_EQ(JwwHeader.Memo, accepted ? "test" : "previous");
    }
}

TEST_F(JwwHeadTest, AWrongMagicOverwritesOnlyTheMagic)
{
    // Case, punctuation and a NUL all count; with a wrong magic only the 8 magic bytes change, and
    // the stored version 600 and memo stay.
    for (const char* magic : {"jwwData.", "JwwData,", "JwwData\0", "ZovData."}) {
        SCOPED_TRACE(magic);
        ResetJwwModel();
        JwwHeader.Version = 600;
        JwwHeader.Memo = "previous";
        JwwDrawing d;
        d.Header = JwwHead(230);
        d.Header.Magic = std::string(magic, 8);
        EXPECT_FALSE(Read(d));
        EXPECT_EQ(JwwHeader.Magic, std::string(magic, 8));
        EXPECT_EQ(JwwHeader.Version, 600u);
        EXPECT_EQ(JwwHeader.Memo, "previous");
    }
}

TEST_F(JwwHeadTest, AFileBefore420KeepsThePreviousExtendedTables)
{
    JwwDrawing d;
    d.Header = JwwPatternHead(420);
    ASSERT_TRUE(Read(d));
    const JWWHead previous = JwwHeader;
    JwwDrawing old;
    // A version below 420 carries no extended tables, so those read from the 420 file survive.
    old.Header = JwwPatternHead(351);
    ASSERT_TRUE(Read(old));
    EXPECT_EQ(JwwHeader.ExtColorDef, previous.ExtColorDef);
    EXPECT_EQ(JwwHeader.ExtPenDef, previous.ExtPenDef);
    EXPECT_EQ(JwwHeader.ExtLtypeDef, previous.ExtLtypeDef);
    EXPECT_EQ(JwwHeader.ExtLtypes, previous.ExtLtypes);
    EXPECT_EQ(JwwHeader.Version, 351u);
}

TEST_F(JwwHeadTest, AShortFileRaisesTheEndOfFileError)
{
    JwwDrawing d;
    d.Header = JwwPatternHead(600);
    const std::string bytes = JwwBytes(d);
    // Cuts at the start, inside the magic, inside or just after the version, deep in the header,
    // and 5 bytes before the end all throw.
    for (size_t cut : {size_t{0}, size_t{5}, size_t{8}, size_t{11}, size_t{12}, size_t{3000}, bytes.size() - 5}) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(ReadBytes(bytes.substr(0, cut)), platform::EInOutError);
    }
}

} // namespace
