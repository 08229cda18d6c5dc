#pragma once
#include "content/tables/CostRecords.h"
#include "content/tables/ItemConstants.h"
#include "engine/SceneObject.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UIScrollView;
}
struct VIPServiceGDS;
class ZRListViewShadow;

// The page of the income breakdown, shared by its four tabs: the summary of one
// resource's hourly income by source and, below it, the resource buildings with their
// levels and outputs.
class CityRssInfoList final : public BaseListView {
public:
    static constexpr int32_t VIP_INDEX = 0, SCIENCE_INDEX = 1, SKILL_INDEX = 2, ITEM_INDEX = 3, EQUIP_INDEX = 4, TITLE_INDEX = 5,
                             ALLITECH_INDEX = 6, RUNE_INDEX = 7, DRAGON_SKILL_INDEX = 8, MAX_INDEX = 9;
    // Optional lines stand this far apart.
    static constexpr float LINE_SPACING = 31;
    static constexpr float FOOD_TOTAL_BONUS_Y = -30, OTHER_TOTAL_BONUS_Y = 6.3f;
    static constexpr float FOOD_EXTRA_HEIGHT = 309, OTHER_EXTRA_HEIGHT = 278;
    static constexpr engine::Color BONUS_GREEN { 42 / 255.f, 94 / 255.f, 47 / 255.f, 1 };
    static constexpr engine::Color RED { 1, 0, 0, 1 };

    ItemTypeConstants tab { ItemTypeConstants::WOOD };
    engine::Weak<engine::UILabel> titleText, incomeText, youOwnText, upkeepText, baseIncomeText, totalBonusText, vipBonusText, scienceBonusText,
        skillBonusText, buildingBonusText, equipmentBonusText, titleBonusText, allianceResearchBonusText, runeBonusText, dragonskillBonusText;
    engine::Weak<engine::UILabel> incomeValue, youOwnValue, upkeepValue, baseIncomeValue, totalBonusValue, vipBonusValue, scienceBonusValue,
        skillBonusValue, buildingBonusValue, equipmentBonusValue, titleBonusValue, allianceResearchBonusValue, runeBonusValue, dragonskillBonusValue;
    engine::Weak<engine::UIScrollView> scrollView;
    engine::Weak<ZRListViewShadow> shadow;
    engine::Weak<engine::SceneObject> content;
    bool isTransText { false };
    std::shared_ptr<VIPServiceGDS> vipGDS;
    ItemTypeConstants preTab { ItemTypeConstants::NONE };
    float scrollviewY { 0 };
    std::array<int32_t, MAX_INDEX> bonus {};

    // FOOD, WOOD, STONE or ORE for the tab's item type; ANY for another.
    static ResourceConstants ResourceOf(ItemTypeConstants type);

    void initData();
    void setDatas(ItemTypeConstants type);
    // Empties the rows, fills them again and reloads the list.
    void changeResource();
    void clickItem(std::string id);
    float GetTopItemY() const;
    float GetBottomItemY() const;
    float GetBottomItemHeight() const;

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "CityRssInfoList"; }
    bool WantsUpdate() const override { return false; }

private:
    void TranslateCaptions();
    void setValues(int32_t base);
    void Layout(bool food);
};

class CityRssInfoListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "CityRssInfoListMediator";
    explicit CityRssInfoListMediator(const std::shared_ptr<CityRssInfoList>& page) : ZRContentMediator(NAME, page) { }

    // Every tab switch opens the page again: the rows and numbers are made anew.
    void OnCreate(const std::any& data) override;
    void ChangeResource();
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
};
