#include "game/march/SelectTroopList.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/widgets/LabelLayout.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/alliance/AllianceVO.h"
#include "game/city/CityProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonVO.h"
#include "game/items/ItemProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/TileMenuActions.h"
#include "game/march/MarchProxy.h"
#include "game/march/MarchVO.h"
#include "game/march/SelectTroopListItem.h"
#include "game/march/SelectTroopListMediator.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffTypeConstants.h"
#include "game/troops/TroopVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/list/ZRListView.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/ImageEffect.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cmath>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<SelectTroopList, SelectTroopListMediator>();

constexpr engine::Vector3 LOAD_BESIDE_ICON { 941, -57, 0 };
constexpr engine::Vector3 LOAD_ALONE { 900, -57, 0 };
constexpr float STAR_X = 550, STAR_Y = 40;
constexpr int32_t TIME_GAP = 5;

bool IsRally(MarchSubType type) { return type == MarchSubType::RALLY_STARTUP || type == MarchSubType::RALLY_JOIN; }

void Enable(const engine::Weak<engine::UIButton>& button, bool on)
{
    if (auto b = button.Get())
        b->SetIsEnabled(on);
}

}

const engine::MethodTable& SelectTroopList::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SelectTroopList>(ZRContent::Methods(),
        { { "OnQuickSelect", &SelectTroopList::OnQuickSelect }, { "onMarch", &SelectTroopList::onMarch }, { "Mode1", &SelectTroopList::Mode1 },
            { "Mode2", &SelectTroopList::Mode2 }, { "Mode3", &SelectTroopList::Mode3 }, { "Mode4", &SelectTroopList::Mode4 },
            { "Mode5", &SelectTroopList::Mode5 }, { "OnAlertMode1", &SelectTroopList::OnAlertMode1 }, { "OnAlertMode2", &SelectTroopList::OnAlertMode2 },
            { "OnAlertMode3", &SelectTroopList::OnAlertMode3 }, { "OnAlertMode4", &SelectTroopList::OnAlertMode4 },
            { "OnAlertMode5", &SelectTroopList::OnAlertMode5 }, { "OnClickDragon", &SelectTroopList::OnClickDragon },
            { "OnClickSubDragon", &SelectTroopList::OnClickSubDragon }, { "onAdd", &SelectTroopList::onAdd } });
    return t;
}

void SelectTroopList::Awake()
{
    (void)registered;
    if (auto view = list.Get()) {
        view->Init();
        view->AskRowsOf(std::weak_ptr<SelectTroopList>(std::static_pointer_cast<SelectTroopList>(shared_from_this())));
    }
}

int32_t SelectTroopList::ModeCount(const ZRClient::TroopVO& troop) const
{
    return currentMode == MarchMode::NORMAL ? troop.recommendMarchCount : troop.settingCount;
}

void SelectTroopList::SetData(const Troops& list_, int32_t capacity, const std::shared_ptr<ZRClient::MapCellVO>& cell,
    const std::shared_ptr<ZRView::MarchVO>& march, bool isEnough)
{
    troops = list_;
    maxCapacity = std::max(capacity, 0);
    mapCell = cell;
    marchVO = march;
    currentEditMode = EditMode::OFF;
    isClear = true;
    ViewEvents::SetActive(imgEditStar, false);
    InitUI();
    ResetSelectTroop(false);
    UpdateButtonState();
    int64_t asked = 0;
    for (const auto& troop : troops)
        if (troop)
            asked += ModeCount(*troop);
    if (asked > maxCapacity || !isEnough)
        Enable(btnMarch, false);
    InitDragonUI();
}

void SelectTroopList::InitUI()
{
    ViewEvents::SetText(lblTroop, ZR::Translate("common.troops") + ": ");
    SetRallyInfo();
    ViewEvents::SetText(lblPower, ZR::Translate("common.load") + ": ");
    const std::string sprite = mapCell ? mapCell->objTypeSpriteName() : std::string();
    if (auto icon = ico_res.Get()) {
        ViewEvents::SetActive(icon, !sprite.empty());
        if (!sprite.empty())
            icon->SetSpriteName(sprite);
    }
    if (auto label = lblPowerNum.Get(); label && label->Object())
        label->Object()->SetLocalPosition(sprite.empty() ? LOAD_ALONE : LOAD_BESIDE_ICON);
    ViewEvents::SetText(lblEmptyWarning, ZR::Translate("dialog.empty.march"));
    const bool none = troops.empty();
    ViewEvents::SetActive(emptyWarning, none);
    ViewEvents::SetActive(list, !none);
    Enable(btnQuickSelect, !none);
    if (none)
        Enable(btnMarch, false);
    int32_t castle = 0;
    if (auto city = CityProxy::Instance())
        if (auto building = city->City.getCastleBuilding())
            castle = building->level;
    for (size_t i = 0; i < SLOT_LEVELS.size(); ++i) {
        const bool open = castle >= SLOT_LEVELS[i];
        ViewEvents::SetActive(btnLocks[i], !open);
        ViewEvents::SetActive(modes[i], open);
    }
}

