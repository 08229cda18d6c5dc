#include "content/WordFilterSystem.h"
#include "content/Utf16Text.h"
#include "core/logging/ZRLog.h"
#include <algorithm>
#include <unordered_set>

namespace {

constexpr char16_t kMask = u'*';

// Every occurrence, left to right without overlaps; the text keeps its length.
bool MaskAll(std::u16string& text, const std::u16string& word)
{
    bool found = false;
    size_t at = text.find(word);
    while (at != std::u16string::npos) {
        found = true;
        std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(at), word.size(), kMask);
        at = text.find(word, at + word.size());
    }
    return found;
}

}

std::shared_ptr<WordFilterSystem> WordFilterSystem::Ins()
{
    static const std::shared_ptr<WordFilterSystem> instance = std::make_shared<WordFilterSystem>();
    return instance;
}

void WordFilterSystem::AddWord(std::string_view words)
{
    auto word = Utf16Text::FromUtf8(words);
    if (!word) {
        ZRLog::PrintfWarning("WordFilter: a listed word is not UTF-8 and is left out");
        return;
    }
    if (word->empty())
        return;
    m_wordDict[word->front()].push_back(std::move(*word));
}

std::string WordFilterSystem::replaceSensitive(std::string_view words, int lastIndex) const
{
    auto input = Utf16Text::FromUtf8(words);
    if (!input)
        return std::string(words);
    std::u16string scanned = Utf16Text::SimpleLower(*input);
    // Masking only writes stars, so a word without a star that was looked for once (and
    // then missed, or was masked) never occurs again: a letter's list is searched in full
    // once, later only for its words with stars. Same result, without the quadratic cost.
    std::unordered_set<char16_t> searched;
    size_t p = static_cast<size_t>(std::max(lastIndex, 0));
    while (p < scanned.size()) {
        const char16_t c = scanned[p];
        auto list = c == kMask ? m_wordDict.end() : m_wordDict.find(c);
        if (list == m_wordDict.end()) {
            ++p;
            continue;
        }
        const bool again = !searched.insert(c).second;
        size_t advance = 0;
        for (const auto& word : list->second) {
            if (again && word.find(kMask) == std::u16string::npos)
                continue;
            if (word.size() <= scanned.size() && MaskAll(scanned, word))
                advance += word.size();
        }
        p += advance > 0 ? advance : 1;
    }
    // The lower-case map keeps lengths, so the masked positions line up with the input.
    std::u16string& result = *input;
    for (size_t i = 0; i < scanned.size(); ++i)
        if (scanned[i] == kMask)
            result[i] = kMask;
    return Utf16Text::ToUtf8(result);
}

void WordFilterSystem::Clear()
{
    m_wordDict.clear();
}
