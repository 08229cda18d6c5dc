#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "ui/list/ListEvent.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}
namespace ZRClient {
class ItemVO;
}

// One item found on a gathering trip: its icon, count and quality frame, a tooltip on a
// tap; a drag on it moves the mail list.
class GatheringItem final : public engine::Cloneable<GatheringItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "GatheringItem";
    // Where the count sits in a right-to-left language.
    static constexpr float RTL_NUMBER_X = -40;

    ListEvent<engine::Vector2> DragHandler;
    engine::Weak<engine::UITexture> ico_item, qualityTexture;
    engine::Weak<engine::UILabel> lblDesc, lblNumber;
    std::string itemName, itemDesc;

    void SetData(const std::shared_ptr<ZRClient::ItemVO>& vo);
    using ViewListItem::SetData;
    void ShowTooltip();
    void DragSwipMenu(engine::Vector2 delta) override;
    bool UseSwipeMenu() const override { return true; }

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    const engine::MethodTable& Methods() const override;
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
