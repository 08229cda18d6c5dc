/*
 * Drives the dialog that crafts one piece of equipment: it fills material slots, accepts a lower
 * piece, shows cost, chances and bonuses, and sends the job off. The mediator hands the piece to
 * initData, which resets the state and runs the setters in a fixed order. setCraft caches the
 * worker, and from it follow the slots, the lower piece and the ready marks; setChances reads what
 * those left behind. Taps and notifications later re-run parts of that chain. A running job for
 * the same piece shows its own materials in place of the player's choice.
 */
#include "game/equip/EquipCraftingView.h"
#include "content/GDSManager.h"
#include "core/constants/ColorConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/reward/GoldPrice.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/LabelLayout.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/MoveSlotNotication.h"
#include "game/city/WorkerNotication.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/equip/EquipCraftChances.h"
#include "game/equip/EquipCraftingMaterial.h"
#include "game/equip/EquipHelpPanel.h"
#include "game/equip/EquipNotication.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipTypeListData.h"
#include "game/equip/SpecialEquipTimer.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/EquipmentDetailData.h"
#include "ui/widgets/ImageEffect.h"
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Registration is a side effect of initialising this constant, so view and mediator are paired
// during static initialisation without an explicit call.
const bool registered = ZR::MVC::RegisterAttribute::Register<EquipCraftingView, EquipCraftingViewMediator>();

constexpr float MOVE_SECONDS = 0.5f;
constexpr int32_t ITEM_NAVIGATION_TAB = 5;
constexpr std::string_view TOAST_ICON = "common_tanhao";

void SetActive(const engine::Weak<engine::SceneObject>& object, bool on)
{
    // A reference that is unset or whose object is gone makes this a no-op, so the setters can run
    // against a dialog that lacks some of its widgets.
    if (auto o = object.Get())
        o->SetActive(on);
}

template <typename W>
void SetWidgetActive(const engine::Weak<W>& widget, bool on)
{
    if (auto w = widget.Get(); w && w->Object())
        w->Object()->SetActive(on);
}

bool IsShown(const engine::Weak<engine::SceneObject>& object)
{
    // Reads the object's own flag, not that of its parents, so a slot's lock can serve as state
    // even while the whole dialog is hidden. An object that is gone counts as not shown, which
    // isMaterialReady takes as an unlocked slot.
    auto o = object.Get();
    return o && o->ActiveSelf();
}

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

// Loads into the picture while it lives.
engine::Component* Owner(engine::Component& self) { return &self; }

std::function<void(std::shared_ptr<engine::Texture>)> Into(const engine::Weak<engine::UITexture>& picture)
{
    // The callback copies the weak reference instead of capturing the parameter by reference,
    // because the load may finish after the caller has returned.
    return [picture](std::shared_ptr<engine::Texture> texture) {
        if (auto p = picture.Get())
            p->SetMainTexture(std::move(texture));
    };
}

void ClearPicture(const engine::Weak<engine::UITexture>& picture)
{
    // A null texture is also a state: playForge and stopForge look at MainTexture to tell a filled
    // slot from an empty one.
    if (auto p = picture.Get())
        p->SetMainTexture(nullptr);
}

void Frame(const engine::Weak<engine::UITexture>& frame, std::shared_ptr<engine::Texture> texture, int32_t quality)
{
    if (auto f = frame.Get()) {
        f->SetMainTexture(std::move(texture));
        f->SetColor(Utils::getQualityColor(quality));
    }
}

void Toast(const std::string& key)
{
    if (auto toasts = ToasterProxy::Instance())
        toasts->ShowToaster(ZR::Translate(key), std::string(TOAST_ICON), 0);
}

// A bonus row is the parent of its labels.
void ShowRow(const engine::Weak<engine::UILabel>& first, bool on)
{
    auto label = first.Get();
    auto* o = label ? label->Object() : nullptr;
    if (auto* row = o ? o->Parent() : nullptr)
        row->SetActive(on);
}

std::shared_ptr<GDSManager> Gds() { return GDSManager::Instance(); }

// A missing or failing table gives an empty list, the same answer as a type without rows.
// setMaterial then locks a slot that holds nothing yet, and setChances weighs the material as 0,
// instead of the exception reaching the dialog.
GDSList<MaterialGDS> MaterialsOf(int32_t type)
{
    auto gds = Gds();
    if (!gds)
        return {};
    try {
        return gds->GetMaterialsGDSByType(type);
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("EquipCraftingView: the material table: ") + e.what());
        return {};
    }
}

// Null stands for a missing table as well as a lookup that threw. setMaterialDatas then draws the
// frame with quality 0.
std::shared_ptr<MaterialGDS> MaterialRow(int32_t id)
{
    auto gds = Gds();
    if (!gds)
        return nullptr;
    try {
        return gds->GetMaterialGDS(id);
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("EquipCraftingView: the material table: ") + e.what());
        return nullptr;
    }
}

ItemPtr StaticItem(int32_t id)
{
    auto items = ItemProxy::Instance();
    return items ? items->getGdsItemRecord(id) : nullptr;
}

// Without the item proxy the player counts as holding nothing, so a slot that needs at least one
// piece shows as short.
int32_t Held(int32_t id)
{
    auto items = ItemProxy::Instance();
    return items ? items->getPlayerItemCount(id) : 0;
}

}

const engine::MethodTable& EquipCraftingView::Methods() const
{
    // Handlers are found by these strings. "clickItem" must match the message that
    // EquipCraftingMaterial::OnClickCell sends upwards; renaming one side alone cuts the popup off
    // from the dialog.
    static const engine::MethodTable table = engine::MethodTable::Of<EquipCraftingView>(ZRContent::Methods(),
        { { "clickItem", &EquipCraftingView::clickItem }, { "OnClickMaterial", &EquipCraftingView::OnClickMaterial },
            { "OnClickSubEquip", &EquipCraftingView::OnClickSubEquip }, { "OnClickMask", &EquipCraftingView::OnClickMask },
            { "OnClickCraft", &EquipCraftingView::OnClickCraft }, { "OnClickInstantCraft", &EquipCraftingView::OnClickInstantCraft },
            { "OnClickMore", &EquipCraftingView::OnClickMore }, { "OnClickStorage", &EquipCraftingView::OnClickStorage },
            { "OnClickHelp", &EquipCraftingView::OnClickHelp } });
    return table;
}

