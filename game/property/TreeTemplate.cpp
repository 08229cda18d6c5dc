/*
 * Builds the objects that tree pages share: the clipped scroll area, the node positions and the
 * parts of a node. Build places the area around the root's centre and returns the objects a page
 * wires into its view. Coordinates inside the scroll view start at its top left corner, so x grows
 * to the right and rows go down with negative y.
 */
#include "game/property/TreeTemplate.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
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
    // Centre x, centre y, width, height. The scroll view sits at (-500, 250) from the root, so the
    // centre (500, -250) brings the visible area back around the root's middle.
    panel->SetBaseClipRegion({ WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT });
    scroll->AddComponent<engine::UIScrollView>()->SetMovement(engine::UIScrollView::Movement::Horizontal);
    Area area;
    area.content = Child(scroll, "content");
    // The content's box gives the tree's width to the edge shadows. It takes no taps: a box
    // without a widget of its own is hit as high as the highest widget below it, so it
    // would take every node's.
    auto box = area.content->AddComponent<engine::BoxCollider>();
    // Twice the visible width: centred at x = 1000, the box covers 0 to 2000, starting at the
    // content's left edge.
    box->SetSize({ WIDTH * 2, HEIGHT, 0 });
    box->SetCenter({ WIDTH, -HEIGHT / 2, 0 });
    box->SetEnabled(false);
    const auto icon = static_cast<float>(iconSize);
    area.treeRoot = Child(area.content, "treeRoot", { icon, -FIRST_ROW_Y, 0 });
    auto edge = Child(root, "shadow");
    area.shadow = edge->AddComponent<ZRListViewShadow>();
    area.shadow->leftshadow = Sprite(edge, "leftshadow", { -WIDTH / 2, 0, 0 }, 30, static_cast<int>(HEIGHT));
    area.shadow->rightshadow = Sprite(edge, "rightshadow", { WIDTH / 2, 0, 0 }, 30, static_cast<int>(HEIGHT));
    return area;
}

engine::Vector3 NodeAt(int index)
{
    // The integer quotient is the column and the remainder the row. Index 5 gives column 1, row 1,
    // so (200, -115). The fourth row is at -345, which with FIRST_ROW_Y puts its centre 415 below
    // the top of the 500 high area.
    return { static_cast<float>(index / NODES_A_COLUMN) * NODE_SPACING_X, -static_cast<float>(index % NODES_A_COLUMN) * NODE_SPACING_Y, 0 };
}

Face BuildFace(const std::shared_ptr<engine::SceneObject>& o, int iconSize)
{
    using TemplateParts::Label;
    using TemplateParts::Sprite;
    Face face;
    face.ico = TemplateParts::Picture(o, "ico", {}, iconSize);
    Sprite(face.ico->ObjectPtr(), "icoBG", {}, iconSize + 10, iconSize + 10);
    // Halved as an integer before the cast, so an odd size rounds down: 75 gives 37.
    const auto half = static_cast<float>(iconSize / 2);
    face.grade = Sprite(o, "grade", { -half, half, 0 }, 30, 30);
    face.level = Label(o, "level", { 0, -half - 15, 0 });
    Sprite(face.level->ObjectPtr(), "levelBG", {}, 80, 30);
    return face;
}

void AttachTapped(const std::shared_ptr<engine::SceneObject>& o, int iconSize, const std::shared_ptr<engine::Component>& node, const std::string& method)
{
    const auto icon = static_cast<float>(iconSize);
    o->AddComponent<engine::BoxCollider>()->SetSize({ icon, icon, 0 });
    // A drag on a node scrolls its tree: the nodes past the view's edge are reached so.
    o->AddComponent<engine::UIDragScrollView>();
    auto button = o->AddComponent<engine::UIButton>();
    o->Attach(node);
    // The tap is bound by method name, so the node's method table must list that name.
    engine::EventDelegate::Add(button->OnClick, { node, method });
}

}
