/*
 * Supplies the small pieces that the page builders share. A builder adds its children around the
 * middle of the page and then calls Page, which attaches the view and moves those children.
 */
#include "game/player/settings/SettingsBuild.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ZRContent.h"

namespace SettingsBuild {

std::shared_ptr<engine::UISprite> Sprite(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto sprite = Child(parent, name, at)->AddComponent<engine::UISprite>();
    sprite->SetDimensions(40, 40);
    return sprite;
}

std::shared_ptr<engine::UIToggle> Toggle(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<engine::Component>& target,
    const std::string& method)
{
    auto o = Child(parent, name, at);
    o->AddComponent<engine::UISprite>()->SetDimensions(100, 50);
    // The collider has the sprite's size, so the touch area matches the picture.
    o->AddComponent<engine::BoxCollider>()->SetSize({ 100, 50, 0 });
    auto toggle = o->AddComponent<engine::UIToggle>();
    toggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "checkmark"));
    engine::EventDelegate::Add(toggle->OnChange, { target, method });
    return toggle;
}

void Page(const Obj& root, const std::shared_ptr<engine::Component>& view)
{
    // Has to run first: the next line reads the root's ReportLayout without a null check.
    ReportLayout::Page(root, view, 556);
    // On a page 600 wide the shift is 300, so a child at x = -250 ends at 50. Calling Page twice
    // would shift it twice.
    const engine::Vector3 shift { root->GetComponent<ReportLayout>()->width * 0.5f, 0, 0 };
    for (const auto& child : root->Children())
        child->SetLocalPosition(child->LocalPosition() + shift);
}

}
