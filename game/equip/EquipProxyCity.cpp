// The small dialogs and toasts of the storage box, dismantling and the city's crafting.
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "core/utils/Translate.h"
#include "game/equip/EquipProxy.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/toast/ToasterProxy.h"
#include <memory>
#include <string>

namespace {

// Answers equipment actions with a window, an alert or a toast, and changes no equipment itself.
// Services and proxies are fetched on each call, and a request whose service is missing ends
// silently. OnBreakEquip is the one that picks its outcome by the state of a piece: a warning, the
// dismantling dialog or a refusal.
constexpr std::string_view CRAFT_FINISHED = "toaster.eqiupment.craft_finished";
constexpr std::string_view CRAFT_ICON = "ico_forge";
// The storage box opens on its first tab.
constexpr int32_t STORAGE_BOX_TAB = 1;

void Notice(std::string_view text, std::string_view title)
{
    ZRAlert::Show(ZR::Translate(text), ZR::Translate(title), ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "",
        ZRAlert::ALIGN_CENTER);
}

}

bool EquipProxy::isEquipmentSlotFull() const
{
    // A missing player counts as not full. More pieces than slots, say 52 in 50, is still full,
    // hence >= and not ==.
    auto player = PlayerProxy::Instance();
    return player && static_cast<int64_t>(playerEquips.size()) >= player->equipSlot();
}

void EquipProxy::showStorageboxSlotUnlock()
{
    auto window = Service<IQuickWindow>::Get();
    if (!window)
        return;
    window->Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
        std::make_shared<GetAndUseItemData>(ItemProxy::getEquipBagItem(), std::any {}, std::string(), nullptr, nullptr, nullptr));
}

void EquipProxy::showEquipFinishToaster(int32_t equipClass)
{
    auto toaster = ToasterProxy::Instance();
    // Class ids start at 1, so 0 or a negative id gets no toast.
    if (equipClass < 1 || !toaster)
        return;
    toaster->ShowToaster(ZR::Translate(CRAFT_FINISHED, { { "name", getEquipName(equipClass) } }), std::string(CRAFT_ICON), 0);
}

void EquipProxy::OnBreakEquip(const EquipPtr& piece, const std::shared_ptr<engine::UIButton>&, const std::shared_ptr<engine::UIButton>&)
{
    if (!piece)
        return;
    // Tested first, so a worn piece gets this warning whatever its special state is.
    if (piece->isEquiped) {
        Notice("alert.warning.break.equipitem", "common.warning");
        return;
    }
    // A special piece is refused both while active and once expired. The dialog receives the piece
    // itself; nothing is dismantled here.
    if (!piece->isSpecialEquipActive() && !piece->isSpecialEquipExpired()) {
        ZRFrameManager::Open(WindowID::EQUIP_DISASSEMBLE_DIALOG, ContentID::EQUIP_DISASSEMBLE_CONTENT, piece, WindowStyle::SMALL_DETAIL_WINDOW);
        return;
    }
    Notice("alert.notice.cannot.break", "common.notice");
}

void EquipProxy::switchToMaterialWindow()
{
    ZRFrameManager::Open(WindowID::EQUIP_MATERIALS_DIALOG, ContentID::EQUIP_MATERIALS_CONTENT, STORAGE_BOX_TAB, WindowStyle::POP_BIG_WINDOW);
}
