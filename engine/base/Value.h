#pragma once
// A dynamically typed value: what property lists, the key-value store and loose game data hold.
//
// Conversions are lenient, the way game code reads loosely typed data: asInt() of "12" is 12,
// asBool() of 0 is false, asString() of 2.5 is "2.5". A conversion that has no sensible answer
// gives the type's zero (0, false, "", an empty container); nothing throws and nothing is
// undefined (a huge double read as an int is clamped to the int range).
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Value;

using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP, INT_KEY_MAP };

    static const Value Null;

    Value();
    Value(bool v);
    Value(int v);
    // An integer beyond the int range (a millisecond time, say); still of type INTEGER.
    explicit Value(long long v);
    Value(float v);
    Value(double v);
    Value(const char* v); // null pointer gives an empty string
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);
    Value(ValueMapIntKey v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    bool asBool() const;
    // An INTEGER beyond the int range saturates at its limit.
    int asInt() const;
    long long asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    // Read-only views: an empty container when the value holds another type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    const ValueMapIntKey& asIntKeyMap() const;
    // Containers to read and fill in place: a value of another type first becomes an empty
    // container of the asked type.
    ValueVector& asValueVector();
    ValueMap& asValueMap();
    ValueMapIntKey& asIntKeyMap();

    // Same type and same content (an INTEGER 1 is not equal to a DOUBLE 1.0).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    void clear();

    // Shortest decimal text that reads back as the same number ("0.1", "1e+30", "3").
    static std::string formatDouble(double v);
    static std::string formatFloat(float v);

private:
    void copyFrom(const Value& other);
    void moveFrom(Value& other) noexcept;

    Type type_ = Type::NONE;
    union {
        bool b;
        long long i;
        float f;
        double d;
    } num_{};
    std::string str_;
    std::unique_ptr<ValueVector> vec_;
    std::unique_ptr<ValueMap> map_;
    std::unique_ptr<ValueMapIntKey> intMap_;
};

} // namespace eng
