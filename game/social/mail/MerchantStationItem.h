#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/MerchantStationContent.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
class UIScrollView;
}
class LinkButton;
class RewardListItem;

// The one row of a merchant-station mail: where the station is (a link to the map), the
// stay's start, end and length, and the items in a strip of reward cells.
class MerchantStationItem final : public engine::Cloneable<MerchantStationItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "MerchantStationItem";

    engine::Weak<engine::UILabel> lblResType;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UILabel> newFlag;
    engine::Weak<engine::UILabel> lblNoItems;
    engine::Weak<engine::UILabel> lblStartTime;
    engine::Weak<engine::UILabel> lblEndTime;
    engine::Weak<engine::UILabel> lblDuration;
    engine::Weak<LinkButton> linkCoord;
    engine::Weak<engine::SceneObject> newFlagObj;
    engine::Weak<engine::SceneObject> itemGroup;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<RewardListItem> itemTemplate;
    engine::Weak<engine::UIScrollView> scroll;
    std::shared_ptr<ZRClient::MerchantStationContent> content;
    // The reward cells made so far, reused in order.
    std::vector<std::shared_ptr<RewardListItem>> itemList;

    // Takes the record and the depth its item strip draws at.
    void SetData(const std::shared_ptr<ZRClient::MerchantStationContent>& record, int depth);
    using ViewListItem::SetData;
    void SetItems();
    // A tap on the coordinate, with its x, y and kingdom.
    void OnLink(int x, int y, int kingdom);

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MerchantStationItem"; }
    bool WantsUpdate() const override { return false; }
    void initUI() override;
    void OnDestroy() override;

private:
    int m_linkId { 0 };
};
