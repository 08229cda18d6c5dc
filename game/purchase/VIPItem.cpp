/*
 * Fills one page of the VIP dialog with the privileges of two levels side by side. initUI has to
 * run first: it hides the row template, remembers where the inner panel rests and gives the shadow
 * its measuring callbacks. After that initData can run repeatedly: it clears the grid, looks up
 * both levels in the VIP table, has addItem copy the template for the privileges of the next
 * level, then sizes the drag area and returns the list to its top. The members index and count
 * carry the row numbering through these steps and restart at zero in initData.
 */
#include "game/purchase/VIPItem.h"
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/BuildingTables.h"
#include "content/tables/ResearchTables.h"
#include "core/logging/ZRLog.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "game/property/PropertyNames.h"
#include "game/property/PropertyProxy.h"
#include "game/purchase/VIPProxy.h"
#include "ui/list/ZRListViewShadow.h"
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

constexpr std::string_view ICON_PREFIX = "Textures/Bonus/effect.";
constexpr std::string_view ICON_FALLBACK = "Textures/Bonus/effect.resource_income";

template <typename W>
void Shown(const engine::Weak<W>& widget, bool on)
{
    if (auto w = widget.Get(); w && w->Object())
        w->Object()->SetActive(on);
}

void Shown(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

// Returns the first row with this level. The result is null when no row matches or when reading
// the table throws, which is logged and not passed on.
std::shared_ptr<VIPServiceGDS> RowOf(GDSManager& gds, int32_t level)
{
    try {
        for (const auto& row : gds.vipServiceGDS())
            if (row && row->VIP_LV == level)
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("VIPItem: the VIP table: ") + e.what());
    }
    return nullptr;
}

// Takes ENDING from the first "Explore" row. It is 0 when there is none or the table throws, and
// Amount then shows the privilege's own seconds alone.
int32_t ExploreEnding(GDSManager& gds)
{
    try {
        for (const auto& row : gds.viewPointsGDS())
            if (row && row->TYPE == "Explore")
                return row->ENDING;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("VIPItem: the view table: ") + e.what());
    }
    return 0;
}

std::string Lower(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative char
    // values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Two properties are shown as times with a base added, all others as plain numbers with commas. A
// free speed-up of 120 becomes 120 + 300 = 420 seconds; an exploration amount is added to
// exploreEnding.
std::string Amount(PropertyConstants property, int64_t n, int32_t exploreEnding)
{
    // FormatTime1 is given an int32_t, so the 64-bit sum is clamped to that range first and cannot
    // wrap.
    const auto seconds = [](int64_t s) { return Formatter::FormatTime1(static_cast<int32_t>(std::clamp<int64_t>(s, INT32_MIN, INT32_MAX)), false); };
    if (property == PropertyConstants::EXPLORE_DURATION)
        return seconds(exploreEnding + n);
    if (property == PropertyConstants::BUILDING_FREESPEED)
        return seconds(n + VIPItem::FREE_SPEED_BASE);
    return ExtraMethods::FormatWithComma(n);
}

// Puts the unit just behind the number, keeping the unit's own y and z. A number at x 450 that is
// 40 wide gives 450 + 20 + 1 = 471; in a right-to-left language a unit 16 wide moves a further 8,
// to 479.
void PlaceUnit(const engine::Weak<engine::UILabel>& number, const engine::Weak<engine::UILabel>& unit, bool rtl)
{
    auto n = number.Get();
    auto u = unit.Get();
    if (!n || !u || !n->Object() || !u->Object())
        return;
    const auto at = n->Object()->LocalPosition();
    float x = at.x + static_cast<float>(n->Width() / 2) + 1;
    if (rtl)
        x += static_cast<float>(u->Width()) / 2;
    const auto old = u->Object()->LocalPosition();
    u->Object()->SetLocalPosition({ x, old.y, old.z });
}

}

// Mirrors the icon horizontally for right-to-left languages. The scale is set outright, not
// multiplied, so running this on a copy of an already mirrored icon does not turn it back.
void VIPPrivilegeItem::Awake()
{
    if (!LanguageManager::isGameLangRTL())
        return;
    if (auto i = icon.Get(); i && i->Object())
        i->Object()->SetLocalScale({ -1, 1, 1 });
}

// Points the references of a cloned row at the clone's own widgets. A widget field added to the
// class needs its line here too, or the copies would go on using the template's widget.
void VIPPrivilegeItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(icon);
    map.Remap(lblName);
    map.Remap(currNumber);
    map.Remap(currUnit);
    map.Remap(nextNumber);
    map.Remap(nextUnit);
    map.Remap(valueUp);
    map.Remap(valueNew);
    map.Remap(valueImg);
}

void VIPItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(currLevel);
    map.Remap(nextLevel);
    map.Remap(dragView);
    map.Remap(grid);
    map.Remap(tempItem);
    map.Remap(scrollView);
    map.Remap(shadow);
    map.Remap(levelsPanel);
}

// The panel is looked up on the scroll view's own object, so the two components must stay together
// there; otherwise this gives null and the callers skip their work.
std::shared_ptr<engine::UIPanel> VIPItem::InnerPanel() const
{
    auto sv = scrollView.Get();
    return sv && sv->Object() ? sv->Object()->GetComponent<engine::UIPanel>() : nullptr;
}

void VIPItem::initUI()
{
    index = { 0 };
    if (auto t = tempItem.Get()) {
        if (auto label = t->valueNew.Get())
            label->SetText(ZR::Translate("common.new"));
        if (t->Object())
            t->Object()->SetActive(false);
    }
    // The resting y is read once, before any scrolling, because initData uses it to put the panel
    // back.
    if (auto panel = InnerPanel())
        resPanelY = panel->Object()->LocalPosition().y;
    if (auto s = shadow.Get()) {
        // The callbacks hold the page weakly, so the shadow does not keep it alive, and they
        // answer 0 once it is gone.
        const engine::Weak<VIPItem> self(std::static_pointer_cast<VIPItem>(shared_from_this()));
        s->GetTopItemY = [self] {
            auto page = self.Get();
            return page ? page->GetTopItemY() : 0.f;
        };
        s->GetBottomItemY = [self] {
            auto page = self.Get();
            return page ? page->GetBottomItemY() : 0.f;
        };
        s->GetBottomItemHeight = [self] {
            auto page = self.Get();
            return page ? page->GetBottomItemHeight() : 0.f;
        };
    }
}

float VIPItem::GetTopItemY() const
{
    auto area = dragView.Get();
    return area && area->Object() ? area->Object()->LocalPosition().y : 0;
}

// The height of all rows together, not of the last one: 7 rows of 60 give 420. This is why the
// bottom position can be the same as the top one.
float VIPItem::GetBottomItemHeight() const
{
    auto g = grid.Get();
    return g ? g->CellHeight * static_cast<float>(count) : 0;
}

void VIPItem::initData(int32_t curr, int32_t next)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return;
    // The loop ends only because DestroyImmediate takes the child out of the grid at once.
    // Everything under the grid goes, so the row template must live elsewhere.
    if (auto g = grid.Get(); g && g->Object())
        while (g->Object()->ChildCount() > 0)
            engine::SceneObject::DestroyImmediate(g->Object()->GetChild(0));
    const std::string vip = ZR::Translate("common.vip");
    if (auto label = currLevel.Get())
        label->SetText(vip + " " + std::to_string(curr));
    if (auto label = nextLevel.Get())
        label->SetText(vip + " " + std::to_string(next));
    const auto c = RowOf(*gds, curr);
    const auto n = RowOf(*gds, next);
    index[0] = 0;
    count = 0;
    // A default row stands in for a level that was not found, so the loop below needs no null
    // checks.
    const auto none = VIPProxy::Privileges(VIPServiceGDS {});
    const auto cs = c ? VIPProxy::Privileges(*c) : none;
    const auto ns = n ? VIPProxy::Privileges(*n) : none;
    // Slots are visited from the last to the first, and slot k of one level is compared with slot
    // k of the other. As addItem puts each new privilege in front, the new ones end up in
    // ascending slot order and the others in descending order.
    for (size_t k = cs.size(); k-- > 0;)
        addItem(cs[k].first, cs[k].second, ns[k].first, ns[k].second, index);

    auto g = grid.Get();
    // Five rows of 60 make 300, so the minimum of 330 applies; eight make 480 with the centre at
    // -240. Centring at minus half the height keeps the top edge in place while the area grows
    // downwards.
    const float height = std::max(MIN_DRAG_HEIGHT, (g ? g->CellHeight : 0) * static_cast<float>(count));
    if (auto area = dragView.Get()) {
        const auto size = area->Size();
        area->SetSize({ size.x, height, size.z });
        const auto centre = area->Center();
        area->SetCenter({ centre.x, -height / 2, centre.z });
    }
    // The panel position and the clip offset are reset together; resetting just one would leave
    // the visible window shifted against the rows.
    if (auto panel = InnerPanel()) {
        const auto at = panel->Object()->LocalPosition();
        panel->Object()->SetLocalPosition({ at.x, resPanelY, at.z });
        panel->SetClipOffset({ 0, 0 });
    }
    if (g)
        g->Reposition();
    if (auto sv = scrollView.Get()) {
        const engine::Weak<VIPItem> self(std::static_pointer_cast<VIPItem>(shared_from_this()));
        sv->OnDragStarted = [self] {
            if (auto page = self.Get())
                page->onDragStarted();
        };
    }
}

