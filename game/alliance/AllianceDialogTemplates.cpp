/*
 * Builds the object trees of four alliance contents in code: the main dialog, the rank preview,
 * the donation ranking and the invites. Each builder receives a root, creates its view, hangs
 * labels, buttons and lists under the root, and stores what it made in the view's fields before
 * attaching the view. Rows and pages that a list shows more than once are built as templates on a
 * "shelf" child and handed to the view, which gives them to its list to copy. Buttons reach their
 * handlers by method name. The PAGES table joins content ids to builders, and the two public
 * functions at the end pass it on together with four further template sets.
 */
#include "game/alliance/AllianceDialogTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceDialog.h"
#include "game/alliance/AllianceDonateRank.h"
#include "game/alliance/AllianceDonateRankListItem.h"
#include "game/alliance/AllianceInvites.h"
#include "game/alliance/AllianceInvitesItem.h"
#include "game/alliance/AllianceBlockListTemplates.h"
#include "game/alliance/AllianceCommentTemplates.h"
#include "game/alliance/AllianceMembersTemplates.h"
#include "game/alliance/AllianceDynamicView.h"
#include "game/alliance/AllianceGiftTemplates.h"
#include "game/alliance/AlliancePageItems.h"
#include "game/alliance/DoubleListItem.h"
#include "game/alliance/DoubleListTemplate.h"
#include "game/alliance/TapAreas.h"
#include "game/alliance/AllianceRankPreview.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/ZRListView.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/widgets/LoopText.h"
#include <iterator>
#include <string>

using engine::SceneObject;
using Obj = std::shared_ptr<SceneObject>;

