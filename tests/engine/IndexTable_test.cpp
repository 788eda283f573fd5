/*
 * Checks that TIndexTable indexes from its first bound to its last inclusive, refuses any index
 * outside them through InRange, Find and operator[], and starts with every entry zero.
 */
#include "engine/IndexTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(IndexTable, NumbersItsEntriesFromFirstToLast)
{
    TIndexTable<int, 1, 9> table;
    EXPECT_EQ(table.Count, 9u);
    for (int i = 1; i <= 9; ++i)
        table[i] = i * 10;
    EXPECT_EQ(table[1], 10);
    EXPECT_EQ(table[9], 90);
    EXPECT_EQ(*table.begin(), 10);
    ASSERT_NE(table.Find(5), nullptr);
    EXPECT_EQ(*table.Find(5), 50);
}

TEST(IndexTable, HasNoEntryOutsideItsRange)
{
    const TIndexTable<int, 1, 9> table;
    // The index 1 << 40 lies beyond int's range and must be refused like the near misses 0, 10 and
    // -1.
    for (const int64_t index : {int64_t{0}, int64_t{10}, int64_t{-1}, int64_t{1} << 40}) {
        EXPECT_FALSE(table.InRange(index)) << index;
        EXPECT_EQ(table.Find(index), nullptr) << index;
        EXPECT_THROW(static_cast<void>(table[index]), std::out_of_range) << index;
    }
}

TEST(IndexTable, StartsZero)
{
    const TIndexTable<int, 0, 256> table;
    for (const int v : table)
        EXPECT_EQ(v, 0);
}

} // namespace
