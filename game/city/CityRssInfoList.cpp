/*
 * Fills the income page for the resource of the current tab. Opening the page or a resource change
 * leads to setDatas, which collects the buildings, works out nine bonuses from one base income,
 * then writes the numbers and arranges the lines. The bonus array is the shared state: it has to
 * be full before setValues sums it and Layout decides which lines to show. The list then asks for
 * its rows one by one and gets them from the collected buildings. One page instance serves all
 * tabs, so whatever differs between resources is set again on each pass.
 */
#include "game/city/CityRssInfoList.h"
#include "content/GDSManager.h"
#include "content/tables/ResearchTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "engine/input/Collider.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityIncome.h"
#include "game/city/CityRssInfoItem.h"
#include "game/player/PlayerProxy.h"
#include "game/purchase/VIPProxy.h"
#include "ui/list/ZRListView.h"
#include "ui/list/ZRListViewShadow.h"
#include <exception>

namespace {

// Initialised for its side effect, which ties the page type to its mediator. The cast to void in
// initData merely uses the name.
const bool registered = ZR::MVC::RegisterAttribute::Register<CityRssInfoList, CityRssInfoListMediator>();

void Write(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

std::string PerHour(int64_t value) { return ZR::FormatN0(value) + "/h"; }

// The caption's parent is the whole line.
std::shared_ptr<engine::SceneObject> LineOf(const engine::Weak<engine::UILabel>& caption)
{
    auto label = caption.Get();
    return label && label->Object() ? label->Object()->ParentPtr() : nullptr;
}

void SetY(const std::shared_ptr<engine::SceneObject>& line, float y)
{
    if (!line)
        return;
    auto p = line->LocalPosition();
    p.y = y;
    line->SetLocalPosition(p);
}

// Null when the tables or the player are not there, when no row has the player's VIP level, or
// when reading the table throws. The error is logged and the page goes on with a VIP bonus of 0.
std::shared_ptr<VIPServiceGDS> VipRow()
{
    auto gds = GDSManager::Instance();
    auto player = PlayerProxy::Instance();
    if (!gds || !player || !player->playerVO)
        return nullptr;
    try {
        for (const auto& row : gds->vipServiceGDS())
            if (row && row->VIP_LV == player->playerVO->vip)
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("CityRssInfoList: the VIP table: ") + e.what());
    }
    return nullptr;
}

// Adds the share for all resources to the share for this one: with 50 general and 30 for wood,
// wood gets 80. A resource outside the four gets 0, without the general share.
float VipIncome(ResourceConstants resource, float base, const VIPServiceGDS& row)
{
    const float general = VIPProxy::getVIPResourceIncomeBonus(base, row);
    switch (resource) {
    case ResourceConstants::WOOD:
        return general + VIPProxy::getVIPWoodIncomeBonus(base, row);
    case ResourceConstants::FOOD:
        return general + VIPProxy::getVIPFoodIncomeBonus(base, row);
    case ResourceConstants::STONE:
        return general + VIPProxy::getVIPStoneIncomeBonus(base, row);
    case ResourceConstants::ORE:
        return general + VIPProxy::getVIPOreIncomeBonus(base, row);
    default:
        return 0;
    }
}

int64_t Owned(ResourceConstants resource)
{
    auto player = PlayerProxy::Instance();
    const auto* vo = player ? player->playerVO.get() : nullptr;
    if (!vo)
        return 0;
    switch (resource) {
    case ResourceConstants::FOOD:
        return vo->food;
    case ResourceConstants::WOOD:
        return vo->wood;
    case ResourceConstants::STONE:
        return vo->stone;
    case ResourceConstants::ORE:
        return vo->ore;
    default:
        return 0;
    }
}

}

const engine::MethodTable& CityRssInfoList::Methods() const
{
    // Built once, at the first call, on top of the base list's table, so the inherited methods
    // stay reachable by name beside clickItem.
    static const engine::MethodTable table = engine::MethodTable::Of<CityRssInfoList>(BaseListView::Methods(), { { "clickItem", &CityRssInfoList::clickItem } });
    return table;
}