void SelectTroopList::SetRallyInfo()
{
    const auto& times = ZRClient::AllianceVO::rallyTimeMaping();
    const auto found = marchVO && IsRally(marchVO->marchType) ? times.find(marchVO->rallyTime) : times.end();
    const bool shown = found != times.end();
    ViewEvents::SetActive(lblRallyTitle, shown);
    ViewEvents::SetActive(lblRallyTime, shown);
    if (!shown)
        return;
    ViewEvents::SetText(lblRallyTitle, ZR::Translate("common.rallytime.title") + ": ");
    ViewEvents::SetText(lblRallyTime, found->second);
    Utils::ConnectLabel(lblRallyTitle.Get().get(), lblRallyTime.Get().get(), 0, false, 0);
}

void SelectTroopList::UpdateButtonState()
{
    const bool reinforce = marchVO && marchVO->marchType == MarchSubType::REINFORCE;
    ViewEvents::SetText(lblMarch, ZR::Translate(reinforce ? "common.reinforce" : "common.march"));
    ViewEvents::SetActive(timeContainer, true);
    if (currentMode == MarchMode::NORMAL) {
        ViewEvents::SetText(lblQuickSelect, ZR::Translate("common.quickselect"));
    } else {
        Enable(btnQuickSelect, true);
        if (currentEditMode == EditMode::OFF) {
            ViewEvents::SetText(lblQuickSelect, ZR::Translate("common.return"));
        } else {
            ViewEvents::SetText(lblQuickSelect, ZR::Translate("common.cancel"));
            ViewEvents::SetText(lblMarch, ZR::Translate("common.save"));
            ViewEvents::SetActive(timeContainer, false);
        }
    }
    for (size_t i = 0; i < modes.size(); ++i)
        if (auto toggle = modes[i].Get())
            toggle->Set(static_cast<int32_t>(currentMode) == static_cast<int32_t>(i) + 1, false);
}

void SelectTroopList::ResetSelectTroop(bool resetToZero)
{
    selectTroop.clear();
    for (const auto& troop : troops)
        if (troop)
            selectTroop[troop->type_id] = resetToZero ? 0 : ModeCount(*troop);
    UpdateTroopInfo();
}

int32_t SelectTroopList::UpdateSelectTotal(int32_t typeId, int32_t wanted, int32_t available)
{
    const int64_t others = int64_t { std::max(selectTotal, 0) } - selectTroop[typeId];
    int64_t granted = wanted;
    if (others + wanted > maxCapacity)
        granted = int64_t { maxCapacity } - others;
    granted = std::max<int64_t>(std::min<int64_t>(granted, available), 0);
    selectTroop[typeId] = static_cast<int32_t>(granted);
    UpdateTroopInfo();
    return static_cast<int32_t>(granted);
}

int32_t SelectTroopList::GetSelectTotal() const
{
    int64_t total = 0;
    for (const auto& [id, count] : selectTroop)
        total += count;
    return static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
}

float SelectTroopList::LoadOf(const ZRClient::TroopVO& troop, int32_t count) const
{
    const float load = troop.getTroopLoad() * static_cast<float>(count);
    if (!mapCell || !mapCell->isResource())
        return load;
    const int32_t weight = PlayerProxy::GetResWeightByType(mapCell->obj_type);
    if (weight <= 0) {
        ZRLog::PrintfError("SelectTroopList: resource weight " + std::to_string(weight) + " of map type " + std::to_string(mapCell->obj_type) + "; load 0");
        return 0;
    }
    return load / static_cast<float>(weight);
}

std::string SelectTroopList::GetMarchLoad() const
{
    float sum = 0;
    for (const auto& troop : troops)
        if (troop) {
            const auto it = selectTroop.find(troop->type_id);
            sum += LoadOf(*troop, it == selectTroop.end() ? 0 : it->second);
        }
    return ExtraMethods::FormatWithComma(static_cast<int64_t>(std::floor(sum)));
}

int32_t SelectTroopList::GetMarchTime() const
{
    if (troops.empty() || !mapCell)
        return 0;
    MarchProxy::Troops going;
    for (const auto& troop : troops)
        if (troop) {
            const auto it = selectTroop.find(troop->type_id);
            if (it != selectTroop.end() && it->second > 0)
                going.push_back(troop);
        }
    return MarchProxy::GetTroopMarchTime(*mapCell, going, marchVO ? static_cast<int32_t>(marchVO->marchType) : 0);
}

