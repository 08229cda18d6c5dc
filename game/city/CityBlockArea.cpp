/*
 * Manages the cover of one locked area through its tip and its colliders. The tip is off from
 * Awake on; showing it also turns the cover's colliders off, and nothing here turns them on again.
 */
#include "game/city/CityBlockArea.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include <array>
#include <map>
#include <string>
#include <utility>

namespace {

// The castle level that opens each blocked area.
constexpr std::array<std::pair<int32_t, int32_t>, 3> UNLOCK_LEVELS { { { 4, 2 }, { 5, 5 }, { 6, 10 } } };

}

void CityBlockArea::Awake()
{
    if (auto tip = effect.Get())
        tip->SetActive(false);
}

void CityBlockArea::Hide()
{
    if (auto* object = Object())
        object->SetActive(false);
}

void CityBlockArea::ShowEffect()
{
    if (auto tip = effect.Get())
        tip->SetActive(true);
    for (const auto& weak : boxColliders)
        if (auto collider = weak.Get())
            collider->SetEnabled(false);
}

void CityBlockArea::OnClick()
{
    // Area 6 fills in level "10"; an area that is not in the table leaves the pairs empty, and the
    // notice is then translated without a level.
    std::map<std::string, std::string> pairs;
    for (const auto& [area, level] : UNLOCK_LEVELS)
        if (area == blockIndex)
            pairs["level"] = std::to_string(level);
    ZRAlert::Show(ZR::Translate("alert.notice.unlock", pairs), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr,
                  nullptr, "", ZRAlert::ALIGN_CENTER);
}

void CityBlockArea::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(effect);
    for (auto& collider : boxColliders)
        map.Remap(collider);
}
