#include "base/Numbers.h"
#include "base/Clock.h"
#include "support/Sandbox.h"

#include <climits>

namespace {

using Numbers = Sandbox;

TEST_F(Numbers, PatternsRoundHalvesAwayFromZeroOnTheDigitsAPersonSees)
{
    const std::tuple<float, QString, QString> cases[] = {
        {2.5f, "#0", "3"},         {-2.5f, "#0", "-3"},       {1.005f, "####0.##", "1.01"},
        {0.5f, "####0.##", "0.5"}, {99.996f, "#0.##", "100"}, {-0.004f, "#0.##", "0"},
        {0.005f, "0.##", "0.01"},  {7, "00", "07"},           {0, "####", ""},
        {0.25f, "#.0#", ".25"},    {3, "0.0#", "3.0"},        {1234567, "#,##0", "1,234,567"},
        {1200, "#0", "1200"},      {NAN, "#0", "NaN"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), text) << value << " as " << pattern;
}

TEST_F(Numbers, GeneralTextHasSevenDigits)
{
    const std::pair<float, QString> cases[] = {
        {0, "0"},
        {0.1f, "0.1"},
        {1.0f / 3, "0.3333333"},
        {-150, "-150"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {9999999, "9999999"},
        {15000000, "1.5E+07"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(GeneralText(value), text);
}

TEST_F(Numbers, OnlyTextForThePersonFollowsTheLocale)
{
    Clock::SetLocale(QLocale(QLocale::German));
    EXPECT_EQ(FormatNumber(2.5f, u"0.#"), "2,5");
    EXPECT_EQ(GeneralText(2.5f), "2.5");
    for (const char16_t* text : {u"2.5", u" 2,5 ", u"+25E-1"})
        EXPECT_EQ(ParseFloat(text), 2.5f);
    for (const char16_t* text : {u"", u"1,5,2", u"NaN", u"inf", u"1e99", u"2x"})
        EXPECT_FALSE(ParseFloat(text));
    EXPECT_FALSE(ParseInt(u"2147483648"));
}

TEST_F(Numbers, RoundingGoesToTheEvenNeighbourAndTakesAnyValue)
{
    const std::pair<double, int> cases[] = {{22.5, 22}, {157.5, 158}, {-0.5, 0}, {NAN, 0}, {1e30, INT_MAX}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded);
}

} // namespace
