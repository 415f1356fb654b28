/*
 * Pins the byte format of BinaryNode: the exact bytes written, the tag chosen for each kind of
 * value, and the input that is refused. A tag byte comes first and decides how the bytes after it
 * are read, so a change to either side breaks data that is already stored.
 */
#include "model/diary/BinaryNode.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(BinaryNode, WritesTheAgreedBytes)
{
    BinaryNode entry = BinaryNode::Object();
    entry.Set("FoodID", "abc");
    entry.Set("Portion", 0.5f);
    EXPECT_EQ(entry.ToBase64(), "AgIAAAAGRm9vZElEAwNhYmMHUG9ydGlvbgcAAAA/");

    entry.Set("Portion", 2.0f);
    // The whole number 2.0 is written under tag 4 as four bytes, lowest first, although it was set
    // as a float.
    EXPECT_EQ(entry.ToBytes().right(5).toHex(), "0402000000");
    // 64 letters of two bytes each need a length of two bytes.
    EXPECT_EQ(BinaryNode(QString(64, u'é')).ToBytes().left(3).toHex(), "038001");
}

TEST(BinaryNode, ChoosesTheTagByTheTextAndReadsTheSameTextBack)
{
    // A number tag is chosen only if the number gives back the same text. "012" and "1.50" would
    // return as 12 and 1.5, so they stay text under tag 3, and "49000028911" is too large for the
    // 32 bits of tag 4.
    const std::pair<QString, int> cases[]{
        {"12345", 4}, {"-7", 4},    {"0.5", 7},  {"49000028911", 5}, {"0.123456789012", 5},
        {"true", 6},  {"false", 6}, {"True", 3}, {"012", 3},         {"0,5", 3},
        {"1.50", 3},  {" 1", 3},    {"", 3},     {"NaN", 3},         {"Frühstück 🥑", 3},
    };
    for (const auto& [text, tag] : cases) {
        const QByteArray bytes = BinaryNode(text).ToBytes();
        EXPECT_EQ(int(bytes.front()), tag) << text;
        EXPECT_EQ(BinaryNode::FromBytes(bytes).value().AsText(), text);
    }
}

TEST(BinaryNode, ReadsRepeatedAndEmptyKeysAndNegativeCounts)
{
    // {a: true, b: [count -1], a: 7, "": byte 2}
    const auto node =
        BinaryNode::FromBytes(QByteArray::fromHex("0204000000 01610601 016201ffffffff 01610407000000 000602"));
    ASSERT_TRUE(node);
    // Four entries give three keys: the second "a" replaces the value of the first but keeps its
    // place, and the empty key is replaced by one of 36 characters.
    ASSERT_EQ(node->Keys().size(), 3);
    EXPECT_EQ(node->Children()[0].AsInt(), 7);
    EXPECT_TRUE((*node)[u"b"].IsArray());
    EXPECT_TRUE((*node)[u"b"].Children().empty());
    EXPECT_EQ(node->Keys()[2].size(), 36);
    EXPECT_EQ(node->Children()[2].AsText(), "true");
}

TEST(BinaryNode, RefusesBytesThatAreCutOffOrHostile)
{
    BinaryNode sets = BinaryNode::Array();
    for (const BinaryNode& value : {BinaryNode(3), BinaryNode(0.1f), BinaryNode(0.1 + 0.2), BinaryNode("text")})
        sets.Add(value);
    BinaryNode tree = BinaryNode::Object();
    tree.Set("Sets", sets);
    const QByteArray whole = tree.ToBytes();
    EXPECT_TRUE(BinaryNode::FromBytes(whole) == tree);
    // Size 0 is included, so empty input is refused as well.
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(BinaryNode::FromBytes(whole.left(size))) << size;

    // The first three claim far more elements or letters than there are bytes, which must fail
    // without reserving room for them.
    for (const char* hex : {"01ffffff7f0601", "02ffffff7f", "03ffffffff0f61", "03ffffffffffffffffffff01", "00"})
        EXPECT_FALSE(BinaryNode::FromBytes(QByteArray::fromHex(hex))) << hex;
    // Each array holds the next one and the bytes are complete, so it is the depth of 200,000
    // levels that is refused.
    EXPECT_FALSE(BinaryNode::FromBytes(QByteArray::fromHex("0101000000").repeated(200'000) + "\x06\x01"));
    EXPECT_FALSE(BinaryNode::FromBase64("not Base64!"));

    QString error;
    EXPECT_FALSE(BinaryNode::FromBytes("\x09", &error));
    EXPECT_EQ(error, "Error deserializing JSON. Unknown tag: 9");
}
