#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "ui/list/ListEvent.h"

namespace engine {
class UIButton;
class UILabel;
}

// A tappable, underlined map coordinate in a list row; the rows move the map there.
class LinkButton final : public engine::Cloneable<LinkButton> {
public:
    engine::Weak<engine::UILabel> lblText;
    engine::Weak<engine::UIButton> btn;
    // -1: no kingdom shown.
    int kingdomId { -1 };
    int x { 0 };
    int y { 0 };
    // With x, y and the kingdom id.
    ListEvent<int, int, int> OnLinkHandler;

    void SetLinkText(int x, int y, int kingdomId);
    // Bound to the button's tap.
    void OnLink();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "LinkButton"; }
    bool WantsUpdate() const override { return false; }
};