void EquipCraftingView::Awake()
{
    (void)registered;
    ZRContent::Awake();
    SetText(lblStorage, ZR::Translate("storagebox.tab.material"));
    SetText(lblShortage, ZR::Translate("equipment.material_not_enough"));
    SetText(lblMore, ZR::Translate("common.more"));
    SetText(lblInstant, ZR::Translate("common.instant_craft"));
    SetText(lblCraft, ZR::Translate("common.craft"));
    SetText(lblEquipType, ZR::Translate("common.equipment_type"));
    SetText(lblBonusTitle, ZR::Translate("common.bonus"));
    SetText(lblBusy, ZR::Translate("common.busy"));
    if (Object())
        EquipHelpPanel::Make(*Object(), helpContent, btnHelp, "common.craft_equipment", "equipment.equipment_craft_help.content");
}

std::string EquipCraftingView::WindowId() const
{
    // The window is held weakly. Once it is gone the id is empty, so code that compares ids has to
    // rule out the empty string first.
    auto w = window.Get();
    return w ? w->id : std::string();
}

// Resets the state of the previous piece, then runs the setters in an order that matters: the cost
// and time labels need craftTime, and setChances needs the materials and lower piece that setCraft
// puts in place. A null piece is tolerated by the setters and leaves time and cost at 0.
void EquipCraftingView::initData(const std::shared_ptr<ZRClient::EquipVO>& piece)
{
    equipVO = piece;
    SetActive(selectPopup, false);
    currSelectMaterialIndex = -1;
    SetActive(craftButtons, false);
    SetWidgetActive(lblShortage, false);
    SetWidgetActive(workerBar, false);
    SetWidgetActive(lblBusy, false);
    equipMaterialGDSs.fill(nullptr);
    // -1 marks a slot not yet visited, as opposed to 0 for one that is locked or short.
    // setMaterial looks for the -1 to find slots the recipe does not mention.
    materialCount.fill(-1);
    subEquipVO = nullptr;
    craftTime = 0;
    if (equipVO && equipVO->equipmentGDS) {
        auto properties = PropertyProxy::Instance();
        const float time = static_cast<float>(equipVO->equipmentGDS->EQUIP_TIME);
        // The forging speed property turns the table's time into the player's own; without the
        // proxy the table's time stands. Flooring drops the fraction, so 119.6 becomes 119.
        const float withBonus = properties ? properties->GetProperty1(PropertyConstants::FORGING_SPEED, time) : time;
        craftTime = static_cast<int32_t>(std::floor(withBonus));
    }
    setSliverValue();
    setCraft();
    setEquip();
    setChances();
    setBonus();
    if (auto timer = specialTimer.Get())
        timer->setSpecialEquipTime(equipVO);
}

// Also computes instantGoldValue, which SendCraft later checks and sends, so label and charge come
// from the same number. It runs again on each resource change while the dialog is active.
void EquipCraftingView::setSliverValue()
{
    auto player = PlayerProxy::Instance();
    const int64_t silver = player ? player->Silver() : 0;
    const int64_t cost = equipVO && equipVO->equipmentGDS ? equipVO->equipmentGDS->EQUIP_SLIVER : 0;
    SetText(lblSilver, ExtraMethods::FormatWithComma(silver));
    if (auto label = lblSilverCost.Get()) {
        label->SetText(ExtraMethods::FormatWithComma(cost));
        // Only a real shortage turns the cost red; silver equal to the cost keeps the normal
        // colour.
        label->SetColor(silver < cost ? engine::Color { 1, 0, 0, 1 } : COST_COLOR);
    }
    // Instant crafting pays gold for the missing silver plus the full craft time. With 300 silver
    // against a cost of 1000, 700 is converted; with 1500 the difference is negative and the clamp
    // makes it 0, so a surplus does not lower the price of the time.
    const float gold = Utils::res2Gold("Silver", std::max<int64_t>(cost - silver, 0)) + Utils::res2Gold("Time", craftTime);
    instantGoldValue = Utils::floorToInt(gold);
    SetText(lblGoldCost, ExtraMethods::FormatWithComma(instantGoldValue));
    // Placed after the label texts are set, so that icon and label are lined up with the final
    // text.
    if (auto bg = silverBg.Get())
        Utils::ConnectLabelAndIco(bg->Width(), icoSilver.Get().get(), lblSilverCost.Get().get(), ICON_GAP);
    if (auto bg = goldBg.Get())
        Utils::ConnectLabelAndIco(bg->Width(), icoGold.Get().get(), lblGoldCost.Get().get(), ICON_GAP);
}

void EquipCraftingView::setEquip()
{
    // Written before the guard, so the time appears even when the proxy or the piece is missing.
    SetText(lblTime, Formatter::FormatTime(craftTime, false));
    auto equip = EquipProxy::Instance();
    if (!equip || !equipVO)
        return;
    equip->loadEquipIconTexture2D(equipVO, Into(equipIcon), Owner(*this));
    const int32_t level = equipVO->equipmentGDS ? equipVO->equipmentGDS->EQUIP_LV : 0;
    SetText(lblName, ZR::Translate("common.lv") + std::to_string(level) + "\n" + equipVO->Name());
    equip->setEquipInlay(EquipMainTypeConstants::NORMAL, equipVO, equipIcon.Get());
}

// True when the cached worker is busy and its job is for this piece's class. It reads the worker
// stored by setCraft and does not ask CityProxy itself, so a change in the city shows here only
// after setCraft has run again. An idle worker whose record still names this class does not count.
bool EquipCraftingView::IsCraftingThis() const
{
    return worker && worker->equipWorker && equipVO && worker->equipWorker->equip_type == equipVO->EquipClass() && worker->isBusy();
}

// Decides whether the recipe has a place for a lower piece at all. A true result also guarantees
// that equipVO and its equipmentGDS exist, which OnClickSubEquip relies on.
bool EquipCraftingView::TakesSubEquip() const
{
    return equipVO && equipVO->equipmentGDS && !equipVO->equipmentGDS->ParseSubEquip().empty();
}

