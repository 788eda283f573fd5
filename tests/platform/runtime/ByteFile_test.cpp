/*
 * Tests the buffered file reader TByteFile, the replacing writer TSafeFileWriter and the
 * EInOutError codes and texts they raise. Reads are checked against generated files: little-endian
 * values, long reads and skips at many offsets, a file cut short while open, a device without a
 * size, and missing files and folders. Writes are checked to leave the target untouched until
 * Commit, to keep the order of mixed small and large writes, and to leave the old file and no
 * extra folder entry when refused or failing midway. ScopedMode and ScopedFileSizeLimit supply the
 * faults.
 */
#include "platform/runtime/ByteFile.h"
#include "platform/runtime/InOutError.h"
#include "platform/runtime/SafeFile.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TempDir.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using testsupport::ScopedMode;
using testsupport::TempDir;

namespace {

// The error that f raises; fails the test when it raises none.
EInOutError ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EInOutError& e) {
        return e;
    }
    // ADD_FAILURE does not end the test, so an error with code 0 is still returned and the
    // caller's own checks run on it.
    ADD_FAILURE() << "no input/output error";
    return EInOutError(0);
}

size_t EntriesIn(const std::filesystem::path& folder)
{
    // Counts only the folder's direct entries; the writer tests use it to see that nothing is left
    // beside the target file.
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

} // namespace

TEST(ByteFile, ReadsLittleEndianValuesAndFailsAtTheEnd)
{
    TempDir dir;
    auto path = dir.Write("a.bin", std::string("\x01\x02\x03\x04\x05", 5));
    TByteFile f;
    f.Reset(path);
    // The bytes 01 02 come out as 0x0201, low byte first, which leaves 3 of the 5 bytes.
    EXPECT_EQ(ReadU16(f), 0x0201);
    EXPECT_EQ(f.Remaining(), 3u);
    try {
        // Four bytes are wanted but only three remain, so the read raises the end-of-file error
        // instead of returning part of a value.
        ReadU32(f);
        FAIL() << "no error past the end";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), kErrEndOfFile);
        EXPECT_STREQ(e.what(), "ファイルの末尾以降を読み込みました");
    }
    // The failed read still leaves the reader at its end.
    EXPECT_TRUE(f.Eof());
}

// Bytes that tell their own offsets apart, for files larger than the reading window.
std::string Numbered(size_t n)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return s;
}

TEST(ByteFile, ReadsAndSkipsALargeFileExactlyAcrossItsWindows)
{
    struct TStep {
        size_t Read; // bytes read, then
        size_t Skip; // bytes skipped
    };
    // The steps end at offsets 1, 262144, 262147, 862147, 1162152, 1424296 and 1494299. The step
    // {0, 262144} skips without reading.
    const TStep steps[] = {{1, 0}, {262143, 0}, {2, 1}, {600000, 0}, {5, 300000}, {0, 262144}, {70000, 3}};
    const std::string bytes = Numbered(1600000);
    TempDir dir;
    TByteFile f;
    f.Reset(dir.Write("large.bin", bytes));
    EXPECT_EQ(f.FileSize(), bytes.size());
    size_t at = 0;
    for (const TStep& step : steps) {
        std::string got(step.Read, '\0');
        f.BlockRead(got.data(), got.size());
        EXPECT_EQ(got, bytes.substr(at, step.Read)) << "at " << at;
        f.Skip(step.Skip);
        at += step.Read + step.Skip;
        // Reads and skips both move FilePos, so after each step it is the sum of every byte read
        // and skipped so far.
        EXPECT_EQ(f.FilePos(), at);
    }
    // After the last step 1600000 - 1494299 = 105701 bytes are left.
    std::string rest(f.Remaining(), '\0');
    f.BlockRead(rest.data(), rest.size());
    EXPECT_EQ(rest, bytes.substr(at));
    EXPECT_TRUE(f.Eof());
    EXPECT_THROW(ReadU8(f), EInOutError);
}

