// Lenient conversions and container semantics of Value.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

#include "engine/base/Value.h"

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

TEST(Value, ConvertsLenientlyBetweenTypes) {
    // A value with the results expected from asBool, asInt, asDouble and asString. The text also
    // names the case in a failure message.
    struct Case {
        Value v;
        bool b;
        int i;
        double d;
        const char* s;
    };
    // Text gives its leading number, so "12abc" is 12, and 0 where there is none. As a bool it is
    // false when empty, zero or "false" in either letter case shown; "yes" is true though its
    // number is 0. Fractions are cut for asInt, yet 0.1f is still true. A container reads as zero
    // and empty text.
    const Case cases[] = {
        {Value(), false, 0, 0.0, ""},
        {Value(true), true, 1, 1.0, "true"},
        {Value(0), false, 0, 0.0, "0"},
        {Value(-7), true, -7, -7.0, "-7"},
        {Value(2.5), true, 2, 2.5, "2.5"},
        {Value(0.1f), true, 0, 0.1f, "0.1"},
        {Value("12abc"), true, 12, 12.0, "12abc"},
        {Value(" 3.75"), true, 3, 3.75, " 3.75"},
        {Value("0"), false, 0, 0.0, "0"},
        {Value("0.0"), false, 0, 0.0, "0.0"},
        {Value("false"), false, 0, 0.0, "false"},
        {Value("FALSE"), false, 0, 0.0, "FALSE"},
        {Value("yes"), true, 0, 0.0, "yes"},
        {Value(""), false, 0, 0.0, ""},
        {Value(static_cast<const char*>(nullptr)), false, 0, 0.0, ""},
        {Value(ValueVector{Value(1)}), false, 0, 0.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(c.v.asBool(), c.b);
        EXPECT_EQ(c.v.asInt(), c.i);
        EXPECT_DOUBLE_EQ(c.v.asDouble(), c.d);
        EXPECT_EQ(c.v.asString(), c.s);
    }
}

// Converting a double that does not fit into an int is undefined in C++, so the range has to be
// checked before the cast. Not-a-number has no nearest end and gives 0.
TEST(Value, OutOfRangeNumbersClampInsteadOfOverflowing) {
    EXPECT_EQ(Value(1e20).asInt(), INT_MAX);
    EXPECT_EQ(Value(-1e20).asInt(), INT_MIN);
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    EXPECT_EQ(Value("99999999999999").asInt(), INT_MAX);
    EXPECT_TRUE(std::isinf(Value(1e300).asFloat()));
}

TEST(Value, NumberTextIsShortestThatReadsBack) {
    for (double d : {0.1, 1.0 / 3.0, 1e300, -2.5e-12, 123456789.125, 3.0}) {
        std::string s = Value::formatDouble(d);
        EXPECT_EQ(std::strtod(s.c_str(), nullptr), d) << s;
    }
    EXPECT_EQ(Value::formatDouble(0.1), "0.1");
    EXPECT_EQ(Value::formatDouble(3.0), "3");
    EXPECT_EQ(Value::formatFloat(0.8f), "0.8");
}

TEST(Value, ContainersCopyDeeplyAndSurviveSelfAssignmentFromInside) {
    ValueMap inner{{"n", Value(1)}};
    Value v(ValueVector{Value(inner), Value("x")});
    Value copy = v;
    // Changes a map two levels down in the copy; the original must still hold 1.
    copy.asValueVector()[0].asValueMap()["n"] = Value(2);
    EXPECT_EQ(v.asValueVector()[0].asValueMap().at("n").asInt(), 1);

    // Assigning an element of a value to the value itself must not read freed memory.
    v = v.asValueVector()[0];
    // The value has turned from a vector into the map that was its first element.
    ASSERT_EQ(v.getType(), Value::Type::MAP);
    EXPECT_EQ(v.asValueMap().at("n").asInt(), 1);
}

TEST(Value, ReadOnlyContainerViewOfOtherTypeIsEmptyAndFillableViewConverts) {
    // Being const, this value gets the read-only view, which must leave its type alone. The slot
    // below is not const, so asking it for a map turns it into one.
    const Value text("abc");
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_EQ(text.getType(), Value::Type::STRING);

    Value slot;
    slot.asValueMap()["k"] = Value(true);
    EXPECT_EQ(slot.getType(), Value::Type::MAP);
    EXPECT_TRUE(slot.asValueMap().at("k").asBool());
}

TEST(Value, EqualityComparesTypeAndContent) {
    EXPECT_EQ(Value(1), Value(1));
    // Equality does not convert: integer 1, double 1.0 and text "1" all differ, though each reads
    // as 1.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_EQ(Value(ValueMap{{"a", Value(ValueVector{Value(2)})}}),
              Value(ValueMap{{"a", Value(ValueVector{Value(2)})}}));
    EXPECT_NE(Value(ValueMap{{"a", Value(1)}}), Value(ValueMap{{"a", Value(2)}}));
}
