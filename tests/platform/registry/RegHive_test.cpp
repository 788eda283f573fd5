/*
 * Checks RegHive and RegKey, the in-memory model the .reg reader fills. It covers case folding of
 * names, and keys that keep their first spelling and whose parents exist only through them. It
 * also covers deletion marks that hide whole subtrees, in the hive itself or in one laid over it,
 * and values kept once per folded name in the order of first setting. The last test pins the bytes
 * StringData and DwordData produce.
 */
#include "platform/registry/RegHive.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(RegHive, NamesCompareWithoutRegardToCase)
{
    EXPECT_EQ(FoldName("Software\\Jw_CAD"), FoldName("SOFTWARE\\jw_cad"));
    EXPECT_EQ(FoldName("Ａｂ"), FoldName("ａＢ")); // full-width letters too
    EXPECT_EQ(FoldName("Äx"), FoldName("äX"));
    // Folding covers ASCII, full-width and accented letters, but katakana and hiragana stay
    // distinct.
    EXPECT_NE(FoldName("ア"), FoldName("あ"));
}

TEST(RegHive, KeysKeepTheirFirstSpellingAndTheirParentsExistThroughThem)
{
    RegHive hive;
    hive.AddKey("HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset");
    hive.AddKey("HKEY_CURRENT_USER\\SOFTWARE\\QUILLFEN\\FOLIOSET");
    ASSERT_EQ(hive.Keys().size(), 1u);
    // The lookup folds the path, and the key reports the spelling of its first AddKey.
    EXPECT_EQ(hive.FindKey("hkey_current_user\\software\\quillfen\\folioset")->path,
              "HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset");
    EXPECT_FALSE(hive.FindKey("HKEY_CURRENT_USER\\Software")); // not listed ...
    EXPECT_TRUE(hive.HasKeyAtOrBelow("HKEY_CURRENT_USER\\software")); // ... but there
    // A prefix counts only up to a backslash: Soft is no parent of Software.
    EXPECT_FALSE(hive.HasKeyAtOrBelow("HKEY_CURRENT_USER\\Soft"));
    RegHive over;
    over.AddDeletion("HKEY_CURRENT_USER\\Software\\Quillfen\\folioset");
    // The second hive's deletion mark covers the only key, so its parent holds nothing.
    EXPECT_FALSE(hive.HasKeyAtOrBelow("HKEY_CURRENT_USER\\Software\\Quillfen", &over));
}

TEST(RegHive, DeletionMarksOfAHiveAboveHideWholeTreesAndNothingBeside)
{
    RegHive hive;
    for (const char* p : {"R\\P\\A", "R\\P\\A\\X", "R\\P\\A!", "R\\P\\B"})
        hive.AddKey(p);
    RegHive over;
    over.AddDeletion("R\\P\\A");
    EXPECT_TRUE(hive.HasKeyAtOrBelow("R\\P", &over)); // R\P\A! sorts between R\P\A and its keys
    // The mark on R\P\A hides R\P\A\X too, but not R\P\A!, which is no child of it.
    EXPECT_FALSE(hive.HasKeyAtOrBelow("R\\P\\A", &over));
    over.AddDeletion("r\\p\\a!");
    EXPECT_TRUE(hive.HasKeyAtOrBelow("R\\P", &over)); // R\P\B
    over.AddDeletion("R\\P\\B");
    // With all three trees marked in over, nothing remains below R\P; the hive itself is
    // unchanged.
    EXPECT_FALSE(hive.HasKeyAtOrBelow("R\\P", &over));
    EXPECT_TRUE(hive.HasKeyAtOrBelow("R\\P"));
}

