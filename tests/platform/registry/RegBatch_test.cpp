/*
 * Tests TRegistryBatch. While a batch lives, TRegistry writes are seen at once by reads, yet the
 * own hive file is not replaced. Commit writes the whole result in a single replacement, equal to
 * what the same writes make one by one. Without a Commit, or when nothing changed, the file stays
 * as it was. A hive that cannot be read or written raises ERegistryException naming the file and
 * the cause, keeps the file as it was, and gives back the lock. TempRegistry provides the own hive
 * and a second hive in the WINE REGISTRY format.
 */
#include "platform/registry/RegBatch.h"

#include "platform/registry/Registry.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TempRegistry.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using testsupport::ReadAll;
using testsupport::ReplacementCounter;
using testsupport::TempRegistry;

namespace {

const char* const kOwnHive = "Windows Registry Editor Version 5.00\n\n"
                             "[HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Setting]\n"
                             "\"MouseWheel\"=dword:00000001\n\n"
                             "[HKEY_CURRENT_USER\\Software\\Quillfen\\Old]\n\"v\"=\"1\"\n";

const char* const kWineHive = "WINE REGISTRY Version 2\n\n"
                              "[Software\\\\Quillfen\\\\Folioset\\\\Color] 1700000000\n"
                              "\"Lay\"=\"00FF00\"\n";

// Creates keys, sets values of the own hive's and of Wine's keys, and deletes a tree, as the program's writers do.
void WriteAFewValues()
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Quillfen\\Folioset\\Window", true));
    reg.WriteBinaryData("Form1", "\x2c\0\0\0", 4);
    ASSERT_TRUE(reg.OpenKey("\\Software\\Quillfen\\Folioset\\ToolBar", true));
    reg.WriteInteger("Main_Left", 11);
    reg.WriteInteger("Main_Top", 2);
    reg.WriteInteger("Main_Left", 12);
    // Color exists only in the second hive, so it is opened without creating it, and its values
    // are then written to the own hive.
    ASSERT_TRUE(reg.OpenKey("\\Software\\Quillfen\\Folioset\\Color", false));
    reg.WriteString("Trans", "FFFF00");
    // The deleted tree lies in the own hive only.
    EXPECT_TRUE(reg.DeleteKey("\\Software\\Quillfen\\Old"));
}

// The reads that the writes above must give, in the batch and after it.
void ExpectTheValuesWritten()
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Quillfen\\Folioset\\ToolBar"));
    EXPECT_EQ(reg.ReadInteger("Main_Left"), 12);
    EXPECT_EQ(reg.ReadInteger("Main_Top"), 2);
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Quillfen\\Folioset\\Color"));
    // Lay was never written; its value must still come from the second hive.
    EXPECT_EQ(reg.ReadString("Lay"), "00FF00"); // taken along from Wine's hive
    EXPECT_EQ(reg.ReadString("Trans"), "FFFF00");
    EXPECT_FALSE(reg.KeyExists("\\Software\\Quillfen\\Old"));
    EXPECT_TRUE(reg.KeyExists("\\Software\\Quillfen\\Folioset\\Setting"));
}

// A registry of its own with the hives above, own as given.
struct TSampleRegistry : TempRegistry {
    explicit TSampleRegistry(const std::string& own = kOwnHive)
    {
        WriteOwn(own);
        WriteWine(kWineHive);
    }
};

std::string HiveWrittenOneByOne()
{
    TSampleRegistry reg;
    WriteAFewValues();
    return ReadAll(reg.OwnFile());
}

TEST(RegBatch, ARunOfChangesIsSeenAtOnceAndReachesTheFileInOneReplacement)
{
    // The reference text comes from a separate registry that writes without a batch.
    const std::string oneByOne = HiveWrittenOneByOne();
    TSampleRegistry reg;
    ReplacementCounter replacements(reg.OwnFile());
    TRegistryBatch batch;
    WriteAFewValues();
    ExpectTheValuesWritten();
    // Inside the batch, the reads already see the changes, while the file is unchanged and has not
    // been replaced.
    EXPECT_EQ(ReadAll(reg.OwnFile()), kOwnHive);
    EXPECT_EQ(replacements.Count(), 0);
    batch.Commit();
    EXPECT_EQ(replacements.Count(), 1);
    // One Commit gives one replacement, and the file is byte for byte what the unbatched writes
    // made.
    EXPECT_EQ(ReadAll(reg.OwnFile()), oneByOne);
    ExpectTheValuesWritten();
    // After the batch every change reaches the file again.
    TRegistry after;
    ASSERT_TRUE(after.OpenKey("\\Software\\Quillfen\\Folioset\\ToolBar", false));
    after.WriteInteger("Main_Top", 3);
    // Once the batch is gone, a single write replaces the file again.
    EXPECT_EQ(replacements.Count(), 2);
}

TEST(RegBatch, WithoutCommitOrWithoutAChangeTheFileStaysAsItWas)
{
    TSampleRegistry reg;
    ReplacementCounter replacements(reg.OwnFile());
    {
        TRegistryBatch dropped;
        // The batch ends without Commit, so none of these writes reach the file.
        WriteAFewValues();
    }
    {
        TRegistryBatch unchanged;
        TRegistry r;
        ASSERT_TRUE(r.OpenKey("\\Software\\Quillfen\\Folioset\\Setting", true));
        // Writing the value the key already holds is no change, so Commit replaces nothing.
        r.WriteInteger("MouseWheel", 1);
        unchanged.Commit();
    }
    EXPECT_EQ(replacements.Count(), 0);
    EXPECT_EQ(ReadAll(reg.OwnFile()), kOwnHive);
}

TEST(RegBatch, AHiveThatCannotBeReadOrWrittenIsReportedWithTheFileAndKeptAsItWas)
{
    struct TCase {
        const char* Name;
        const char* Hive;
        // Spoil may be null; if it is set, it damages the file after the writes but before Commit.
        std::function<void(const TempRegistry&)> Spoil; // after the batch began
        const char* Cause;
    };
    const TCase cases[] = {
        {"read-only file", kOwnHive,
         [](const TempRegistry& r) { std::filesystem::permissions(r.OwnFile(), std::filesystem::perms::owner_read); },
         "ファイル アクセスが拒否されました"},
        {"damaged file", "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\n", nullptr,
         "の 3 行目"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSampleRegistry reg(c.Hive);
        try {
            TRegistryBatch batch;
            WriteAFewValues();
            if (c.Spoil)
                c.Spoil(reg);
            batch.Commit();
            ADD_FAILURE() << "no error";
        } catch (const ERegistryException& e) {
            const std::string text = e.what();
            // The message must name the file in quotes and hold the case's cause; the damaged
            // hive's unclosed key is on its third line.
            EXPECT_NE(text.find("'" + reg.OwnFile() + "'"), std::string::npos) << text;
            EXPECT_NE(text.find(c.Cause), std::string::npos) << text;
        }
        // A failed commit leaves the file with its text from before the batch.
        EXPECT_EQ(ReadAll(reg.OwnFile()), c.Hive);
        // The lock was given back: a new batch can begin.
        std::filesystem::permissions(reg.OwnFile(), std::filesystem::perms::owner_all);
        reg.WriteOwn(kOwnHive);
        // A new batch succeeds only if the failed one released the lock.
        EXPECT_NO_THROW(TRegistryBatch().Commit());
    }
}

} // namespace
