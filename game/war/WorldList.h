#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "ui/list/ListEvent.h"
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class WorldListItem;

// The overview of every kingdom, shown instead of the map: one item a kingdom under
// worldLayer, named "world_" + (id - 1), the border on the kingdom viewed and a marker on
// the player's own. A tap on a kingdom closes the list and moves the map there.
class WorldList final : public engine::Cloneable<WorldList> {
public:
    static constexpr std::string_view ITEM_PREFIX = "world_";

    ListEvent<> CloseHandler;
    engine::Weak<engine::SceneObject> playerPosition;
    engine::Weak<engine::SceneObject> worldLayer;
    engine::Weak<engine::SceneObject> border;

    // The item name of a kingdom id: the absolute value of the id, minus 1.
    static std::string ItemName(int32_t kid);
    // The kingdom of an item name (the number after "world_", plus 1); none when it does
    // not read as one.
    static std::optional<int32_t> KingdomOf(std::string_view itemName);

    // Every listed kingdom's item filled; a kingdom without an item is skipped.
    void SetData();
    // The labels and flags of every listed kingdom's item destroyed.
    void ClearData();
    void Close();
    // A kingdom item tapped (its WorldListItem).
    void OnClickItem(const std::any& item);

    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "WorldList"; }
    bool WantsUpdate() const override { return false; }

private:
    std::shared_ptr<engine::SceneObject> Item(int32_t kid) const;
    std::shared_ptr<WorldListItem> ItemView(int32_t kid) const;
    void PutOn(const engine::Weak<engine::SceneObject>& marker, int32_t kid) const;
};
