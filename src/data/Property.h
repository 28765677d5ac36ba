#pragma once
// The way screens and models expose their state: a virtual getter and setter pair per property
// over a member m_Name with its initial value.
//
//   FH_PROPERTY(int, Level, 1)            -> getLevel() / setLevel(int), member m_Level
//   FH_PROPERTY_BY_REF(std::string, Name, "")   setter takes const std::string&
//   FH_PROPERTY_EX(int, Count, 0, override, override)   when the pair implements an interface
//
// The macro leaves the class in its protected section.
#define FH_PROPERTY_EX(Type, Name, Initial, GetterSpecifier, SetterSpecifier) \
public:                                                                       \
    virtual Type get##Name() const GetterSpecifier { return m_##Name; }       \
    virtual void set##Name(Type value) SetterSpecifier { m_##Name = value; }  \
                                                                              \
protected:                                                                    \
    Type m_##Name = Initial;

#define FH_PROPERTY(Type, Name, Initial) FH_PROPERTY_EX(Type, Name, Initial, , )

#define FH_PROPERTY_BY_REF(Type, Name, Initial)                     \
public:                                                             \
    virtual Type get##Name() const { return m_##Name; }             \
    virtual void set##Name(const Type& value) { m_##Name = value; } \
                                                                    \
protected:                                                          \
    Type m_##Name = Initial;
