#pragma once
#include <map>
#include <string>
#include <string_view>

// The translation lookup (I18n, content) for the translation helper (core/utils) and the
// network error texts (net/transport/NetRTS), installed as Service<II18n>.
class II18n {
public:
    virtual ~II18n() = default;
    // The text of key in the current language, with the placeholders "#{name}" filled.
    virtual std::string T(std::string_view key, const std::map<std::string, std::string>& pair = {}) = 0;
    // The translation table holds key.
    virtual bool Contain(std::string_view key) = 0;
};