// Adds one row unless the next level has nothing in this slot, in which case a privilege of the
// current level alone is not shown either. The array holds the number of rows added so far and is
// raised only after the row is complete.
void VIPItem::addItem(int32_t currID, int32_t currNum, int32_t nextID, int32_t nextNum, std::array<int32_t, 1>& array)
{
    if (nextID == 0 || nextNum == 0)
        return;
    // The sign is dropped, so -10 and -15 show as 10 and 15 and count as an increase. Widening to
    // 64 bits first keeps the absolute value of INT32_MIN representable.
    const int64_t a = std::llabs(static_cast<int64_t>(currNum));
    const int64_t b = std::llabs(static_cast<int64_t>(nextNum));
    const bool isNew = a == 0 || currID == 0;
    auto tmpl = tempItem.Get();
    auto g = grid.Get();
    if (!tmpl || !tmpl->Object() || !g || !g->Object())
        return;
    auto copy = engine::SceneObject::Instantiate(*tmpl->Object(), g->Object()->shared_from_this());
    copy->SetActive(true);
    ++count;
    // The names number the rows. A new privilege takes "0" and moves the numbers of the others up
    // by one; any other row takes the next free number. Adding old, new, old gives first "0", then
    // "1" and "0", and last "2".
    if (isNew) {
        for (int i = 0; i < g->Object()->ChildCount(); ++i) {
            auto other = g->Object()->GetChild(i);
            if (other == copy)
                continue;
            if (const auto k = ParseIdText<int32_t>(other->Name()); k && *k >= 0)
                other->SetName(std::to_string(*k + 1));
        }
        copy->SetName("0");
    } else {
        copy->SetName(std::to_string(array[0]));
    }
    auto row = copy->GetComponent<VIPPrivilegeItem>();
    if (row) {
        const PropertyConstants property = PropertyProxy::GetProperyEnum(nextID);
        const int32_t id = static_cast<int32_t>(property);
        if (auto icon = row->icon.Get()) {
            auto texture = engine::Resources::Load<engine::Texture>(VIPPrivilegeItem::IconPath(nextID));
            if (!texture)
                texture = engine::Resources::Load<engine::Texture>(std::string(ICON_FALLBACK));
            icon->SetMainTexture(std::move(texture));
        }
        if (auto name = row->lblName.Get())
            name->SetText(Utils::getPropertyName(id));
        auto gds = GDSManager::Instance();
        const int32_t ending = gds && property == PropertyConstants::EXPLORE_DURATION ? ExploreEnding(*gds) : 0;
        if (auto label = row->currNumber.Get())
            label->SetText(Amount(property, a, ending));
        if (auto label = row->nextNumber.Get())
            label->SetText(Amount(property, b, ending));
        // An even effect id marks a percentage. The id of the next level decides the unit for both
        // numbers.
        const std::string unit = nextID % 2 == 0 ? "%" : "";
        if (auto label = row->currUnit.Get())
            label->SetText(unit);
        if (auto label = row->nextUnit.Get())
            label->SetText(unit);
        const bool rtl = LanguageManager::isGameLangRTL();
        // The units are placed after all texts are set, because the position is worked out from
        // the label widths.
        PlaceUnit(row->currNumber, row->currUnit, rtl);
        PlaceUnit(row->nextNumber, row->nextUnit, rtl);
        // A row gets the new marker or the arrow, never both; an unchanged amount gets neither.
        Shown(row->valueNew, isNew);
        Shown(row->valueImg, isNew);
        Shown(row->valueUp, !isNew && a < b);
    }
    ++array[0];
}

void VIPItem::onDragStarted()
{
    // The receiver further up is found by this string, so a rename has to be made on both sides.
    if (auto* o = Object())
        o->SendMessageUpwards("VIPItemDragStarted");
}

void VIPItem::setItemPanelDepth(int depth)
{
    if (auto panel = InnerPanel())
        panel->SetDepth(depth);
}

void VIPItem::setLevelsPanelDepth(int depth)
{
    if (auto panel = levelsPanel.Get())
        panel->SetDepth(depth);
}

std::string VIPPrivilegeItem::IconPath(int32_t privilegeID)
{
    return std::string(ICON_PREFIX) + Lower(PropertyConstantsName(static_cast<int32_t>(PropertyProxy::GetProperyEnum(privilegeID))));
}
