/*
 * Declares a reusable list row for one rally participant, which keeps a copy of the participant it
 * shows and is identified to the list by its type name.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/march/WatchTowerRallyPlayerVO.h"
#include "ui/list/ViewListItem.h"
#include <string>
#include <string_view>

namespace engine {
class UITexture;
}

// One participant of a rally as an avatar; a tap sends "OnClickRallyAvatar" up with its tag.
class WatchTowerRallyItem final : public engine::Cloneable<WatchTowerRallyItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "WatchTowerRallyItem";

    engine::Weak<engine::UITexture> avatar;
    engine::Weak<engine::SceneObject> selectEffect;
    // Being a copy, it does not follow later changes of isSelect in the march record; the list has
    // to be reloaded to call SetData again.
    WatchTowerRallyPlayerVO vo;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void SetData(const WatchTowerRallyPlayerVO& player);
    void OnClickItem();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "WatchTowerRallyItem"; }
    bool WantsUpdate() const override { return false; }
};
