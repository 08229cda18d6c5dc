/*
 * Turns a row's kind and counts into the texts and icon path shown for it, all built on the name
 * that name() makes.
 */
#include "game/quest/HelperVO.h"
#include "core/utils/Translate.h"
#include <array>
#include <string_view>

namespace ZRView {

const std::string& HelperVO::name() const
{
    static constexpr std::array<std::string_view, 9> names { "none", "building", "research", "train", "march", "equipment", "hospital", "trap",
        "max" };
    // The array follows the values of HelperConstants, so 3 gives "train", while an unlisted 9
    // gives "9". The result is kept, so type must be set before the first call.
    if (_name.empty())
        _name = type >= 0 && type < static_cast<int32_t>(names.size()) ? std::string(names[static_cast<size_t>(type)]) : std::to_string(type);
    return _name;
}

std::string HelperVO::desc() const
{
    std::string text = ZR::Translate("helper.desc." + name());
    if (!isLock)
        text += "\n" + std::to_string(busyCount) + "/" + std::to_string(totalCount);
    return text;
}

std::string HelperVO::detail() const { return ZR::Translate("helper.detail." + name()); }

std::string HelperVO::icoPath() const { return "Textures/helper/helper_" + name(); }

}
