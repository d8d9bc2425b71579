#pragma once

#include <utility>

// Declares one property of a plain record: the field, a getter named after it and
// a setter named as the record's users know it (`setRoomId`, `setD_exp`).
//
// VURO_VALUE is for numbers and flags (returned by value); VURO_OBJECT for texts,
// lists and owned objects (returned by reference, with a mutable getter for the
// lists that callers fill in place).
#define VURO_VALUE(Type, name, setter, ...)                                                                \
public:                                                                                                    \
    Type name() const { return m_##name; }                                                                 \
    void setter(Type value) { m_##name = value; }                                                          \
                                                                                                           \
private:                                                                                                   \
    Type m_##name { __VA_ARGS__ };

#define VURO_OBJECT(Type, name, setter, ...)                                                               \
public:                                                                                                    \
    const Type& name() const { return m_##name; }                                                          \
    Type& name() { return m_##name; }                                                                      \
    void setter(Type value) { m_##name = std::move(value); }                                               \
                                                                                                           \
private:                                                                                                   \
    Type m_##name { __VA_ARGS__ };
