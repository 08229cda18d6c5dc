/*
 * Keeps the listed words and masks them in player texts. Changing the list drops the automaton and
 * the next masking builds it again, so adding many words in a row costs one build. The search runs
 * on a lowered copy, whose stars are then carried over to the input so that unmasked letters keep
 * their case.
 */
#include "content/WordFilterSystem.h"
#include "content/Utf16Text.h"
#include "core/logging/ZRLog.h"
#include <algorithm>

namespace {

constexpr char16_t kMask = u'*';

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
    m_automaton.reset();
}

std::string WordFilterSystem::replaceSensitive(std::string_view words, int lastIndex) const
{
    if (m_wordDict.empty())
        return std::string(words);
    auto input = Utf16Text::FromUtf8(words);
    if (!input)
        return std::string(words);
    if (!m_automaton)
        m_automaton = std::make_unique<const WordFilterAutomaton>(m_wordDict);
    std::u16string scanned = Utf16Text::SimpleLower(*input);
    // The index counts UTF-16 units, not bytes. A negative one counts as 0, and one at or past the
    // end masks nothing.
    if (!m_automaton->Mask(scanned, static_cast<size_t>(std::max(lastIndex, 0))))
        return std::string(words);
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
    m_automaton.reset();
}
