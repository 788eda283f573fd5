/*
 * Tests ReadJwwFile as a whole: how it clears the model, refuses missing files, folders and bad
 * magic, requires JwwBlockList, replaces a previous drawing, and behaves on a file cut at any
 * byte. ReadChars is tested on its own too. FillModel seeds a previous drawing, with header memo
 * "previous", so each test can tell what a read cleared and whether the header was read again.
 */
#include "engine/jwwunit/jwwunit.h"
#include "platform/runtime/InOutError.h"
#include "tests/support/JwwModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

using namespace testsupport;

namespace {

using ReadJwwFileTest = JwwModelTest;

bool AllFlagsClear()
{
    // All four flag tables must hold only zeros.
    auto clear = [](const auto& table) { return std::all_of(table.begin(), table.end(), [](uint8_t f) { return f == 0; }); };
    return clear(LayHasLine) && clear(LayHasText) && clear(GrpHasLine) && clear(GrpHasText);
}

bool ModelEmpty()
{
    return SenArr.empty() && EnkoArr.empty() && TenArr.empty() && MojiArr.empty() && SolidArr.empty()
        && BlockArr.empty() && SunpouArr.empty() && JwwBlockList->DefCount() == 0 && JwwBlockList->ItemCount() == 0;
}

// A previous drawing left in the model.
void FillModel()
{
    SenArr.push_back(JwwSen(0, 0, 1, 1));
    SunpouArr.push_back(JwwSunpou(0, 0, 1, 0, "1"));
    CDataList def;
    def.Count = 1;
    JwwBlockList->AddBlockDef(def);
    JwwBlockList->AddTen(JwwTen(0, 0));
    // A memo that no test file writes, so a test can see whether the header was read again.
    JwwHeader.Memo = "previous";
}

TEST_F(ReadJwwFileTest, AMissingFileOrAFolderIsFalseWithTheArraysEmptied)
{
    // A missing file and a folder both fail before the header is read, so the arrays are emptied
    // while the memo stays "previous".
    for (const std::string& name : {dir_.File("missing.jww"), dir_.Path().string()}) {
        SCOPED_TRACE(name);
        FillModel();
        EXPECT_FALSE(ReadJwwFile(name));
        EXPECT_TRUE(ModelEmpty());
        EXPECT_EQ(JwwHeader.Memo, "previous");
    }
}

TEST_F(ReadJwwFileTest, ARefusedMagicEmptiesTheArrays)
{
    FillModel();
    EXPECT_FALSE(ReadBytes("NotAJwwFile and more"));
    EXPECT_TRUE(ModelEmpty());
    // Refusal also leaves the file closed.
    EXPECT_FALSE(JwwInFile.IsOpen());
}

TEST_F(ReadJwwFileTest, WithoutTheBlockListItRefusesToRun)
{
    delete JwwBlockList;
    JwwBlockList = nullptr;
    // Without a block list, the call throws logic_error instead of returning false.
    EXPECT_THROW(ReadJwwFile(dir_.File("missing.jww")), std::logic_error);
}

TEST_F(ReadJwwFileTest, ANewReadReplacesThePreviousDrawing)
{
    FillModel();
    JwwDrawing d = JwwDrawingOf({JwwTen(1, 1)});
    d.Blocks.push_back(JwwBlock(4, "b", {JwwSen(1, 1, 2, 2)}));
    ASSERT_TRUE(Read(d));
    EXPECT_TRUE(SenArr.empty());
    EXPECT_TRUE(SunpouArr.empty());
    EXPECT_EQ(TenArr.size(), 1u);
    EXPECT_EQ(JwwBlockList->DefCount(), 1);
    EXPECT_EQ(JwwBlockList->ItemCount(), 1);
    EXPECT_EQ(JwwHeader.Memo, "test");
    EXPECT_FALSE(JwwInFile.IsOpen());
}

// A file cut at any byte is either read to an object's end or raises the end-of-file
// error with nothing of it left in the model.
class CutOffTest : public JwwModelTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(CutOffTest, EveryCutIsReadWholeOrRaisesWithTheModelEmpty)
{
    const uint32_t version = GetParam();
    CDataTen point = JwwTen(1, 2, JwwEntityHead(1, 2, 3, 100));
    CDataSolid solid = JwwSolid(0, 0, 1, 0, 1, 1, 0, 1, JwwEntityHead(10, 4, 5));
    JwwDrawing d = JwwDrawingOf({JwwSen(0, 0, 1, 1, JwwEntityHead(1, 1, 1)), JwwCircle(0, 0, 1), point,
                                    JwwMoji(0, 0, "text", 2, JwwEntityHead(1, 6, 7)), solid, JwwBlockRef(1, 0, 0),
                                    JwwSunpou(0, 0, 1, 0, "1")},
        version);
    d.Blocks.push_back(JwwBlock(1, "b", {JwwSen(0, 0, 1, 1), JwwMoji(0, 0, "m", 1)}));
    const std::string bytes = JwwBytes(d, {JwwStringForm::Unicode});
    JwwDrawing empty = d;
    empty.Main.clear();
    empty.Blocks.clear();
    // An empty drawing ends with the two 2-byte count words, so its size less 4 is the offset
    // where the object stream begins.
    const size_t stream = JwwBytes(empty, {JwwStringForm::Unicode}).size() - 4;
    size_t completed = 0;
    // Within the header every 37th byte, within the stream every byte.
    for (size_t cut = 0; cut < bytes.size(); cut = cut < stream ? std::min(cut + 37, stream) : cut + 1) {
        SCOPED_TRACE(cut);
        ResetJwwModel();
        FillModel();
        bool read = false;
        try {
            // A read either completes and returns true, or throws the end-of-file error. In both
            // cases the model seeded by FillModel must not survive.
            read = ReadBytes(bytes.substr(0, cut));
            EXPECT_TRUE(read);
            ++completed;
        } catch (const platform::EInOutError& e) {
            EXPECT_EQ(e.ErrorCode(), platform::kErrEndOfFile);
            EXPECT_TRUE(ModelEmpty());
        }
        // A cut that throws must also leave the flag tables clear.
        if (!read) {
            EXPECT_TRUE(AllFlagsClear());
        }
        EXPECT_FALSE(JwwInFile.IsOpen());
    }
    // Object boundaries: after the main count word and after each of the 7 objects,
    // after the definitions' count word, the definition and its first member.
    EXPECT_EQ(completed, 11u);
    ResetJwwModel();
    ASSERT_TRUE(ReadBytes(bytes));
    EXPECT_EQ(JwwBlockList->ItemCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Versions, CutOffTest, ::testing::Values(230u, 351u, 420u, 700u),
    ::testing::PrintToStringParamName());

TEST_F(ReadJwwFileTest, ReadCharsTakesTheNextBytesOfTheFile)
{
    JwwInFile.Reset(dir_.Write("chars", "abcdef"));
    std::string s = "old";
    // A zero or negative length gives an empty string and reads nothing.
    ReadChars(0, s);
    EXPECT_EQ(s, "");
    s = "old";
    ReadChars(-3, s);
    EXPECT_EQ(s, "");
    ReadChars(4, s);
    EXPECT_EQ(s, "abcd");
    // Only 2 bytes remain after "abcd", so asking for 3 raises the error. A huge length raises it
    // without reading.
    EXPECT_THROW(ReadChars(3, s), platform::EInOutError);
    EXPECT_THROW(ReadChars(0x7FFFFFFF, s), platform::EInOutError);
    JwwInFile.Close();
}

} // namespace