namespace {
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// One page fills the clip exactly: the page areas, the clip region and the list's cell size in
// BuildDialog are all taken from these two, so they must change together.
constexpr int PAGE_WIDTH = 860;
constexpr int PAGE_HEIGHT = 260;
constexpr int NEWS_WIDTH = 860;
constexpr int NEWS_ROW = 70;


// A button calling the dialog, with its caption label (the row captions it).
Obj DialogButton(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<AllianceDialog>& dialog, const std::string& method)
{
    // The handler is given as a string, so a handler renamed in the dialog must be renamed in
    // these calls too; the compiler does not check it.
    auto button = Button(parent, name, at, dialog, method);
    Label(button->ObjectPtr(), "lbl");
    return button->ObjectPtr();
}

// Builds the first page with its own row object, but the buttons call the dialog. The positions
// count from the page's top left corner, so y is negative downwards: the first row of buttons lies
// at -60 and the second at -180.
std::shared_ptr<AlliancePageOneItem> PageOne(const Obj& shelf, const std::shared_ptr<AllianceDialog>& dialog)
{
    auto o = Child(shelf, "pageOne");
    TemplateParts::Area(o, PAGE_WIDTH, PAGE_HEIGHT);
    auto row = std::make_shared<AlliancePageOneItem>();
    auto battles = DialogButton(o, "btnBattles", { 100, -60, 0 }, dialog, "OnAllianceBattles");
    // The mark over the battles button starts switched off, and the row keeps the button itself
    // rather than this label.
    Label(battles, "battle_point", { 60, 25, 0 })->ObjectPtr()->SetActive(false);
    row->btnBattles = battles;
    DialogButton(o, "btnStore", { 300, -60, 0 }, dialog, "OnAllianceStore");
    auto help = DialogButton(o, "btnHelp", { 500, -60, 0 }, dialog, "OnAllianceHelp");
    row->lblAllianceNumber = Label(help, "lblAllianceNumber", { 60, 25, 0 });
    DialogButton(o, "btnMarket", { 700, -60, 0 }, dialog, "OnOpenMarket");
    DialogButton(o, "btnReinforce", { 100, -180, 0 }, dialog, "OnOpenReinforce");
    auto territory = DialogButton(o, "btnTerritory", { 300, -180, 0 }, dialog, "OnAllianceTerritory");
    row->lblTerrioryTip = Label(territory, "lblTerrioryTip", { 60, 25, 0 });
    DialogButton(o, "btnResearch", { 500, -180, 0 }, dialog, "OnAllianceTech");
    o->Attach(row);
    return row;
}

// Builds the second page from a table, so that the row can address its buttons by index instead of
// by a field for each.
std::shared_ptr<AlliancePageTwoItem> PageTwo(const Obj& shelf, const std::shared_ptr<AllianceDialog>& dialog)
{
    auto o = Child(shelf, "pageTwo");
    TemplateParts::Area(o, PAGE_WIDTH, PAGE_HEIGHT);
    auto row = std::make_shared<AlliancePageTwoItem>();
    struct Entry {
        const char* name;
        const char* method;
    };
    // The position in this table is the index into row->buttons, so the order must agree with
    // AlliancePageTwoItem's constants such as QUIT, and COUNT must not exceed the number of
    // entries.
    static constexpr Entry entries[] { { "btnSettings", "OnAllianceSettings" }, { "btnInvites", "OnSendInvites" }, { "btnBlock", "OnManageBlock" },
        { "btnRank", "OnViewRank" }, { "btnDonate", "OnDonateRank" }, { "btnQuit", "OnDisbandQuit" } };
    for (size_t i = 0; i < AlliancePageTwoItem::COUNT; ++i) {
        // Three buttons to a row; i / 3 is a whole-number division made before the cast. For i = 4
        // the column is 1 and the row is 1, which gives x = 430 and y = -180.
        const engine::Vector3 slot { 150.0f + 280.0f * static_cast<float>(i % 3), -60.0f - 120.0f * static_cast<float>(i / 3), 0 };
        row->buttons[i] = DialogButton(o, entries[i].name, slot, dialog, entries[i].method);
    }
    // Finds the caption by the name "lbl" that DialogButton gives it, so the two names must stay
    // the same.
    row->lblQuit = row->buttons[AlliancePageTwoItem::QUIT].Get()->Find("lbl")->GetComponent<engine::UILabel>();
    o->Attach(row);
    return row;
}

// Builds the description page. It takes no dialog, because the text field reports to the page's
// own row object.
std::shared_ptr<AlliancePageThreeItem> PageThree(const Obj& shelf)
{
    auto o = Child(shelf, "pageThree");
    TemplateParts::Area(o, PAGE_WIDTH, PAGE_HEIGHT);
    auto row = std::make_shared<AlliancePageThreeItem>();
    row->lblDesc = Label(o, "lblDesc", { 20, -20, 0 });
    auto field = Child(o, "input", { 20, -60, 0 });
    // The field starts at (20, -60) and is 820 by 180, so it ends at x = 840 and y = -240, which
    // leaves a margin of 20 at the right and at the bottom of the page.
    TapAreas::TopLeftCollider(field, PAGE_WIDTH - 40, PAGE_HEIGHT - 80);
    auto input = field->AddComponent<engine::UIInput>();
    input->Label = Label(field, "text");
    input->Lines = engine::UIInput::LineType::MultiLine;
    // Bound to the row and not to the dialog, so AlliancePageThreeItem has to offer a method of
    // this name.
    input->OnSubmit.emplace_back(row, "OnSubmit");
    row->input = input;
    o->Attach(row);
    return row;
}

// Builds the news panel: the scrolling list, the template of one message, and the template of the
// row that loads more. The view receives all three and is attached last.
std::shared_ptr<AllianceDynamicView> News(const Obj& root)
{
    auto o = Child(root, "dynamicView", { -430, 40, 0 });
    auto view = std::make_shared<AllianceDynamicView>();
    // Over the pages it replaces, down to the footer's buttons.
    auto list = TemplateParts::ScrollList(o, {}, NEWS_WIDTH, NEWS_ROW, 240);
    TapAreas::ListUnderItsRows(list);
    view->listView = list;
    auto shelf = Child(o, "shelf");
    // Everything under the shelf stays hidden while it is inactive; the templates are there to be
    // copied, not to be seen.
    shelf->SetActive(false);
    auto itemObject = Child(shelf, "item");
    TemplateParts::Area(itemObject, NEWS_WIDTH, NEWS_ROW);
    auto item = std::make_shared<AllianceDynamicViewItem>();
    item->lblMsg = Label(itemObject, "lblMsg", { 20, -20, 0 });
    item->lblTime = Label(itemObject, "lblTime", { 700, -20, 0 });
    itemObject->Attach(item);
    view->itemTemplate = item;
    auto moreObject = Child(shelf, "more");
    auto more = moreObject->AddComponent<ListViewItemMore>();
    // Half the width and half the height put the caption in the middle of the row, at (430, -35).
    more->loadMoreLabel = Label(moreObject, "label", { NEWS_WIDTH / 2.0f, -NEWS_ROW / 2.0f, 0 });
    TemplateParts::Area(moreObject, NEWS_WIDTH, NEWS_ROW);
    TapAreas::TopLeftCollider(moreObject, NEWS_WIDTH, NEWS_ROW);
    // Switched off in its own right and not only through the shelf, unlike the message template
    // above.
    moreObject->SetActive(false);
    view->moreTemplate = more;
    o->Attach(view);
    return view;
}

// Builds the main dialog. The view is created first because the buttons, the notice line and the
// page templates all bind to it, and it is attached only near the end, once its fields are filled.
// The positions under the root count from the window's centre, so -430 is the left edge of content
// 860 wide.
void BuildDialog(const Obj& root)
{
    auto view = std::make_shared<AllianceDialog>();
    // Header.
    view->badge = AllianceBadge::Build(Child(root, "header", { -430, 250, 0 }));
    view->lblName = Label(root, "lblName", { -300, 260, 0 });
    view->lblLeader = Label(root, "lblLeader", { -300, 225, 0 });
    view->btnSendMessage = Button(root, "btnSendMessage", { -100, 225, 0 }, view, "OnSendMessage");
    view->lblPower = Label(root, "lblPower", { -300, 190, 0 });
    view->lblMembers = Label(root, "lblMembers", { 0, 260, 0 });
    view->lblLanguage = Label(root, "lblLanguage", { 0, 225, 0 });
    auto gift = Button(root, "btnGift", { 330, 240, 0 }, view, "OnAllianceGift");
    view->btnGift = gift;
    view->lblGiftLevel = Label(root, "lblGiftLevel", { 0, 190, 0 });
    view->lblGiftCount = Label(gift->ObjectPtr(), "lblGiftCount", { 60, 25, 0 });
    // The notice line: taps open the news.
    auto notice = Child(root, "noticeLine", { -430, 140, 0 });
    // The line scrolls from its left end.
    auto noticeBox = notice->AddComponent<engine::BoxCollider>();
    noticeBox->SetSize({ 760, 40, 0 });
    // A box is centred on its object by default. Moving it by half its width makes it cover 0 to
    // 760 from the line's left end, where the text begins, instead of -380 to 380.
    noticeBox->SetCenter({ 380, 0, 0 });
    auto noticeButton = notice->AddComponent<engine::UIButton>();
    noticeButton->OnClick.emplace_back(view, "OnClickAllianceDynamic");
    auto noticeLabel = Label(notice, "lblNotice");
    auto loop = noticeLabel->ObjectPtr()->AddComponent<LoopText>();
    loop->label = noticeLabel;
    // The same 760 as the width of the tap box above; a wider notice line needs both changed.
    loop->tail = 760;
    view->lblNotice = noticeLabel;
    view->noticeScroll = loop;
    view->noticeLine = notice;
    view->btnEditNotice = Button(root, "btnEditNotice", { 380, 140, 0 }, view, "OnEditNotice");
    // Pages.
    auto group = Child(root, "buttonGroup");
    view->buttonGroup = group;
    auto pagesObject = Child(group, "pageList", { -430, 100, 0 });
    auto scrollObject = Child(pagesObject, "scrollView");
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is given as centre and size. The centre (430, -130) with 860 by 260 covers the
    // area from the object's origin at the top left to (860, -260), which is exactly one page.
    clip->SetBaseClipRegion({ PAGE_WIDTH / 2.0f, -PAGE_HEIGHT / 2.0f, PAGE_WIDTH, PAGE_HEIGHT });
    auto scroll = scrollObject->AddComponent<engine::UIScrollView>();
    scroll->SetMovement(engine::UIScrollView::Movement::Horizontal);
    auto list = pagesObject->AddComponent<ZRListView>();
    list->dragPanel = scroll;
    TapAreas::ListUnderItsRows(list);
    list->movement = ZRListView::Movement::Horizontal;
    list->cellWidth = PAGE_WIDTH;
    list->cellHeight = PAGE_HEIGHT;
    list->focusItem = true;
    // Half a page is 430, the middle of the clip, so a focused page lines up with the visible
    // area.
    list->focusOffset = PAGE_WIDTH / 2.0f;
    view->pageList = list;
    auto shelf = Child(root, "shelf");
    shelf->SetActive(false);
    // The first two pages get the view so that their buttons can call it. All three go on the
    // inactive shelf, and the view keeps them as templates for pageList.
    view->pageOneTemplate = PageOne(shelf, view);
    view->pageTwoTemplate = PageTwo(shelf, view);
    view->pageThreeTemplate = PageThree(shelf);
    // Starting at -30 with steps of 30 centres a row of three dots on the group's middle. The
    // number of dots follows the size of view->indicators.
    auto indicators = Child(group, "indicator", { -30, -170, 0 });
    for (size_t i = 0; i < view->indicators.size(); ++i) {
        auto dot = Sprite(indicators, "dot" + std::to_string(i), { 30.0f * static_cast<float>(i), 0, 0 }, 20, 20);
        dot->SetSpriteName("common_lightoff");
        view->indicators[i] = dot;
    }
    view->indicatorGroup = indicators;
    // Both arrows come from one loop as mirror images. The swing starts at the button's own
    // position, so nothing jumps when it begins, and goes 10 outwards in half a second: from -460
    // to -470 on the left, from 460 to 470 on the right.
    for (const bool left : { true, false }) {
        const float x = left ? -460.0f : 460.0f;
        auto arrow = Button(group, left ? "leftArrow" : "rightArrow", { x, -30, 0 }, view, left ? "OnClickLeftArrow" : "OnClickRightArrow");
        auto tween = arrow->ObjectPtr()->AddComponent<engine::TweenPosition>();
        tween->From = { x, -30, 0 };
        tween->To = { x + (left ? -10.0f : 10.0f), -30, 0 };
        tween->Duration = 0.5f;
        (left ? view->leftArrow : view->rightArrow) = arrow->ObjectPtr();
        (left ? view->leftTween : view->rightTween) = tween;
    }
    view->btnEditDesc = Button(group, "btnEditDesc", { 380, -170, 0 }, view, "OnClickEditDesc");
    view->dynamicView = News(root);
    // Footer.
    const auto footer = [&](const char* name, float x, const char* method) { return Button(root, name, { x, -240, 0 }, view, method); };
    auto comments = footer("btnComments", -300, "OnComments");
    view->btnComments = comments;
    view->lblCommentCount = Label(comments->ObjectPtr(), "lblCommentCount", { 60, 25, 0 });
    auto members = footer("btnMembers", -60, "OnAllianceMembers");
    view->btnMembers = members;
    auto flag = Sprite(members->ObjectPtr(), "imgNew", { 60, 25, 0 });
    // The view keeps the marker's object and its label separately; the label is a child of the
    // marker, so switching the marker off hides both.
    view->imgMembersNew = flag->ObjectPtr();
    view->lblMembersNew = Label(flag->ObjectPtr(), "lblNew");
    view->btnMassMessage = footer("btnMassMessage", 180, "OnMassMessage");
    // Stands on the same spot as btnMassMessage, at (180, -240), so showing both at once would
    // stack them.
    auto join = Button(root, "btnJoin", { 180, -240, 0 }, view, "OnJoin");
    view->btnJoin = join;
    view->lblJoin = Label(join->ObjectPtr(), "lblJoin");
    root->AddComponent<ReportLayout>()->height = 556;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// Builds the table of rights by rank: a line of rank headings that stays in place, and below it
// one label for each right in a body that scrolls. The rows are fixed children and not list items,
// so no templates or shelf are needed.
void BuildRankPreview(const Obj& root)
{
    auto view = std::make_shared<AllianceRankPreview>();
    constexpr float ROW = 40;
    constexpr int BODY_WIDTH = 860, BODY_HEIGHT = 420;
    for (size_t i = 0; i < view->lblr.size(); ++i)
        view->lblr[i] = Label(root, "lblr" + std::to_string(i + 1), { 80.0f + 80.0f * static_cast<float>(i), 240, 0 });
    auto scroll = Child(root, "scrollView", { -430, 210, 0 });
    auto clip = scroll->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // Centre and size again: (430, -210) with 860 by 420 shows the body from its top left corner
    // downwards.
    clip->SetBaseClipRegion({ BODY_WIDTH / 2.0f, -BODY_HEIGHT / 2.0f, BODY_WIDTH, BODY_HEIGHT });
    scroll->AddComponent<engine::UIScrollView>()->SetMovement(engine::UIScrollView::Movement::Vertical);
    auto body = Child(scroll, "content");
    view->content = body;
    // Pointers to the view's own fields, so the loop below writes each label straight into the
    // view. Their order here is the order on the screen from top to bottom; a new right needs a
    // field in the view and an entry here.
    engine::Weak<engine::UILabel>* rows[] { &view->lblChangeName, &view->lblChangeBadge, &view->lblPrimaryLanguage, &view->lblDisbandAlliance,
        &view->lblTransferLeadership, &view->lblEditAnnouncement, &view->lblEditDescription, &view->lblOpenRecruitment, &view->lblKickMembers,
        &view->lblSendAllianceInvite, &view->lblPurchaseItmesOnItemlist, &view->lblManageBlockList, &view->lblAllianceResearch,
        &view->lblDemoteMembers, &view->lblPromoteMembers, &view->lblLeaveAlliance, &view->lblReplaceLeader, &view->lblReceiveAllianceGifts };
    // Starts half a row down so that each label sits in the middle of its 40 high row. The same
    // half keeps the number in the row's name exact when it is cut to a whole number: 20 / 40 =
    // 0.5 gives 0, and 60 / 40 = 1.5 gives 1.
    float y = -20;
    for (auto* row : rows) {
        *row = Label(body, "row" + std::to_string(static_cast<int>(-y / ROW)), { 20, y, 0 });
        y -= ROW;
    }
    // Covers the full height of the rows and not just the visible part: 18 rows of 40 make 720,
    // against a window of 420. Its size follows the table above, so added rows stay covered.
    auto area = TapAreas::TopLeftCollider(body, BODY_WIDTH, ROW * static_cast<float>(std::size(rows)));
    view->touchArea = area;
    // Placed beside the scroll view and not inside it, so the two strips stay at the upper and
    // lower edge of the window while the body moves.
    auto shadow = Child(root, "shadow", { -430, 210, 0 })->AddComponent<ZRListViewShadow>();
    shadow->topshadow = Sprite(shadow->ObjectPtr(), "topshadow", { BODY_WIDTH / 2.0f, 0, 0 }, BODY_WIDTH, 20);
    shadow->bottomshadow = Sprite(shadow->ObjectPtr(), "bottomshadow", { BODY_WIDTH / 2.0f, -BODY_HEIGHT, 0 }, BODY_WIDTH, 20);
    view->shadow = shadow;
    root->AddComponent<ReportLayout>()->height = 556;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

constexpr int RANK_WIDTH = 860;

// Builds the ranking's row template for one style. The height comes from the same HEIGHTS table
// that AllianceDonateRank::GetHeight reads, so a row's area and the space the list gives it agree.
std::shared_ptr<AllianceDonateRankListItem> RankRow(const Obj& shelf, int32_t style)
{
    const float height = AllianceDonateRank::HEIGHTS[static_cast<size_t>(style)];
    auto o = Child(shelf, "rank" + std::to_string(style));
    TemplateParts::Area(o, RANK_WIDTH, static_cast<int>(height));
    auto row = std::make_shared<AllianceDonateRankListItem>();
    // Copies of the template carry this value on; the row builds its pool key from it and chooses
    // its art by it.
    row->Style = style;
    // The parts are placed around the row's middle; a row 110 high has it at -55.
    const float mid = -height / 2;
    auto art = Sprite(o, "rank_bg", { 60, mid, 0 }, 80, 80);
    // The first place has a template to itself, so its art can be fixed here. Style 1 serves both
    // the second and the third place and gets its sprite later, in SetData.
    if (style == 0)
        art->SetSpriteName("rank_1");
    row->rank_bg = art;
    // Places from the fourth on share one picture and show their number as text on it. lblRank
    // stays unset in the other two styles.
    if (style == 2) {
        art->SetSpriteName("rank_other");
        row->lblRank = Label(art->ObjectPtr(), "lblRank");
    }
    // The picture shrinks with the row: 110, 80 and 60 for the three styles.
    row->icon = Picture(o, "icon", { 170, mid, 0 }, static_cast<int>(height) - 30);
    row->lblName = Label(o, "lblName", { 260, mid + 15, 0 });
    row->lblPos = Label(o, "lblPos", { 260, mid - 15, 0 });
    row->lblPoint = Label(o, "lblPoint", { 720, mid, 0 });
    o->Attach(row);
    return row;
}

// Builds the donation ranking: the player's own line on top, the list in the middle and the three
// period tabs at the bottom.
void BuildDonateRank(const Obj& root)
{
    auto view = std::make_shared<AllianceDonateRank>();
    view->myAvatarIcon = Picture(root, "myAvatarIcon", { -370, 230, 0 }, 90);
    view->myNameLabel = Label(root, "myNameLabel", { -300, 250, 0 });
    view->lblMyRankName = Label(root, "lblMyRankName", { -300, 215, 0 });
    view->lblMyRank = Label(root, "lblMyRank", { -150, 215, 0 });
    view->lblPoint = Label(root, "lblPoint", { 290, 160, 0 });
    // This table and the labels below run in parallel, so entry i of one belongs to entry i of the
    // other. The method names must match those in AllianceDonateRank::Methods().
    const std::pair<const char*, const char*> tabs[] { { "btnDay", "OnDayClick" }, { "btnWeek", "OnWeekClick" }, { "btnBefore", "OnBeforeClick" } };
    engine::Weak<engine::UILabel>* labels[] { &view->lblDay, &view->lblWeek, &view->lblBefore };
    for (size_t i = 0; i < std::size(tabs); ++i)
        *labels[i] = Label(Button(root, tabs[i].first, { -250.0f + 250.0f * static_cast<float>(i), -250, 0 }, view, tabs[i].second)->ObjectPtr(), "lbl");
    // Down to the tabs below it.
    auto list = TemplateParts::ScrollList(root, { -430, 140, 0 }, RANK_WIDTH, AllianceDonateRank::HEIGHTS[2], 350);
    TapAreas::ListUnderItsRows(list);
    view->listView = list;
    auto shelf = Child(root, "shelf");
    shelf->SetActive(false);
    // The index in the view's templates has to equal the style, because the view picks a template
    // by StyleOf(index).
    for (int32_t style = 0; style < 3; ++style)
        view->templates[static_cast<size_t>(style)] = RankRow(shelf, style);
    root->AddComponent<ReportLayout>()->height = 556;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// Two halves side by side fill the 860 width of the list, each one showing one player.
constexpr int INVITE_HALF = 430;
constexpr int INVITE_ROW = 130;

// Builds one half of an invite row. It is handed to DoubleListTemplate as the builder of the
// halves, so its parameters must keep this form. The buttons call the half itself and not the
// view, so a tap is handled by the object that holds that player's labels.
std::shared_ptr<AllianceInvitesItem> InviteHalf(const Obj& row, const std::string& name, float x)
{
    auto o = Child(row, name, { x, 0, 0 });
    TemplateParts::Area(o, INVITE_HALF, INVITE_ROW);
    auto half = std::make_shared<AllianceInvitesItem>();
    // The middle of the 130 high row. The tap box is centred here and has the size of the avatar,
    // so a tap on the picture opens the info while the rest of the half stays free.
    auto info = Child(o, "info", { 60, -65, 0 });
    info->AddComponent<engine::BoxCollider>()->SetSize({ 100, 100, 0 });
    info->AddComponent<engine::UIButton>()->OnClick.emplace_back(half, "OnCheckInfo");
    half->avatar = Picture(info, "avatar", {}, 100);
    half->lblName = Label(o, "lblName", { 130, -35, 0 });
    half->lblPower = Label(o, "lblPower", { 130, -75, 0 });
    auto invite = Button(o, "btnInvite", { 340, -65, 0 }, half, "OnInvite");
    half->btnInvite = invite;
    half->lblInvite = Label(invite->ObjectPtr(), "lblInvite");
    o->Attach(half);
    return half;
}

// Builds the invites content: a search field with its button, the list of double rows, the row
// that loads more, and a marker for an empty list.
void BuildInvites(const Obj& root)
{
    auto view = std::make_shared<AllianceInvites>();
    auto field = Child(root, "input", { -430, 250, 0 });
    field->AddComponent<engine::BoxCollider>()->SetSize({ 600, 50, 0 });
    auto input = field->AddComponent<engine::UIInput>();
    input->Label = Label(field, "text");
    view->input = input;
    view->lblSearch = Label(Button(root, "btnSearch", { 330, 250, 0 }, view, "OnClickSearch")->ObjectPtr(), "lblSearch");
    // Gives back the shelf it made for the row template, and the "more" template below goes on the
    // same one.
    auto shelf = DoubleListTemplate<AllianceInvitesDoubleItem>(root, *view, { -430, 200, 0 }, 460, "row", INVITE_HALF, INVITE_ROW, InviteHalf);
    auto moreObject = Child(shelf, "more");
    auto more = moreObject->AddComponent<ListViewItemMore>();
    // The "more" row spans both halves but is only half as high as a normal one, 65, so its middle
    // lies at x = 430 and y = -32.5.
    more->loadMoreLabel = Label(moreObject, "label", { INVITE_HALF, -INVITE_ROW / 4.0f, 0 });
    TemplateParts::Area(moreObject, 2 * INVITE_HALF, INVITE_ROW / 2);
    TapAreas::TopLeftCollider(moreObject, 2 * INVITE_HALF, INVITE_ROW / 2);
    view->moreTemplate = more;
    auto empty = Child(root, "empty", { 0, -20, 0 });
    Label(empty, "text")->SetText("");
    // Hidden from the start; the view gets it as emptyMarker and can switch it on.
    empty->SetActive(false);
    view->emptyMarker = empty;
    root->AddComponent<ReportLayout>()->height = 556;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// Both functions below walk this table, so a content added here is registered and put into the
// library without further changes.
constexpr FrameTemplates::Page PAGES[] {
    { AllianceDialog::CONTENT_ID, &BuildDialog },
    { AllianceRankPreview::CONTENT_ID, &BuildRankPreview },
    { AllianceDonateRank::CONTENT_ID, &BuildDonateRank },
    { AllianceInvites::CONTENT_ID, &BuildInvites },
};

}

// Registers this table's pages and then those of the members, block list, comment and gift
// templates. A further set has to be added both here and in AddTo.
void AllianceDialogTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
    AllianceMembersTemplates::Register();
    AllianceBlockListTemplates::Register();
    AllianceCommentTemplates::Register();
    AllianceGiftTemplates::Register();
}

void AllianceDialogTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
    AllianceMembersTemplates::AddTo(lib);
    AllianceBlockListTemplates::AddTo(lib);
    AllianceCommentTemplates::AddTo(lib);
    AllianceGiftTemplates::AddTo(lib);
}
