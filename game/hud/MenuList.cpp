/*
 * Lays out a fan of buttons with its titles from one record and runs the ring animations that open
 * and close it. Awake makes the buttons once; ShowMenu stores the record, position and parameter,
 * fills the buttons while they are hidden and starts the opening. When that ends, OnOpenComplete
 * repeats the layout from the stored members and reveals the result. HideMenu drains the rings,
 * after which OnCloseComplete moves the view away. The open flag changes when an animation starts,
 * not when it ends.
 */
#include "game/hud/MenuList.h"
#include "ui/widgets/ViewEvents.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "game/hud/MarchLineMenu.h"
#include "game/hud/MenuListItem.h"
#include "game/hud/MenuListMediator.h"
#include "game/map/MapTypeConstants.h"
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace {

// Runs during static initialisation, so the view is tied to its mediator without an explicit call;
// the constant exists for that side effect.
const bool registered = ZR::MVC::RegisterAttribute::Register<MenuList, MenuListMediator>();

// The callers' parameters and map kinds are integers of any width, or the kind itself.
std::optional<int64_t> AsInteger(const std::any& value)
{
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // the stored type exactly. An empty value therefore falls through each test to nullopt.
    if (const auto* i = std::any_cast<int32_t>(&value))
        return *i;
    if (const auto* l = std::any_cast<int64_t>(&value))
        return *l;
    if (const auto* kind = std::any_cast<MapTypeConstants>(&value))
        return static_cast<int64_t>(*kind);
    return std::nullopt;
}

engine::SceneObject* ObjectOf(const std::shared_ptr<engine::Component>& component)
{
    return component ? component->Object() : nullptr;
}

// A turn about the view axis.
engine::Quaternion Turn(float degrees)
{
    return engine::Quaternion::Euler(0, 0, degrees);
}

// The first entry among the first count whose sprite is name (or contains it); -1 for
// none.
int FindEntry(const ZRView::MenuListItemVO& itemvo, size_t count, std::string_view name, bool contains)
{
    // The index is not checked against menuList, so count must not exceed its size. The caller
    // passes the number of filled buttons, which also makes the result a valid index into items.
    for (size_t i = 0; i < count; ++i) {
        const std::string& sprite = itemvo.menuList[i].spriteName;
        if (contains ? sprite.find(name) != std::string::npos : sprite == name)
            return static_cast<int>(i);
    }
    return -1;
}

}

void MenuList::Awake()
{
    auto prefab = itemPrefab.Get();
    // The template is hidden before it is copied, so it does not appear beside its own copies.
    ViewEvents::SetActive(ObjectOf(prefab), false);
    ShowItem(false);
    if (!prefab)
        return;
    items.clear();
    for (const auto& pivot : slots) {
        auto slot = pivot.Get();
        if (!slot)
            continue;
        auto made = engine::SceneObject::Instantiate(*prefab->Object(), slot);
        made->ResetTransform();
        // The button sits 175 units along its pivot's own x axis, so turning the pivot swings the
        // button around the centre at a constant radius.
        made->SetLocalPosition({ CENTER_LENGHT, 0, 0 });
        made->SetActive(false);
        items.emplace_back(made->GetComponent<MenuListItem>());
    }
}

void MenuList::OnDestroy()
{
    // The ring animations carry this view as their target, and their completion handlers must not
    // run once it is destroyed.
    engine::Tweens::Kill(this);
}

void MenuList::ShowItem(bool isshow)
{
    ViewEvents::SetActive(content, isshow);
    // A title with empty text stays hidden even when the menu is shown, so the texts have to be
    // set before this call.
    for (const auto& title : titleList)
        if (auto label = title.Get())
            ViewEvents::SetActive(label->Object(), isshow && !label->Text().empty());
}

void MenuList::ShowMenu(std::shared_ptr<ZRView::MenuListItemVO> itemvo, engine::Vector3 position, std::any param)
{
    itemVO = std::move(itemvo);
    pos = position;
    obj = std::move(param);
    if (itemVO && itemVO->menuList.size() > items.size())
        ZRLog::PrintfWarning("MenuList: " + std::to_string(itemVO->menuList.size()) + " entries for " + std::to_string(items.size())
            + " slots; the entries past the slots are not shown");
    ShowItem(false);
    // Must come before UpdateTitle, which returns at once while the menu counts as closed.
    _visible = true;
    UpdateTitle(itemVO ? itemVO->titles : std::vector<std::string> {});
    ShowMenuListItem(itemVO.get());
    TweenMenus(true);
    // Also brings a parked view back from its off-screen height, since x and y are both
    // overwritten.
    setPosition(pos, obj);
}

