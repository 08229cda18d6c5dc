#pragma once
#include "core/text/PlayerText.h"
#include <compare>
#include <fmt/core.h>
#include <string>
#include <string_view>
#include <type_traits>

namespace ZR {

// Text that came from outside the client: what players wrote or typed (names, tags,
// titles, descriptions, notices, chat and mail bodies, comments, bookmark and dragon
// names). It does not turn into a std::string by itself, so a label cannot take it raw:
// Markup() prints it as typed, composing it (fmt, `+`) escapes it, and whoever compares,
// sorts, searches, stores or sends it says so with Raw(). Any text becomes one as it is:
// held so, it can only be shown escaped.
class OutsideText final {
public:
    OutsideText() = default;
    OutsideText(std::string text) : m_text(std::move(text)) { }
    OutsideText(std::string_view text) : m_text(text) { }
    OutsideText(const char* text) : m_text(text) { }

    // The text as it came, for comparing, sorting, searching, storing and sending; never a
    // label's markup.
    const std::string& Raw() const { return m_text; }
    // As label markup that prints it as typed: no colour, underline or link of its own.
    std::string Markup() const { return EscapeMarkup(m_text); }

    bool empty() const { return m_text.empty(); }
    size_t size() const { return m_text.size(); }
    void clear() { m_text.clear(); }

    friend bool operator==(const OutsideText&, const OutsideText&) = default;
    friend auto operator<=>(const OutsideText&, const OutsideText&) = default;
    // Against other text it compares through Raw(), which says so.
    template <typename T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, OutsideText>)
    friend bool operator==(const OutsideText&, const T&) = delete;
    template <typename T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, OutsideText>)
    friend auto operator<=>(const OutsideText&, const T&) = delete;

private:
    std::string m_text;
};

// Composing outside text into a larger markup text escapes it; the markup beside it stays.
inline std::string operator+(const std::string& markup, const OutsideText& text) { return markup + text.Markup(); }
inline std::string operator+(std::string_view markup, const OutsideText& text) { return std::string(markup) + text.Markup(); }
inline std::string operator+(const char* markup, const OutsideText& text) { return markup + text.Markup(); }
inline std::string operator+(const OutsideText& text, const std::string& markup) { return text.Markup() + markup; }
inline std::string operator+(const OutsideText& text, std::string_view markup) { return text.Markup() + std::string(markup); }
inline std::string operator+(const OutsideText& text, const char* markup) { return text.Markup() + markup; }
inline std::string operator+(const OutsideText& a, const OutsideText& b) { return a.Markup() + b.Markup(); }

}

template <>
struct fmt::formatter<ZR::OutsideText> : fmt::formatter<std::string_view> {
    template <typename Context>
    auto format(const ZR::OutsideText& text, Context& ctx) const
    {
        return fmt::formatter<std::string_view>::format(text.Markup(), ctx);
    }
};
