/*
 * Looks up a window's contents and a content's position among them.
 */
#include "ui/frame/WindowMapping.h"

const std::vector<std::string>* WindowMapping::Find(std::string_view windowId)
{
    const auto& t = windows();
    // The table's transparent comparator accepts a string_view without building a string.
    auto it = t.find(windowId);
    return it == t.end() ? nullptr : &it->second;
}

int WindowMapping::IndexOf(const std::vector<std::string>& list, std::string_view contentId)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == contentId)
            return static_cast<int>(i);
    return -1;
}
