/*
 * Declares a list row whose data is a texture, with a typed SetData beside the list's general one.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture;
class UITexture;
}

// One boost or dragon talent icon in a player block's list.
class ReportBoostItem final : public engine::Cloneable<ReportBoostItem, ViewListItem> {
public:
    // Type() and TypeName() both return this constant, so the two names cannot drift apart.
    static constexpr std::string_view TYPE_NAME = "ReportBoostItem";
    engine::Weak<engine::UITexture> ico;

    // Declaring this overload hides the inherited SetData; the using line below keeps both
    // callable.
    void SetData(const std::shared_ptr<engine::Texture>& texture);
    using ViewListItem::SetData;

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
