/*
 * Declares a chest reward dialog in three parts: a row for one reward, a view that keeps a fixed
 * and a random reward vector with a list view for each, and a mediator that ties the view to the
 * notifications. Both lists go through the same private helpers, each call being given its own
 * vector, region and marker. The view has a std::function to hand an open request outward, so it
 * needs no knowledge of the mediator, which in turn refers back to it weakly. Scene objects are
 * held as weak references too, so each has to be resolved before use.
 */
#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "game/events/loginchest/LoginChestVO.h"
#include "game/march/AttackMonsterItemVo.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}
namespace ZRServer {
struct ApiReceiveRewardsVO;
}
class IListItem;
class ZRListView;

// A reward row of the obtain chest dialog: an item or a resource with its amount.
class ActivityLoginItem final : public engine::Cloneable<ActivityLoginItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ActivityLoginItem";
    static constexpr float RTL_RANDOM_COUNT_X = 21;

    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UISprite> sprite;
    engine::Weak<engine::UITexture> imgQuality;
    engine::Weak<engine::UILabel> lblCount, lblRandCount;
    // Shared with the view's reward vectors, which hold the same pointer type, so a change made
    // through one holder is seen by the others.
    std::shared_ptr<AttackMonsterItemVo> vo;

    void initData(const std::shared_ptr<AttackMonsterItemVo>& entry);
    void ShowTooltip();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    // The row is cloneable, so its weak references have to be passed through the map; a new
    // reference field needs adding there too.
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};

// The obtain chest dialog ("obtain_chest_content"): what a silver or gold chest gives, how
// many opens are left until the guaranteed reward, and the open button with its price.
class ObtainChestView final : public ZRContent {
public:
    static constexpr float TITLE_BG_EXTRA = 213;
    static constexpr float RAND_LIST_Y_TIP = -365, RAND_BG_Y_TIP = -418, RAND_LIST_Y = -350, RAND_BG_Y = -403;
    static constexpr int DRAG_FROM = 4;
    using Region = std::array<float, 4>;

    // Empty until someone assigns it, and calling an empty std::function throws, so it must be
    // tested first.
    std::function<void(const ZRClient::LoginChestPtr&)> OpenChestHandler;
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UISprite> spTitleBG;
    engine::Weak<engine::UILabel> lblFixTitle, lblRandTitle;
    engine::Weak<ActivityLoginItem> itemTemplate;
    engine::Weak<ZRListView> fixListView;
    engine::Weak<engine::UISprite> fixListBg;
    engine::Weak<ZRListView> randListView;
    engine::Weak<engine::UISprite> randListBg;
    engine::Weak<engine::UIButton> btnChest;
    engine::Weak<engine::UILabel> lblBtn;
    engine::Weak<engine::UILabel> lblCount;
    engine::Weak<engine::UISprite> imgKey;
    engine::Weak<engine::UISprite> fixEmpty, randEmpty;
    engine::Weak<engine::UILabel> lblRandomTip;
    engine::Weak<engine::SceneObject> randTipGroup;
    ZRClient::LoginChestPtr chest;
    std::vector<std::shared_ptr<AttackMonsterItemVo>> fixItemList, randItemList;
    // Both start as four zeros. UpdateList takes them by mutable reference and can store into
    // them, while UpdateListView gets them const and can only read.
    Region fixclipRegion {}, fixclipPosition {}, randclipRegion {}, randclipPosition {};

    void SetData(const ZRClient::LoginChestPtr& vo);
    void UpdateButton();
    void OnOpenChest();
    int32_t ItemCount() const;

    // The row and total callbacks of a list must use the same vector, or the list would ask for
    // indexes that Row can't match to an entry.
    std::shared_ptr<IListItem> GetFixItems(ZRListView& list, int index) { return Row(list, fixItemList, index); }
    int GetFixTotal(ZRListView&) const { return static_cast<int>(fixItemList.size()); }
    std::shared_ptr<IListItem> GetRandItems(ZRListView& list, int index) { return Row(list, randItemList, index); }
    int GetRandTotal(ZRListView&) const { return static_cast<int>(randItemList.size()); }

    void ParseReward();
    void UpdateFixListView();
    void UpdateRandListView();
    void AdjustImg();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ObtainChestView"; }
    bool WantsUpdate() const override { return false; }

private:
    // Builds rows for either list; the entries argument alone decides whose reward is shown.
    std::shared_ptr<IListItem> Row(ZRListView& list, const std::vector<std::shared_ptr<AttackMonsterItemVo>>& entries, int index);
    void UpdateList(const engine::Weak<ZRListView>& list, const std::vector<std::shared_ptr<AttackMonsterItemVo>>& entries, Region& region, Region& position,
        const engine::Weak<engine::UISprite>& marker, bool fixed);
    static void UpdateListView(const std::vector<std::shared_ptr<AttackMonsterItemVo>>& entries, ZRListView& list, const Region& region, const Region& position,
        const engine::Weak<engine::UISprite>& marker);
};

class ObtainChestMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ObtainChestMediator";
    using RewardsCallback = std::function<void(const ZRServer::ApiReceiveRewardsVO&)>;
    // The view goes both to the base and into m_view; the second is weak, so this member adds no
    // ownership.
    explicit ObtainChestMediator(const std::shared_ptr<ObtainChestView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    ZRClient::LoginChestPtr chest;
    RewardsCallback openHandler;

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OpenChestHandler(const ZRClient::LoginChestPtr& vo);
    // The gained items fly from the list they belong to; before the rewards apply.
    void OpenRewards(const ZRServer::ApiReceiveRewardsVO& rewards);

private:
    // Static, so it works only from the view and the rewards passed in, not from the mediator's
    // state.
    static void FlyRewards(const ObtainChestView& view, const ZRServer::ApiReceiveRewardsVO& rewards);
    // Returns a shared pointer, which keeps the view alive while the caller holds it.
    std::shared_ptr<ObtainChestView> Live() const;
    std::weak_ptr<ObtainChestView> m_view;
};