// Re-reads the worker and switches the dialog between three states: crafting this piece, ready to
// craft, and short of something. The worker is stored first because IsCraftingThis, used by the
// slot code below, depends on it. The slots are filled before the lower piece, since setSubEquip
// asks isMaterialReady for its marks.
void EquipCraftingView::setCraft()
{
    auto city = CityProxy::Instance();
    worker = city ? city->getEquipCraftWorker() : nullptr;
    craftStatus = EquipProxy::getSetCraftStatusMaterial(worker, equipVO);
    if (craftStatus == EquipProxy::CRAFT_SATUS_CRAFTING) {
        if (auto bar = workerBar.Get()) {
            if (bar->Object())
                bar->Object()->SetActive(true);
            bar->UpdateWorker(worker, window, false);
        }
        SetActive(craftButtons, false);
        SetWidgetActive(lblShortage, false);
        SetActive(timeGroup, false);
        closeSelectMaterial();
        playForge();
    } else if (craftStatus == EquipProxy::CRAFT_SATUS_READY) {
        SetWidgetActive(workerBar, false);
        SetActive(craftButtons, true);
        SetWidgetActive(lblShortage, false);
        SetActive(timeGroup, true);
        stopForge();
        // Ready refers to this piece, while the one worker may be busy with another. Then the
        // normal craft button is disabled and the busy label appears; the instant button is left
        // as it is, since it does not wait for the worker.
        const bool otherBusy = worker && worker->isBusy();
        if (auto button = btnCraft.Get()) {
            if (otherBusy)
                Utils::disabledButton(button.get());
            else
                Utils::enabledButton(button.get());
        }
        SetWidgetActive(lblBusy, otherBusy);
    } else {
        SetWidgetActive(workerBar, false);
        SetWidgetActive(lblShortage, true);
        SetActive(craftButtons, false);
        SetActive(timeGroup, true);
        closeSelectMaterial();
        // The popup is closed in this state as in the crafting state, which also resets
        // currSelectMaterialIndex, so a late cell tap is ignored.
        stopForge();
    }
    initMaterials();
    setSubEquip(subEquipVO);
}

// A recipe entry is slot, material type, count: {2, 7, 40} asks for 40 pieces of type 7 in slot 2.
// Entries shorter than three numbers are passed over, so callers can read indices 0 to 2 of the
// result without a size check. The first entry for a slot wins, and the pointer refers into
// equipVO, so it must not be kept once the piece changes.
const std::vector<int32_t>* EquipCraftingView::RecipeEntry(int32_t slot) const
{
    if (!equipVO)
        return nullptr;
    for (const auto& entry : equipVO->EQUIP_MATERIAL)
        if (entry.size() >= 3 && entry[0] == slot)
            return &entry;
    return nullptr;
}

// Has two sources. While this piece is being crafted, the slots show what the job spends, placed
// by the job's own pos; otherwise they follow the recipe and the player's stock.
void EquipCraftingView::initMaterials()
{
    if (IsCraftingThis()) {
        for (const auto& m : worker->equipWorker->material_list) {
            // The position comes with the job's data and is used as an array index, so a value
            // outside the slots is skipped.
            if (m.pos < 0 || static_cast<size_t>(m.pos) >= SLOTS)
                continue;
            auto item = StaticItem(m.m_id);
            if (!item) {
                ZRLog::PrintfWarning("EquipCraftingView: the crafting job spends item " + std::to_string(m.m_id) + ", which has no item row");
                continue;
            }
            setMaterialDatas(item, static_cast<size_t>(m.pos), m.count, MaterialRow(m.m_id));
        }
        return;
    }
    const auto& recipe = equipVO ? equipVO->EQUIP_MATERIAL : IntArrays {};
    // Runs over the slots rather than the recipe. A recipe with two entries still makes SLOTS
    // calls, and the calls past its end pass null so that the unused slots get locked.
    for (size_t k = 0; k < SLOTS; ++k)
        setMaterial(k < recipe.size() ? &recipe[k] : nullptr);
}

// Locks a slot that takes no material. The count of 0 alone would read as a shortage; the shown
// lock is what makes isMaterialReady leave the slot out, so the two must be set together. The
// cleared row keeps the slot out of the chances and makes SendCraft send id 0 for it.
void EquipCraftingView::emptySlot(size_t slot)
{
    if (slot >= SLOTS)
        return;
    auto& s = slots[slot];
    ClearPicture(s.icon);
    ClearPicture(s.frame);
    SetWidgetActive(s.count, false);
    SetActive(s.lock, true);
    SetActive(s.ready, false);
    equipMaterialGDSs[slot] = nullptr;
    materialCount[slot] = 0;
}

void EquipCraftingView::setMaterial(const std::vector<int32_t>* entry)
{
    if (!entry) {
        // Each null call locks one slot, the first still at -1. If the recipe filled slots 0 and
        // 1, the third call locks slot 2 and the fourth slot 3. On a later refresh those slots
        // hold 0, none is found and nothing changes.
        const auto at = std::find(materialCount.begin(), materialCount.end(), -1);
        if (at != materialCount.end())
            emptySlot(static_cast<size_t>(at - materialCount.begin()));
        return;
    }
    if (entry->size() < 3 || (*entry)[0] < 0 || static_cast<size_t>((*entry)[0]) >= SLOTS)
        return;
    const auto slot = static_cast<size_t>((*entry)[0]);
    const int32_t type = (*entry)[1];
    const int32_t count = (*entry)[2];
    // Type 0 in a recipe means that the slot is unused.
    if (type == 0) {
        emptySlot(slot);
        return;
    }
    const auto rows = MaterialsOf(type);
    auto items = ItemProxy::Instance();
    // Goes through the type's rows from last to first and takes the first one held in sufficient
    // number. For a count of 5 with 9, 6 and 2 held in table order, the last row fails and the
    // middle one is chosen.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (!*it)
            continue;
        if (Held((*it)->MATERIAL_ID) >= count) {
            setMaterialDatas(items->getPlayerItemVO((*it)->MATERIAL_ID), slot, count, *it);
            return;
        }
    }
    if (materialCount[slot] > 0)
        return;
    if (rows.empty() || !rows.front()) {
        emptySlot(slot);
        return;
    }
    // Nothing suffices from here on, so the slot is filled only to show what is lacking. The
    // type's first row is preferred if the player has that item; for example, 2 held of 5 needed
    // gives a gray icon and "2/5".
    if (items && items->isPlayerItem(rows.front()->MATERIAL_ID)) {
        setMaterialDatas(items->getPlayerItemVO(rows.front()->MATERIAL_ID), slot, count, rows.front());
        return;
    }
    // With no such item, the first row that has an item record supplies the icon. Rows without a
    // record are skipped, and if none has one the slot is locked.
    for (const auto& row : rows)
        if (auto item = row ? StaticItem(row->MATERIAL_ID) : nullptr) {
            setMaterialDatas(item, slot, count, row);
            return;
        }
    emptySlot(slot);
}