ResourceConstants CityRssInfoList::ResourceOf(ItemTypeConstants type)
{
    switch (type) {
    case ItemTypeConstants::WOOD:
        return ResourceConstants::WOOD;
    case ItemTypeConstants::FOOD:
        return ResourceConstants::FOOD;
    case ItemTypeConstants::STONE:
        return ResourceConstants::STONE;
    case ItemTypeConstants::ORE:
        return ResourceConstants::ORE;
    default:
        return ResourceConstants::ANY;
    }
}

void CityRssInfoList::TranslateCaptions()
{
    Write(titleText, ZR::Translate("common.overview"));
    Write(incomeText, ZR::Translate("common.income"));
    Write(youOwnText, ZR::Translate("common.youown"));
    Write(upkeepText, ZR::Translate("common.upkeep"));
    Write(baseIncomeText, ZR::Translate("common.baseincome"));
    Write(totalBonusText, ZR::Translate("common.totalbonus"));
    Write(vipBonusText, ZR::Translate("common.vipbonus"));
    Write(scienceBonusText, ZR::Translate("common.sciencebonus"));
    Write(skillBonusText, ZR::Translate("common.skillbonus"));
    Write(buildingBonusText, ZR::Translate("common.itembonus"));
    Write(equipmentBonusText, ZR::Translate("common.equipment_bonus"));
    Write(titleBonusText, ZR::Translate("common.titlebonus"));
    Write(allianceResearchBonusText, ZR::Translate("common.alliance_research"));
    Write(runeBonusText, ZR::Translate("common.runebonus"));
    Write(dragonskillBonusText, ZR::Translate("common.dragonskill_bonus"));
}

void CityRssInfoList::initData()
{
    (void)registered;
    // Runs once in the page's life: the captions, the shadow's callbacks and the resting position
    // do not depend on the tab.
    if (!isTransText) {
        isTransText = true;
        TranslateCaptions();
        if (auto edge = shadow.Get()) {
            // The callbacks hold the page weakly, so the shadow does not keep it alive; once the
            // page is gone they answer 0.
            engine::Weak<CityRssInfoList> self(std::static_pointer_cast<CityRssInfoList>(shared_from_this()));
            edge->GetTopItemY = [self] { auto p = self.Get(); return p ? p->GetTopItemY() : 0.0f; };
            edge->GetBottomItemY = [self] { auto p = self.Get(); return p ? p->GetBottomItemY() : 0.0f; };
            edge->GetBottomItemHeight = [self] { auto p = self.Get(); return p ? p->GetBottomItemHeight() : 0.0f; };
        }
        // Has to be read before setDatas runs, because Layout moves the scroll view back to this
        // height and would otherwise use 0.
        if (auto view = scrollView.Get(); view && view->Object())
            scrollviewY = view->Object()->LocalPosition().y;
    }
    // setDatas appends to the rows, so they must be empty by now. The mediator calls clearData
    // before initData for this.
    setDatas(tab);
    if (auto list = listView.Get())
        list->ReloadData();
}

void CityRssInfoList::changeResource()
{
    datas.clear();
    setDatas(tab);
    if (auto list = listView.Get())
        list->ReloadData();
}

