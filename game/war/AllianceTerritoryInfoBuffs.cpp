/*
 * Builds a popup in code and feeds its scrolling list on demand. Build lays out a hidden object
 * tree and stores weak links to its parts, which RemapReferences redirects when the tree is
 * cloned. Awake registers the panel as the list's row source; SetData stores the building and
 * reloads the list, and GetTotalNum and ItemForRowAtIndexPath then answer from that stored
 * building. A tap on the mask reaches OnClickMask by name through the Methods table, which runs
 * the stored callback and hides the panel.
 */
#include "game/war/AllianceTerritoryInfoBuffs.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/war/AllianceTerritoryBuildingListItem.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <utility>

namespace {

constexpr int LIST_WIDTH = 700;
constexpr float LIST_HEIGHT = 360;

std::shared_ptr<AllianceTerritoryBuildingListItem> BuffRow(const TemplateParts::Obj& shelf)
{
    using namespace TemplateParts;
    auto o = Child(shelf, "buffItem");
    auto size = o->AddComponent<engine::UIWidget>();
    // With the pivot at the top left, child offsets run right with positive x and down with
    // negative y. The background thus sits at 350, -45, the middle of a 700 by 90 row, and its
    // height of 86 leaves a small gap between neighbouring rows.
    size->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    size->SetDimensions(LIST_WIDTH, static_cast<int>(AllianceTerritoryInfoBuffs::ROW_HEIGHT));
    auto row = o->AddComponent<AllianceTerritoryBuildingListItem>();
    row->bg = Sprite(o, "bg", { LIST_WIDTH / 2.0f, -AllianceTerritoryInfoBuffs::ROW_HEIGHT / 2, 0 }, LIST_WIDTH, 86);
    auto iconBg = Sprite(o, "icoBG", { 50, -45, 0 }, 76, 76);
    iconBg->Object()->SetActive(false);
    row->icoBG = iconBg;
    row->icoEffect = Picture(o, "icoEffect", { 50, -45, 0 }, 70);
    row->lblTitle = Label(o, "lblTitle", { 100, -25, 0 });
    row->lblDesc = Label(o, "lblDesc", { 100, -60, 0 });
    row->lblBuffValue = Label(o, "lblBuffValue", { LIST_WIDTH - 60.0f, -45, 0 });
    return row;
}

}

std::shared_ptr<AllianceTerritoryInfoBuffs> AllianceTerritoryInfoBuffs::Build(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name)
{
    using namespace TemplateParts;
    auto o = Child(parent, name);
    auto panel = o->AddComponent<AllianceTerritoryInfoBuffs>();
    auto mask = Sprite(o, "mask", {}, 1280, 720);
    mask->Object()->AddComponent<engine::BoxCollider>()->SetSize({ 1280, 720, 0 });
    // The delegate finds its target by this string, so it must match the entry in Methods;
    // renaming the method means changing both.
    engine::EventDelegate::Add(mask->Object()->AddComponent<engine::UIButton>()->OnClick, { panel, "OnClickMask" });
    Sprite(o, "bg", { 0, 0, 0 }, LIST_WIDTH + 40, 520);
    panel->title_bg = Sprite(o, "title_bg", { 0, 230, 0 }, 300, 50);
    panel->lblTitle = Label(o, "lblTitle", { 0, 230, 0 });
    panel->lblDesc = Label(o, "lblDesc", { -LIST_WIDTH / 2.0f, 190, 0 });
    auto listObject = Child(o, "listView", { -LIST_WIDTH / 2.0f, 160, 0 });
    auto scrollObject = Child(listObject, "scrollView");
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is a centre followed by a size: 350, -180, 700, 360. Seen from the list object it
    // covers x 0 to 700 and y 0 down to -360, which is room for four rows of 90.
    clip->SetBaseClipRegion({ LIST_WIDTH / 2.0f, -LIST_HEIGHT / 2, static_cast<float>(LIST_WIDTH), LIST_HEIGHT });
    auto scroll = scrollObject->AddComponent<engine::UIScrollView>();
    scroll->SetMovement(engine::UIScrollView::Movement::Vertical);
    auto list = listObject->AddComponent<ZRListView>();
    list->dragPanel = scroll;
    list->movement = ZRListView::Movement::Vertical;
    list->cellWidth = LIST_WIDTH;
    list->cellHeight = ROW_HEIGHT;
    panel->listView = list;
    auto shelf = Child(o, "shelf");
    // The template row lives under an inactive parent, so it can be copied without ever being
    // drawn itself.
    shelf->SetActive(false);
    panel->itemTemplate = BuffRow(shelf);
    o->SetActive(false);
    return panel;
}