// Puts one material into a slot and records whether it suffices. materialCount gets the needed
// count on success and 0 on a shortage, never the number held: with 3 held of 5 needed it becomes
// 0, with 8 held it becomes 5. isMaterialReady and setChances build on this. A null row is looked
// up by the item's id.
void EquipCraftingView::setMaterialDatas(const ItemPtr& item, size_t slot, int32_t count, std::shared_ptr<MaterialGDS> row)
{
    if (!item || slot >= SLOTS)
        return;
    if (!row)
        row = MaterialRow(item->id());
    auto& s = slots[slot];
    if (auto items = ItemProxy::Instance())
        items->loadItemIconTexture2D(item->getIcoPath(), Into(s.icon), Owner(*this));
    const int32_t held = Held(item->id());
    const bool running = IsCraftingThis();
    // A running job counts as supplied whatever the player holds now, since its count comes from
    // the job. For the same reason the label then shows the bare count instead of held and needed.
    if (held >= count || running) {
        if (auto icon = s.icon.Get())
            ImageEffect::TurnNormal(icon.get());
        materialCount[slot] = count;
        Frame(s.frame, ItemProxy::loadIcoBGTexture(*item), row ? row->MATERIAL_QUALITY : 0);
        SetActive(s.ready, true);
    } else {
        if (auto icon = s.icon.Get())
            ImageEffect::TurnGray(icon.get());
        materialCount[slot] = 0;
        ClearPicture(s.frame);
        SetActive(s.ready, false);
    }
    // The row is stored even when the material is short, so the popup can still mark it and take
    // its title from it.
    equipMaterialGDSs[slot] = row;
    if (auto label = s.count.Get()) {
        label->SetText(running ? std::to_string(count) : ExtraMethods::FormatWithComma(held) + "/" + ExtraMethods::FormatWithComma(count));
        if (label->Object())
            label->Object()->SetActive(true);
    }
    // Unlocks a slot that emptySlot may have locked earlier; with the lock still shown, taps on it
    // would be ignored.
    SetActive(s.lock, false);
}

// A slot blocks when its count is 0 and it is not locked, that is, when a material is wanted but
// short. A locked slot also has 0 but needs nothing. During this piece's own job the answer is
// true without looking at the slots.
bool EquipCraftingView::isMaterialReady() const
{
    if (IsCraftingThis())
        return true;
    for (size_t k = 0; k < SLOTS; ++k)
        if (materialCount[k] == 0 && !IsShown(slots[k].lock))
            return false;
    return true;
}

// A recipe without a lower piece is satisfied as it stands.
bool EquipCraftingView::isSubEquipReady() const { return !TakesSubEquip() || subEquipVO != nullptr; }

void EquipCraftingView::setReadyMarks()
{
    // Both marks follow the same condition, so this must run after a change to either the
    // materials or the lower piece.
    const bool on = isMaterialReady() && isSubEquipReady();
    SetActive(ready, on);
    SetActive(ready1, on);
}

// Stores the lower piece and draws its slot in one of four states: spent by the running job,
// chosen by the player, wanted but not chosen, or not part of the recipe. Null is a valid argument
// and means nothing is chosen. It ends by refreshing the common ready marks, which depend on the
// piece set here.
void EquipCraftingView::setSubEquip(const std::shared_ptr<ZRClient::EquipVO>& piece)
{
    // setCraft passes the member itself, so piece may refer to subEquipVO. The parameter is not
    // read after this line, as later branches overwrite the member.
    subEquipVO = piece;
    auto equip = EquipProxy::Instance();
    auto hideHoles = [&] {
        if (equip)
            equip->setEquipInlay(subIcon.Get(), std::nullopt, std::nullopt);
    };
    const int32_t jobLower = IsCraftingThis() ? worker->equipWorker->sub_equip_gds_id : 0;
    if (TakesSubEquip() && jobLower > 0) {
        // The job records only the table id of the piece it spends, so a new object is built from
        // that id for display. It replaces whatever the player had chosen, and UpdateWork clears
        // it again when the job is cancelled.
        subEquipVO = EquipProxy::getNewEquipVO(jobLower);
        if (equip && subEquipVO)
            equip->loadEquipIconTexture2D(subEquipVO, Into(subIcon), Owner(*this));
        Frame(subFrame, equip ? equip->loadIcoBGTexture() : nullptr,
            subEquipVO && subEquipVO->equipmentBuffGDS ? subEquipVO->equipmentBuffGDS->EQUIP_QUALITY : 0);
        SetActive(subLock, false);
        SetActive(subAdd, false);
        SetActive(subReady, true);
        SetActive(subOwnReady, true);
        hideHoles();
    } else if (TakesSubEquip() && subEquipVO) {
        if (equip)
            equip->loadEquipIconTexture2D(subEquipVO, Into(subIcon), Owner(*this));
        Frame(subFrame, equip ? equip->loadIcoBGTexture() : nullptr, subEquipVO->equipmentBuffGDS ? subEquipVO->equipmentBuffGDS->EQUIP_QUALITY : 0);
        SetActive(subLock, false);
        SetActive(subAdd, false);
        SetActive(subReady, isMaterialReady());
        SetActive(subOwnReady, true);
        // Only a piece chosen by the player gets its inlay drawn; the other three states call
        // hideHoles, so that the holes of an earlier piece do not stay behind.
        if (equip)
            equip->setEquipInlay(EquipMainTypeConstants::PLAYER, subEquipVO, subIcon.Get());
    } else if (TakesSubEquip()) {
        ClearPicture(subIcon);
        ClearPicture(subFrame);
        SetActive(subLock, false);
        SetActive(subAdd, true);
        SetActive(subReady, false);
        SetActive(subOwnReady, false);
        hideHoles();
    } else {
        // A piece left from an earlier call is dropped, because setChances and SendCraft would
        // otherwise still take it into account.
        subEquipVO = nullptr;
        ClearPicture(subIcon);
        ClearPicture(subFrame);
        SetActive(subLock, true);
        SetActive(subAdd, false);
        SetActive(subReady, isMaterialReady());
        SetActive(subOwnReady, false);
        hideHoles();
    }
    setReadyMarks();
}

