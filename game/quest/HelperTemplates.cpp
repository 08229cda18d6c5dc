/*
 * Builds the advice panel, its row template and the adviser's tip bubble in code, and wires their
 * widgets to HelperView, HelperViewItem and HelperTip. Register and AddTo work from one page
 * table, whose entry names BuildPanel as the builder; BuildPanel calls BuildRow for the hidden row
 * that the list copies. BuildHelperTip stands apart and returns the tip component to its caller.
 */
#include "game/quest/HelperTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/quest/HelperTip.h"
#include "game/quest/HelperView.h"
#include "game/quest/HelperViewItem.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

using namespace TemplateParts;

// Shared by the row's collider, its touch area and the list's cell size, so that the rows fill
// their cells exactly; change them only here.
constexpr float ROW_WIDTH = 700, ROW_HEIGHT = 120;
constexpr float TIP_SECONDS = 0.3f;

// The row the panel's list copies: it waits hidden in the page.
std::shared_ptr<HelperViewItem> BuildRow(const Obj& parent)
{
    auto o = Child(parent, std::string(HelperViewItem::TYPE_NAME));
    // The row is laid out from its top-left corner, as the list places it.
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ ROW_WIDTH, ROW_HEIGHT, 0 });
    // With the origin at the top-left corner the centre is (350, -60), so the box spans x from 0
    // to 700 and y from 0 to -120.
    box->SetCenter({ ROW_WIDTH / 2, -ROW_HEIGHT / 2, 0 });
    // The row's own widget lies below its buttons, so a tap on one reaches it rather than
    // the row behind it.
    Area(o, static_cast<int>(ROW_WIDTH), static_cast<int>(ROW_HEIGHT));
    // Created before the buttons because they take it as the receiver of their clicks; it joins
    // the object only once its fields are filled.
    auto row = std::make_shared<HelperViewItem>();
    auto body = Child(o, "body");
    row->body = body;
    row->ico = Picture(body, "ico", { 60, -60, 0 }, 90);
    row->lblBodyDesc = Label(body, "lblBodyDesc", { 130, -40, 0 });
    auto go = Button(body, "btnGoto", { 580, -60, 0 }, row, "ClickGoto");
    go->Object()->GetComponent<engine::UISprite>()->SetDepth(1);
    row->btnGoto = go;
    row->lblGoto = Label(go->ObjectPtr(), "lblGoto");
    row->lblTips = Label(body, "lblTips", { 580, -60, 0 });
    Button(o, "btnDesc", { 660, -20, 0 }, row, "ClickDesc")->Object()->GetComponent<engine::UISprite>()->SetDepth(1);
    auto desc = Child(o, "desc");
    row->desc = desc;
    row->lblDesc = Label(desc, "lblDesc", { 20, -40, 0 });
    // The description starts hidden, with the body showing in its place.
    desc->SetActive(false);
    o->Attach(row);
    o->SetActive(false);
    return row;
}

void BuildPanel(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 700;
    auto view = std::make_shared<HelperView>();
    view->helperDesc = Label(root, "helperDesc", { 0, 300, 0 });
    auto meter = Child(root, "buffPercent", { -300, 250, 0 });
    auto bar = meter->AddComponent<engine::UIProgressBar>();
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(meter, "foreground", {}, 600, 30));
    view->buffPercent = bar;
    view->helperRatio = Label(root, "helperRatio", { 0, 250, 0 });
    auto listObject = Child(root, "listView", { -350, 200, 0 });
    auto list = listObject->AddComponent<ZRListView>();
    list->cellWidth = ROW_WIDTH;
    list->cellHeight = ROW_HEIGHT;
    view->listView = list;
    view->helperItemPrefab = BuildRow(root);
    // HelperView::Awake reads listView and helperDesc, so the fields are set before the view is
    // attached.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    CentreOnWindow(root);
}

// Both public entry points read this table, so a page added here is registered and added to the
// library alike.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::HELPER_CONTENT, &BuildPanel },
};

}

void HelperTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void HelperTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }

std::shared_ptr<HelperTip> HelperTemplates::BuildHelperTip(const Obj& parent)
{
    auto root = Child(parent, "helperTip", { 90, 40, 0 });
    auto tip = std::make_shared<HelperTip>();
    auto bubble = Child(root, "tipObj");
    bubble->AddComponent<engine::UIPanel>();
    tip->tipObj = bubble;
    tip->tipBg = Sprite(bubble, "tipBg", {}, 100, 40);
    tip->tipLabel = Label(bubble, "tipLabel");
    Button(bubble, "btnTip", {}, tip, "ClickTip");
    auto scale = bubble->AddComponent<engine::TweenScale>();
    scale->From = { 0.1f, 0.1f, 1 };
    scale->To = { 1, 1, 1 };
    scale->Duration = TIP_SECONDS;
    // Both tweens start disabled and rest until HelperTip::ShowTip plays them.
    scale->SetEnabled(false);
    // Only the scale tween reports its end. The fade has the same duration, so one callback serves
    // for both.
    scale->AddOnFinished(tip, "TweenComplete");
    tip->tweenScale = scale;
    auto fade = bubble->AddComponent<engine::TweenAlpha>();
    fade->From = 0;
    fade->To = 1;
    fade->Duration = TIP_SECONDS;
    fade->SetEnabled(false);
    tip->tweenAlpha = fade;
    // Only the bubble is hidden. The tip component sits on the root, which stays active, so hiding
    // the bubble does not stop the repeating timer.
    bubble->SetActive(false);
    root->Attach(tip);
    return tip;
}