const engine::MethodTable& AllianceTerritoryInfoBuffs::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceTerritoryInfoBuffs>(Component::Methods(), {
        { "OnClickMask", &AllianceTerritoryInfoBuffs::OnClickMask },
    });
    return t;
}

// May run more than once, since SetData calls it early when the list has no row source; a repeat
// registers the same panel again. The list gets a weak pointer, so it does not keep the panel
// alive.
void AllianceTerritoryInfoBuffs::Awake()
{
    if (auto list = listView.Get())
        list->AskRowsOf(std::weak_ptr<AllianceTerritoryInfoBuffs>(std::static_pointer_cast<AllianceTerritoryInfoBuffs>(shared_from_this())));
}

void AllianceTerritoryInfoBuffs::Show() { ViewEvents::SetActive(Object(), true); }

void AllianceTerritoryInfoBuffs::Hide() { ViewEvents::SetActive(Object(), false); }

void AllianceTerritoryInfoBuffs::SetTitle(const std::string& title)
{
    auto label = lblTitle.Get();
    if (!label)
        return;
    // The text goes in before the width is read, because the background follows the new title: a
    // label 160 wide gives a background of 400.
    label->SetText(title);
    if (auto background = title_bg.Get())
        background->SetWidth(label->Width() + TITLE_MARGIN);
}

void AllianceTerritoryInfoBuffs::SetData(const ZRClient::AllianceBuildingPtr& building, std::function<void()> dismissed)
{
    // A null building is allowed; GetTotalNum then reports 0 rows and the list comes out empty.
    vo = building;
    callback = std::move(dismissed);
    if (vo) {
        if (vo->IsCity())
            ViewEvents::SetText(lblDesc, ZR::Translate("common.alliancecitydesc"));
        else if (vo->IsTower())
            ViewEvents::SetText(lblDesc, ZR::Translate("common.allianceresourcetower.desc"));
        else if (vo->IsFlag())
            ViewEvents::SetText(lblDesc, ZR::Translate("common.allianceflag.desc"));
    }
    auto list = listView.Get();
    if (!list)
        return;
    // Filled before the panel was first shown, the list has not asked for its rows yet.
    if (!list->itemForRowAtIndexPath)
        Awake();
    // Scrolls back to the start, so that a position left over from a longer list does not carry
    // over to the new rows.
    list->ResetPosition();
    list->ReloadData();
}

void AllianceTerritoryInfoBuffs::OnClickMask()
{
    // The callback runs while the panel is still active and is kept afterwards, until the next
    // SetData replaces it.
    if (callback)
        callback();
    Hide();
}

int AllianceTerritoryInfoBuffs::GetTotalNum(ZRListView&) { return vo ? static_cast<int>(vo->Buffs().size()) : 0; }

std::shared_ptr<IListItem> AllianceTerritoryInfoBuffs::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (!vo)
        return nullptr;
    const auto& buffs = vo->Buffs();
    if (index < 0 || index >= static_cast<int>(buffs.size()))
        return nullptr;
    // A row that has scrolled out of use is taken first, looked up by type name; the template is
    // copied only when none is free.
    auto row = std::dynamic_pointer_cast<AllianceTerritoryBuildingListItem>(list.DequeueReusableItem(std::string(AllianceTerritoryBuildingListItem::TYPE_NAME)));
    if (!row)
        if (auto tmpl = itemTemplate.Get())
            row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    // The any holds its own copy of the element, not a reference into the building's list.
    row->SetData(std::any(buffs[static_cast<size_t>(index)]));
    return row;
}

void AllianceTerritoryInfoBuffs::RemapReferences(const engine::ReferenceMap& map)
{
    // A clone's links still point at the parts of the object it was copied from until they are
    // remapped. Any widget link added to the class needs a line here, or the clone would drive the
    // original's widgets.
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(title_bg);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(lblDesc);
}