// A file cut short by another program while it is read ends where it now ends.
TEST(ByteFile, AFileCutShortWhileOpenEndsWithTheEndOfFileError)
{
    TempDir dir;
    const std::string path = dir.Write("cut.bin", Numbered(1000000));
    TByteFile f;
    f.Reset(path);
    // The file shrinks after Reset, so the reader cannot rely on the size it saw when it opened
    // the file.
    std::filesystem::resize_file(path, 400000);
    std::string got(300000, '\0');
    f.BlockRead(got.data(), got.size());
    EXPECT_EQ(got, Numbered(300000));
    // Only 100000 of the 200000 bytes past offset 300000 still exist, so this read must fail. The
    // later Remaining of 0 shows the reader has taken the file's new end.
    const EInOutError e = ErrorOf([&] {
        std::string more(200000, '\0');
        f.BlockRead(more.data(), more.size());
    });
    EXPECT_EQ(e.ErrorCode(), kErrEndOfFile);
    EXPECT_TRUE(f.Eof());
    EXPECT_EQ(f.Remaining(), 0u);
}

TEST(ByteFile, ADeviceWithoutASizeIsReadToItsEnd)
{
    TByteFile f;
    f.Reset("/dev/null");
    EXPECT_TRUE(f.IsOpen());
    // The device reports no size, so FileSize is 0 and the first byte read hits the end.
    EXPECT_EQ(f.FileSize(), 0u);
    EXPECT_EQ(ErrorOf([&] { ReadU8(f); }).ErrorCode(), kErrEndOfFile);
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
    // A failed Reset leaves the reader closed.
    EXPECT_FALSE(f.IsOpen());
}

TEST(InOutError, MessagesOfTheRunTime)
{
    // A code with its own text gets that text; any other code, such as 21, gets the generic form
    // with the number in brackets.
    EXPECT_EQ(EInOutError::MessageFor(100), "ファイルの末尾以降を読み込みました");
    EXPECT_EQ(EInOutError::MessageFor(21), "I/O エラー (21)");
}

TEST(InOutError, SystemErrorsKeepTheTablesTextsAndNameTheRestWithTheFile)
{
    struct TCase {
        int Errno;
        int Code;
        std::string Cause;
        std::string Text; // what() in full
    };
    const std::string file = "/media/ro/plan.zov";
    const std::string rofs = std::strerror(EROFS);
    const std::string isDir = std::strerror(EISDIR);
    // ENOENT, EACCES, EPERM and ENOSPC become the run-time codes, and their texts leave out the
    // file. Any other errno stays the code, and its text puts the file in front of strerror's
    // words.
    const TCase cases[] = {
        {ENOENT, kErrFileNotFound, "ファイルが見つかりません", "ファイルが見つかりません"},
        {EACCES, kErrAccessDenied, "ファイル アクセスが拒否されました", "ファイル アクセスが拒否されました"},
        {EPERM, kErrAccessDenied, "ファイル アクセスが拒否されました", "ファイル アクセスが拒否されました"},
        {ENOSPC, kErrDiskFull, "ディスクがいっぱいです", "ディスクがいっぱいです"},
        {EROFS, EROFS, rofs, "ファイル '/media/ro/plan.zov': " + rofs},
        {EISDIR, EISDIR, isDir, "ファイル '/media/ro/plan.zov': " + isDir},
    };
    for (const TCase& c : cases) {
        const EInOutError e = ErrorOf([&] { RaiseLastOSError(c.Errno, file); });
        EXPECT_EQ(e.ErrorCode(), c.Code) << c.Errno;
        EXPECT_EQ(e.what(), c.Text) << c.Errno;
        // Cause is the text without the file name, whichever form what() takes.
        EXPECT_EQ(e.Cause(), c.Cause) << c.Errno;
    }
}

TEST(ByteFile, AFolderRaisesItsErrorWithoutTakingItsSize)
{
    TempDir dir;
    TByteFile f;
    const EInOutError e = ErrorOf([&] { f.Reset(dir.Path().string()); });
    // A folder keeps its system error code, and the message must carry the folder's path.
    EXPECT_EQ(e.ErrorCode(), EISDIR);
    EXPECT_NE(std::string(e.what()).find(dir.Path().string()), std::string::npos) << e.what();
    EXPECT_FALSE(f.IsOpen());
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
    // The folder still holds only t.bin: dropping the writer without Commit removes whatever it
    // wrote.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    {
        TSafeFileWriter w(path);
        w.WriteU32(0x41424344);
        w.Commit();
    }
    // 0x41424344 goes out low byte first as 44 43 42 41, which reads as "DCBA".
    EXPECT_EQ(testsupport::ReadAll(path), "DCBA");
}

