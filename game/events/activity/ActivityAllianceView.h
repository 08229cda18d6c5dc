#pragma once
#include "game/events/activity/Activity_PaymentDataVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}
class IListItem;
class ZRListView;

// One member of an alliance event's point list.
class ActivityAllianceItem final : public engine::Cloneable<ActivityAllianceItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ActivityAllianceItem";

    engine::Weak<engine::UILabel> lblName, lblPoint, lblRank;
    engine::Weak<engine::UISprite> rank;
    engine::Weak<engine::UITexture> ico;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void SetData(const std::any& value) override;
    void SetData(const ZRView::Activity_PaymentAlliancePointVO& vo);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityAllianceItem"; }
    bool WantsUpdate() const override { return false; }
};

// The alliance point list of an alliance event ("activity_payment_alliance_content").
class ActivityAllianceView final : public engine::Cloneable<ActivityAllianceView, ZRContent> {
public:
    engine::Weak<ZRListView> listView;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<ActivityAllianceItem> itemTemplate;
    std::vector<ZRView::Activity_PaymentAlliancePointVO> point_list;

    void UpdateList(const std::vector<ZRView::Activity_PaymentAlliancePointVO>& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& l, int index);
    int GetTotalNum(ZRListView& l) const;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityAllianceView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class ActivityAllianceViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ActivityAllianceViewMediator";
    explicit ActivityAllianceViewMediator(const std::shared_ptr<ActivityAllianceView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    // Anything but a list of alliance rows shows an empty list.
    void OnCreate(const std::any& data) override;

private:
    std::weak_ptr<ActivityAllianceView> m_view;
};
