// The leaderboard page's template: the two tab groups on the left, the list on the right.
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceBadge.h"
#include "game/events/rank/RankView.h"
#include "game/events/rank/RankViewItem.h"
#include "game/player/settings/SettingsBuild.h"
#include "game/social/ReportLayout.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <string>

namespace SettingsBuild {

namespace {

// The list's cell width and each row's widget and collider use this one number, so they stay equal
// when it changes.
constexpr int ROW_WIDTH = 640;

// Builds one inactive row template on the shelf and returns its RankViewItem with the part
// references filled in. style indexes RankView::HEIGHTS without a check, so a caller has to pass
// an index the table has; BuildRank passes 0, 1 and 2.
std::shared_ptr<RankViewItem> Row(const Obj& shelf, int32_t style)
{
    const float height = RankView::HEIGHTS[static_cast<size_t>(style)];
    auto o = Child(shelf, "rank" + std::to_string(style));
    auto widget = o->AddComponent<engine::UIWidget>();
    widget->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    widget->SetDimensions(ROW_WIDTH, static_cast<int>(height));
    // The row is laid out from its top-left corner, as the list places it.
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ ROW_WIDTH, height, 0 });
    // The pivot is the top-left corner and y grows upwards, so the centre lies half the width
    // right and half the height down. A row 100 high would get (320, -50).
    box->SetCenter({ ROW_WIDTH / 2.0f, -height / 2, 0 });
    auto row = std::make_shared<RankViewItem>();
    row->Style = style;
    const float mid = -height / 2;
    auto art = TemplateParts::Sprite(o, "rank_bg", { 60, mid, 0 }, 80, 80);
    // Style 0 takes rank_1, style 1 takes rank_2, and any other style falls to rank_other.
    art->SetSpriteName(style == 0 ? "rank_1" : (style == 1 ? "rank_2" : "rank_other"));
    row->rank_bg = art;
    // Only style 2 gets a rank label. For styles 0 and 1 row->lblRank stays unset, so code that
    // fills a row has to test it first.
    if (style == 2)
        row->lblRank = Label(art->ObjectPtr(), "lblRank");
    auto avatar = Child(o, "avatar", { 170, mid, 0 });
    row->avatar = avatar;
    // The portrait's size follows the row's height less 30, so a row 120 high asks for 90.
    row->icon = Picture(avatar, "icon", {}, static_cast<int>(height) - 30);
    auto badge = AllianceBadge::Build(o, "badge");
    // The badge stands on the same spot as the avatar, so the two overlap whenever both are shown.
    badge->Object()->SetLocalPosition({ 170, mid, 0 });
    row->badge = badge;
    row->lblName = Label(o, "lblName", { 250, mid + 18, 0 });
    row->lblTagName = Label(o, "lblTagName", { 250, mid - 18, 0 });
    row->lblTag = Label(o, "lblTag", { 350, mid - 18, 0 });
    row->lblScore = Label(o, "lblScore", { 480, mid, 0 });
    // The up, down and balance labels share one position, so they are readable only when a single
    // one of them is shown.
    row->lblUp = Label(o, "lblUp", { 600, mid, 0 });
    row->lblDown = Label(o, "lblDown", { 600, mid, 0 });
    row->lblBalance = Label(o, "lblBalance", { 600, mid, 0 });
    row->lblBalance.Get()->SetText("-");
    // The button is given the method by name, so renaming OnClickItem in RankViewItem means
    // changing this string too.
    o->AddComponent<engine::UIButton>()->OnClick.emplace_back(row, "OnClickItem");
    o->Attach(row);
    // The list's drag box behind the rows is hit as high as the highest widget below it
    // (a badge's top layer): the row's area stands as high, so a tap reaches the row.
    int top = widget->Depth();
    // This comes after all the parts are built, because a widget added later would not be counted.
    // With an own depth of 0 and parts at 3 and 7, the row ends at 7.
    for (const auto& part : o->GetComponentsInChildren<engine::UIWidget>(true))
        top = std::max(top, part->Depth());
    widget->SetDepth(top);
    return row;
}

// Makes one tab whose toggle calls the named method on the view. label is a reference to one of
// the view's own fields, so the caller's view is filled in here as well as through the returned
// toggle.
std::shared_ptr<engine::UIToggle> Tab(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<RankView>& view,
    const std::string& method, int group, engine::Weak<engine::UILabel>& label)
{
    auto toggle = Toggle(parent, name, at, view, method);
    toggle->Group = group;
    label = Label(toggle->ObjectPtr(), "lbl");
    return toggle;
}

}

