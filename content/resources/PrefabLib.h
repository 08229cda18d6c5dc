#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One object template of the library: its id and its built-in resource path.
struct PrefabPath {
    std::string prefabId;
    std::string prefabPath;
};

// The object template library, a data asset of ours (built-in resource "-PrefabLib"):
//   {"styles": [{"prefabId", "prefabPath"}], "windows": [...], "buildings": [...]}
// window styles by style id, dialog contents by content id, city buildings by the
// lower-case building type text. Ids are compared exactly; the first entry wins.
struct PrefabLib {
    std::vector<PrefabPath> styles;
    std::vector<PrefabPath> windows;
    std::vector<PrefabPath> buildings;

    // A library registered under path, else the text asset there; null (logged when the
    // text is unreadable) when there is neither.
    static std::shared_ptr<PrefabLib> Load(const std::string& path);
    // The path of the first entry with the id; null when none has it.
    static const std::string* Find(const std::vector<PrefabPath>& list, std::string_view id);
};