TEST(RegHive, RemovingATreeLeavesItsNeighbours)
{
    RegHive hive;
    for (const char* p : {"R\\A", "R\\A\\B", "R\\A\\B\\C", "R\\A B", "R\\AB", "R\\A-"})
        hive.AddKey(p);
    // RemoveTree folds the path and returns whether any key went, so a second call finds nothing.
    EXPECT_TRUE(hive.RemoveTree("r\\a"));
    EXPECT_FALSE(hive.RemoveTree("R\\A"));
    std::vector<std::string> left;
    for (const auto& [folded, key] : hive.Keys())
        left.push_back(key.path);
    // Siblings sharing the prefix, followed by a space, a dash or a letter, stay, listed in the
    // map's order of folded paths.
    EXPECT_EQ(left, (std::vector<std::string>{"R\\A B", "R\\A-", "R\\AB"}));
    // Only children count: a tree without its own key is removed all the same.
    hive.AddKey("R\\X\\Y");
    EXPECT_TRUE(hive.RemoveTree("R\\X"));
    EXPECT_FALSE(hive.HasKeyAtOrBelow("R\\X"));
}

TEST(RegHive, DeletionMarksCoverTheirTrees)
{
    RegHive hive;
    hive.AddDeletion("R\\A\\B");
    hive.AddDeletion("R\\C");
    EXPECT_TRUE(hive.IsDeleted("r\\a\\b\\c"));
    EXPECT_FALSE(hive.IsDeleted("R\\A"));
    // A mark covers its path and what lies below a backslash, not names that merely begin with it.
    EXPECT_FALSE(hive.IsDeleted("R\\A\\BC"));
    hive.AddDeletion("R\\A");
    // A mark below an existing mark adds nothing.
    hive.AddDeletion("R\\A\\D");
    ASSERT_EQ(hive.Deletions().size(), 2u); // the mark on R\A took R\A\B's place
    EXPECT_EQ(hive.Deletions().begin()->second, "R\\A");
}

TEST(RegHive, ValuesAreSetOncePerNameWhateverItsCase)
{
    RegKey key;
    EXPECT_TRUE(key.Set({"MouseWheel", REG_DWORD, DwordData(1)}));
    // Set returns false when nothing changes: the same type and data under a name that differs
    // only in case.
    EXPECT_FALSE(key.Set({"mousewheel", REG_DWORD, DwordData(1)}));
    EXPECT_TRUE(key.Set({"MOUSEWHEEL", REG_SZ, StringData(u"1")}));
    ASSERT_EQ(key.Values().size(), 1u);
    EXPECT_EQ(key.Values()[0].name, "MouseWheel");
    // A changed type counts as a change, and the name keeps its first spelling.
    EXPECT_EQ(key.Values()[0].type, REG_SZ);
    EXPECT_TRUE(key.Remove("mouseWHEEL"));
    EXPECT_FALSE(key.Remove("MouseWheel"));
}

TEST(RegHive, ValuesKeepTheOrderOfTheirFirstSetting)
{
    RegKey key;
    for (const char* name : {"b", "a", "c", "d"})
        key.Set({name, REG_DWORD, DwordData(1)});
    key.Set({"A", REG_DWORD, DwordData(2)});
    key.Remove("c");
    key.Set({"c", REG_DWORD, DwordData(3)});
    std::vector<std::string> names;
    for (const RegValue& v : key.Values())
        names.push_back(v.name);
    // Setting A updates a in place, while c, removed and set again, moves to the end.
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "d", "c"}));
    EXPECT_EQ(DwordOf(key.Find("a")->data), 2u);
}

TEST(RegHive, PathsAndData)
{
    EXPECT_EQ(NormalizeKeyPath("\\a\\\\b\\"), "a\\b");
    EXPECT_EQ(NormalizeKeyPath(""), "");
    // UTF-16LE with a terminating NUL unit: U+3042 gives the bytes 42 30.
    EXPECT_EQ(StringData(u"aあ"), std::string("a\0\x42\x30\0\0", 6));
    // DataUnits keeps the terminator.
    EXPECT_EQ(DataUnits(std::string("a\0\x42\x30\0\0", 6)), std::u16string(u"aあ\0", 3));
    // Little-endian: the lowest byte comes first.
    EXPECT_EQ(DwordData(0x12345678), "\x78\x56\x34\x12");
    EXPECT_EQ(DwordOf("\x78\x56\x34\x12"), 0x12345678u);
}