// Every source is worked out from the same base, so bonuses add up and do not compound. The upkeep
// label is written for food alone; on other tabs Layout hides its line, and the old text is not
// seen.
void CityRssInfoList::setDatas(ItemTypeConstants type)
{
    const ResourceConstants resource = ResourceOf(type);
    for (const auto& building : CityIncome::Buildings(resource))
        if (building)
            datas.push_back(building);
    vipGDS = VIPProxy::isVipActive() ? VipRow() : nullptr;
    const int32_t base = CityIncome::getTotalBaseIncome(resource);
    const float b = static_cast<float>(base);
    // The fraction is cut here, before summing, so the total equals the sum of the figures shown
    // line by line.
    bonus[VIP_INDEX] = vipGDS ? ZR::TruncateToInt(VipIncome(resource, b, *vipGDS)) : 0;
    bonus[SCIENCE_INDEX] = CityIncome::getScienceBonus(resource, b);
    bonus[SKILL_INDEX] = CityIncome::getSkillBonus(resource, b);
    bonus[ITEM_INDEX] = CityIncome::getItemBonus(resource, b);
    bonus[EQUIP_INDEX] = CityIncome::getEquipBonus(resource, b);
    bonus[TITLE_INDEX] = CityIncome::getTitleBonus(resource, b);
    bonus[ALLITECH_INDEX] = CityIncome::getAllianceResearchBonus(resource, b);
    bonus[RUNE_INDEX] = CityIncome::getRuneBonus(resource, b);
    bonus[DRAGON_SKILL_INDEX] = CityIncome::getDragonSkillBonus(resource, b);
    Write(youOwnValue, ZR::FormatN0(Owned(resource)));
    const bool food = resource == ResourceConstants::FOOD;
    if (food) {
        if (auto label = upkeepValue.Get()) {
            label->SetText(ZR::FormatF2(CityIncome::getTotalUpKeep()) + "/h");
            label->SetColor(RED);
        }
    }
    setValues(base);
    Layout(food);
    // A title can lower the income, and the label is shared by the tabs, so the colour is chosen
    // anew each time. A bonus of 0 turns it green, but Layout has hidden that line.
    if (auto label = titleBonusValue.Get())
        label->SetColor(bonus[TITLE_INDEX] < 0 ? RED : BONUS_GREEN);
    setEmptyWarning();
}

// With a base of 1000 and bonuses of 100, 50 and -20, the total bonus is 130 and the income 1130.
// Upkeep is not subtracted here.
void CityRssInfoList::setValues(int32_t base)
{
    // 64 bits wide, so nine 32-bit bonuses and the base cannot overflow it.
    int64_t sum = 0;
    for (const int32_t b : bonus)
        sum += b;
    Write(incomeValue, PerHour(base + sum));
    Write(baseIncomeValue, PerHour(base));
    Write(totalBonusValue, PerHour(sum));
    // The labels must stand in the order of the index constants, since position i shows bonus[i].
    // The building label takes ITEM_INDEX.
    const std::array<const engine::Weak<engine::UILabel>*, MAX_INDEX> values { &vipBonusValue,    &scienceBonusValue,       &skillBonusValue,
                                                                             &buildingBonusValue, &equipmentBonusValue,     &titleBonusValue,
                                                                             &allianceResearchBonusValue, &runeBonusValue, &dragonskillBonusValue };
    for (size_t i = 0; i < values.size(); ++i)
        Write(*values[i], ZR::FormatN0(static_cast<int64_t>(bonus[i])));
}

