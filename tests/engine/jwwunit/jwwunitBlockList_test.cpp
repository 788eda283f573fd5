/*
 * Tests for TJWWBlockList, which keeps every definition and member in one flat list in the order
 * they are added. Each definition remembers where its members start in that list. A member is
 * found at that start plus its index and is checked only against the flat list's bounds, never
 * against the definition's Count. Typed getters copy a member out only when its kind matches, and
 * a position outside the flat list throws EListError naming that position.
 */
#include "engine/jwwunit/jwwunit.h"
#include "platform/ListError.h"
#include "tests/support/JwwWriter.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

CDataList Def(uint32_t blockNo, uint32_t count, const std::string& name = "block")
{
    CDataList d;
    d.BlockNo = blockNo;
    d.Name = name;
    d.Count = count;
    return d;
}

// Vertical unit line whose x tells which member it is.
CDataSen Line(double x) { return JwwSen(x, 0, x, 1); }

// Definitions 5 (three lines 0, 1, 2) and 7 (an arc and the line 4), in this order.
class BlockListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list_.AddBlockDef(Def(5, 3, "five"));
        list_.AddSen(Line(0));
        list_.AddSen(Line(1));
        list_.AddSen(Line(2));
        list_.AddBlockDef(Def(7, 2, "seven"));
        list_.AddEnko(JwwCircle(0, 0, 3));
        list_.AddSen(Line(4));
    }

    // Reads member i back as a line and returns its x, which in the setup equals its flat
    // position.
    double LineAt(int32_t blockNo, int32_t i) const
    {
        CDataSen s;
        list_.GetSen(blockNo, i, s);
        return s.X1;
    }

    TJWWBlockList list_;
};

TEST_F(BlockListTest, MembersAreFoundByTheOffsetOfTheirDefinition)
{
    EXPECT_EQ(list_.GetKind(5, 1), kKindSen);
    EXPECT_EQ(LineAt(5, 1), 1);
    EXPECT_EQ(list_.GetKind(7, 0), kKindEnko);
    EXPECT_EQ(list_.GetKind(7, 1), kKindSen);
    EXPECT_EQ(LineAt(7, 1), 4);
    // Member 0 of 7 is entry 3 of the flat list: counted from 5, it is member 3.
    EXPECT_EQ(list_.GetKind(5, 3), kKindEnko);
}

TEST_F(BlockListTest, AGetterOfAnotherKindLeavesTheRecordUntouched)
{
    // GetSen on an arc member and GetMoji on a line member both leave the records as they came in.
    CDataSen s = Line(99);
    list_.GetSen(7, 0, s);
    EXPECT_EQ(s, Line(99));
    CDataMoji m = JwwMoji(1, 2, "keep");
    list_.GetMoji(5, 0, m);
    EXPECT_EQ(m, JwwMoji(1, 2, "keep"));
}

TEST_F(BlockListTest, GetBlockDefCopiesTheDefinitionOrLeavesTheRecord)
{
    CDataList d;
    list_.GetBlockDef(7, d);
    EXPECT_EQ(d, Def(7, 2, "seven"));
    CDataList untouched = Def(1, 9, "mine");
    // Number 6 has no definition, so the record is left as it was.
    list_.GetBlockDef(6, untouched);
    EXPECT_EQ(untouched, Def(1, 9, "mine"));
}

TEST_F(BlockListTest, ANegativeNumberFindsNoDefinitionAndCountsPastAllMembers)
{
    CDataList d = Def(1, 9, "mine");
    list_.GetBlockDef(-5, d);
    EXPECT_EQ(d, Def(1, 9, "mine"));
    // −5 has no definition, so its members start past all five entries and index 0 is position 5.
    EXPECT_THROW(list_.GetKind(-5, 0), platform::EListError);
    // Past all five members, a negative index reaches back into them.
    EXPECT_EQ(list_.GetKind(-5, -1), kKindSen);
    EXPECT_EQ(LineAt(-5, -1), 4);
}

TEST_F(BlockListTest, PositionsOutsideTheMembersRaiseTheListError)
{
    struct Case {
        int32_t blockNo, i;
        int64_t position;
    };
    // Definition 5 starts at 0 and 7 at 3, and the unknown 8 starts past all five. So (5, 5) and
    // (7, 2) both reach position 5, while (5, −1) and (7, −4) both reach −1.
    for (Case c : {Case{5, 5, 5}, Case{7, 2, 5}, Case{5, -1, -1}, Case{7, -4, -1}, Case{8, 0, 5}}) {
        SCOPED_TRACE(testing::Message() << c.blockNo << ", " << c.i);
        try {
            list_.GetKind(c.blockNo, c.i);
            ADD_FAILURE() << "no error";
        } catch (const platform::EListError& e) {
            EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(c.position) + ")");
        }
        CDataSen s;
        EXPECT_THROW(list_.GetSen(c.blockNo, c.i, s), platform::EListError);
    }
}

