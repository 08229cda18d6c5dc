#pragma once
#include "content/WordFilterAutomaton.h"
#include "core/services/IWordFilterSystem.h"
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Masks listed words in texts players wrote (chat, private mail) with "*", one per
// UTF-16 unit. The words come from the table GDS_filter_char, written in lower case;
// the text is matched in a length-keeping lower-case form, so capitals are masked too.
// Main thread.
class WordFilterSystem final : public IWordFilterSystem {
public:
    static std::shared_ptr<WordFilterSystem> Ins();

    // Adds a word to the list of its first UTF-16 unit; an empty word adds nothing.
    void AddWord(std::string_view words);
    // The text with every listed word masked, scanning from lastIndex (callers pass 0).
    // A text that is not well-formed UTF-8 comes back unchanged.
    std::string replaceSensitive(std::string_view words, int lastIndex = 0) const;
    void Clear() override;

    // First unit -> the words that begin with it, in table order, as the table wrote them.
    const std::unordered_map<char16_t, std::vector<std::u16string>>& wordDict() const { return m_wordDict; }

private:
    std::unordered_map<char16_t, std::vector<std::u16string>> m_wordDict;
    // Made from m_wordDict by the first masking after the list changed.
    mutable std::unique_ptr<const WordFilterAutomaton> m_automaton;
};