void MenuList::UpdateTitle(const std::vector<std::string>& titles)
{
    if (!_visible)
        return;
    for (size_t i = 0; i < titleList.size(); ++i)
        if (auto label = titleList[i].Get())
            label->SetText(i < titles.size() ? titles[i] : std::string());
}

void MenuList::ShowMenuListItem(const ZRView::MenuListItemVO* itemvo)
{
    // Buttons are reused between menus; without this, a shorter menu would still show the tail of
    // a longer one.
    for (const auto& item : items)
        ViewEvents::SetActive(item, false);
    const size_t entries = itemvo ? itemvo->menuList.size() : 0;
    const size_t n = std::min({ entries, items.size(), slots.size() });
    ViewEvents::SetActive(circle, entries > 0);
    ViewEvents::SetActive(circle1, entries > 0);
    ShowMarchLineMenu(false);
    if (n > 0) {
        // Three buttons: 160 / 3 is over 45, so the step is 45 and the angles are 45, 0 and -45.
        // Eight buttons: the step is 160 / 8 = 20 and the angles run from 70 down to -70. Starting
        // at half the total spread keeps the fan centred on zero.
        const float step = std::min(STEP_ANGLE_MAX, ANGLE_MAX / static_cast<float>(n));
        float a = step * static_cast<float>(n - 1) * 0.5f;
        for (size_t i = 0; i < n; ++i) {
            const auto& entry = itemvo->menuList[i];
            if (auto item = items[i].Get()) {
                ViewEvents::SetActive(item->Object(), true);
                item->SetData(entry.spriteName, entry.title, entry.desc, entry.action, entry.enable, entry.processIco, entry.color);
                // The opposite turn of the pivot's, so the two cancel and the icon stays upright
                // wherever it stands in the fan.
                item->Object()->SetLocalRotation(Turn(-a));
            }
            if (auto slot = slots[i].Get())
                slot->SetLocalRotation(Turn(a));
            a -= step;
        }
    }
    // An absent record is an empty one without a kind to lay titles out by.
    if (itemvo)
        PlaceTitles(*itemvo, n);
}