void SelectTroopList::UpdateTroopInfo()
{
    selectTotal = GetSelectTotal();
    auto buffs = BuffProxy::Instance();
    const bool bigger = buffs && buffs->isBuffActive(static_cast<int32_t>(BuffTypeConstants::MARCH_SIZE));
    ViewEvents::SetText(lblTroopNum, std::string(selectTotal > maxCapacity ? "[9D1E00]" : "") + ExtraMethods::FormatWithComma(selectTotal)
            + (bigger ? "[-]/[66ff71]" : "[-]/") + ExtraMethods::FormatWithComma(maxCapacity));
    ViewEvents::SetText(lblPowerNum, GetMarchLoad());
    ViewEvents::SetText(lblTime, Formatter::FormatTime(GetMarchTime(), false));
    Utils::ConnectLabelAndIco(0, icoTime.Get().get(), lblTime.Get().get(), TIME_GAP);
    Enable(btnMarch, selectTotal >= 1);
    if (auto view = list.Get())
        view->ReloadData();
}

float SelectTroopList::TitleWidth() const
{
    if (auto frame = window.Get())
        if (auto head = frame->head.Get())
            if (auto title = head->lblTitle.Get())
                return title->Width();
    return 0;
}

void SelectTroopList::EnterEditMode(SelectTroopListItem&)
{
    // A NORMAL row that departs from its recommendation asks too; only presets are edited.
    if (currentMode == MarchMode::NORMAL || currentEditMode == EditMode::ON)
        return;
    currentEditMode = EditMode::ON;
    UpdateButtonState();
    if (auto star = imgEditStar.Get()) {
        ViewEvents::SetActive(star, true);
        if (star->Object())
            star->Object()->SetLocalPosition({ (TitleWidth() + static_cast<float>(star->Width())) * 0.5f + STAR_X, STAR_Y, 0 });
    }
}

void SelectTroopList::ExitEditMode(SelectTroopListItem&)
{
    currentEditMode = EditMode::OFF;
    UpdateButtonState();
    ViewEvents::SetActive(imgEditStar, false);
}

void SelectTroopList::OnQuickSelect()
{
    if (currentMode == MarchMode::NORMAL) {
        ResetSelectTroop(isClear);
        isClear = !isClear;
        return;
    }
    if (currentEditMode == EditMode::OFF) {
        currentMode = MarchMode::NORMAL;
        if (OnSwitchMarchModeHandler)
            OnSwitchMarchModeHandler(MarchMode::NORMAL, false);
        return;
    }
    currentEditMode = EditMode::OFF;
    UpdateButtonState();
    ViewEvents::SetActive(imgEditStar, false);
    if (OnSwitchMarchModeHandler)
        OnSwitchMarchModeHandler(currentMode, true);
}

void SelectTroopList::onMarch()
{
    if (currentMode != MarchMode::NORMAL && currentEditMode == EditMode::ON) {
        if (OnSaveTroopSettingHandler)
            OnSaveTroopSettingHandler(currentMode, selectTroop);
        return;
    }
    // The button is off without a troop, but a tutorial's highlight switches its collider on.
    if (GetSelectTotal() < 1)
        return;
    if (onMarchHandler)
        onMarchHandler(selectTroop, dragon_id, dragon_type, dragon_level);
}

void SelectTroopList::ChooseMode(MarchMode mode)
{
    if (auto toggle = modes[static_cast<size_t>(mode) - 1].Get())
        toggle->Set(true, false);
    if (mode == currentMode)
        return;
    currentMode = mode;
    if (OnSwitchMarchModeHandler)
        OnSwitchMarchModeHandler(mode, false);
}

void SelectTroopList::AlertLocked(size_t slot)
{
    if (slot < SLOT_LEVELS.size())
        TileMenuActions::Notice("warning.troopsetting.castlelevel", { { "level", std::to_string(SLOT_LEVELS[slot]) } });
}

