#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <memory>
#include <string_view>

namespace engine {
class BoxCollider;
class UILabel;
}
class ZRListViewShadow;

// What each rank may do: a row an action, a column a rank; the marks are the template's.
class AllianceRankPreview final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_rank_preview";

    engine::Weak<engine::UILabel> lblChangeName, lblChangeBadge, lblPrimaryLanguage, lblDisbandAlliance, lblTransferLeadership, lblEditAnnouncement,
        lblEditDescription, lblOpenRecruitment, lblKickMembers, lblSendAllianceInvite, lblPurchaseItmesOnItemlist, lblManageBlockList,
        lblAllianceResearch, lblDemoteMembers, lblPromoteMembers, lblLeaveAlliance, lblReplaceLeader, lblReceiveAllianceGifts;
    std::array<engine::Weak<engine::UILabel>, 5> lblr;
    // The scrolling body and its touch area.
    engine::Weak<engine::SceneObject> content;
    engine::Weak<engine::BoxCollider> touchArea;
    engine::Weak<ZRListViewShadow> shadow;
    bool isInit { false };

    // Once: the row texts, the shadows' callbacks and one refresh, the rank heads.
    void init();

    std::string_view TypeName() const override { return "AllianceRankPreview"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class AllianceRankPreviewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceRankPreviewMediator";
    explicit AllianceRankPreviewMediator(const std::shared_ptr<AllianceRankPreview>& view) : ZRContentMediator(NAME, view) { }

    void OnCreate(const std::any& data) override;
};
