/*
 * Supplies the template library from a registered object or from JSON text, and searches its lists
 * by id.
 */
#include "content/resources/PrefabLib.h"
#include "core/json/JsonUtil.h"
#include <boost/describe/class.hpp>
#include "engine/Resources.h"

// The described member names are the keys of the JSON layout, so renaming a member changes the
// format.
BOOST_DESCRIBE_STRUCT(PrefabPath, (), (prefabId, prefabPath))
BOOST_DESCRIBE_STRUCT(PrefabLib, (), (styles, windows, buildings))

std::shared_ptr<PrefabLib> PrefabLib::Load(const std::string& path)
{
    if (auto registered = engine::Resources::Load<PrefabLib>(path))
        return registered;
    auto text = engine::Resources::LoadText(path);
    if (!text)
        return nullptr;
    auto lib = JsonUtil::ToObject<PrefabLib>(*text, path);
    return lib ? std::make_shared<PrefabLib>(std::move(*lib)) : nullptr;
}

// The result points into the list itself and stays valid only while that list is unchanged.
const std::string* PrefabLib::Find(const std::vector<PrefabPath>& list, std::string_view id)
{
    for (const auto& entry : list)
        if (entry.prefabId == id)
            return &entry.prefabPath;
    return nullptr;
}
