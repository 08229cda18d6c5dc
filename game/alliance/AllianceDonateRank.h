#pragma once
#include "engine/SceneObject.h"
#include "net/records/AllianceServiceRecords.h"
#include "ui/frame/ContentID.h"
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
}
class AllianceDonateRankListItem;
class IListItem;
class ZRListView;

// The members of the player's alliance by the points they donated to research, for the
// day, the week or all time (1, 2, 3), in the server's order; the player's place on top.
class AllianceDonateRank final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::ALLIANCE_DONATE_RANK_PREVIEW;
    static constexpr std::array<float, 3> HEIGHTS { 140, 110, 90 };

    engine::Weak<ZRListView> listView;
    // By style: large, middle, small.
    std::array<engine::Weak<AllianceDonateRankListItem>, 3> templates;
    engine::Weak<engine::UILabel> lblMyRankName, lblMyRank, myNameLabel, lblPoint, lblDay, lblWeek, lblBefore;
    engine::Weak<engine::UITexture> myAvatarIcon;
    std::vector<ZRServer::AllianceDonateRankServerVO> rankList;
    std::function<void(int32_t)> OnBtnClick;

    // The first place large, the next two middle, the rest small.
    static int32_t StyleOf(int index) { return index == 0 ? 0 : (index < 3 ? 1 : 2); }
    void UpdateRankList(std::vector<ZRServer::AllianceDonateRankServerVO> rows);
    void OnDayClick();
    void OnWeekClick();
    void OnBeforeClick();
    void Raise(int32_t type);

    int GetTotalNum(ZRListView& list);
    float GetHeight(int index) const { return HEIGHTS[static_cast<size_t>(StyleOf(index))]; }
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceDonateRank"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class AllianceDonateRankMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceDonateRankMediator";
    explicit AllianceDonateRankMediator(const std::shared_ptr<AllianceDonateRank>& view) : ZRContentMediator(NAME, view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    static void OnTabClick(int32_t type);
};