// Fills a RankView's references while the parts are made under root, and hands the view to
// ReportLayout::Page at the end, when they are all set.
void BuildRank(const Obj& root)
{
    auto view = std::make_shared<RankView>();
    // The alliance group first, its power tab on; the kingdom group closed on its power tab.
    auto alliance = Tab(root, "btnAlliance", { -33, -10, 0 }, view, "ClickAlliance", RankView::GROUP_TOGGLES, view->lblAlliance);
    alliance->SetStartsActive(true);
    view->btnAlliance = alliance;
    view->btnAllianceOpen = Child(alliance->ObjectPtr(), "btnAllianceOpen", { 80, 0, 0 });
    view->btnAllianceClose = Child(alliance->ObjectPtr(), "btnAllianceClose", { 80, 0, 0 });
    auto allianceGroup = Child(root, "btnAllianceGroup", { -33, -100, 0 });
    view->btnAllianceGroup = allianceGroup;
    auto alliancePower = Tab(allianceGroup, "btnAlliancePower", { 0, 0, 0 }, view, "ClickAlliancePower", RankView::ALLIANCE_TABS, view->lblAlliancePower);
    alliancePower->SetStartsActive(true);
    view->btnAlliancePower = alliancePower;
    // Tabs step down by 88 inside their group. With the group at -100 this one lies at -188 on the
    // page, above the kingdom head at -278.
    view->btnAllianceKill = Tab(allianceGroup, "btnAllianceKill", { 0, -88, 0 }, view, "ClickAllianceKill", RankView::ALLIANCE_TABS, view->lblAllianceKill);

    auto kingdom = Tab(root, "btnKingdom", { -33, -278, 0 }, view, "ClickKingdom", RankView::GROUP_TOGGLES, view->lblKingdom);
    view->btnKingdom = kingdom;
    view->btnKingdomOpen = Child(kingdom->ObjectPtr(), "btnKingdomOpen", { 80, 0, 0 });
    view->btnKingdomClose = Child(kingdom->ObjectPtr(), "btnKingdomClose", { 80, 0, 0 });
    auto kingdomGroup = Child(root, "btnKingdomGroup", { -33, -280, 0 });
    view->btnKingdomGroup = kingdomGroup;
    auto kingdomPower = Tab(kingdomGroup, "btnKingdomPower", { 0, 0, 0 }, view, "ClickKingdomPower", RankView::KINGDOM_TABS, view->lblKingdomPower);
    // The kingdom tabs use their own toggle group, apart from the alliance tabs, so each set can
    // keep a chosen tab of its own.
    kingdomPower->SetStartsActive(true);
    view->btnKingdomPower = kingdomPower;
    view->btnKingdomKill = Tab(kingdomGroup, "btnKingdomKill", { 0, -88, 0 }, view, "ClickKingdomKill", RankView::KINGDOM_TABS, view->lblKingdomKill);
    view->btnKingdomCityLevel
        = Tab(kingdomGroup, "btnKingdomCityLevel", { 0, -176, 0 }, view, "ClickKingdomCityLevel", RankView::KINGDOM_TABS, view->lblKingdomCityLevel);
    view->btnKingdomLordLevel
        = Tab(kingdomGroup, "btnKingdomLordLevel", { 0, -264, 0 }, view, "ClickKingdomLordLevel", RankView::KINGDOM_TABS, view->lblKingdomLordLevel);

    auto own = Child(root, "own", { 150, -38, 0 });
    view->avatar = Picture(own, "avatar", { 0, 0, 0 }, 90);
    auto badge = AllianceBadge::Build(own, "badge");
    view->badge = badge;
    view->lblUserName = Label(own, "lblUserName", { 70, 20, 0 });
    view->lblRankName = Label(own, "lblRankName", { 70, -20, 0 });
    view->lblRank = Label(own, "lblRank", { 250, -20, 0 });
    view->lblTimeTitle = Label(own, "lblTimeTitle", { 400, 20, 0 });
    view->lblTime = Label(own, "lblTime", { 400, -20, 0 });

    auto list = Child(root, "listView", { 100, -98, 0 })->AddComponent<ZRListView>();
    list->movement = ZRListView::Movement::Vertical;
    list->cellWidth = ROW_WIDTH;
    // The list's cell height is that of style 2, the small row; rows of style 0 and 1 carry their
    // own heights in their widgets.
    list->cellHeight = RankView::HEIGHTS[2];
    view->listView = list;
    auto shelf = Child(root, "shelf");
    // The shelf is switched off before the rows are built, so the templates under it do not show
    // on the page.
    shelf->SetActive(false);
    // The number passed must fit the field: 0 for the big row, 1 for the middle one, 2 for the
    // small one, since it picks the height, the art and the rank label.
    view->rankViewBigItemPrefab = Row(shelf, 0);
    view->rankViewMiddleItemPrefab = Row(shelf, 1);
    view->rankViewSmallItemPrefab = Row(shelf, 2);
    // Laid out from the window's top-left corner, as the window places it: the tab groups
    // down the left edge, the player's own line and the list right of them.
    ReportLayout::Page(root, view, 556);
}

}
