/*
 * Declares the camp dialog's page and the two-cell row of its defender list. The mediator fills
 * the page through SetData and listens through attackHandler; the rest of the public methods are
 * called by buttons, the timer, the server reply and the two lists. The data members keep what
 * SetData received, because the lists and the click handlers read it long after that call has
 * returned.
 */
#pragma once
#include "ui/frame/ZRContent.h"
#include "ui/list/ViewListItem.h"
#include "ui/widgets/RewardVO.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class TweenScale;
class UIButton;
class UILabel;
class UIProgressBar;
class UITexture;
}
namespace ZRClient {
class MapCellVO;
}
class EmbassyVIewLittleItem;
class IListItem;
class RewardListItem;
class ZRListView;
struct CampsiteGDS;

// A row of two defender cells of the camp dialog.
class MapBarbarianCampViewItem final : public engine::Cloneable<MapBarbarianCampViewItem, ViewListItem> {
public:
    // Type() returns this name and the view asks the list for reusable rows by it, so both have to
    // use the same constant.
    static constexpr std::string_view TYPE_NAME = "MapBarbarianCampViewItem";
    engine::Weak<EmbassyVIewLittleItem> left;
    engine::Weak<EmbassyVIewLittleItem> right;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};

// A barbarian or alliance camp (content "map_barbarian_camp_content"): its level and
// picture, defenders and rewards, whether it is open, the action points and what an
// attack costs, and the way to the nearest camp the player may attack.
class MapBarbarianCampView final : public ZRContent {
public:
    // Has to equal the name under which Methods lists setTimeChanged.
    static constexpr std::string_view TIMER = "setTimeChanged";
    // Marks a search without result when it comes back in either coordinate.
    static constexpr int32_t NOT_FOUND = -999;
    // The kind of map object the go-to searches for, passed together with attackLevel.
    static constexpr int32_t CAMPSITE = 14;

    engine::Weak<engine::UILabel> lblTip;
    engine::Weak<engine::UILabel> lblLvName;
    engine::Weak<engine::UILabel> lblTroopsname;
    engine::Weak<engine::UILabel> lblLv;
    engine::Weak<engine::UILabel> lblTroops;
    engine::Weak<engine::UILabel> lblUnlock;
    engine::Weak<engine::UILabel> lblAttack;
    engine::Weak<engine::UILabel> lblRewardTips;
    engine::Weak<engine::UILabel> lblAction;
    engine::Weak<engine::UIProgressBar> pbAction;
    engine::Weak<engine::UIButton> btnAddAction;
    engine::Weak<engine::UIButton> btnAttack;
    engine::Weak<engine::UILabel> lblButtonAction;
    engine::Weak<ZRListView> trooplistView;
    engine::Weak<ZRListView> rewardlistView;
    engine::Weak<MapBarbarianCampViewItem> itemMoreTemplate_troop;
    engine::Weak<RewardListItem> itemMoreTemplate_reward;
    engine::Weak<engine::UIButton> btnGoto;
    engine::Weak<engine::UILabel> lblGoto;
    engine::Weak<engine::UITexture> targetTexture;
    engine::Weak<engine::UITexture> bgTexture;
    engine::Weak<engine::UILabel> lblTimesLeft;

    // One entry per defender type: the first number is passed to the cell as text, the second is
    // the amount. Entries with fewer than two numbers are not shown.
    std::vector<std::vector<int32_t>> m_troops;
    std::vector<RewardPtr> m_rewards;
    // Null until SetData brings a row; until then ActionCost gives 0 and a click on attack does
    // nothing.
    std::shared_ptr<CampsiteGDS> gdsCampsite;
    std::shared_ptr<ZRClient::MapCellVO> mapCellVO;
    // Set by the mediator when it registers and cleared when it is removed, since it captures that
    // mediator.
    std::function<void()> attackHandler;
    // Handed to PulseButton along with pulse, and cleared by its callback.
    bool isAnimationPlaying { false };
    engine::Weak<engine::TweenScale> pulse;
    // campsiteAttackedLv + 1: the level the go-to searches.
    int32_t attackLevel { 0 };

    // total is the sum of the amounts in troops, computed by the caller. A null row stores the
    // data but leaves the labels alone.
    void SetData(std::vector<std::vector<int32_t>> troops, std::vector<RewardPtr> rewards, int64_t total, const std::shared_ptr<CampsiteGDS>& row,
        const std::shared_ptr<ZRClient::MapCellVO>& cell);
    void setTimeChanged();
    void OnClickAttack();
    void OnAddAction();
    void OnClickGoto();
    // The nearest camp's cell as the server gave it.
    void OnGotoReply(int32_t x, int32_t y);

    // The page serves two lists, so both callbacks compare the list's address with the troop and
    // reward lists; an unknown list has 0 rows.
    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "MapBarbarianCampView"; }
    bool WantsUpdate() const override { return false; }

private:
    int32_t ActionCost() const;
};