TEST_F(BlockListTest, TwoDefinitionsOfOneNumber)
{
    list_.AddBlockDef(Def(5, 1, "five again"));
    list_.AddTen(JwwTen(8, 8));
    CDataList d;
    list_.GetBlockDef(5, d);
    // GetBlockDef returns the later definition of the number.
    EXPECT_EQ(d.Name, "five again");
    // The members still come from the first definition of the number.
    EXPECT_EQ(list_.GetKind(5, 0), kKindSen);
    EXPECT_EQ(LineAt(5, 0), 0);
}

TEST_F(BlockListTest, ClearForgetsEverything)
{
    list_.Clear();
    CDataList d = Def(1, 9, "mine");
    list_.GetBlockDef(5, d);
    EXPECT_EQ(d, Def(1, 9, "mine"));
    EXPECT_THROW(list_.GetKind(5, 0), platform::EListError);
    // Number 0 finds nothing either, and after adding again the members start from position 0.
    EXPECT_THROW(list_.GetKind(0, 0), platform::EListError);
    EXPECT_EQ(list_.DefCount(), 0);
    EXPECT_EQ(list_.ItemCount(), 0);
    list_.AddBlockDef(Def(5, 1));
    list_.AddSen(Line(3));
    EXPECT_EQ(LineAt(5, 0), 3);
}

TEST_F(BlockListTest, CountsAndDefinitionsInFileOrder)
{
    EXPECT_EQ(list_.DefCount(), 2);
    EXPECT_EQ(list_.ItemCount(), 5);
    EXPECT_EQ(list_.DefAt(0).Name, "five");
    EXPECT_EQ(list_.DefAt(1).Name, "seven");
    // DefAt counts definitions in add order and throws outside 0 to DefCount − 1.
    EXPECT_THROW(list_.DefAt(2), platform::EListError);
    EXPECT_THROW(list_.DefAt(-1), platform::EListError);
}

TEST(BlockList, EveryKindComesBackAsItWasAdded)
{
    TJWWBlockList list;
    CDataSunpou dim = JwwSunpou(0, 0, 10, 0, "10");
    CDataSolid solid = JwwSolid(0, 0, 1, 0, 1, 1, 0, 1, JwwEntityHead(10));
    solid.Color = 0x123456;
    // One member of each of the seven kinds under one definition; GetKind reports them in order,
    // and each typed getter returns an equal record.
    list.AddBlockDef(Def(1, 7));
    list.AddSen(Line(1));
    list.AddEnko(JwwArc(1, 2, 3, 0.5, 1));
    list.AddTen(JwwTen(4, 5));
    list.AddMoji(JwwMoji(1, 1, "文字"));
    list.AddSunpou(dim);
    list.AddSolid(solid);
    list.AddBlock(JwwBlockRef(2, 3, 4));

    const uint8_t kinds[] = {kKindSen, kKindEnko, kKindTen, kKindMoji, kKindSunpou, kKindSolid, kKindBlock};
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(list.GetKind(1, i), kinds[i]) << i;
    CDataSen s;
    list.GetSen(1, 0, s);
    EXPECT_EQ(s, Line(1));
    CDataEnko e;
    list.GetEnko(1, 1, e);
    EXPECT_EQ(e, JwwArc(1, 2, 3, 0.5, 1));
    CDataTen t;
    list.GetTen(1, 2, t);
    EXPECT_EQ(t, JwwTen(4, 5));
    CDataMoji m;
    list.GetMoji(1, 3, m);
    EXPECT_EQ(m, JwwMoji(1, 1, "文字"));
    CDataSunpou d;
    list.GetSunpou(1, 4, d);
    EXPECT_EQ(d, dim);
    CDataSolid so;
    list.GetSolid(1, 5, so);
    EXPECT_EQ(so, solid);
    CDataBlock b;
    list.GetBlock(1, 6, b);
    EXPECT_EQ(b, JwwBlockRef(2, 3, 4));
}

TEST(BlockList, RecordsAreCopiedInAndOut)
{
    TJWWBlockList list;
    CDataList def = Def(3, 1, "name");
    CDataMoji text = JwwMoji(0, 0, "original");
    list.AddBlockDef(def);
    list.AddMoji(text);
    // Changing the originals after adding them, or a copy after reading it, reaches neither the
    // list nor later reads.
    def.Name = "changed";
    text.Text = "changed";

    CDataMoji first, second;
    list.GetMoji(3, 0, first);
    list.GetMoji(3, 0, second);
    first.Text += "!";
    EXPECT_EQ(second.Text, "original");
    CDataMoji again;
    list.GetMoji(3, 0, again);
    EXPECT_EQ(again.Text, "original");
    CDataList d;
    list.GetBlockDef(3, d);
    EXPECT_EQ(d.Name, "name");
}

} // namespace
