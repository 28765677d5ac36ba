/*
 * Implements a tagged value: type_ says which num_ member, string or heap container holds the
 * content. Copies are deep, and moves leave the source as NONE. The readers switch on the tag and
 * convert leniently, sharing helpers that clamp numbers before narrowing them. The rule to keep is
 * that a container pointer is non-null exactly when the tag names that container, because equality
 * and the non-const accessors dereference it on the strength of the tag alone.
 */
#include "engine/base/Value.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <strings.h>

namespace eng {

const Value Value::Null;

namespace {

// The const accessors return references, so they need lasting empty containers to refer to when
// the type does not match.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ValueMapIntKey kEmptyIntMap;

int clampToInt(double d) {
    // NaN fails both range tests and casting it to int is undefined, so it is handled first.
    // Below, 1e20 clamps to INT_MAX and -2.9 truncates to -2.
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

float clampToFloat(double d) {
    // Casting a finite double outside the float range is undefined, so 1e300 becomes infinity
    // here; NaN and infinities can be cast directly.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(FLT_MAX))
        return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

// Leading number of a text, like atoi/atof but without undefined overflow: "12abc" is 12.
double leadingDouble(const std::string& s) {
    const char* p = s.c_str();
    char* end = nullptr;
    double d = std::strtod(p, &end);
    return end == p ? 0.0 : d;
}

int leadingInt(const std::string& s) {
    const char* p = s.c_str();
    char* end = nullptr;
    // strtoll itself saturates on overflow, so the int limits below catch text of any length.
    // Parsing stops at the first non-digit: "3.9" gives 3 and "1e3" gives 1.
    long long v = std::strtoll(p, &end, 10);
    if (end == p) return 0;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

Value::Value() = default;
Value::Value(bool v) : type_(Type::BOOLEAN) { num_.b = v; }
Value::Value(int v) : type_(Type::INTEGER) { num_.i = v; }
Value::Value(long long v) : type_(Type::INTEGER) { num_.i = v; }
Value::Value(float v) : type_(Type::FLOAT) { num_.f = v; }
Value::Value(double v) : type_(Type::DOUBLE) { num_.d = v; }
// Without this overload a string literal would convert to bool. std::string must not be built from
// null, hence the fallback.
Value::Value(const char* v) : type_(Type::STRING), str_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), str_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::VECTOR), vec_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(ValueMapIntKey v) : type_(Type::INT_KEY_MAP), intMap_(std::make_unique<ValueMapIntKey>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept { moveFrom(other); }
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copy first: `other` may live inside one of our own containers.
        Value copy(other);
        clear();
        moveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // `other` may be an element of our own container, which clear() destroys, so its content
        // is taken out first.
        Value taken(std::move(other));
        clear();
        moveFrom(taken);
    }
    return *this;
}

// Expects a freshly constructed target, since containers absent from `other` are not reset here.
// Copying a container copies its elements through this same path, so nested values are duplicated
// in full.
void Value::copyFrom(const Value& other) {
    type_ = other.type_;
    num_ = other.num_;
    str_ = other.str_;
    if (other.vec_) vec_ = std::make_unique<ValueVector>(*other.vec_);
    if (other.map_) map_ = std::make_unique<ValueMap>(*other.map_);
    if (other.intMap_) intMap_ = std::make_unique<ValueMapIntKey>(*other.intMap_);
}

void Value::moveFrom(Value& other) noexcept {
    type_ = other.type_;
    num_ = other.num_;
    str_ = std::move(other.str_);
    vec_ = std::move(other.vec_);
    map_ = std::move(other.map_);
    intMap_ = std::move(other.intMap_);
    // The source must not keep a container type with a null pointer, or its accessors would
    // dereference null.
    other.type_ = Type::NONE;
    other.num_ = {};
    other.str_.clear();
}

void Value::clear() {
    type_ = Type::NONE;
    num_ = {};
    str_.clear();
    vec_.reset();
    map_.reset();
    intMap_.reset();
}

bool Value::asBool() const {
    switch (type_) {
    case Type::BOOLEAN: return num_.b;
    case Type::INTEGER: return num_.i != 0;
    case Type::FLOAT: return num_.f != 0.f;
    case Type::DOUBLE: return num_.d != 0.0;
    case Type::STRING: {
        if (str_.empty() || strcasecmp(str_.c_str(), "false") == 0) return false;
        const char* p = str_.c_str();
        char* end = nullptr;
        double d = std::strtod(p, &end);
        // Only text that is a number to its last character is judged by value: "0.0" is false,
        // while "0abc" and "no" are true.
        if (end != p && *end == '\0') return d != 0.0;
        return true;
    }
    default: return false;
    }
}

int Value::asInt() const {
    switch (type_) {
    case Type::BOOLEAN: return num_.b ? 1 : 0;
    case Type::INTEGER: return num_.i > INT_MAX ? INT_MAX : num_.i < INT_MIN ? INT_MIN : static_cast<int>(num_.i);
    case Type::FLOAT: return clampToInt(num_.f);
    case Type::DOUBLE: return clampToInt(num_.d);
    case Type::STRING: return leadingInt(str_);
    default: return 0;
    }
}

long long Value::asInt64() const {
    switch (type_) {
    case Type::INTEGER: return num_.i;
    case Type::FLOAT:
    case Type::DOUBLE: {
        const double d = type_ == Type::FLOAT ? num_.f : num_.d;
        if (std::isnan(d)) return 0;
        // As a double this constant rounds up to 2^63, just past LLONG_MAX, so >= catches every
        // value too large to cast.
        if (d >= 9223372036854775807.0) return LLONG_MAX;
        if (d <= -9223372036854775808.0) return LLONG_MIN;
        return static_cast<long long>(d);
    }
    case Type::STRING: {
        const char* p = str_.c_str();
        char* end = nullptr;
        const long long v = std::strtoll(p, &end, 10);
        return end == p ? 0 : v;
    }
    default: return asInt();
    }
}

float Value::asFloat() const {
    switch (type_) {
    case Type::FLOAT: return num_.f;
    case Type::DOUBLE: return clampToFloat(num_.d);
    case Type::STRING: return clampToFloat(leadingDouble(str_));
    default: return static_cast<float>(asDouble());
    }
}

double Value::asDouble() const {
    switch (type_) {
    case Type::BOOLEAN: return num_.b ? 1.0 : 0.0;
    case Type::INTEGER: return static_cast<double>(num_.i);
    case Type::FLOAT: return num_.f;
    case Type::DOUBLE: return num_.d;
    case Type::STRING: return leadingDouble(str_);
    default: return 0.0;
    }
}

std::string Value::asString() const {
    switch (type_) {
    case Type::BOOLEAN: return num_.b ? "true" : "false";
    case Type::INTEGER: return std::to_string(num_.i);
    // Formatted at float precision: widened to double, 0.1f would print as 0.10000000149011612.
    case Type::FLOAT: return formatFloat(num_.f);
    case Type::DOUBLE: return formatDouble(num_.d);
    case Type::STRING: return str_;
    default: return std::string();
    }
}

const ValueVector& Value::asValueVector() const { return vec_ ? *vec_ : kEmptyVector; }
const ValueMap& Value::asValueMap() const { return map_ ? *map_ : kEmptyMap; }
const ValueMapIntKey& Value::asIntKeyMap() const { return intMap_ ? *intMap_ : kEmptyIntMap; }

ValueVector& Value::asValueVector() {
    // The old content is discarded, so calling this on a non-const INTEGER 5 just to read it
    // leaves an empty vector; read through a const reference to keep the value.
    if (type_ != Type::VECTOR) *this = Value(ValueVector());
    return *vec_;
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::MAP) *this = Value(ValueMap());
    return *map_;
}

ValueMapIntKey& Value::asIntKeyMap() {
    if (type_ != Type::INT_KEY_MAP) *this = Value(ValueMapIntKey());
    return *intMap_;
}

bool Value::operator==(const Value& other) const {
    // Checking the tags first makes the container pointers below non-null on both sides. A NaN is
    // not equal to itself.
    if (type_ != other.type_) return false;
    switch (type_) {
    case Type::NONE: return true;
    case Type::BOOLEAN: return num_.b == other.num_.b;
    case Type::INTEGER: return num_.i == other.num_.i;
    case Type::FLOAT: return num_.f == other.num_.f;
    case Type::DOUBLE: return num_.d == other.num_.d;
    case Type::STRING: return str_ == other.str_;
    case Type::VECTOR: return *vec_ == *other.vec_;
    case Type::MAP: return *map_ == *other.map_;
    case Type::INT_KEY_MAP: return *intMap_ == *other.intMap_;
    }
    return false;
}

std::string Value::formatDouble(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[40];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        // Precision grows until the text reads back exactly: 2.5 fails with one digit and stops at
        // two. Seventeen digits are enough for any IEEE double.
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

std::string Value::formatFloat(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[40];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        // strtof, because the text has to match at float precision; nine digits are enough for any
        // IEEE float.
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

} // namespace eng
