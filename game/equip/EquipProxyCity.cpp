#include "content/tables/ItemConstants.h"
#include "core/utils/Translate.h"
#include "game/equip/EquipProxy.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "ui/toast/ToasterProxy.h"
#include <memory>
#include <string>

namespace {
constexpr std::string_view CRAFT_FINISHED = "toaster.eqiupment.craft_finished";
constexpr std::string_view CRAFT_ICON = "ico_forge";
constexpr std::string_view GET_AND_USE = "getanduse_item_content";
}

bool EquipProxy::isEquipmentSlotFull() const
{
    auto player = PlayerProxy::Instance();
    return player && static_cast<int64_t>(playerEquips.size()) >= player->equipSlot();
}

void EquipProxy::showStorageboxSlotUnlock()
{
    auto window = Service<IQuickWindow>::Get();
    if (!window)
        return;
    window->Show(std::string(GET_AND_USE),
        std::make_shared<GetAndUseItemData>(ItemProxy::getItemIDByType(ItemTypeConstants::EQUIP_BAG), std::any {}, std::string(), nullptr, nullptr, nullptr));
}

void EquipProxy::showEquipFinishToaster(int32_t equipClass)
{
    auto toaster = ToasterProxy::Instance();
    if (equipClass < 1 || !toaster)
        return;
    toaster->ShowToaster(ZR::Translate(CRAFT_FINISHED, { { "name", getNewEquipVO(equipClass).name } }), std::string(CRAFT_ICON), 0);
}
