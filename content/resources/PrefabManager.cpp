/*
 * Holds the template library loaded at registration and answers the three path queries through one
 * shared lookup.
 */
#include "content/resources/PrefabManager.h"
#include "core/logging/ZRLog.h"
#include <stdexcept>

void PrefabManager::OnRegister()
{
    m_lib = PrefabLib::Load(std::string(LIB_PATH));
    ZRLog::Printf(std::string("lib:==>") + (m_lib ? "False" : "True"));
}

// The member pointer picks the list to search, and listName only serves the error text. A library
// that is not loaded raises the same exception as an unknown id. The returned reference points
// into m_lib, so it must not outlive that library.
const std::string& PrefabManager::Lookup(const std::vector<PrefabPath> PrefabLib::*list, std::string_view listName, std::string_view id) const
{
    const std::string* path = m_lib ? PrefabLib::Find((*m_lib).*list, id) : nullptr;
    if (!path)
        throw std::out_of_range("PrefabManager: no " + std::string(listName) + " entry \"" + std::string(id) + "\"");
    return *path;
}

const std::string& PrefabManager::GetContentPath(std::string_view contentId) const { return Lookup(&PrefabLib::windows, "windows", contentId); }
const std::string& PrefabManager::GetStylePath(std::string_view styleId) const { return Lookup(&PrefabLib::styles, "styles", styleId); }
const std::string& PrefabManager::GetBuildingPath(std::string_view buildingType) const { return Lookup(&PrefabLib::buildings, "buildings", buildingType); }