// Stacks the optional lines without gaps under the item line. If that stands at -100 and just
// title and rune have a bonus, title goes to -131 and rune to -162. The height is then 62 + 278 =
// 340, or 62 + 309 = 371 for food.
void CityRssInfoList::Layout(bool food)
{
    auto itemLine = LineOf(buildingBonusText);
    const float itemY = itemLine ? itemLine->LocalPosition().y : 0.0f;
    float lastY = itemY;
    const std::array<std::pair<const engine::Weak<engine::UILabel>*, int32_t>, 5> optional { {
        { &equipmentBonusText, EQUIP_INDEX },
        { &titleBonusText, TITLE_INDEX },
        { &allianceResearchBonusText, ALLITECH_INDEX },
        { &runeBonusText, RUNE_INDEX },
        { &dragonskillBonusText, DRAGON_SKILL_INDEX },
    } };
    for (const auto& [caption, index] : optional) {
        auto line = LineOf(*caption);
        // A line that is missing takes up no space, and neither does a hidden one.
        if (!line)
            continue;
        // Compares with 0 instead of testing for more than 0, so a negative bonus keeps its line.
        const bool shown = bonus[static_cast<size_t>(index)] != 0;
        line->SetActive(shown);
        if (shown) {
            lastY -= LINE_SPACING;
            SetY(line, lastY);
        }
    }
    if (auto incomeLine = LineOf(incomeText))
        if (auto black = incomeLine->Find("black3"))
            black->SetActive(food);
    SetY(LineOf(totalBonusText), food ? FOOD_TOTAL_BONUS_Y : OTHER_TOTAL_BONUS_Y);
    if (auto upkeepLine = LineOf(upkeepText))
        upkeepLine->SetActive(food);
    auto block = content.Get();
    if (auto box = block ? block->GetComponent<engine::BoxCollider>() : nullptr) {
        const float height = itemY - lastY + (food ? FOOD_EXTRA_HEIGHT : OTHER_EXTRA_HEIGHT);
        auto size = box->Size();
        size.y = height;
        box->SetSize(size);
        auto center = box->Center();
        // Half the height below the origin: the top edge stays at 0 while the box grows downward,
        // from 0 to -340 in the example above.
        center.y = -height / 2;
        box->SetCenter(center);
    }
    // A refresh on the same tab stops here and keeps the player's scroll position. preTab starts
    // as NONE, so the first layout of a resource tab goes on to the reset.
    if (tab == preTab)
        return;
    if (auto view = scrollView.Get(); view && view->Object()) {
        auto p = view->Object()->LocalPosition();
        p.y = scrollviewY;
        view->Object()->SetLocalPosition(p);
        // The clip offset goes back together with the position; resetting one alone would leave
        // the visible window shifted against the content.
        if (auto panel = view->Panel())
            panel->SetClipOffset({ 0, 0 });
        // A spring still running from the last scroll would pull the view away from the position
        // just restored.
        if (auto spring = view->Object()->GetComponent<engine::SpringPanel>())
            engine::SceneObject::Destroy(std::static_pointer_cast<engine::Component>(spring));
    }
    preTab = tab;
    if (auto edge = shadow.Get())
        edge->UpdateShadow();
}

std::shared_ptr<IListItem> CityRssInfoList::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<CityRssInfoItem>(BaseListView::ItemForRowAtIndexPath(list, index));
    // Null when the base gives no row of this type. For an index outside the rows, the row goes
    // back unfilled.
    if (!row || index < 0 || static_cast<size_t>(index) >= datas.size())
        return row;
    // The page holds only buildings.
    auto building = std::static_pointer_cast<ZRClient::BuildingVO>(datas[static_cast<size_t>(index)]);
    if (!building)
        return row;
    row->SetVisible(true);
    row->SetRow(building->level, building->Output(), building->picPath());
    return row;
}

void CityRssInfoList::clickItem(std::string id) { ZRLog::Printf("-----Click item: " + id); }

// For the shadow the whole content block counts as a single item, so top and bottom share one y,
// and the height is that of the collider sized in Layout.
float CityRssInfoList::GetTopItemY() const
{
    auto block = content.Get();
    return block ? block->LocalPosition().y : 0.0f;
}

float CityRssInfoList::GetBottomItemY() const { return GetTopItemY(); }

float CityRssInfoList::GetBottomItemHeight() const
{
    auto block = content.Get();
    auto box = block ? block->GetComponent<engine::BoxCollider>() : nullptr;
    return box ? box->Size().y : 0.0f;
}

// clearData has to come first, or the buildings of the previous tab would stay in the list ahead
// of the new ones.
void CityRssInfoListMediator::OnCreate(const std::any&)
{
    auto page = std::dynamic_pointer_cast<CityRssInfoList>(Page());
    if (!page)
        return;
    page->clearData();
    page->initData();
}

void CityRssInfoListMediator::ChangeResource()
{
    auto page = std::dynamic_pointer_cast<CityRssInfoList>(Page());
    // A page out of view skips the work; it is filled afresh when it is next opened.
    if (page && page->Object() && page->Object()->ActiveInHierarchy())
        page->changeResource();
}

ZR::MVC::NotificationInterests CityRssInfoListMediator::ListNotificationInterests()
{
    // The handler holds a bare pointer to the mediator, so it must not be called after the
    // mediator is gone.
    return { { DefaultNotication::RESOURCE_CHANGE, [this](const ZR::MVC::NotificationPtr&) { ChangeResource(); } } };
}
