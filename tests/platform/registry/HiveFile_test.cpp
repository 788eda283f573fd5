/*
 * Tests the hive file functions. LoadHiveFile parses a file once and hands out a shared hive until
 * the file changes, while ReadHiveFile always parses. WriteHiveFile replaces the file whole or
 * leaves it untouched, and THiveLock creates the file's folder and a ".lock" file beside it.
 */
#include "platform/registry/HiveFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;
using testsupport::ReadAll;
using testsupport::TempDir;

namespace {

const std::string kHeader = "Windows Registry Editor Version 5.00\n\n";

TEST(HiveFile, AMissingFileHoldsAnEmptyHive)
{
    TempDir dir;
    // A missing file, even in a missing folder, reads as an empty hive both ways.
    EXPECT_TRUE(LoadHiveFile(dir.File("none/registry.reg"))->Keys().empty());
    EXPECT_TRUE(ReadHiveFile(dir.File("none/registry.reg")).Keys().empty());
}

TEST(HiveFile, TheCacheNoticesAReplacedFile)
{
    TempDir dir;
    std::string file = dir.Write("r.reg", kHeader + "[HKEY_CURRENT_USER\\A]\n");
    std::shared_ptr<const RegHive> first = LoadHiveFile(file);
    // An unchanged file gives back the very same shared hive.
    EXPECT_EQ(LoadHiveFile(file), first); // unchanged: parsed once
    RegHive next;
    next.AddKey("HKEY_CURRENT_USER\\B");
    // After a replacement, the cache parses the file again.
    WriteHiveFile(file, next);
    std::shared_ptr<const RegHive> second = LoadHiveFile(file);
    EXPECT_TRUE(second->FindKey("HKEY_CURRENT_USER\\B"));
    EXPECT_FALSE(second->FindKey("HKEY_CURRENT_USER\\A"));
}

TEST(HiveFile, ADamagedFileRaisesEveryTime)
{
    TempDir dir;
    std::string file = dir.Write("r.reg", kHeader + "oops\n");
    // A parse failure is not cached: every load throws anew.
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(LoadHiveFile(file), ERegistryException);
    EXPECT_THROW(ReadHiveFile(file), ERegistryException);
}

TEST(HiveFile, AWriteReplacesTheFileOrLeavesIt)
{
    TempDir dir;
    std::string file = dir.Write("r.reg", kHeader);
    RegHive bad;
    bad.AddKey("HKEY_CURRENT_USER\\line\nbreak");
    // A key name holding a line break cannot be written, and the file keeps its old text.
    EXPECT_THROW(WriteHiveFile(file, bad), ERegistryException);
    EXPECT_EQ(ReadAll(file), kHeader);
    RegHive good;
    good.AddKey("HKEY_CURRENT_USER\\A");
    {
        THiveLock lock(file);
        WriteHiveFile(file, good);
    }
    EXPECT_EQ(ReadAll(file), kHeader + "[HKEY_CURRENT_USER\\A]\n\n");
    std::vector<std::string> names; // no temporary file is left behind
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Only the hive and its lock file remain after the write.
    EXPECT_EQ(names, (std::vector<std::string>{"r.reg", "r.reg.lock"}));
}

TEST(HiveFile, TheLockMakesTheFilesFolder)
{
    TempDir dir;
    std::string file = dir.File("a/b/registry.reg");
    THiveLock lock(file);
    EXPECT_TRUE(std::filesystem::exists(file + ".lock"));
    std::string plain = dir.Write("plain", "a file where a folder should be");
    // A plain file where the folder must be makes the lock fail.
    EXPECT_THROW(THiveLock{plain + "/registry.reg"}, EHiveFileError);
}

} // namespace
