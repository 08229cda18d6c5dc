/*
 * Builds the pages of the explore, fog tower and map location dialogs in code. A page builder
 * receives the root object, creates the view, hangs labels, buttons and lists under the root and
 * stores them in the view's fields. Buttons reach the view by method name, so the strings given
 * here must match the names the view exposes. The table PAGES ties content ids to builders and
 * feeds both public methods.
 */
#include "game/march/FogTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/city/BuildCost.h"
#include "game/city/BuildInfoEffect.h"
#include "game/city/BuildInfoEffectTemplate.h"
#include "game/march/BuildFogTower.h"
#include "game/march/ExploreView.h"
#include "game/march/FindGpsList.h"
#include "game/march/GpsBoardView.h"
#include "game/march/SearchMap.h"
#include "game/social/ReportLayout.h"
#include "engine/ui/UIInput.h"
#include "game/march/MapListTemplate.h"
#include "game/march/MapTowerItem.h"
#include "game/march/MapTowerList.h"
#include "game/march/MapTowerNavigation.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITexture.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabPageTemplate.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/UICastleSlot.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using TemplateParts::Child;
using TemplateParts::Label;
using Obj = TemplateParts::Obj;

// The fill is a sprite on a child object, so the bar's own object holds just the progress
// component. The width is that of the full bar.
std::shared_ptr<engine::UIProgressBar> Bar(const Obj& parent, const std::string& name, engine::Vector3 at, int width)
{
    auto o = Child(parent, name, at);
    auto bar = o->AddComponent<engine::UIProgressBar>();
    auto fore = Child(o, "foreground")->AddComponent<engine::UISprite>();
    fore->SetDimensions(width, 24);
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(fore);
    return bar;
}

// The attention pulse of an add button, started by the view.
void Pulsing(const std::shared_ptr<engine::UIButton>& button)
{
    // PulseButton searches from the button upwards, so the tween has to sit on the button's object
    // or above it. It grows the button to 1.2 times its size in 0.3 seconds and starts disabled,
    // or it would play as soon as the page opens.
    auto tween = button->ObjectPtr()->AddComponent<engine::TweenScale>();
    tween->From = { 1, 1, 1 };
    tween->To = { 1.2f, 1.2f, 1 };
    tween->Duration = 0.3f;
    tween->SetEnabled(false);
}

// The cost and duration lines, the description, the points bar with its add button, then
// the explore button.
void ExplorePage(const Obj& root)
{
    // Created before the parts and attached after them, because the buttons below need the view as
    // their target while the page is still being built.
    auto view = std::make_shared<ExploreView>();
    view->lblCost = Label(root, "lblCost", { 0, 120, 0 });
    view->lblTime = Label(root, "lblTime", { 0, 85, 0 });
    auto desc = Label(root, "lblDesc", { 0, 40, 0 });
    // The width is fixed and the height follows the text, so a long translation wraps instead of
    // running past the page.
    desc->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    desc->SetWidth(440);
    view->lblDesc = desc;
    view->barPoints = Bar(root, "barPoints", { -30, -20, 0 }, 360);
    // Shares the position of the bar, so the numbers lie on top of it.
    view->lblPoints = Label(root, "lblPoints", { -30, -20, 0 });
    auto add = TemplateParts::Button(root, "btnAdd", { 190, -20, 0 }, view, "OnAddPoints");
    Pulsing(add);
    view->btnAdd = add;
    auto button = TemplateParts::Button(root, "btnExplore", { 0, -100, 0 }, view, "OnExplore");
    view->btnExplore = button;
    view->lblExplore = Label(button->ObjectPtr(), "lblExplore");
    root->Attach(view);
    // Added after the view, so the view is already on the object when this component arrives.
    root->AddComponent<__RegisterMediator>();
}

