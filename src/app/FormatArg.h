/*
 * Stores one value as text, a 64-bit integer or a double. The constructor's argument type picks
 * the kind, and of the three accessors only the matching one returns a pointer, the others null.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// One argument of a text format: a text (for %@) or a number (for %d, %qi, %f).
class FormatArg {
public:
    FormatArg(std::string text) : m_value(std::move(text)) {}
    FormatArg(const char* text) : m_value(std::string(text ? text : "")) {}
    FormatArg(std::string_view text) : m_value(std::string(text)) {}
    FormatArg(int value) : m_value(int64_t { value }) {}
    FormatArg(long value) : m_value(int64_t { value }) {}
    FormatArg(long long value) : m_value(int64_t { value }) {}
    FormatArg(unsigned value) : m_value(int64_t { value }) {}
    // Needs a cast, since braces refuse this conversion. With a 64-bit long, values above the
    // int64_t maximum turn negative: 2^64-1 becomes -1.
    FormatArg(unsigned long value) : m_value(static_cast<int64_t>(value)) {}
    FormatArg(double value) : m_value(value) {}
    FormatArg(float value) : m_value(double { value }) {}

    const std::string* text() const { return std::get_if<std::string>(&m_value); }
    const int64_t* integer() const { return std::get_if<int64_t>(&m_value); }
    const double* real() const { return std::get_if<double>(&m_value); }

private:
    std::variant<std::string, int64_t, double> m_value;
};