// Computes the chance of each quality from the materials and the lower piece. It reads only state
// left by setCraft, setMaterialDatas and setSubEquip, so it has to run after them.
void EquipCraftingView::setChances()
{
    if (!lblChancesValue.empty())
        SetText(lblChancesValue[0], ZR::Translate("equipment.chances.title"));
    // Index 0 holds the title, so the values start at 1. They are set to 0% before the readiness
    // check, so an incomplete recipe does not keep the chances of the previous choice.
    for (size_t q = 1; q < lblChancesValue.size() && q <= QUALITIES; ++q)
        SetText(lblChancesValue[q], "0%");
    if (!isMaterialReady() || !isSubEquipReady())
        return;
    std::vector<EquipCraftChances::Material> materials;
    // Locked slots have no row and drop out here. The clamp turns the -1 of an unvisited slot into
    // 0.
    for (size_t k = 0; k < SLOTS; ++k)
        if (const auto& row = equipMaterialGDSs[k])
            materials.push_back({ row->MATERIAL_TYPE, row->MATERIAL_QUALITY, std::max(materialCount[k], 0) });
    std::optional<EquipCraftChances::LowerPiece> lower;
    // Without both table rows the lower piece stays unset, as its quality comes from one and its
    // level from the other.
    if (subEquipVO && subEquipVO->equipmentBuffGDS && subEquipVO->equipmentGDS)
        lower = EquipCraftChances::LowerPiece { subEquipVO->equipmentBuffGDS->EQUIP_QUALITY, subEquipVO->equipmentGDS->EQUIP_LV };
    const IntArrays none;
    const auto& pairs = equipVO && equipVO->equipmentGDS ? equipVO->equipmentGDS->ParseSubEquip() : none;
    // Finds the weight by type and quality together, since one type has a row for each of several
    // qualities. A pair without a row weighs 0.
    auto weightOf = [](int32_t type, int32_t quality) {
        for (const auto& row : MaterialsOf(type))
            if (row && row->MATERIAL_QUALITY == quality)
                return row->MATERIAL_WEIGHT;
        return 0;
    };
    auto properties = PropertyProxy::Instance();
    // The property lookup works in float, so the weight is narrowed on the way in and widened on
    // the way back. Without the proxy it passes through unchanged.
    auto topWeight = [properties](double value) {
        return properties ? static_cast<double>(properties->GetProperty1(PropertyConstants::FORGE_HIGH_QUALITY, static_cast<float>(value))) : value;
    };
    const auto texts = EquipCraftChances::Compute(materials, lower, pairs, weightOf, topWeight);
    // The result counts from 0 and the labels from 1: label 1 shows texts[0], label 2 texts[1].
    for (size_t q = 1; q < lblChancesValue.size() && q <= QUALITIES; ++q)
        SetText(lblChancesValue[q], texts[q - 1]);
}

// Builds a table of bonuses with one row per effect and one column per quality. lblBouns[n][0] is
// the effect's name and lblBouns[n][q] its value at quality q, so the second effect of the quality
// 3 row goes to lblBouns[1][3].
void EquipCraftingView::setBonus()
{
    // Rows start hidden and come back only when an effect is found for them, so a piece with fewer
    // bonuses does not show rows of the one before.
    for (const auto& row : lblBouns)
        if (!row.empty())
            ShowRow(row[0], false);
    auto gds = Gds();
    if (!gds || !equipVO)
        return;
    try {
        for (const auto& equipRow : gds->equipmentBuffGDS()) {
            // The table lists a class once per quality, so the loop goes on after a match to
            // collect the other columns.
            if (!equipRow || equipRow->EQUIP_CLASS != equipVO->EquipClass())
                continue;
            const auto buffs = equipRow->ParseMaterialBuff();
            const int32_t quality = equipRow->EQUIP_QUALITY;
            for (size_t n = 0; n < buffs.size(); ++n) {
                const auto& pair = buffs[n];
                const int32_t effect = EquipBuffText::EffectOf(pair);
                if (effect < 1)
                    continue;
                // Effects beyond the number of label rows are not shown; the check guards the
                // index that follows.
                if (n >= lblBouns.size())
                    break;
                const auto& labels = lblBouns[n];
                if (labels.empty())
                    continue;
                SetText(labels[0], Utils::getPropertyName(effect));
                // A quality outside the label columns writes no value, while the effect's name
                // still appears. Index 0 is excluded because it holds the name.
                if (quality >= 1 && static_cast<size_t>(quality) < labels.size())
                    SetText(labels[static_cast<size_t>(quality)], EquipBuffText::Value(pair[1]) + EquipBuffText::PercentMark(effect));
                ShowRow(labels[0], true);
            }
        }
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("EquipCraftingView: the equipment table: ") + e.what());
    }
}

void EquipCraftingView::updateCraftingMaterials()
{
    // The chances come second, as they read the counts and rows that setCraft renews.
    setCraft();
    setChances();
}

// Opens the popup with one cell per material of the entry's type. The entry must come from
// RecipeEntry for a slot below SLOTS, because its numbers are used here unchecked. If popup or
// grid is missing it returns before changing anything, and the popup index stays as it was.
void EquipCraftingView::showSelectMaterial(const std::vector<int32_t>& entry)
{
    const auto slot = static_cast<size_t>(entry[0]);
    auto popup = selectPopup.Get();
    auto grid = selectGrid.Get();
    auto cellTemplate = selectCell.Get();
    if (!popup || !grid || !grid->Object())
        return;
    popup->SetActive(true);
    const auto rows = MaterialsOf(entry[1]);
    auto items = ItemProxy::Instance();
    auto parent = grid->Object()->shared_from_this();
    std::vector<std::shared_ptr<EquipCraftingMaterial>> cells;
    // Cells of earlier openings are collected for reuse. With 6 cells present, 4 rows use four and
    // hide two, while 8 rows use all six and copy the template twice.
    for (const auto& child : parent->Children())
        if (auto cell = child->GetComponent<EquipCraftingMaterial>())
            cells.push_back(cell);
    size_t used = 0;
    for (const auto& row : rows) {
        if (!row)
            continue;
        ItemPtr item = items ? items->getPlayerItemVO(row->MATERIAL_ID) : nullptr;
        // A material the player does not have still gets a cell, built from its id with a count of
        // 0.
        if (!item)
            item = std::make_shared<ZRClient::ItemVO>(row->MATERIAL_ID, 0);
        if (used >= cells.size()) {
            if (!cellTemplate || !cellTemplate->Object())
                break;
            auto copy = engine::SceneObject::Instantiate(*cellTemplate->Object(), parent);
            copy->SetActive(true);
            cells.push_back(copy->GetComponent<EquipCraftingMaterial>());
        }
        // The index advances even when the copy turned out to have no cell component, so a null
        // entry costs one place instead of being met again for the next row.
        auto cell = cells[used++];
        if (!cell)
            continue;
        if (cell->Object())
            cell->Object()->SetActive(true);
        cell->setData(item);
        // Has to follow setData, which clears the mark.
        cell->SetSelected(equipMaterialGDSs[slot] && equipMaterialGDSs[slot]->MATERIAL_ID == row->MATERIAL_ID);
    }
    for (size_t i = used; i < cells.size(); ++i)
        if (cells[i] && cells[i]->Object())
            cells[i]->Object()->SetActive(false);
    // Laid out only after the surplus cells are hidden, so the grid works on the final set.
    grid->Reposition();
    // All rows here share one type, so the current material or, failing that, the first row can
    // supply the type's name.
    const auto titleRow = equipMaterialGDSs[slot] ? equipMaterialGDSs[slot] : (rows.empty() ? nullptr : rows.front());
    SetText(lblSelectTitle, titleRow ? EquipProxy::getMaterialTypeName(*titleRow) : std::string());
    // From here on clickItem knows which slot a tapped cell belongs to.
    currSelectMaterialIndex = static_cast<int32_t>(slot);
}

