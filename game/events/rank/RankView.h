/*
 * Declares the leaderboard page and its mediator. The page keeps its own copy of the shown rows
 * and serves them to the list view by index, with the index alone deciding a row's size. Clicks
 * leave the page through three callbacks that the mediator fills in, and rankings come back
 * through UpdateRankList. CurrentType is shared state: the mediator writes it when a ranking is
 * chosen, and the page's countdown reads it to know what to ask for again.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/events/rank/RankVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UITexture;
class UIToggle;
}
class AllianceBadge;
class IListItem;
class RankViewItem;
class ZRListView;

// The leaderboard page ("settings_rank" in the settings window): the alliance and kingdom
// rankings by tab, the player's own place and the countdown to the hourly refresh.
class RankView final : public engine::Cloneable<RankView, ZRContent> {
public:
    // Indexed by StyleOf: big, middle, small.
    static constexpr std::array<float, 3> HEIGHTS { 140, 110, 90 };
    // Radio groups: the two groups, then each group's tabs.
    static constexpr int GROUP_TOGGLES = 1051;
    static constexpr int ALLIANCE_TABS = 1052;
    static constexpr int KINGDOM_TABS = 1053;

    // Filled in by the mediator while it is registered and null otherwise. Player ids are 32-bit
    // and alliance ids 64-bit, here as in RankVO.
    std::function<void(int32_t, const std::shared_ptr<engine::SceneObject>&)> OnGetRankList;
    std::function<void(int32_t)> OnGetUserInfo;
    std::function<void(int64_t)> OnGetAllianceInfo;

    std::vector<ZRClient::RankVO> rankList;
    int32_t myRank { 0 };
    // The ranking type last chosen, 0 before the first choice. It is set when the ranking is asked
    // for, so the rows may still belong to the earlier type until the new ones arrive.
    int32_t CurrentType { 0 };
    // The UTC hour (0 to 23) the countdown last saw; when it changes, every ranking is
    // stale and the shown one is asked anew.
    int32_t m_RequestHour { -1 };

    engine::Weak<ZRListView> listView;
    // Templates that rows are created from, one per style; a missing one leaves its places without
    // a row.
    engine::Weak<RankViewItem> rankViewBigItemPrefab, rankViewMiddleItemPrefab, rankViewSmallItemPrefab;
    engine::Weak<engine::UIToggle> btnAlliance, btnKingdom, btnAlliancePower, btnAllianceKill, btnKingdomPower, btnKingdomKill, btnKingdomCityLevel,
        btnKingdomLordLevel;
    // Each group has an open and a close object, and exactly one of the two is set active,
    // following the group's toggle.
    engine::Weak<engine::SceneObject> btnAllianceGroup, btnKingdomGroup, btnAllianceOpen, btnAllianceClose, btnKingdomOpen, btnKingdomClose;
    engine::Weak<engine::UILabel> lblAlliance, lblKingdom, lblAlliancePower, lblAllianceKill, lblKingdomPower, lblKingdomKill, lblKingdomCityLevel,
        lblKingdomLordLevel, lblTimeTitle, lblTime, lblRankName, lblRank, lblUserName;
    // Badge and avatar take turns on the player's own line: showing one hides the other.
    engine::Weak<AllianceBadge> badge;
    engine::Weak<engine::UITexture> avatar;

    // The first place large, the next two middle, the rest small.
    static int32_t StyleOf(int index) { return index == 0 ? 0 : (index < 3 ? 1 : 2); }
    // The device clock's UTC hour, 0 to 23.
    static int32_t CurrentUtcHour();

    void UpdateRankList(int32_t place, std::vector<ZRClient::RankVO> rows);
    bool CanRequestServer(int32_t type);
    void HandleCountDown();
    void getUserInfo(const std::any& playerId);
    void getAllianceInfo(const std::any& allianceId);

    void ClickAlliance();
    void ClickKingdom();
    void ClickAlliancePower();
    void ClickAllianceKill();
    void ClickKingdomPower();
    void ClickKingdomKill();
    void ClickKingdomCityLevel();
    void ClickKingdomLordLevel();

    int GetTotalNum(ZRListView& list);
    // Index 0 gives 140, index 2 gives 110 and index 3 gives 90. StyleOf returns only 0 to 2, so
    // the lookup stays inside the array.
    float GetHeight(int index) const { return HEIGHTS[static_cast<size_t>(StyleOf(index))]; }
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "RankView"; }
    // The countdown runs on a repeating call started in Awake, so no update per frame is needed.
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void Start() override;

private:
    void Raise(int32_t type);
    void RaiseTab(const engine::Weak<engine::UIToggle>& tab, const engine::Weak<engine::UIToggle>& group, int32_t type);
    void ShowOwnLine(bool asAlliance);
};

class RankViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "RankViewMediator";
    explicit RankViewMediator(const std::shared_ptr<RankView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;

    void OnGetRankList(int32_t type, const std::shared_ptr<engine::SceneObject>& trigger);
    // Static, as neither this nor the alliance variant needs the view or any state of the
    // mediator.
    static void OnGetUserInfo(int32_t playerId);
    static void OnGetAllianceInfo(int64_t allianceId);

private:
    // Weak, so it must be locked before each use, and a view that is gone ends the work quietly.
    std::weak_ptr<RankView> m_view;
};
