#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContentVO.h"
#include "ui/list/ViewListItem.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}
namespace ZRClient {
class MapTowerContent;
}
class IListItem;
class LinkButton;
class ListViewItemMoreLoading;
class MessageHeadItem;
class ZRListView;

// One fog tower report: its subtitle and new flag, the tower's cell in the own kingdom, the
// time, and either the resources gained (an attack) or the view radius lost (the own tower).
class MapTowerListItem final : public engine::Cloneable<MapTowerListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "MapTowerListItem";
    static constexpr size_t RESOURCE_ROWS = 6;
    struct ResourceRow {
        engine::Weak<engine::SceneObject> row;
        engine::Weak<engine::UISprite> ico;
        engine::Weak<engine::UILabel> lblName, lblAmount;
    };

    engine::Weak<engine::UILabel> lblSubTitle, lblNew, lblTime, lblResDesc, lblDesc;
    engine::Weak<LinkButton> linkCoord;
    std::array<ResourceRow, RESOURCE_ROWS> resources;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void SetData(const std::shared_ptr<ZRClient::MapTowerContent>& content);
    using ViewListItem::SetData;

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MapTowerListItem"; }
    bool WantsUpdate() const override { return false; }
};

// The mail of fog tower reports (types 16 and 17): the head row, the reports, and a "more"
// row while fewer are loaded than the type holds.
class MapTowerTemplate final : public engine::Cloneable<MapTowerTemplate, BaseMessageContentTemplate> {
public:
    static constexpr float ITEM_HEIGHT = 175;
    static constexpr float MORE_HEIGHT = 130;

    engine::Weak<ZRListView> listView;
    engine::Weak<MessageHeadItem> headItemTemplate;
    engine::Weak<MapTowerListItem> itemTemplate;
    engine::Weak<ListViewItemMoreLoading> moreTemplate;
    int64_t type { 0 };
    std::vector<ZRClient::MessageContentPtr> contentList;
    bool hasContentList { false };
    int32_t currentPage { 1 };
    int32_t total { 0 };

    void Show(const ZRClient::MessageSummaryPtr& row) override;
    int GetTotalNum(ZRListView& list) const;
    float GetHeight(int index) const;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    // The next page appended.
    void LoadMore();

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MapTowerTemplate"; }

private:
    bool HasMore() const { return static_cast<int32_t>(contentList.size()) < total; }
};