void MenuList::PlaceTitles(const ZRView::MenuListItemVO& itemvo, size_t count)
{
    const auto find = [&](std::string_view name) { return FindEntry(itemvo, count, name, false); };
    const auto findContaining = [&](std::string_view name) { return FindEntry(itemvo, count, name, true); };
    // Title 0 goes beside the first bookmark button of any variety, or to the fixed place when the
    // search gives -1.
    const auto defaultRule = [&] { setTitlePosition(findContaining("ico_bookmark"), 0, 0, 0); };
    // Unlike the default rule, this leaves title 0 where it is when there is no bookmark button.
    const auto bookmarkTitle = [&] {
        if (const int k = findContaining("ico_bookmark"); k >= 0)
            setTitlePosition(k, 0, 0, 0);
    };

    if (inWhere == IN_WHERE::IN_CITY) {
        if (const int k = find("ico_building_info"); k >= 0)
            setTitlePosition(k, 0, 0, 0);
        return;
    }
    if (inWhere != IN_WHERE::IN_MAP)
        return;
    const auto kind = AsInteger(itemvo.obj);
    if (!kind)
        return;
    const auto mapKind = static_cast<int32_t>(*kind);
    switch (static_cast<MapTypeConstants>(mapKind)) {
    case MapTypeConstants::CITY: {
        if (const int k = find("ico_goto_city2"); k >= 0)
            setTitlePosition(k, 0, 0, 0);
        if (const int k = find("ico_buff"); k >= 0) {
            setTitlePosition(k, 1, 0, 0);
            setTitleIcoSprite(1, mapKind);
        } else {
            defaultRule();
        }
        return;
    }
    case MapTypeConstants::MONSTER:
        // The scan-tower anchor is taken over by the bookmark or the fixed place below.
        if (const int k = find("ico_scan_maptower"); k >= 0)
            setTitlePosition(k, 0, 0, 0);
        if (const int k = findContaining("ico_bookmark"); k >= 0)
            setTitlePosition(k, 0, 0, 0);
        else
            defaultRule();
        return;
    case MapTypeConstants::FOOD:
    case MapTypeConstants::WOOD:
    case MapTypeConstants::STONE:
    case MapTypeConstants::ORE:
    case MapTypeConstants::GOLD: {
        bookmarkTitle();
        int k = find("ico_occpy");
        if (k < 0)
            k = find("ico_attack");
        bool atFound = k >= 0;
        int line = 0;
        if (!atFound) {
            // This is the parameter given to ShowMenu, not the record's own obj, which holds the
            // map kind. When it is a non-zero integer, title 1 stands one line higher beside the
            // last button: with four buttons k is 3, with none it is -1 and the fixed place
            // applies.
            const auto param = AsInteger(obj);
            if (param && *param != 0) {
                k = static_cast<int>(count) - 1;
                line = 1;
            } else {
                k = find("ico_troopback");
                atFound = k >= 0;
            }
        }
        setTitlePosition(k, 1, line, 0);
        setTitleIcoSprite(1, mapKind);
        if (!atFound)
            defaultRule();
        return;
    }
    case MapTypeConstants::MARCH_ROUTE: {
        int k = find("ico_lord_info");
        if (k < 0)
            k = find("ico_troop_info");
        if (k >= 0) {
            // Both titles share one button, title 0 at 24 units above it and title 2 a line higher
            // at 48.
            setTitlePosition(k, 0, 0, 0);
            setTitlePosition(k, 2, 1, 0);
        }
        ShowMarchLineMenu(true);
        if (auto panel = marchLineMenu.Get())
            panel->UpdateData(itemvo.marchLine);
        if (k < 0)
            defaultRule();
        return;
    }
    case MapTypeConstants::ALLIANCE_BUILDING: {
        bookmarkTitle();
        // The three sprites are tried in order of preference; if none is present, title 1 takes
        // the fixed place and title 0 follows the default rule.
        int k = findContaining("ico_buildcity");
        if (k < 0)
            k = findContaining("ico_residecity");
        if (k < 0)
            k = findContaining("ico_repaircity");
        setTitlePosition(k, 1, 0, 0);
        setTitleIcoSprite(1, mapKind);
        if (k < 0)
            defaultRule();
        return;
    }
    default:
        defaultRule();
        return;
    }
}

void MenuList::setTitlePosition(int index, size_t title, int line, float offsetX)
{
    auto label = title < titleList.size() ? titleList[title].Get() : nullptr;
    auto* object = ObjectOf(label);
    if (!object)
        return;
    auto item = index >= 0 && static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)].Get() : nullptr;
    auto* button = ObjectOf(item);
    if (!button) {
        object->SetLocalPosition(TITLE_FIXED_POSITION);
        return;
    }
    // Button and title have different parents, so the place is copied in world space first; the
    // offset is then added in the title's local space.
    object->SetPosition(button->Position());
    object->SetLocalPosition(object->LocalPosition() + engine::Vector3 { offsetX + TITLE_OFFSET_X, TITLE_LINE_HEIGHT * static_cast<float>(line) + TITLE_LINE_HEIGHT, 0 });
}

void MenuList::setTitleIcoSprite(size_t title, int32_t kind)
{
    auto label = title < titleList.size() ? titleList[title].Get() : nullptr;
    auto* object = ObjectOf(label);
    auto icon = object ? object->Find("ico") : nullptr;
    if (!icon)
        return;
    if (auto sprite = icon->GetComponent<engine::UISprite>())
        sprite->SetSpriteName(Utils::getResourceSpriteName(kind));
    // The shift is relative, so it must follow setTitlePosition, which sets the place afresh. From
    // the fixed place, x goes from -75 to -51.
    object->SetLocalPosition(object->LocalPosition() + engine::Vector3 { TITLE_ICON_SHIFT, 0, 0 });
}

