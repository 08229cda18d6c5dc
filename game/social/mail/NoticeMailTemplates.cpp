#include "game/social/mail/NoticeMailTemplates.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/social/ReportSections.h"
#include "game/social/chat/TranslationIcon.h"
#include "game/social/mail/AllianceMessageToAllTemplate.h"
#include "game/social/mail/AllianceTemplate.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageTemplates.h"
#include "game/social/mail/NewsListItem.h"
#include "game/social/mail/NewsTemplate.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"
#include <string>

namespace {

using namespace TemplateParts;
using T = MessageContentType;

constexpr float LIST_WIDTH = ReportSections::LIST_WIDTH;
constexpr int BODY_WIDTH = 880;
constexpr float REWARD_CELL = 110;
// Five whole cells fit the strip.
constexpr float REWARD_CLIP_WIDTH = 5 * REWARD_CELL + 40;
constexpr float REWARD_CLIP_HEIGHT = 130;
constexpr float BODY_Y = -110;

using ReportSections::NewRow;
using ReportSections::Shelve;

// A tap on the object calls method on target.
void Tap(const Obj& o, engine::Vector3 size, const std::shared_ptr<engine::Component>& target, const std::string& method)
{
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    engine::EventDelegate::Add(o->AddComponent<engine::UIButton>()->OnClick, { target, method });
}

std::shared_ptr<ZRListView> RewardStrip(const Obj& parent)
{
    // In front of the list the row scrolls in, so a drag on the strip scrolls the strip,
    // its cells in front of its own drag area in turn.
    auto o = Child(parent, "rewardListView", { (LIST_WIDTH - REWARD_CLIP_WIDTH) / 2, -60, -0.5f });
    auto scrollObject = Child(o, "scrollView");
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    clip->SetBaseClipRegion({ REWARD_CLIP_WIDTH / 2, -REWARD_CLIP_HEIGHT / 2, REWARD_CLIP_WIDTH, REWARD_CLIP_HEIGHT });
    auto scroll = scrollObject->AddComponent<engine::UIScrollView>();
    scroll->SetMovement(engine::UIScrollView::Movement::Horizontal);
    auto list = o->AddComponent<ZRListView>();
    list->dragPanel = scroll;
    list->movement = ZRListView::Movement::Horizontal;
    list->cellWidth = REWARD_CELL;
    list->cellHeight = REWARD_CLIP_HEIGHT;
    return list;
}

std::shared_ptr<RewardListItem> RewardCell(const Obj& parent)
{
    auto o = Child(parent, std::string(RewardListItem::TYPE_NAME), { REWARD_CELL / 2, -REWARD_CLIP_HEIGHT / 2, 0 });
    auto cell = std::make_shared<RewardListItem>();
    cell->ico_item = Picture(o, "ico_item", {}, 100);
    Tap(cell->ico_item.Get()->ObjectPtr(), { 100, 100, 0 }, cell, "ShowTooltip1");
    cell->lblNumber = Label(o, "lblNumber", { 0, -50, 0 });
    return Shelve(o, cell);
}

// Title and time on top, the translate control, the body with its links, and under it
// the reward group: caption between two ornaments, the strip, the time left, the button.
std::shared_ptr<NewsListItem> BuildNewsRow(const Obj& parent)
{
    auto [o, row] = NewRow<NewsListItem>(parent);
    auto back = Sprite(o, "bg", { LIST_WIDTH / 2, 0, 0 }, static_cast<int>(LIST_WIDTH), static_cast<int>(NewsListItem::MIN_BG_HEIGHT));
    // Its top edge on the row's origin, so the height it reports is its own.
    back->SetRawPivot(engine::UIWidget::Pivot::Top);
    row->bg = back;
    row->lblTitle = Label(o, "lblTitle", { 40, -40, 0 });
    row->lblTime = Label(o, "lblTime", { 760, -40, 0 });
    auto iconObject = Child(o, "translationIcon", { 900, -40, 0 });
    auto icon = iconObject->AddComponent<TranslationIcon>();
    icon->circle = Sprite(iconObject, "circle", {}, 36, 36);
    icon->ico_state = Sprite(iconObject, "ico_state", {}, 30, 30);
    Tap(iconObject, { 40, 40, 0 }, row, "OnClickTranslation");
    row->_translationIcon = icon;
    auto body = Label(o, "lblContent", { 40, BODY_Y, 0 });
    body->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    body->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    body->SetWidth(BODY_WIDTH);
    Tap(body->ObjectPtr(), { static_cast<float>(BODY_WIDTH), 200, 0 }, row, "OnClick");
    // The links take taps over the text only, not over the rewards below it.
    body->AutoResizeBoxCollider = true;
    body->ResizeCollider();
    row->lblContent = body;
    auto group = Child(o, "rewardGroup", { 0, BODY_Y - NewsListItem::REWARD_GROUP_OFFSET_Y, 0 });
    row->rewardGroup = group;
    auto caption = Child(group, "caption", { LIST_WIDTH / 2, -20, 0 });
    row->lblReward = Label(caption, "lblReward");
    row->leftBg = Sprite(caption, "leftBg", { -100, 0, 0 }, 60, 20);
    row->rightBg = Sprite(caption, "rightBg", { 100, 0, 0 }, 60, 20);
    row->rewardListView = RewardStrip(group);
    row->rewardTemplate = RewardCell(group);
    row->lblRewardTime = Label(group, "lblRewardTime", { 40, -215, 0 });
    auto claim = Button(group, "btnCollect", { 780, -215, 0 }, row, "OnCollect");
    row->btnCollect = claim;
    row->lblCollect = Label(claim->ObjectPtr(), "lblCollect");
    return Shelve(o, row);
}

// A notice template with its list at the templates' place, for the caller to give the row templates.
template <typename Template>
std::shared_ptr<Template> NoticeList(const Obj& root)
{
    auto tmpl = std::make_shared<Template>();
    tmpl->listView = ReportSections::List(root, "listView", { -LIST_WIDTH / 2, 200, 0 }, Template::ITEM_HEIGHT);
    return tmpl;
}

void BuildNewsTemplate(const Obj& root)
{
    auto tmpl = NoticeList<NewsTemplate>(root);
    tmpl->newsItemTemplate = BuildNewsRow(root);
    root->Attach(tmpl);
}

// The sender's part of an alliance mail row: title and time on top, the sender's picture
// (its centre at pictureY) on the left and the text beside it.
template <typename Row>
std::shared_ptr<engine::UILabel> SenderParts(const Obj& o, Row& row, float pictureY)
{
    row.lblTitle = Label(o, "lblTitle", { 160, -30, 0 });
    row.lblTime = Label(o, "lblTime", { 760, -30, 0 });
    row.ico_player = Picture(o, "ico_player", { 80, pictureY, 0 }, 120);
    auto desc = Label(o, "lblDesc", { 160, -80, 0 });
    row.lblDesc = desc;
    return desc;
}

std::shared_ptr<AllianceListItem> BuildAllianceRow(const Obj& parent)
{
    auto [o, row] = NewRow<AllianceListItem>(parent);
    SenderParts(o, *row, -98);
    auto buttons = Child(o, "btnGroup", { 0, -150, 0 });
    row->btnGroup = buttons;
    row->lblView = Label(Button(buttons, "btnView", { 420, 0, 0 }, row, "OnView")->ObjectPtr(), "lblView");
    row->lblReject = Label(Button(buttons, "btnReject", { 600, 0, 0 }, row, "OnReject")->ObjectPtr(), "lblReject");
    row->lblAccept = Label(Button(buttons, "btnAccept", { 780, 0, 0 }, row, "OnAccept")->ObjectPtr(), "lblAccept");
    return Shelve(o, row);
}

void BuildAllianceTemplate(const Obj& root)
{
    auto tmpl = NoticeList<AllianceTemplate>(root);
    tmpl->itemTemplate = BuildAllianceRow(root);
    root->Attach(tmpl);
}

std::shared_ptr<AllianceMessageToAllListItem> BuildToAllRow(const Obj& parent)
{
    auto [o, row] = NewRow<AllianceMessageToAllListItem>(parent);
    auto desc = SenderParts(o, *row, -100);
    desc->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    desc->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    desc->SetWidth(760);
    return Shelve(o, row);
}

void BuildToAllTemplate(const Obj& root)
{
    auto tmpl = NoticeList<AllianceMessageToAllTemplate>(root);
    tmpl->itemTemplate = BuildToAllRow(root);
    tmpl->itemMoreTemplate = TemplateParts::LoadMoreRow(root, std::string(ListViewItemMoreLoading::TYPE_NAME), LIST_WIDTH, AllianceMessageToAllTemplate::ITEM_HEIGHT, false);
    root->Attach(tmpl);
}

constexpr MessageTemplates::Template TEMPLATES[] {
    { T::SYSTEM, &BuildNewsTemplate },
    { T::ALLIANCE_REPORT, &BuildAllianceTemplate },
    { T::ALLIANCE_TOALL, &BuildToAllTemplate },
};

}

void NoticeMailTemplates::Register() { MessageTemplates::Register(TEMPLATES); }