void SelectTroopList::OnClickDragon()
{
    if (marchVO && marchVO->marchType == MarchSubType::RALLY_JOIN) {
        ZRAlert::Show(ZR::Translate("alert.notice.dragon.joinrally"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
            ZRClient::AlertVO::CONFIRM_BIT, ZR::Translate("common.ok"), nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
        return;
    }
    bool hatched = false;
    if (auto dragons = DragonProxy::Instance())
        for (const auto& dragon : dragons->dragonList)
            hatched = hatched || (dragon && !DragonProxy::isShowEgg(dragon));
    if (!hatched) {
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(ZR::Translate("toaster.dragon.none"), "common_tanhao", 0);
        return;
    }
    const engine::Weak<SelectTroopList> me(std::static_pointer_cast<SelectTroopList>(shared_from_this()));
    if (auto quick = Service<IQuickWindow>::Get())
        quick->Show(std::string(ContentID::DRAGON_MARCH_SELECT), std::any(std::function<void(int32_t)>([me](int32_t type) {
            if (auto page = me.Get())
                page->OnSelectDragon(type);
        })));
}

void SelectTroopList::OnSelectDragon(int32_t dragonType)
{
    dragon_type = dragonType;
    if (auto dragons = DragonProxy::Instance())
        if (auto dragon = dragons->getDragonVOByType(dragonType)) {
            dragon_level = dragon->level;
            dragon_id = dragon->id();
        }
    if (OnDeployDragonHandler)
        OnDeployDragonHandler(dragon_type);
}

void SelectTroopList::OnClickSubDragon()
{
    dragon_id = 0;
    dragon_type = NO_DRAGON;
    dragon_level = 0;
    if (OnDeployDragonHandler)
        OnDeployDragonHandler(NO_DRAGON);
}

void SelectTroopList::InitDragonUI()
{
    const bool none = dragon_type < 0;
    ViewEvents::SetActive(goDragonAdd, none);
    ViewEvents::SetActive(goUndeploy, !none);
    ZR::OutsideText name;
    if (!none)
        if (auto dragons = DragonProxy::Instance())
            if (auto dragon = dragons->getDragonVOByType(dragon_type))
                name = dragon->name();
    ViewEvents::SetText(lblDragonSelect, none ? ZR::Translate("common.deploy.dragon.empty") : ZR::Translate("common.deploy.dragon", { { "dragon_name", name.Markup() } }));
    const engine::Weak<engine::UITexture> icon = txDragonIcon;
    DragonProxy::loadDragonIconTexture2D(
        none ? 0 : dragon_type,
        [icon, none](std::shared_ptr<engine::Texture> texture) {
            auto t = icon.Get();
            if (!t)
                return;
            t->SetMainTexture(std::move(texture));
            if (none)
                ImageEffect::TurnGray(t.get());
            else
                ImageEffect::TurnNormal(t.get());
        },
        this);
}

void SelectTroopList::onAdd() { TileMenuActions::ShowGetAndUse(ItemProxy::getMaxMarchItem(), {}); }

int SelectTroopList::GetTotalNum(ZRListView&) { return static_cast<int>((troops.size() + 1) / 2); }

void SelectTroopList::BindCell(const std::shared_ptr<SelectTroopListItem>& cell)
{
    if (!cell)
        return;
    const engine::Weak<SelectTroopList> me(std::static_pointer_cast<SelectTroopList>(shared_from_this()));
    cell->UpdateSelectTotal = [me](int32_t typeId, int32_t wanted, int32_t available) {
        auto page = me.Get();
        return page ? page->UpdateSelectTotal(typeId, wanted, available) : 0;
    };
    cell->enterEditModeHandler = [me](SelectTroopListItem& row) {
        if (auto page = me.Get())
            page->EnterEditMode(row);
    };
    cell->exitEditModeHandler = [me](SelectTroopListItem& row) {
        if (auto page = me.Get())
            page->ExitEditMode(row);
    };
}

std::shared_ptr<IListItem> SelectTroopList::ItemForRowAtIndexPath(ZRListView& view, int index)
{
    const size_t first = static_cast<size_t>(std::max(index, 0)) * 2;
    if (index < 0 || first >= troops.size())
        return nullptr;
    auto row = std::dynamic_pointer_cast<DoubleSelectTroopListItem>(view.DequeueReusableItem(std::string(DoubleSelectTroopListItem::TYPE_NAME)));
    if (!row) {
        if (auto tmpl = itemTemplate.Get())
            row = view.CreateNewItem(tmpl);
        if (!row)
            return nullptr;
        BindCell(row->leftItem.Get());
        BindCell(row->rightItem.Get());
    }
    row->SetVisible(true);
    const auto fill = [this](const engine::Weak<SelectTroopListItem>& cell, size_t at) {
        auto c = cell.Get();
        if (!c)
            return;
        const bool shown = at < troops.size() && troops[at];
        ViewEvents::SetActive(c, shown);
        if (shown)
            c->SetData(troops[at], selectTroop[troops[at]->type_id], static_cast<int32_t>(currentMode));
    };
    fill(row->leftItem, first);
    fill(row->rightItem, first + 1);
    return row;
}
