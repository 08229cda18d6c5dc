#pragma once
#include "game/events/activity/ActivityVO.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// A banner row of the event list: the event's picture from the bundles, its title and
// countdown. A tap marks the event seen and asks the list to open it.
class ActivityImageItem final : public engine::Cloneable<ActivityImageItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ActivityImageItem";
    static constexpr std::string_view RUNNING_COLOUR = "ff6815";
    static constexpr int32_t INDICATOR_DEPTH = 45;

    engine::Weak<engine::UITexture> image;
    engine::Weak<engine::UILabel> lblTime, lblTitle;
    engine::Weak<engine::SceneObject> indicator;
    ZRClient::ActivityPtr vo;

    std::string Type() const override { return std::string(TYPE_NAME); }
    // Any other object than an event gives none.
    void SetData(const std::any& value) override;
    void SetData(const ZRClient::ActivityPtr& activity);
    void UpdateTime();
    void OnClickItem();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityImageItem"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    // The picture this row asked for, released when the row goes.
    std::string m_asset;
};
