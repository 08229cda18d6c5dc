#pragma once
#include <stdexcept>
#include <string>

// Misuse of the page containers, raised with a short fixed message and the name of the
// argument at fault (empty when there is none). Nothing in the containers catches them.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& message, std::string paramName = {})
        : std::invalid_argument(paramName.empty() ? message : message + " (Parameter '" + paramName + "')")
        , m_message(message)
        , m_paramName(std::move(paramName))
    {
    }
    const std::string& Message() const { return m_message; }
    const std::string& ParamName() const { return m_paramName; }

private:
    std::string m_message;
    std::string m_paramName;
};

// A required argument was missing.
class ArgumentNullError final : public ArgumentError {
public:
    explicit ArgumentNullError(std::string paramName) : ArgumentError("Value cannot be null.", std::move(paramName)) { }
};

// An index outside the pages.
class ArgumentOutOfRangeError final : public ArgumentError {
public:
    ArgumentOutOfRangeError(const std::string& message, std::string paramName) : ArgumentError(message, std::move(paramName)) { }
};
