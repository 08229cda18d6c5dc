/*
 * Looks the II18n service up on every call; without one, pairs go unused.
 */
#include "core/utils/Translate.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"

namespace ZR {

std::string Translate(std::string_view key, const std::map<std::string, std::string>& pairs)
{
    if (const auto i18n = Service<II18n>::Get())
        return i18n->T(key, pairs);
    return std::string(key);
}

}
