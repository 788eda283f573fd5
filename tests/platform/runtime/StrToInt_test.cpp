/*
 * Checks that StrToInt reads only plain decimal text in the 32-bit signed range, allowing leading
 * blanks, a sign and leading zeros. Every other text raises EConvertError with the run time's
 * message, which quotes the text.
 */
#include "platform/runtime/StrToInt.h"

#include "platform/runtime/ConvertError.h"

#include <gtest/gtest.h>

using platform::StrToInt;

TEST(StrToInt, ReadsDecimalIntegers)
{
    // -2147483647 - 1 spells the lowest value, because the literal 2147483648 does not fit in an
    // int.
    const std::pair<const char*, int32_t> cases[] = {
        {"0", 0}, {"255", 255}, {"-1", -1}, {"+7", 7}, {"  12", 12}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToInt, RefusesEverythingElseWithTheRunTimesMessage)
{
    // Covers empty and blank text, a trailing blank, a fraction, hex, a double sign, a lone sign,
    // one past the maximum, and a non-ASCII digit.
    for (const char* text : {"", " ", "1.5", "12 ", "abc", "0x10", "+-1", "+", "-", "2147483648", "１"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << text;
        } catch (const platform::EConvertError& e) {
            // The message is the text in single quotes followed by a fixed phrase, even for empty
            // input.
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' は整数ではありません");
        }
    }
}
