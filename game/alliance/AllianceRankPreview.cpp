/*
 * Fills the rank overview page with its texts and connects its scroll shadow. The mediator sets
 * the title and calls init on the page, which does its work a single time. References that are no
 * longer there are skipped, so a template lacking a label still opens.
 */
#include "game/alliance/AllianceRankPreview.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "ui/list/ZRListViewShadow.h"
#include <string>
#include <utility>

namespace {
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceRankPreview, AllianceRankPreviewMediator>();
}

// Out of line, so that linking the template links the mediator's registration.
void AllianceRankPreview::Awake() { (void)registered; }

void AllianceRankPreview::init()
{
    if (isInit)
        return;
    // Set before the work starts, so a repeated call returns without replacing the shadow's
    // callbacks.
    isInit = true;
    // Pairs each label with its translation key, so a new row needs one more entry here besides
    // its field.
    const std::pair<engine::Weak<engine::UILabel>*, const char*> rows[] { { &lblChangeName, "common.change.name" },
        { &lblChangeBadge, "common.change.badge" }, { &lblPrimaryLanguage, "common.primarylan" }, { &lblDisbandAlliance, "common.disband.alliance" },
        { &lblTransferLeadership, "common.transfer.leadership" }, { &lblEditAnnouncement, "common.edit.announcement" },
        { &lblEditDescription, "common.edit.description" }, { &lblOpenRecruitment, "common.open.recruitment" },
        { &lblKickMembers, "common.kick.members" }, { &lblSendAllianceInvite, "common.send.alliance.invite" },
        { &lblPurchaseItmesOnItemlist, "purchase.items.on.itemlist" }, { &lblManageBlockList, "common.manage.block.list" },
        { &lblAllianceResearch, "common.alliance_research" }, { &lblDemoteMembers, "common.demote.members" },
        { &lblPromoteMembers, "common.promote.members" }, { &lblLeaveAlliance, "common.leave.alliance" }, { &lblReplaceLeader, "common.impeach" },
        { &lblReceiveAllianceGifts, "common.receive.alliance.gifts" } };
    for (const auto& [label, key] : rows)
        if (auto l = label->Get())
            l->SetText(ZR::Translate(key));
    if (auto s = shadow.Get()) {
        // The callbacks hold the view weakly; a shared pointer would keep it alive as long as the
        // shadow keeps them.
        engine::Weak<AllianceRankPreview> self(std::static_pointer_cast<AllianceRankPreview>(shared_from_this()));
        auto bodyY = [self] {
            auto view = self.Get();
            auto body = view ? view->content.Get() : nullptr;
            return body ? body->LocalPosition().y : 0.0f;
        };
        // The body is one block, so it serves as both top and bottom item. A missing view or body
        // gives 0.
        s->GetTopItemY = bodyY;
        s->GetBottomItemY = bodyY;
        s->GetBottomItemHeight = [self] {
            auto view = self.Get();
            auto area = view ? view->touchArea.Get() : nullptr;
            return area ? area->Size().y : 0.0f;
        };
        // Refreshed after all three callbacks are in place.
        s->UpdateShadow();
    }
    // The index starts at 0 and the ranks at 1: lblr[0] shows "R1" and lblr[4] shows "R5".
    for (size_t i = 0; i < lblr.size(); ++i)
        if (auto l = lblr[i].Get())
            l->SetText("R" + std::to_string(i + 1));
}

void AllianceRankPreviewMediator::OnCreate(const std::any& data)
{
    ZRContentMediator::OnCreate(data);
    SetTitle(ZR::Translate("common.viewrank"));
    // A page of another type gives null in the cast and is left alone.
    if (auto view = std::dynamic_pointer_cast<AllianceRankPreview>(Page()))
        view->init();
}
