#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The word filter's list as one Aho-Corasick automaton over UTF-16 units, so that masking
// a text costs one pass over it (plus its matches) whatever the list's length. Made once
// from the filter's map and never changed; the filter makes a new one when its list changes.
class WordFilterAutomaton final {
public:
    using WordDict = std::unordered_map<char16_t, std::vector<std::u16string>>;

    explicit WordFilterAutomaton(const WordDict& wordDict);

    // Masks the listed words in the lower-case text in place, scanning from `from` exactly
    // as the filter's letter-by-letter scan does; false when no star was written.
    bool Mask(std::u16string& text, size_t from) const;

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Word {
        char16_t letter;
        uint32_t length;
    };
    // Words with "*" can only be found on the text as earlier masks left it, so they are
    // searched for directly when their letter is met; real lists have none.
    struct StarWord {
        char16_t letter;
        uint32_t id;
        std::u16string text;
    };
    struct Edge {
        char16_t unit;
        uint32_t child;
    };
    struct Node {
        uint32_t edgeBegin { 0 };
        uint32_t edgeEnd { 0 };
        uint32_t fail { 0 };
        // The nearest proper suffix that ends a word, or kNone.
        uint32_t nextOutput { kNone };
        uint32_t outputBegin { 0 };
        uint32_t outputEnd { 0 };
    };
    struct Match {
        uint32_t word;
        size_t start;
        bool operator<(const Match& other) const { return word != other.word ? word < other.word : start < other.start; }
    };

    uint32_t Next(uint32_t node, char16_t unit) const;
    bool EndsAWord(uint32_t node) const { return m_nodes[node].outputBegin != m_nodes[node].outputEnd; }
    // Every occurrence of every word without "*" in the unmasked text, by word, then start.
    std::vector<Match> Matches(const std::u16string& text) const;

    // By id: ids run through the letters in unit order, each letter's words in table order,
    // so sorting by id is the order in which the scan masks a letter's words.
    std::vector<Word> m_words;
    std::vector<StarWord> m_starWords; // by letter, then id
    std::vector<Node> m_nodes;         // node 0 is the root
    std::vector<Edge> m_edges;         // each node's, sorted by unit
    std::vector<uint32_t> m_outputs;   // word ids
    std::vector<uint32_t> m_rootNext;  // the root's child for every unit, 0 for none
};
