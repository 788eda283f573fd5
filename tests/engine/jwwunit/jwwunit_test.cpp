/*
 * Checks the class registry TJWWList. Find returns the entry added last for an index. An index
 * without any entry resets the entry to an empty name and index 0. Names longer than 255 bytes are
 * cut to 255.
 */
#include "engine/jwwunit/jwwunit.h"

#include <gtest/gtest.h>

namespace {

TEST(JwwClassRegistry, FindTakesTheLastEntryOfTheIndex)
{
    TJWWList list;
    list.Add(1, "CDataSen");
    list.Add(3, "CDataEnko");
    list.Add(1, "CDataTen");
    TJWWList::TEntry entry;
    list.Find(1, entry);
    EXPECT_EQ(entry.Name, "CDataTen");
    EXPECT_EQ(entry.Index, 1);
    list.Find(3, entry);
    EXPECT_EQ(entry.Name, "CDataEnko");
}

TEST(JwwClassRegistry, AnIndexWithoutEntryGivesTheEmptyName)
{
    TJWWList list;
    list.Add(1, "CDataSen");
    TJWWList::TEntry entry{"stale", 7};
    // The entry starts out stale, so a Find that left it untouched would fail. 0 and -1 are
    // checked beside the never-added 2.
    for (int32_t index : {0, 2, -1}) {
        list.Find(index, entry);
        EXPECT_EQ(entry.Name, "") << index;
        EXPECT_EQ(entry.Index, 0) << index;
    }
}

TEST(JwwClassRegistry, NamesAreCutTo255Bytes)
{
    TJWWList list;
    list.Add(5, std::string(300, 'n'));
    TJWWList::TEntry entry;
    list.Find(5, entry);
    EXPECT_EQ(entry.Name, std::string(255, 'n'));
}

} // namespace