void EquipCraftingView::closeSelectMaterial()
{
    SetActive(selectPopup, false);
    // -1 means that the popup is closed; clickItem and OnClickMaterial test for it, so hiding the
    // popup without this reset would leave them acting on the old slot.
    currSelectMaterialIndex = -1;
}

// Takes the id of a tapped cell and puts that material into the slot whose popup is open. Stock is
// checked again at this point, and a shortage gives a toast and leaves the slot as it was. The
// popup stays open afterwards with the mark moved.
void EquipCraftingView::clickItem(int32_t id)
{
    if (currSelectMaterialIndex < 0 || static_cast<size_t>(currSelectMaterialIndex) >= SLOTS)
        return;
    const auto* entry = RecipeEntry(currSelectMaterialIndex);
    const int32_t count = entry ? (*entry)[2] : 0;
    auto items = ItemProxy::Instance();
    auto item = items ? items->getPlayerItemVO(id) : nullptr;
    if (!item || Held(id) < count) {
        Toast("equipment.material_not_enough");
        return;
    }
    setMaterialDatas(item, static_cast<size_t>(currSelectMaterialIndex), count, MaterialRow(id));
    // The slot is written first, since the chances and the ready marks are both worked out from
    // it.
    setChances();
    setReadyMarks();
    // Goes over the cells instead of only the tapped one, so the mark leaves the earlier choice in
    // the same pass.
    if (auto grid = selectGrid.Get(); grid && grid->Object())
        for (const auto& child : grid->Object()->Children())
            if (auto cell = child->GetComponent<EquipCraftingMaterial>())
                cell->SetSelected(cell->itemVO && cell->itemVO->id() == id);
}

void EquipCraftingView::OnClickMaterial()
{
    auto* button = engine::UIButton::Current();
    auto* object = button ? button->Object() : nullptr;
    if (!object)
        return;
    int32_t k = -1;
    // One handler serves the slots, so the tapped slot is found by comparing the button's object
    // with each slot's root. A button that is no slot root leaves k at -1.
    for (size_t i = 0; i < SLOTS; ++i)
        if (slots[i].root.Get().get() == object)
            k = static_cast<int32_t>(i);
    if (k < 0 || IsShown(slots[static_cast<size_t>(k)].lock))
        return;
    // While the popup is open, a tap on any unlocked slot closes it, even if it belongs to another
    // slot; a second tap then opens the new one.
    if (currSelectMaterialIndex >= 0) {
        closeSelectMaterial();
        return;
    }
    if (const auto* entry = RecipeEntry(k))
        showSelectMaterial(*entry);
}

void EquipCraftingView::OnClickMask() { closeSelectMaterial(); }

void EquipCraftingView::OnClickSubEquip()
{
    if (!TakesSubEquip() || IsCraftingThis())
        return;
    // The list has no labels, so its order is the contract: the first number of each lower-piece
    // pair, then EQUIP_OUTER, then the id of the chosen piece or 0. Two pairs starting with 11 and
    // 12, an outer value of 0 and no choice give 11, 12, 0, 0.
    std::vector<int64_t> data;
    for (const auto& pair : equipVO->equipmentGDS->ParseSubEquip())
        data.push_back(pair.empty() ? 0 : pair[0]);
    data.push_back(equipVO->equipmentGDS->EQUIP_OUTER);
    data.push_back(subEquipVO ? subEquipVO->PlayerEquipID : 0);
    ZRFrameManager::Open(WindowID::EQUIP_SELECT_DIALOG, ContentID::EQUIP_SELECT_CONTENT, data, WindowStyle::TRANSFORM_BIG_WINDOW);
}

void EquipCraftingView::OnClickCraft() { Craft(false); }

void EquipCraftingView::OnClickInstantCraft() { Craft(true); }

