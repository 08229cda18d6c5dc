/*
 * Draws one row of an equipment list, either as a craftable class with a craft button and job
 * timer or as a piece the player owns. initData picks the layout from the view type, lets setData
 * fill the icon and texts, and then hands the button side to setCraft or setEquipStatus. setCraft
 * keeps the worker it found so that the repeating UpdateJobTime can count it down, while Update
 * turns the spinner frame by frame. A click is not handled here but sent up the scene tree with
 * the row itself as the argument.
 */
#include "game/equip/EquipTypeItem.h"
#include "content/tables/EquipTables.h"
#include "core/constants/ColorConstants.h"
#include "core/logging/ZRLog.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipTypeListData.h"
#include "game/equip/SpecialEquipTimer.h"
#include "game/quest/TutorialHighlightTargetMarker.h"

namespace {

// This must stay the same name that Methods() registers, because the timer is started, checked and
// cancelled by it.
constexpr const char* TIMER = "UpdateJobTime";

void SetActive(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

bool IsCraftingView(int32_t type) { return type != EquipMainTypeConstants::PLAYER; }

}

const engine::MethodTable& EquipTypeItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<EquipTypeItem>(
        ViewListItem::Methods(), { { TIMER, &EquipTypeItem::UpdateJobTime }, { "OnClickButton", &EquipTypeItem::OnClickButton } });
    return table;
}

// Each widget reference of the row goes through the map, so a new engine::Weak field needs a line
// here as well; equipVO, worker and the other plain data stay out.
void EquipTypeItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(bg);
    map.Remap(normal);
    map.Remap(empty);
    map.Remap(lblEmpty);
    map.Remap(icon);
    map.Remap(quality);
    map.Remap(lblName);
    map.Remap(lblBuffs);
    map.Remap(craftGroup);
    map.Remap(btnCraft);
    map.Remap(lblCraft);
    map.Remap(jobGroup);
    map.Remap(lblJobTime);
    map.Remap(blueTime);
    map.Remap(playerGroup);
    map.Remap(lblEquip);
    map.Remap(equipStatus);
    map.Remap(specialTimer);
}

void EquipTypeItem::initData(const std::shared_ptr<ZRClient::EquipVO>& piece, int32_t viewType)
{
    equipVO = piece;
    type = viewType;
    if (!piece)
        return;
    // Id 0 marks an empty player slot and is let through without a buff row; a nonzero id without
    // one is logged and the row is not redrawn.
    if (piece->ID() != 0 && !piece->equipmentBuffGDS) {
        ZRLog::PrintfError("-----Equip id:" + std::to_string(piece->ID()) + " is not exist!");
        return;
    }
    if (auto* o = Object())
        o->SetName(std::to_string(piece->ID()));
    const bool crafting = IsCraftingView(type);
    SetActive(craftGroup, crafting);
    SetActive(playerGroup, !crafting);
    SetActive(equipStatus, !crafting);
    // setEquipStatus tints a worn piece blue and does not run in the crafting views, so the white
    // is put back here.
    if (crafting)
        if (auto background = bg.Get())
            background->SetColor(engine::Color::White());
    // This has to come before setEquipStatus, which tells from the active state of the empty group
    // whether the slot is empty.
    setData(nullptr);
    if (crafting)
        setCraft();
    else
        setEquipStatus();
    if (auto timer = specialTimer.Get())
        timer->setSpecialEquipTime(piece);
}

void EquipTypeItem::setData(std::function<void()> callback)
{
    auto equip = EquipProxy::Instance();
    if (type == EquipMainTypeConstants::PLAYER && equipVO && equipVO->ID() == 0) {
        SetActive(normal, false);
        SetActive(empty, true);
        SetText(lblEmpty, ZR::Translate("equipment.player_equipment_empty"));
        if (equip)
            equip->setEquipInlay(icon.Get(), std::nullopt, std::nullopt);
        return;
    }
    SetActive(normal, true);
    SetActive(empty, false);
    if (!equip || !equipVO)
        return;
    // The callback holds a weak reference to the picture, so a texture that arrives after the
    // widget is gone is dropped.
    const engine::Weak<engine::UITexture> picture = icon;
    equip->loadEquipIconTexture2D(
        equipVO,
        [picture](std::shared_ptr<engine::Texture> texture) {
            if (auto p = picture.Get())
                p->SetMainTexture(std::move(texture));
        },
        this);
    const int32_t level = equipVO->equipmentGDS ? equipVO->equipmentGDS->EQUIP_LV : 0;
    SetText(lblName, ZR::Translate("common.lv") + std::to_string(level) + "\n" + equipVO->Name());
    SetText(lblBuffs, equipVO->getEquipBuffsString(type == EquipMainTypeConstants::PLAYER));
    if (type == EquipMainTypeConstants::PLAYER)
        if (auto frame = quality.Get()) {
            frame->SetMainTexture(equip->loadIcoBGTexture());
            frame->SetColor(Utils::getQualityColor(equipVO->equipmentBuffGDS ? equipVO->equipmentBuffGDS->EQUIP_QUALITY : 0));
        }
    equip->setEquipInlay(type, equipVO, icon.Get(), std::move(callback));
}

