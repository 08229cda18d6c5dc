/*
 * Builds the name of the current language's translation table and rejects the translation tables
 * of all other languages.
 */
#include "content/GDSLanguage.h"
#include "content/LanguageManager.h"
#include "content/tables/GDS.h"

namespace GDS {

std::string GDS_language()
{
    return std::string(GDS_localization) + "_" + std::string(LanguageManager::Code(LanguageManager::currentLanguage()));
}

bool isMatchLang(std::string_view Src)
{
    return Src.find(GDS_localization) == std::string_view::npos || Src == GDS_language();
}

}
