/*
 * Declares a list row that shows one gathering report at a time and can be refilled with another.
 * GatheringTemplate gets a row from its list by TYPE_NAME, or has one created from its template,
 * then hands it a record through SetData. The widgets are weak references, while the shown record
 * and the item cells are held by shared ownership.
 */
#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}
namespace ZRClient {
class GatheringContent;
}
class GatheringItem;
class LinkButton;

// One gathering report: where and when, the resource brought home and the items found, in
// a strip that scrolls sideways when it holds more than four.
class GatheringListItem final : public engine::Cloneable<GatheringListItem, ViewListItem> {
public:
    // RowOf asks the list for a reusable row under this string, and Type() returns the same one;
    // keep the two in step.
    static constexpr std::string_view TYPE_NAME = "GatheringListItem";
    static constexpr size_t ITEMS_WITHOUT_SCROLL = 4;
    static constexpr float SCROLL_GRID_X = -190;
    // The resource line is centred in this width.
    static constexpr float LINE_WIDTH = 520;
    static constexpr float DRAG_FACTOR = 4;
    static constexpr float SPRING_STRENGTH = 8;

    engine::Weak<engine::UILabel> lblResType, lblTime, newFlag, lblResTitle, lblItemTitle, lblResDesc, lblResNumber, lblNoItems;
    engine::Weak<LinkButton> linkCoord;
    engine::Weak<engine::SceneObject> newFlagObj, itemGroup;
    engine::Weak<engine::UISprite> resIco;
    engine::Weak<GatheringItem> itemTemplate;
    engine::Weak<engine::UIScrollView> scroll;
    engine::Weak<engine::UIGrid> grid;
    std::shared_ptr<ZRClient::GatheringContent> content;
    std::vector<std::shared_ptr<GatheringItem>> itemList;

    // Can receive null: GatheringTemplate passes the result of a dynamic cast. The using
    // declaration below keeps the base overloads visible, which this name would otherwise hide.
    void SetData(const std::shared_ptr<ZRClient::GatheringContent>& record);
    using ViewListItem::SetData;
    void SetResource();
    void SetItems();
    void OnLinkHandler(int x, int y, int kingdomID);
    void DragHandler(engine::Vector2 delta);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    void ShareDepth();

    bool m_wired { false };
};
