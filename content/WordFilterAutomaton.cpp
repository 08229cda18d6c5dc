#include "content/WordFilterAutomaton.h"
#include <algorithm>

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

WordFilterAutomaton::WordFilterAutomaton(const WordDict& wordDict)
{
    std::vector<char16_t> letters;
    letters.reserve(wordDict.size());
    for (const auto& entry : wordDict)
        letters.push_back(entry.first);
    std::sort(letters.begin(), letters.end());

    struct TrieNode {
        std::vector<Edge> edges;
        std::vector<uint32_t> outputs;
    };
    std::vector<TrieNode> trie(1);
    m_rootNext.assign(0x10000, 0);
    for (const char16_t letter : letters) {
        for (const auto& word : wordDict.at(letter)) {
            const auto id = static_cast<uint32_t>(m_words.size());
            m_words.push_back({ letter, static_cast<uint32_t>(word.size()) });
            if (word.find(kMask) != std::u16string::npos) {
                if (letter != kMask) // the scan never stops on a star
                    m_starWords.push_back({ letter, id, word });
                continue;
            }
            uint32_t node = 0;
            for (const char16_t unit : word) {
                uint32_t next = 0;
                if (node == 0) {
                    next = m_rootNext[unit];
                } else {
                    for (const Edge& edge : trie[node].edges)
                        if (edge.unit == unit)
                            next = edge.child;
                }
                if (next == 0) {
                    next = static_cast<uint32_t>(trie.size());
                    trie.emplace_back();
                    trie[node].edges.push_back({ unit, next });
                    if (node == 0)
                        m_rootNext[unit] = next;
                }
                node = next;
            }
            trie[node].outputs.push_back(id);
        }
    }

    m_nodes.resize(trie.size());
    for (size_t i = 0; i < trie.size(); ++i) {
        auto& edges = trie[i].edges;
        std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.unit < b.unit; });
        Node& node = m_nodes[i];
        node.edgeBegin = static_cast<uint32_t>(m_edges.size());
        m_edges.insert(m_edges.end(), edges.begin(), edges.end());
        node.edgeEnd = static_cast<uint32_t>(m_edges.size());
        node.outputBegin = static_cast<uint32_t>(m_outputs.size());
        m_outputs.insert(m_outputs.end(), trie[i].outputs.begin(), trie[i].outputs.end());
        node.outputEnd = static_cast<uint32_t>(m_outputs.size());
    }
    trie.clear();

    // Failure links breadth first: a node's link is shallower, so it is always set already.
    std::vector<uint32_t> queue;
    queue.reserve(m_nodes.size());
    queue.push_back(0);
    for (size_t head = 0; head < queue.size(); ++head) {
        const uint32_t parent = queue[head];
        for (uint32_t e = m_nodes[parent].edgeBegin; e < m_nodes[parent].edgeEnd; ++e) {
            const uint32_t child = m_edges[e].child;
            const uint32_t fail = parent == 0 ? 0 : Next(m_nodes[parent].fail, m_edges[e].unit);
            m_nodes[child].fail = fail;
            m_nodes[child].nextOutput = EndsAWord(fail) ? fail : m_nodes[fail].nextOutput;
            queue.push_back(child);
        }
    }
}

uint32_t WordFilterAutomaton::Next(uint32_t node, char16_t unit) const
{
    while (node != 0) {
        const Edge* begin = m_edges.data() + m_nodes[node].edgeBegin;
        const Edge* end = m_edges.data() + m_nodes[node].edgeEnd;
        const Edge* edge = std::lower_bound(begin, end, unit, [](const Edge& e, char16_t u) { return e.unit < u; });
        if (edge != end && edge->unit == unit)
            return edge->child;
        node = m_nodes[node].fail;
    }
    return m_rootNext[unit];
}

std::vector<WordFilterAutomaton::Match> WordFilterAutomaton::Matches(const std::u16string& text) const
{
    std::vector<Match> matches;
    uint32_t node = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        node = Next(node, text[i]);
        for (uint32_t out = EndsAWord(node) ? node : m_nodes[node].nextOutput; out != kNone; out = m_nodes[out].nextOutput) {
            for (uint32_t o = m_nodes[out].outputBegin; o < m_nodes[out].outputEnd; ++o) {
                const uint32_t word = m_outputs[o];
                matches.push_back({ word, i + 1 - m_words[word].length });
            }
        }
    }
    std::sort(matches.begin(), matches.end());
    return matches;
}

// The filter's rule: scanning from `from`, the first time a letter is met, each of its words
// in table order has its occurrences in the text as it stands masked left to right (and its
// length added to how far the scan skips); a letter met again only searches its words with
// "*", the only ones that masking can make occur anew. A word without "*" occurs in the text
// as it stands exactly where it occurred in the unmasked text with no star written over it
// since, so its occurrences are found once, in one pass, before the scan.
bool WordFilterAutomaton::Mask(std::u16string& text, size_t from) const
{
    const std::vector<Match> matches = Matches(text);
    if (matches.empty() && m_starWords.empty())
        return false;

    // The letters whose words occur, each with its run of matches.
    struct Occurring {
        char16_t letter;
        size_t begin;
        size_t end;
        bool searched;
    };
    std::vector<Occurring> occurring;
    for (size_t i = 0; i < matches.size(); ++i) {
        const char16_t letter = m_words[matches[i].word].letter;
        if (occurring.empty() || occurring.back().letter != letter)
            occurring.push_back({ letter, i, i, false });
        occurring.back().end = i + 1;
    }

    bool masked = false;
    size_t p = from;
    while (p < text.size()) {
        const char16_t c = text[p];
        if (c == kMask) {
            ++p;
            continue;
        }
        auto letter = std::lower_bound(occurring.begin(), occurring.end(), c, [](const Occurring& o, char16_t u) { return o.letter < u; });
        Occurring* words = letter != occurring.end() && letter->letter == c && !letter->searched ? &*letter : nullptr;
        auto star = std::lower_bound(m_starWords.begin(), m_starWords.end(), c, [](const StarWord& w, char16_t u) { return w.letter < u; });
        auto starEnd = star;
        while (starEnd != m_starWords.end() && starEnd->letter == c)
            ++starEnd;
        if (!words && star == starEnd) {
            ++p;
            continue;
        }

        size_t advance = 0;
        size_t i = words ? words->begin : 0;
        const size_t end = words ? words->end : 0;
        while (i < end || star != starEnd) {
            if (star == starEnd || (i < end && matches[i].word < star->id)) {
                const uint32_t word = matches[i].word;
                const size_t length = m_words[word].length;
                bool found = false;
                for (; i < end && matches[i].word == word; ++i) {
                    const auto at = text.begin() + static_cast<std::ptrdiff_t>(matches[i].start);
                    const auto past = at + static_cast<std::ptrdiff_t>(length);
                    if (std::find(at, past, kMask) != past)
                        continue; // overlapped by an earlier mask
                    std::fill(at, past, kMask);
                    found = true;
                }
                if (found)
                    advance += length;
            } else {
                if (MaskAll(text, star->text))
                    advance += star->text.size();
                ++star;
            }
        }
        if (words)
            words->searched = true;
        masked = masked || advance > 0;
        p += advance > 0 ? advance : 1;
    }
    return masked;
}
