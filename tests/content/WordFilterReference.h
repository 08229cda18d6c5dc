#pragma once
// The word filter's masking done the plain way, letter by letter and word by word over the
// whole text, for the tests and the fuzz target to hold the one-pass filter to.
#include "content/Utf16Text.h"
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace wordfilter_reference {

inline bool MaskAll(std::u16string& text, const std::u16string& word)
{
    bool found = false;
    size_t at = text.find(word);
    while (at != std::u16string::npos) {
        found = true;
        std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(at), word.size(), u'*');
        at = text.find(word, at + word.size());
    }
    return found;
}

inline std::string Mask(const std::unordered_map<char16_t, std::vector<std::u16string>>& wordDict, std::string_view words, int lastIndex)
{
    auto input = Utf16Text::FromUtf8(words);
    if (!input)
        return std::string(words);
    std::u16string scanned = Utf16Text::SimpleLower(*input);
    // A word without "*" masked or missed once never occurs again: only words with "*" are
    // searched for again when their letter comes back.
    std::unordered_set<char16_t> searched;
    size_t p = static_cast<size_t>(std::max(lastIndex, 0));
    while (p < scanned.size()) {
        const char16_t c = scanned[p];
        auto list = c == u'*' ? wordDict.end() : wordDict.find(c);
        if (list == wordDict.end()) {
            ++p;
            continue;
        }
        const bool again = !searched.insert(c).second;
        size_t advance = 0;
        for (const auto& word : list->second) {
            if (again && word.find(u'*') == std::u16string::npos)
                continue;
            if (word.size() <= scanned.size() && MaskAll(scanned, word))
                advance += word.size();
        }
        p += advance > 0 ? advance : 1;
    }
    std::u16string& result = *input;
    for (size_t i = 0; i < scanned.size(); ++i)
        if (scanned[i] == u'*')
            result[i] = u'*';
    return Utf16Text::ToUtf8(result);
}

}
