/*
 * Reads built-in text resources, keeping the engine's resource header out of the template code.
 */
#include "content/csv/BestCSVMap.h"
#include "engine/Resources.h"

std::optional<std::string> BestCSVMap::LoadResourceText(const std::string& fileName)
{
    return engine::Resources::LoadText(fileName);
}
