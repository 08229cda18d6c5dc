#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZR::I18N {

// Every text a user sees: a key looked up in the current language's translation table
// once static data is loaded, in the built-in texts before that. Main thread.
class I18n final {
public:
    using Table = std::unordered_map<std::string, std::string>;
    // Placeholder name -> value, applied in this order; an entry without value is skipped.
    using Pair = std::vector<std::pair<std::string, std::optional<std::string>>>;

    // The code of the language the built-in texts are read in ("en", "zh_cn").
    inline static std::string lang;

    // "@@" + key for a key the installed table lacks (then nothing is filled in); "#{name}"
    // placeholders filled from pair; the two characters backslash and n become a line break.
    static std::string T(std::string_view key, const Pair& pair = {});
    // Whether the installed table holds key; false while none is installed.
    static bool Contain(std::string_view key);
    // Installs a table in place of the previous one. It outlives the soft restart.
    static void Init(Table dic);
    static bool Installed() { return s_dic.has_value(); }

    // Tests: no table installed.
    static void ResetForTests() { s_dic.reset(); }

private:
    inline static std::optional<Table> s_dic;
};

}
