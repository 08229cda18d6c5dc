// The word filter on what players write: the list from the first line (words separated by
// ","), then every later line masked, as the plain word-by-word scan masks it.
#include "fuzz/FuzzTarget.h"
#include "content/WordFilterSystem.h"
#include "tests/content/WordFilterReference.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    auto filter = WordFilterSystem::Ins();
    filter->Clear();
    const size_t firstLine = std::min(text.find('\n'), text.size());
    std::string_view words = text.substr(0, firstLine);
    while (!words.empty()) {
        const size_t comma = std::min(words.find(','), words.size());
        filter->AddWord(words.substr(0, comma));
        words.remove_prefix(std::min(comma + 1, words.size()));
    }
    std::string_view rest = text.substr(std::min(firstLine + 1, text.size()));
    const int lastIndex = static_cast<int>(rest.size() % 7) - 1;
    fuzz::Check(filter->replaceSensitive(rest) == wordfilter_reference::Mask(filter->wordDict(), rest, 0), "masks as the plain scan");
    fuzz::Check(filter->replaceSensitive(rest, lastIndex) == wordfilter_reference::Mask(filter->wordDict(), rest, lastIndex), "masks as the plain scan from an index");
    filter->Clear();
    return 0;
}