// Blocks larger than the writer's buffer go out without it, between buffered bytes.
TEST(SafeFile, SmallWritesAndLargeBlocksLandInTheirOrder)
{
    TempDir dir;
    const std::string path = dir.Write("t.bin", "old");
    std::string large(150000, '\0');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = char('a' + i % 23);
    std::string expected;
    {
        TSafeFileWriter w(path);
        // The pieces are 4, 150000, 3, 149993 (large from offset 7), 70000 and 4 bytes long, and
        // then one more byte, 370005 in all.
        for (const std::string& piece : {std::string("head"), large, std::string("mid"), std::string(large, 7),
                                         std::string(70000, 'z'), std::string("tail")}) {
            w.BlockWrite(piece.data(), piece.size());
            expected += piece;
        }
        w.WriteU8('!');
        expected += '!';
        w.Commit();
    }
    // EXPECT_TRUE instead of EXPECT_EQ keeps a failure from printing both strings of 370005 bytes.
    EXPECT_TRUE(testsupport::ReadAll(path) == expected);
}

TEST(SafeFile, UnwritableFolderRaises)
{
    // The constructor itself raises, before any byte is written.
    EXPECT_THROW(TSafeFileWriter("/nonexistent-folder/x.zov"), EInOutError);
}

// Without a write bit on the file or its folder the writer is refused as the run
// time refuses to open a read-only file, also for root, whom the bits do not bind.
TEST(SafeFile, AReadOnlyFileOrFolderIsRefusedAndKeptAsItWas)
{
    struct TCase {
        const char* Name;
        const char* Target; // in the test's folder "f"
        const char* ReadOnly;
        mode_t Mode;
    };
    const TCase cases[] = {
        {"read-only file", "f/old.zov", "f/old.zov", 0444},
        {"file without any right", "f/old.zov", "f/old.zov", 0},
        {"new file in a read-only folder", "f/new.zov", "f", 0555},
        {"old file in a read-only folder", "f/old.zov", "f", 0555},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        std::filesystem::create_directory(dir.Path() / "f");
        const std::string old = dir.Write("f/old.zov", std::string("ZovData.\0\xFF", 10));
        // Declared after dir, so the old mode comes back before TempDir is destroyed and the
        // folder can still be removed.
        const ScopedMode readOnly(dir.File(c.ReadOnly), c.Mode);
        const EInOutError e = ErrorOf([&] {
            TSafeFileWriter w(dir.File(c.Target));
            w.WriteU32(1);
            w.Commit();
        });
        EXPECT_EQ(e.ErrorCode(), kErrAccessDenied);
        EXPECT_STREQ(e.what(), "ファイル アクセスが拒否されました");
        EXPECT_EQ(testsupport::ReadAll(old), std::string("ZovData.\0\xFF", 10));
        // Neither a new target nor a leftover beside old.zov may appear in the folder.
        EXPECT_EQ(EntriesIn(dir.Path() / "f"), 1u);
    }
}

TEST(SafeFile, AFileSystemThatFailsMidwayNamesTheFileAndTheCauseAndKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir.Write("t.zov", "old");
    // Declared outside the limit's scope, so the limit and its signal handling are gone before the
    // checks read the file.
    EInOutError e(0);
    {
        // Far less than the buffer that the writer flushes at once.
        const testsupport::ScopedFileSizeLimit full(100);
        e = ErrorOf([&] {
            TSafeFileWriter w(path);
            w.BlockWrite(std::string(200000, 'x').data(), 200000);
            w.Commit();
        });
    }
    EXPECT_EQ(e.ErrorCode(), EFBIG);
    // The file-system error keeps its errno as the code and names the target path, not any other
    // file the writer used.
    EXPECT_EQ(e.what(), "ファイル '" + path + "': " + std::strerror(EFBIG));
    EXPECT_EQ(testsupport::ReadAll(path), "old");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}