void MenuList::TweenMenus(bool show)
{
    // A new animation replaces one still running: a menu closed while opening must not
    // show its buttons when the old opening ends, nor be parked after it opened again.
    engine::Tweens::Kill(this);
    // Sets the starting fill at once, so a delayed ring does not show its old fill while it waits.
    // The callbacks hold weak references and so keep neither the sprite nor the menu alive.
    const auto ring = [this](const engine::Weak<engine::UISprite>& sprite, float from, float to, float delay, void (MenuList::*done)()) {
        if (auto s = sprite.Get())
            s->SetFillAmount(from);
        auto tween = engine::Tweens::Value(from, to, RING_DURATION, [sprite](float value) {
            if (auto s = sprite.Get())
                s->SetFillAmount(value);
        });
        tween->SetEase(engine::Ease::Linear).SetDelay(delay).SetTarget(this);
        if (done) {
            const engine::Weak<MenuList> self(std::static_pointer_cast<MenuList>(shared_from_this()));
            tween->OnComplete([self, done] {
                if (auto menu = self.Get())
                    ((*menu).*done)();
            });
        }
    };
    // The completion handler hangs on the delayed ring, which ends at 0.11 + 0.1 = 0.21 seconds,
    // after the other one has finished at 0.1. Closing swaps the two rings.
    if (show) {
        ring(circle, 0, 1, 0, nullptr);
        ShowItem(false);
        ring(circle1, 0, 1, RING_DELAY, &MenuList::OnOpenComplete);
    } else {
        ring(circle, 1, 0, RING_DELAY, &MenuList::OnCloseComplete);
        ShowItem(false);
        ring(circle1, 1, 0, 0, nullptr);
    }
}

void MenuList::OnOpenComplete()
{
    setPosition(pos, obj);
    ShowItem(true);
    ShowMenuListItem(itemVO.get());
    // Sent last, so that receivers up the hierarchy find the buttons already filled and visible.
    if (auto* object = Object())
        object->SendMessageUpwards(std::string(COMPLETE_SHOW_MESSAGE));
}

void MenuList::OnCloseComplete()
{
    if (auto* object = Object()) {
        const auto at = object->LocalPosition();
        object->SetLocalPosition({ at.x, PARKED_Y, at.z });
    }
}

void MenuList::setPosition(engine::Vector3 position, const std::any& param)
{
    auto* object = Object();
    if (!object)
        return;
    const float z = object->LocalPosition().z;
    if (inWhere != IN_WHERE::IN_CITY) {
        // The target's ground coordinates x and z become the view's x and y, while its own depth
        // is kept.
        object->SetLocalPosition({ position.x, position.z, z });
        return;
    }
    if (!param.has_value())
        return;
    const auto slot = AsInteger(param);
    std::optional<int32_t> castleSlot;
    if (auto city = CityProxy::Instance())
        if (auto castle = city->City.getCastleBuilding())
            castleSlot = castle->slot;
    // With a target at x 10 and z 20, the castle's menu goes to (11.42, 21.7) and another
    // building's to (10, 20.5). If either slot is unknown, the ordinary offset applies.
    if (slot && castleSlot && *slot == *castleSlot)
        object->SetLocalPosition({ position.x + CASTLE_OFFSET_X, position.z + CASTLE_OFFSET_Z, z });
    else
        object->SetLocalPosition({ position.x, position.z + BUILDING_OFFSET_Z, z });
}

void MenuList::UpdateMenuListPos(engine::Vector3 position, const std::any& param)
{
    if (_visible)
        setPosition(position, param);
}

void MenuList::HideMenu(int32_t slot)
{
    // A negative slot skips the comparison, and a parameter that is not an integer cannot refuse
    // the close.
    if (slot >= 0)
        if (const auto shown = AsInteger(obj); shown && *shown != slot)
            return;
    if (!_visible)
        return;
    ShowMarchLineMenu(false);
    TweenMenus(false);
    _visible = false;
}

std::shared_ptr<MenuListItem> MenuList::GetMenuItemByIcoName(std::string_view name) const
{
    for (const auto& weak : items) {
        auto item = weak.Get();
        auto icon = item ? item->ico.Get() : nullptr;
        if (icon && icon->SpriteName() == name)
            return item;
    }
    return nullptr;
}

void MenuList::ShowMarchLineMenu(bool shown)
{
    ViewEvents::SetActive(marchLineMenu, shown);
}

// Repoints each weak scene reference through the map, including the buttons made in Awake. A new
// weak member has to be added here too.
void MenuList::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(content);
    for (auto& title : titleList)
        map.Remap(title);
    map.Remap(itemPrefab);
    map.Remap(marchLineMenu);
    for (auto& slot : slots)
        map.Remap(slot);
    map.Remap(circle);
    map.Remap(circle1);
    for (auto& item : items)
        map.Remap(item);
}