// The count and march time on top, the tower's numbers and its cost, then the two buttons.
void BuildFogTowerPage(const Obj& root)
{
    auto view = std::make_shared<BuildFogTower>();
    view->lblCount = Label(root, "lblCount", { -150, 200, 0 });
    view->lblMax = Label(root, "lblMax", { 150, 200, 0 });
    view->lblTime = Label(root, "lblTime", { 150, 160, 0 });
    // The view's fields are weak references, so the objects built under the root must keep this
    // panel and the cost widget alive.
    view->towerInfo = BuildInfoEffectTemplate::Build(root, "towerInfo", { 0, 100, 0 });
    view->cost = BuildCost::Create(root, { 0, -60, 0 });
    auto list = TemplateParts::Button(root, "btnTowerList", { -150, -220, 0 }, view, "OnTowerList");
    view->btnTowerList = list;
    view->lblTowerList = Label(list->ObjectPtr(), "lblTowerList");
    auto march = TemplateParts::Button(root, "btnMarch", { 150, -220, 0 }, view, "OnMarch");
    view->btnMarch = march;
    view->lblMarch = Label(march->ObjectPtr(), "lblMarch");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// The size of one list row, used for the row's collider and for the list's cells alike, so that
// the touch area and the spacing stay equal.
constexpr int ROW_WIDTH = 860;
constexpr int ROW_HEIGHT = 130;

std::shared_ptr<LinkButton> Link(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto o = Child(parent, name, at);
    auto link = o->AddComponent<LinkButton>();
    link->lblText = Label(o, "lblText");
    auto button = o->AddComponent<engine::UIButton>();
    // The collider sets the area that takes clicks: 200 by 30, whatever the length of the text.
    o->AddComponent<engine::BoxCollider>()->SetSize({ 200, 30, 0 });
    // The link component is the target, and it keeps the button as well, so the two refer to each
    // other.
    engine::EventDelegate::Add(button->OnClick, { link, "OnLink" });
    link->btn = button;
    return link;
}

// The castle picture: one sprite a castle level, all off until a level is shown.
std::shared_ptr<UICastleSlot> CastlePicture(const Obj& parent, engine::Vector3 at)
{
    auto o = Child(parent, "castle", at);
    auto slot = o->AddComponent<UICastleSlot>();
    // Levels count from 1 and the slot's entries from 0: level 1 goes to levels[0], and MAX_LEVEL
    // to levels[MAX_LEVEL - 1]. An entry is a list of widgets and gets one sprite here.
    for (int32_t level = 1; level <= UICastleSlot::MAX_LEVEL; ++level) {
        auto sprite = TemplateParts::Sprite(o, "level" + std::to_string(level), {}, 90, 90);
        sprite->SetSpriteName("castle_" + std::to_string(level));
        sprite->Object()->SetActive(false);
        slot->levels[static_cast<size_t>(level - 1)].push_back(std::static_pointer_cast<engine::UIWidget>(sprite));
    }
    return slot;
}

// A row: the description group, or the point's icon, name, flag and cell link with the
// tower or castle group beside, and the go button.
std::shared_ptr<MapTowerItem> TowerRow(const Obj& parent)
{
    auto o = Child(parent, "itemTemplate");
    MapListTemplate::RowCollider(*o, ROW_WIDTH, ROW_HEIGHT);
    // Made on its own and attached at the end, since the detail, go and join buttons need it as
    // their target first.
    auto row = std::make_shared<MapTowerItem>();
    auto desc = Child(o, "descGroup", { 60, -65, 0 });
    auto lblDesc = Label(desc, "lblDesc");
    lblDesc->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    lblDesc->SetWidth(600);
    row->lblDesc = lblDesc;
    row->descGroup = desc;
    auto info = Child(o, "infoGroup");
    row->infoGroup = info;
    // Picture, tower sprite and castle share one spot, halfway down the row of 130. Centred on 65,
    // a picture 100 wide covers 15 to 115, and the flag and the texts are placed from 130 on.
    row->icoTexture = TemplateParts::Picture(info, "icoTexture", { 65, -65, 0 }, 100);
    auto tower = TemplateParts::Sprite(info, "icoTower", { 65, -65, 0 }, 100, 100);
    tower->SetSpriteName("ico_maptower");
    row->icoTower = tower;
    row->castle = CastlePicture(info, { 65, -65, 0 });
    row->lblName = Label(info, "lblName", { 140, -35, 0 });
    row->flag = TemplateParts::Sprite(info, "flag", { 130, -35, 0 }, 24, 30);
    row->linkCoord = Link(info, "linkCoord", { 140, -70, 0 });
    // The tower group and the castle group stand at the same position, so a row has room for just
    // one of them at a time.
    auto towerGroup = Child(info, "towerGroup", { 140, -100, 0 });
    row->towerGroup = towerGroup;
    row->lblEnemy = Label(towerGroup, "lblEnemy");
    row->lblAllies = Label(towerGroup, "lblAllies", { 220, 0, 0 });
    auto detail = TemplateParts::Button(towerGroup, "btnDetail", { 560, 35, 0 }, row, "onClickDetail");
    row->btnDetail = detail;
    row->lblDetail = Label(detail->ObjectPtr(), "lblDetail");
    auto castleGroup = Child(info, "castleGroup", { 140, -100, 0 });
    row->castleGroup = castleGroup;
    row->lblPower = Label(castleGroup, "lblPower");
    auto go = TemplateParts::Button(o, "btnGoto", { 760, -65, 0 }, row, "onClickGoto");
    row->btnGoto = go;
    row->lblGoto = Label(go->ObjectPtr(), "lblGoto");
    // Join takes the same place as go and starts hidden, so the two do not overlap in a fresh row.
    auto join = TemplateParts::Button(o, "btnJoin", { 760, -65, 0 }, row, "onClickJoin");
    join->Object()->SetActive(false);
    row->btnJoin = join;
    row->lblJoin = Label(join->ObjectPtr(), "lblJoin");
    o->Attach(row);
    // This object is the model for the rows and stays off, or it would show as a row of its own.
    o->SetActive(false);
    return row;
}

// A page of the locations board's window, laid out around its centre. The window shows
// the board, the bookmarks and the lists in turn, and places its page root from the
// layout marker of the page it shows: each page carries one, or a page shown after one
// that does would keep the other's origin.
void CentredPage(const Obj& root, const std::shared_ptr<engine::Component>& view)
{
    // Takes over the view: the builders that end in CentredPage neither attach it nor add the
    // mediator component themselves.
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// The list from top down to the window's foot.
template <typename List>
void FillList(const Obj& root, const std::shared_ptr<List>& view, float top)
{
    // The height follows from the top, so that lists end at the same foot: a top of 160 gives 160
    // + 270 = 430, a top of 220 gives 490.
    constexpr float FOOT = -270;
    // Starting at -430, half the row width of 860, centres the rows on the page.
    view->listView = MapListTemplate::Build(root, "listView", { -430, top, 0 }, ZRListView::Movement::Vertical, ROW_WIDTH, ROW_HEIGHT, ROW_WIDTH, top - FOOT);
    view->itemTemplate = TowerRow(root);
    // Both parts of the empty notice start hidden, so the page does not call the list empty before
    // its data has come.
    auto empty = Child(root, "empty");
    empty->SetActive(false);
    view->empty = empty;
    auto lblEmpty = Label(root, "lblEmpty");
    lblEmpty->Object()->SetActive(false);
    view->lblEmpty = lblEmpty;
}

void TowerListPage(const Obj& root)
{
    auto view = std::make_shared<MapTowerList>();
    // Under the navigation's tabs.
    FillList(root, view, 160);
    // Attached directly and not through CentredPage, because this page sits inside a tab panel of
    // the navigation page and is placed by it.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void TowerNavigationPage(const Obj& root)
{
    auto view = std::make_shared<MapTowerNavigation>();
    // The tabs are laid out from the bar's left end, the page's left edge.
    view->tabPage = TabPageTemplate::Panel(root, "tabPage", {}, "bar", { -500, 240, 0 });
    // An object without any widget, kept just as a place for the indicator.
    view->indicator = Child(root, "indicator");
    // The tower list inside is laid out around the centre of its tab panel.
    CentredPage(root, view);
}

std::shared_ptr<engine::UIInput> Input(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<engine::Component>& target)
{
    auto o = Child(parent, name, at);
    o->AddComponent<engine::BoxCollider>()->SetSize({ 160, 40, 0 });
    auto input = o->AddComponent<engine::UIInput>();
    input->Label = Label(o, "label");
    // A null target leaves the change event unconnected. On the search page x and y report to
    // OnValueChange, while the kingdom input passes null and reports nothing.
    if (target)
        engine::EventDelegate::Add(input->OnChange, { target, "OnValueChange" });
    return input;
}

// The kingdom, x and y inputs in a row under their labels, then go and the bookmarks.
void SearchPage(const Obj& root)
{
    auto view = std::make_shared<SearchMap>();
    view->lblKingDom = Label(root, "lblKingDom", { -180, 80, 0 });
    view->lblX = Label(root, "lblX", { 0, 80, 0 });
    view->lblY = Label(root, "lblY", { 180, 80, 0 });
    // The fields are weak, but these labels were made just above under the root, so Get finds
    // them. The two letters are the same in every language and are set here once.
    view->lblX.Get()->SetText("X");
    view->lblY.Get()->SetText("Y");
    view->txtKingDom = Input(root, "txtKingDom", { -180, 30, 0 }, nullptr);
    view->txtX = Input(root, "txtX", { 0, 30, 0 }, view);
    view->txtY = Input(root, "txtY", { 180, 30, 0 }, view);
    auto go = TemplateParts::Button(root, "btnGoto", { 100, -60, 0 }, view, "OnGoto");
    view->lblGoto = Label(go->ObjectPtr(), "lblGoto");
    TemplateParts::Button(root, "btnBookMark", { -100, -60, 0 }, view, "OnBookMark");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Five labelled buttons, one under the other.
void GpsBoardPage(const Obj& root)
{
    auto view = std::make_shared<GpsBoardView>();
    const std::pair<const char*, const char*> buttons[] { { "btnBookmark", "OnBookmark" }, { "btnOutposts", "OnOutposts" },
        { "btnMonsters", "OnMonsters" }, { "btnResources", "OnResources" }, { "btnCampsites", "OnCampsites" } };
    // Runs in step with the array above: index i picks a button, its method and the field for its
    // label. A new button needs an entry at the same place in both, since the loop takes its
    // length from the first array only.
    engine::Weak<engine::UILabel>* labels[] { &view->lblBookmark, &view->lblOutposts, &view->lblMonsters, &view->lblResources, &view->lblCampsites };
    for (size_t i = 0; i < std::size(buttons); ++i) {
        // Steps down by 100 from 200: index 0 stands at 200, index 2 at 0 and index 4 at -200, so
        // the five buttons are centred on the page.
        auto button = TemplateParts::Button(root, buttons[i].first, { 0, 200.f - 100.f * static_cast<float>(i), 0 }, view, buttons[i].second);
        *labels[i] = Label(button->ObjectPtr(), "label");
    }
    CentredPage(root, view);
}

void FindGpsListPage(const Obj& root)
{
    auto view = std::make_shared<FindGpsList>();
    // Starts higher than the tower list, at 220 instead of 160, since no tabs stand above it.
    FillList(root, view, 220);
    // The mediator's OnCreate hands this object to the busy indicator as its trigger, so the field
    // must be filled before the page first opens.
    view->indicator = Child(root, "indicator");
    CentredPage(root, view);
}

// A new page needs a row here; without one it is neither registered nor added to the library.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::EXPLORE_VIEW, &ExplorePage },
    { ContentID::BUILD_FOG_TOWER_CONTENT, &BuildFogTowerPage },
    { ContentID::MAP_TOWER_LIST, &TowerListPage },
    { ContentID::MAPTOWER_NAVIGATION, &TowerNavigationPage },
    { ContentID::SEARCH_MAP, &SearchPage },
    { ContentID::GPS_BOARD_VIEW, &GpsBoardPage },
    { ContentID::GPS_FIND_LIST, &FindGpsListPage },
};

}

void FogTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void FogTemplates::AddTo(PrefabLib& lib)
{
    // Passes the same table as Register, so the registered ids and the pages in the library cannot
    // drift apart.
    FrameTemplates::AddPages(lib, PAGES);
}