// Common path of both craft buttons, holding the checks that need the player. Full equipment
// storage stops it with the unlock dialog; a lower piece with gems asks for confirmation first,
// and only the confirm callback goes on to SendCraft.
void EquipCraftingView::Craft(bool instant)
{
    auto equip = EquipProxy::Instance();
    if (!equip || !equipVO)
        return;
    if (equip->isEquipmentSlotFull()) {
        EquipProxy::showStorageboxSlotUnlock();
        return;
    }
    if (subEquipVO && subEquipVO->HasGem()) {
        // The alert can outlast the dialog, so its callback holds the view weakly and does nothing
        // if the view is gone by then.
        engine::Weak<EquipCraftingView> self(std::static_pointer_cast<EquipCraftingView>(shared_from_this()));
        ZRAlert::Show(ZR::Translate("redconfirm.warning.break.inlaygem"), ZR::Translate("common.warning"), ZRClient::ALERT_LEVEL::WARNING,
            ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.confirm"),
            [self, instant] {
                if (auto view = self.Get())
                    view->SendCraft(instant);
            },
            nullptr, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
        return;
    }
    SendCraft(instant);
}

// Sends the request with the ids now in the slots. A slot without a material row sends 0, as does
// a missing lower piece. The calls name ids[0] to ids[3] one by one, so a change of SLOTS has to
// be carried into both of them.
void EquipCraftingView::SendCraft(bool instant)
{
    auto net = NetProxy::Instance();
    if (!net || !equipVO)
        return;
    std::array<int32_t, SLOTS> ids {};
    for (size_t k = 0; k < SLOTS; ++k)
        ids[k] = equipMaterialGDSs[k] ? equipMaterialGDSs[k]->MATERIAL_ID : 0;
    const int64_t lower = subEquipVO ? subEquipVO->PlayerEquipID : 0;
    auto busy = std::make_shared<NetIndicatorVO>();
    if (instant) {
        auto player = PlayerProxy::Instance();
        // Checked against the same instantGoldValue that the label shows and the request carries.
        // Too little gold ends here, before anything is sent.
        if (!player || !player->HasEnoughGold(instantGoldValue, true))
            return;
        if (auto b = btnInstant.Get(); b && b->Object())
            busy->trigger = b->Object()->shared_from_this();
        engine::Weak<EquipCraftingView> self(std::static_pointer_cast<EquipCraftingView>(shared_from_this()));
        net->OnEquipmentInstantCraft(equipVO->EquipClass(), ids[0], ids[1], ids[2], ids[3], lower, instantGoldValue,
            [self](int64_t id) {
                auto view = self.Get();
                if (!view)
                    return;
                if (auto frames = ZRFrameManager::Instance())
                    frames->Hide(view->WindowId());
                auto equip = EquipProxy::Instance();
                EquipmentDetailData detail;
                detail.equipVO = equip ? equip->getPlayerEquipVO(id) : nullptr;
                detail.type = 1;
                ZRFrameManager::Open(WindowID::EQUIP_DETAIL_DIALOG, ContentID::EQUIP_DETAIL_CONTENT, detail, WindowStyle::TRANSFORM_WINDOW);
            },
            busy);
    } else {
        if (auto b = btnCraft.Get(); b && b->Object())
            busy->trigger = b->Object()->shared_from_this();
        net->OnEquipmentCraft(equipVO->EquipClass(), ids[0], ids[1], ids[2], ids[3], lower, busy);
    }
    // Lets DoingWork respond once more, so that the next notice of a running job can bring the
    // dialog into its crafting state.
    isDoingWork = false;
}

// Where to get the materials depends on EQUIP_OUTER: 1 leads to the payment view for the
// activity's monster, 2 to a tab of the item navigation, and other values to the list of material
// sources.
void EquipCraftingView::OnClickMore()
{
    if (!equipVO || !equipVO->equipmentGDS)
        return;
    const auto& row = *equipVO->equipmentGDS;
    if (row.EQUIP_OUTER == 1) {
        const int32_t monster = EquipProxy::getActivityMonsterID(row);
        auto payment = PaymentProxy::Instance();
        // A monster id of 0 or less cannot be opened and is logged as a table error; a valid id
        // without a payment proxy does nothing.
        if (monster > 0 && payment)
            payment->ShowPaymentView(IAPViewTypeConstants::FUNCTION, monster);
        else if (monster <= 0)
            ZRLog::PrintfError("EquipClassGDS: " + std::to_string(row.EQUIP_CLASS) + " EQUIP_GROUP error!");
        return;
    }
    if (row.EQUIP_OUTER == 2) {
        ZRFrameManager::Open(WindowID::ITEM_NAVIGATION_DIALOG, ContentID::ITEM_NAVIGATION, ITEM_NAVIGATION_TAB, WindowStyle::BIG_TAB_WINDOW);
        return;
    }
    // This window's id travels as the opening data.
    ZRFrameManager::Open(WindowID::EQUIPMATERIALGETVIEW_DIALOG, ContentID::EQUIPMATERIALGETVIEW_CONTENT, WindowId(), WindowStyle::TRANSFORM_BIG_WINDOW);
}

void EquipCraftingView::OnClickStorage()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(WindowId());
    EquipProxy::switchToMaterialWindow();
}

void EquipCraftingView::OnClickHelp()
{
    EquipHelpPanel::Open(helpContent, btnHelp);
}

// Starts the forge effects for a running job. The forge object is activated first, then its tweens
// are set to loop, as stopForge leaves them on Once. Without a forge object the whole effect is
// skipped.
void EquipCraftingView::playForge()
{
    auto forge = forgeAnimation.Get();
    if (!forge)
        return;
    forge->SetActive(true);
    if (auto fire = equipmentFire.Get())
        fire->Play();
    for (const auto& tween : forge->GetComponentsInChildren<engine::TweenAlpha>(true)) {
        tween->TweenStyle = engine::UITweener::Style::Loop;
        tween->PlayForward();
    }
    // The icon uses a TweenColor, which the loop over TweenAlpha does not reach, so it is started
    // separately.
    if (auto icon = equipIcon.Get(); icon && icon->Object())
        if (auto tween = icon->Object()->GetComponent<engine::TweenColor>()) {
            tween->TweenStyle = engine::UITweener::Style::Loop;
            tween->PlayForward();
        }
    // Switches one named effect on or off. A name missing under the forge is ignored, and an
    // effect being turned off returns before its tween and particles are started.
    auto part = [&](const std::string& name, bool on) {
        auto o = forge->FindDeep(name);
        if (!o)
            return;
        o->SetActive(on);
        if (!on)
            return;
        if (auto tween = o->GetComponent<engine::TweenAlpha>()) {
            tween->TweenStyle = engine::UITweener::Style::Loop;
            tween->PlayForward();
        }
        if (auto particles = o->GetComponent<engine::ParticleSystem>())
            particles->Play();
    };
    for (size_t k = 0; k < SLOTS; ++k) {
        auto icon = slots[k].icon.Get();
        // The picture decides whether a slot's effects burn, so locked slots, whose icon emptySlot
        // has cleared, stay dark.
        const bool set = icon && icon->MainTexture();
        part("material_fg_" + std::to_string(k), set);
        part("material_fire_" + std::to_string(k), set);
    }
    part("subequip_fg", true);
    part("subequip_fire", true);
}

