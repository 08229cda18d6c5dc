#include "game/alliance/AllianceBlockListTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceBlockList.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include <string>

namespace {
using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr int ROW_WIDTH = 500;
constexpr int ROW_HEIGHT = 130;
constexpr int TITLE_WIDTH = 1000;
constexpr int TITLE_HEIGHT = 60;
constexpr int AREA_WIDTH = 1040;
constexpr int AREA_HEIGHT = 520;

std::shared_ptr<AllianceBlockItem> Entry(const Obj& shelf)
{
    auto o = Child(shelf, "row");
    auto row = std::make_shared<AllianceBlockItem>();
    auto size = o->AddComponent<engine::UIWidget>();
    size->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    size->SetDimensions(ROW_WIDTH, ROW_HEIGHT);
    o->AddComponent<engine::BoxCollider>()->SetSize({ ROW_WIDTH, ROW_HEIGHT, 0 });
    o->AddComponent<engine::UIButton>()->OnClick.emplace_back(row, "OnClick");
    row->portrait = Picture(o, "portrait", { 60, -65, 0 }, 100);
    auto badgeAt = Child(o, "badgeAt", { 60, -65, 0 });
    row->badge = AllianceBadge::Build(badgeAt, "badge");
    row->UpName = Label(o, "UpName", { 130, -35, 0 });
    row->DownName = Label(o, "DownName", { 130, -75, 0 });
    o->Attach(row);
    return row;
}

std::shared_ptr<AllianceBlackRank> Section(const Obj& parent, const std::string& name, const std::shared_ptr<AllianceBlockList>& view,
    const std::string& method)
{
    auto o = Child(parent, name);
    auto rank = std::make_shared<AllianceBlackRank>();
    auto titleButton = Button(o, "title", { TITLE_WIDTH / 2.0f, -TITLE_HEIGHT / 2.0f, 0 }, view, method);
    rank->titleSprite = std::static_pointer_cast<engine::UIWidget>(Sprite(titleButton->ObjectPtr(), "bg", {}, TITLE_WIDTH, TITLE_HEIGHT));
    auto title = Label(titleButton->ObjectPtr(), "lblTitle", { -460, 0, 0 });
    title->SetRawPivot(engine::UIWidget::Pivot::Left);
    rank->lblTitle = title;
    auto count = Label(titleButton->ObjectPtr(), "lblCount", { -300, 0, 0 });
    count->SetRawPivot(engine::UIWidget::Pivot::Left);
    rank->lblCount = count;
    rank->marker = Sprite(titleButton->ObjectPtr(), "marker", { 260, 0, 0 }, 30, 30)->ObjectPtr();
    rank->arrowUp = Sprite(titleButton->ObjectPtr(), "arrowUp", { 450, 0, 0 }, 30, 30)->ObjectPtr();
    rank->arrowDown = Sprite(titleButton->ObjectPtr(), "arrowDown", { 450, 0, 0 }, 30, 30)->ObjectPtr();
    auto bg = Child(o, "gridBg", { 0, -TITLE_HEIGHT, 0 });
    rank->bgWidget = std::static_pointer_cast<engine::UIWidget>(Sprite(bg, "bg", {}, TITLE_WIDTH, 0));
    rank->frameWidget = std::static_pointer_cast<engine::UIWidget>(Sprite(bg, "frame", {}, TITLE_WIDTH, 6));
    rank->gridBg = bg;
    auto grid = Child(o, "grid", { 0, -TITLE_HEIGHT, 0 })->AddComponent<engine::UIGrid>();
    grid->MaxPerLine = 2;
    grid->CellWidth = ROW_WIDTH;
    grid->CellHeight = ROW_HEIGHT;
    rank->grid = grid;
    rank->touchArea = o->AddComponent<engine::BoxCollider>();
    auto shelf = Child(o, "shelf");
    shelf->SetActive(false);
    rank->rowTemplate = Entry(shelf);
    o->Attach(rank);
    return rank;
}

void BuildBlockList(const Obj& root)
{
    auto view = std::make_shared<AllianceBlockList>();
    auto scrollObject = Child(root, "scrollView", { -AREA_WIDTH / 2.0f, 260, 0 });
    auto area = scrollObject->AddComponent<engine::UIWidget>();
    area->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    area->SetDimensions(AREA_WIDTH, AREA_HEIGHT);
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    clip->SetBaseClipRegion({ AREA_WIDTH / 2.0f, -AREA_HEIGHT / 2.0f, AREA_WIDTH, AREA_HEIGHT });
    scrollObject->AddComponent<engine::UIScrollView>()->SetMovement(engine::UIScrollView::Movement::Vertical);
    auto content = Child(scrollObject, "content", { 20, 0, 0 });
    view->ranks[0] = Section(content, "players", view, "OnClickPlayer");
    view->ranks[1] = Section(content, "alliances", view, "OnClickAlliance");
    root->AddComponent<ReportLayout>()->height = 556;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}
}

void AllianceBlockListTemplates::Register()
{
    engine::Resources::RegisterTemplate(FrameTemplates::ContentPath(AllianceBlockList::CONTENT_ID), BuildBlockList);
}

void AllianceBlockListTemplates::AddTo(PrefabLib& lib)
{
    lib.windows.push_back({ std::string(AllianceBlockList::CONTENT_ID), FrameTemplates::ContentPath(AllianceBlockList::CONTENT_ID) });
}
