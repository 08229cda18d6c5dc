#include "game/property/TreeTemplate.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListViewShadow.h"

namespace TreeTemplate {

namespace {
constexpr float WIDTH = 1000;
constexpr float HEIGHT = 500;
}

Area Build(const std::shared_ptr<engine::SceneObject>& root, int iconSize)
{
    using TemplateParts::Child;
    using TemplateParts::Sprite;
    auto scroll = Child(root, "scrollView", { -WIDTH / 2, HEIGHT / 2, 0 });
    auto panel = scroll->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({ WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT });
    scroll->AddComponent<engine::UIScrollView>()->SetMovement(engine::UIScrollView::Movement::Horizontal);
    Area area;
    area.content = Child(scroll, "content");
    area.content->AddComponent<engine::BoxCollider>()->SetSize({ WIDTH * 2, HEIGHT, 0 });
    const auto icon = static_cast<float>(iconSize);
    area.treeRoot = Child(area.content, "treeRoot", { icon, -icon, 0 });
    auto edge = Child(root, "shadow");
    area.shadow = edge->AddComponent<ZRListViewShadow>();
    area.shadow->leftshadow = Sprite(edge, "leftshadow", { -WIDTH / 2, 0, 0 }, 30, static_cast<int>(HEIGHT));
    area.shadow->rightshadow = Sprite(edge, "rightshadow", { WIDTH / 2, 0, 0 }, 30, static_cast<int>(HEIGHT));
    return area;
}

}
