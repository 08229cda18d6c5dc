/*
 * Builds the radial menu in code, as a tree of scene objects with two rings, a fan of slots, title
 * lines and one button that serves as the prefab for the rest. The city and map variants share one
 * build path, and only the map adds the march panel. Registration files both under their resource
 * paths, while Instantiate builds from the same template directly and so does not depend on
 * registration.
 */
#include "game/hud/MenuListTemplate.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/hud/MarchLineMenu.h"
#include "game/hud/MenuListItem.h"
#include "game/quest/TutorialCircleMenuItemMarker.h"
#include "ui/frame/TemplateParts.h"
#include <string>
#include <utility>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Sprite;

constexpr int RING_SIZE = 350;
constexpr int ICON_HIT_SIZE = 100;
constexpr int TITLE_ICON_SIZE = 24;
constexpr float MARCH_DESC_WIDTH = 300;
constexpr float MARCH_DESC_HEIGHT = 90;

// The name serves twice, as the object's name and as the sprite's suffix: "circle1" shows the
// sprite "circle_menu_circle1". The radial fill lets a ring be drawn as a partial sweep.
std::shared_ptr<engine::UISprite> Ring(const Obj& root, const std::string& name)
{
    auto ring = Sprite(root, name, {}, RING_SIZE, RING_SIZE);
    ring->SetSpriteName("circle_menu_" + name);
    ring->SetType(engine::UISprite::Type::Filled);
    ring->SetFillDirection(engine::UISprite::FillDirection::Radial360);
    return ring;
}

std::shared_ptr<MenuListItem> BuildItem(const Obj& root)
{
    auto object = Child(root, "item");
    auto item = std::make_shared<MenuListItem>();
    auto ico = Sprite(object, "ico", {}, MenuListItem::ICON_SIZE, MenuListItem::ICON_SIZE);
    item->ico = ico;
    // Inside the item, so that the menu position the item is copied under names it.
    ico->Object()->AddComponent<TutorialCircleMenuItemMarker>();
    auto mask = Sprite(object, "icoMask", {}, MenuListItem::ICON_SIZE, MenuListItem::ICON_SIZE);
    mask->SetType(engine::UISprite::Type::Filled);
    mask->SetFillDirection(engine::UISprite::FillDirection::Radial360);
    // The mask starts hidden, so a plain button shows its icon alone.
    mask->Object()->SetActive(false);
    item->icoMask = mask;
    item->label = Label(object, "label", { 0, -60, 0 });
    item->lblDesc = Label(object, "lblDesc", { 0, -84, 0 });
    // The hit box sits on the item's root beside the button component, so its size of 100 by 100
    // does not depend on the icon's size.
    object->AddComponent<engine::BoxCollider>()->SetSize({ static_cast<float>(ICON_HIT_SIZE), static_cast<float>(ICON_HIT_SIZE), 0 });
    object->Attach(item);
    engine::EventDelegate::Add(object->AddComponent<engine::UIButton>()->OnClick, { item, "OnClick" });
    return item;
}

void Build(const Obj& root, MenuList::IN_WHERE where)
{
    root->AddComponent<engine::UIPanel>();
    auto view = std::make_shared<MenuList>();
    view->inWhere = where;
    view->circle = Ring(root, "circle");
    view->circle1 = Ring(root, "circle1");
    auto content = Child(root, "content");
    view->content = content;
    for (int i = 0; i < MenuListTemplate::SLOT_COUNT; ++i)
        view->slots.emplace_back(Child(content, "slot" + std::to_string(i)));
    for (int i = 0; i < MenuListTemplate::TITLE_COUNT; ++i)
        view->titleList.emplace_back(Label(root, "title" + std::to_string(i)));
    // Index 1 is read without a bounds check, so TITLE_COUNT must stay at 2 or more. The icon is a
    // child of the title and moves and hides with it.
    if (auto second = view->titleList[1].Get())
        Sprite(second->ObjectPtr(), "ico", { -static_cast<float>(TITLE_ICON_SIZE), 0, 0 }, TITLE_ICON_SIZE, TITLE_ICON_SIZE);
    view->itemPrefab = BuildItem(root);
    if (where == MenuList::IN_WHERE::IN_MAP) {
        auto panel = Child(root, "marchLineMenu");
        auto menu = panel->AddComponent<MarchLineMenu>();
        view->marchLineMenu = menu;
        // The text is the tap target of the march's coordinates.
        auto desc = Label(panel, "lblDesc");
        menu->lblDesc = desc;
        desc->Object()->AddComponent<engine::BoxCollider>()->SetSize({ MARCH_DESC_WIDTH, MARCH_DESC_HEIGHT, 0 });
        engine::EventDelegate::Add(desc->Object()->AddComponent<engine::UIButton>()->OnClick, { menu, "OnClickCoord" });
        // The panel is hidden only after its text, collider and button are in place.
        panel->SetActive(false);
    }
    // The view is attached once its references are filled in, and the registrar is added after it,
    // so the view is already on the object by then.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

engine::Template TemplateOf(MenuList::IN_WHERE where)
{
    return { "CircleMenu", [where](const Obj& root) { Build(root, where); } };
}

}

void MenuListTemplate::Register()
{
    for (const auto& [path, where] : { std::pair { CITY_TEMPLATE, MenuList::IN_WHERE::IN_CITY }, std::pair { MAP_TEMPLATE, MenuList::IN_WHERE::IN_MAP } })
        engine::Resources::RegisterTemplate(std::string(path), TemplateOf(where).build);
}

std::shared_ptr<MenuList> MenuListTemplate::Instantiate(const Obj& parent, MenuList::IN_WHERE where)
{
    return engine::SceneObject::Instantiate(TemplateOf(where), parent)->GetComponent<MenuList>();
}