void EquipCraftingView::stopForge()
{
    auto forge = forgeAnimation.Get();
    if (!forge)
        return;
    forge->SetActive(false);
    if (auto fire = equipmentFire.Get())
        fire->Pause();
    // Style Once ends the looping after the current pass instead of cutting the tween off.
    // playForge sets Loop again.
    for (const auto& tween : forge->GetComponentsInChildren<engine::TweenAlpha>(true))
        tween->TweenStyle = engine::UITweener::Style::Once;
    if (auto icon = equipIcon.Get(); icon && icon->Object())
        if (auto tween = icon->Object()->GetComponent<engine::TweenColor>())
            tween->TweenStyle = engine::UITweener::Style::Once;
    auto stop = [&](const std::string& name) {
        auto o = forge->FindDeep(name);
        if (!o)
            return;
        o->SetActive(false);
        if (auto particles = o->GetComponent<engine::ParticleSystem>())
            particles->Pause();
    };
    for (size_t k = 0; k < SLOTS; ++k) {
        auto icon = slots[k].icon.Get();
        if (icon && icon->MainTexture()) {
            stop("material_fg_" + std::to_string(k));
            stop("material_fire_" + std::to_string(k));
        }
    }
    stop("subequip_fg");
    stop("subequip_fire");
}

// Reacts to the recurring notice that a worker is at work, but refreshes only once: isDoingWork
// latches after the first response and SendCraft releases it. This spares a full rebuild of the
// slots on each notice.
void EquipCraftingView::DoingWork()
{
    if (!Object() || !Object()->ActiveInHierarchy() || isDoingWork)
        return;
    auto city = CityProxy::Instance();
    auto job = city ? city->getEquipCraftWorker() : nullptr;
    if (!job || !job->equipWorker || !equipVO)
        return;
    if (job->equipWorker->equip_type == equipVO->EquipClass()) {
        // Returns without setting the latch, so a later notice can still do the refresh once the
        // job is really running.
        if (!job->isBusy())
            return;
        setCraft();
    }
    // Also reached when the job belongs to another piece; then nothing needs redrawing and the
    // later notices are ignored too.
    isDoingWork = true;
}

// Handles the end of an equipment job and ignores other worker types as well as a hidden dialog. A
// finished job closes the window whichever piece it was for, while a cancelled one matters only if
// it was for the piece shown.
void EquipCraftingView::UpdateWork(std::string_view name, const ZRClient::WorkerPtr& job)
{
    if (!Object() || !Object()->ActiveInHierarchy() || !job || job->type != WorkerType::EQUIPMENT)
        return;
    if (name == WorkerNotication::WORKER_FINISH || name == WorkerNotication::WORKER_REACH_ENDTIME) {
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(WindowId());
        auto city = CityProxy::Instance();
        // A city without a blacksmith building just closes the window, with no move to its slot.
        if (auto blacksmith = city ? city->FindBlackSmithBuilding() : nullptr)
            ZR::MVC::Facade::Instance().SendNotification(std::make_shared<MoveSlotNotication>(blacksmith->slot, MOVE_SECONDS));
        return;
    }
    if (name == WorkerNotication::WORKER_CANCEL && job->equipWorker && equipVO && job->equipWorker->equip_type == equipVO->EquipClass()) {
        // The status is set before setCraft, whose checks ask whether the worker is busy. The
        // lower piece is cleared as well, because during the job it was an object built from a
        // table id, not one of the player's pieces.
        job->setStatus(WorkerStatus::IDLE);
        subEquipVO = nullptr;
        setCraft();
    }
}

std::shared_ptr<EquipCraftingView> EquipCraftingViewMediator::ActiveView() const
{
    // The lock keeps the view alive for the caller, who gets null when it is gone or hidden.
    auto view = m_view.lock();
    return view && view->Object() && view->Object()->ActiveInHierarchy() ? view : nullptr;
}

// Maps notifications to view methods. The handlers capture this, so they must not be called after
// the mediator is gone. They lock the view at each call instead of holding it, so a destroyed view
// turns them into no-ops.
ZR::MVC::NotificationInterests EquipCraftingViewMediator::ListNotificationInterests()
{
    // Shared by the three worker notifications; the name is passed on because UpdateWork uses it
    // to tell finish from cancel.
    auto work = [this](const ZR::MVC::NotificationPtr& n) {
        auto note = std::dynamic_pointer_cast<WorkerNotication>(n);
        if (auto view = m_view.lock(); view && note)
            view->UpdateWork(n->Name(), note->worker);
    };
    return { { DefaultNotication::RESOURCE_CHANGE,
                 [this](const ZR::MVC::NotificationPtr&) {
                     if (auto view = ActiveView())
                         view->setSliverValue();
                 } },
        { DefaultNotication::WORKER_DOING,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto view = m_view.lock())
                    view->DoingWork();
            } },
        { WorkerNotication::WORKER_FINISH, work }, { WorkerNotication::WORKER_CANCEL, work }, { WorkerNotication::WORKER_REACH_ENDTIME, work },
        { ItemNotication::PLAYER_ITEM_CHANGE,
            [this](const ZR::MVC::NotificationPtr&) {
                // Needs a piece but not a visible dialog, so a hidden view keeps its slots in step
                // with the player's items.
                if (auto view = m_view.lock(); view && view->equipVO)
                    view->updateCraftingMaterials();
            } },
        { CloseWindowNotication::NAME,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto note = std::dynamic_pointer_cast<CloseWindowNotication>(n);
                auto view = m_view.lock();
                // The empty id is excluded because WindowId returns an empty string once the
                // window is gone, and two empty ids would otherwise match.
                if (note && view && !note->ID.empty() && note->ID == view->WindowId())
                    if (auto frames = ZRFrameManager::Instance())
                        frames->Hide(note->ID);
            } },
        { EquipNotication::SELECT_PLAYER_EQUIP, [this](const ZR::MVC::NotificationPtr& n) {
             auto note = std::dynamic_pointer_cast<EquipNotication>(n);
             auto view = m_view.lock();
             if (note && view && view->equipVO) {
                 // The chosen piece is stored before the chances are computed from it. A
                 // notification carrying no piece clears the choice.
                 view->setSubEquip(note->equip);
                 view->setChances();
             }
         } } };
}

void EquipCraftingViewMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.craft_equipment"));
    auto view = m_view.lock();
    if (!view)
        return;
    // The cast matches the exact type only: data must hold a shared_ptr to a non-const EquipVO.
    // Another type gives null here rather than an exception, and is logged like a null piece,
    // leaving the view without new data.
    const auto* piece = std::any_cast<std::shared_ptr<ZRClient::EquipVO>>(&data);
    if (!piece || !*piece) {
        ZRLog::PrintfError("EquipCraftingView: opened without a piece");
        return;
    }
    view->initData(*piece);
}
