/*
 * Tests of the byte reader, the run time's I/O error and the safe writer. Reads are little-endian
 * and raise the end-of-file error past the end, a missing file raises and leaves nothing open, and
 * the safe writer replaces its target only when committed.
 */
#include "platform/ByteFile.h"
#include "platform/InOutError.h"
#include "platform/SafeFile.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace platform;
using testsupport::TempDir;

TEST(ByteFile, ReadsLittleEndianValuesAndFailsAtTheEnd)
{
    TempDir dir;
    auto path = dir.Write("a.bin", std::string("\x01\x02\x03\x04\x05", 5));
    TByteFile f;
    f.Reset(path);
    // Bytes 01 02 read low byte first as 0x0201, leaving three of the five bytes.
    EXPECT_EQ(ReadU16(f), 0x0201);
    EXPECT_EQ(f.Remaining(), 3u);
    try {
        // Four bytes are asked for with three left, so this read must raise.
        ReadU32(f);
        FAIL() << "no error past the end";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), kErrEndOfFile);
        EXPECT_STREQ(e.what(), "ファイルの末尾以降を読み込みました");
    }
    EXPECT_TRUE(f.Eof());
}

TEST(ByteFile, MissingFileRaisesTheRunTimesError)
{
    TempDir dir;
    TByteFile f;
    try {
        f.Reset(dir.File("none.bin"));
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), kErrFileNotFound);
    }
    EXPECT_FALSE(f.IsOpen());
}

TEST(InOutError, MessagesOfTheRunTime)
{
    EXPECT_EQ(EInOutError::MessageFor(100), "ファイルの末尾以降を読み込みました");
    EXPECT_EQ(EInOutError::MessageFor(21), "I/O エラー (21)");
}

TEST(SafeFile, ReplacesTheTargetOnlyOnCommit)
{
    TempDir dir;
    auto path = dir.Write("t.bin", "old");
    {
        TSafeFileWriter w(path);
        w.WriteU32(0x41424344);
        // No commit: an error on the way leaves the old file as it was.
    }
    EXPECT_EQ(testsupport::ReadAll(path), "old");
    // Only the target is in the folder, so the uncommitted writer left no scratch file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    {
        TSafeFileWriter w(path);
        w.WriteU32(0x41424344);
        w.Commit();
    }
    // 0x41424344 written low byte first gives the bytes 44 43 42 41, which read back as "DCBA".
    EXPECT_EQ(testsupport::ReadAll(path), "DCBA");
}

TEST(SafeFile, UnwritableFolderRaises)
{
    EXPECT_THROW(TSafeFileWriter("/nonexistent-folder/x.zov"), EInOutError);
}