void EquipTypeItem::setCraft()
{
    auto city = CityProxy::Instance();
    worker = city ? city->getEquipCraftWorker() : nullptr;
    craftStatus = EquipProxy::getSetCraftStatus(worker, equipVO);
    const bool ready = craftStatus == EquipProxy::CRAFT_SATUS_READY;
    const std::string sprite = ready ? "greenbtn" : "yellowbtn";
    if (auto button = btnCraft.Get()) {
        button->SetNormalSprite(sprite);
        if (button->Object())
            if (auto picture = button->Object()->GetComponent<engine::UISprite>())
                picture->SetSpriteName(sprite);
    }
    if (auto label = lblCraft.Get()) {
        label->SetText(ZR::Translate(ready ? "common.craft" : "common.view"));
        label->SetColor(ready ? RgbColor(0x9FDCB9) : RgbColor(0xFCFFCC));
        label->SetEffectColor(ready ? RgbColor(0x061B12) : RgbColor(0x432400));
    }
    const bool crafting = craftStatus == EquipProxy::CRAFT_SATUS_CRAFTING;
    SetActive(jobGroup, crafting);
    if (crafting) {
        // A list reload runs setCraft again, and this check keeps a running timer from being
        // started twice. The first tick comes at once, the next ones a second apart.
        if (!IsInvoking(TIMER))
            InvokeRepeating(TIMER, 0, 1);
    } else {
        CancelInvoke(TIMER);
    }
}

void EquipTypeItem::UpdateJobTime()
{
    // The timer ends itself when the job is gone or has no time left; the craft button keeps its
    // look until setCraft runs again.
    if (!worker || !worker->equipWorker || worker->Lefttime() <= 0) {
        CancelInvoke(TIMER);
        SetActive(jobGroup, false);
        return;
    }
    SetText(lblJobTime, Formatter::FormatTime(worker->Lefttime(), false));
}

void EquipTypeItem::setEquipStatus()
{
    const bool worn = equipVO && equipVO->isEquiped;
    SetActive(equipStatus, worn);
    if (auto background = bg.Get())
        background->SetColor(worn ? engine::Color { 0, 0.5f, 1, 1 } : engine::Color::White());
    auto emptyGroup = empty.Get();
    const bool showsEmpty = emptyGroup && emptyGroup->ActiveSelf();
    // An empty slot takes precedence, then a worn piece, so "common.equip" is left for a piece
    // that is owned but not worn.
    SetText(lblEquip, ZR::Translate(showsEmpty ? "common.goto" : worn ? "common.unequip" : "common.equip"));
}

void EquipTypeItem::SetFirst(bool first)
{
    auto button = btnCraft.Get();
    auto* o = button ? button->Object() : nullptr;
    if (!o)
        return;
    auto marker = o->GetComponent<TutorialHighlightTargetMarker>();
    if (!marker && first)
        marker = o->AddComponent<TutorialHighlightTargetMarker>();
    // A row that stops being the first keeps its marker component and has the id cleared, so the
    // tutorial no longer finds it by that id.
    if (marker)
        marker->ID = first ? std::string(TUTORIAL_ID) : std::string();
}

void EquipTypeItem::OnClickButton()
{
    if (auto* o = Object())
        o->SendMessageUpwards("clickEquipButton", std::any(std::static_pointer_cast<EquipTypeItem>(shared_from_this())));
}

void EquipTypeItem::Update()
{
    auto spinner = blueTime.Get();
    if (!spinner || !spinner->Object() || !spinner->Object()->ActiveInHierarchy())
        return;
    spinner->SetFillAmount(fillAmount);
    // Forty steps of 0.025 fill the sprite; the next makes 1.025, which is over SPIN_END, so the
    // direction flips and the fill goes on from 0.025. The step is per call, so the speed follows
    // the frame rate.
    fillAmount += SPIN_STEP;
    if (fillAmount > SPIN_END) {
        invertFill = !invertFill;
        spinner->SetInvert(invertFill);
        fillAmount -= 1;
    }
}

void EquipTypeItem::OnDestroy()
{
    CancelInvoke(TIMER);
    ViewListItem::OnDestroy();
}
