#include "game/city/BuildListTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/city/BuildList.h"
#include "game/city/BuildListItem.h"
#include "game/quest/TutorialBuildingItemMarker.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"

namespace {
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;

constexpr float W = BuildListTemplates::ROW_WIDTH;
constexpr float H = BuildListTemplates::ROW_HEIGHT;
// The build window's content, the gap above the list and the list's height in it.
constexpr float CONTENT_WIDTH = 1000, LIST_TOP = 10, LIST_HEIGHT = 530;

// The row the list copies: it waits hidden in the page. Tapping the row builds, its info
// button folds the description out.
std::shared_ptr<BuildListItem> BuildRow(const Obj& parent)
{
    auto o = Child(parent, std::string(BuildListItem::TYPE_NAME));
    // The row's origin is its top left corner: the tap box lies over the row.
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ W, H, 0 });
    box->SetCenter({ W / 2, -H / 2, 0 });
    // The row's own area sets its depth in the hit test, under its info button's.
    TemplateParts::Area(o, static_cast<int>(W), static_cast<int>(H));
    o->AddComponent<engine::UIDragScrollView>();
    o->AddComponent<TutorialBuildingItemMarker>();
    auto row = std::make_shared<BuildListItem>();
    auto icon = Picture(o, "imgIco", { 80, -H / 2, 0 }, 120);
    icon->SetMaterial(std::make_shared<engine::Material>(engine::Shader::Find(BuildListTemplates::ICON_SHADER)));
    row->imgIco = icon;
    auto face = Child(o, "group");
    row->group = face;
    row->lblName = Label(face, "lblName", { 170, -40, 0 });
    row->lblCount = Label(face, "lblCount", { 170, -90, 0 });
    row->lblLock = Label(face, "lblLock", { 170, -120, 0 });
    auto desc = Child(o, "descGroup");
    row->descGroup = desc;
    row->lblDesc = Label(desc, "lblDesc", { 170, -H / 2, 0 });
    desc->SetActive(false);
    Button(o, "btnInfo", { W - 60, -40, 0 }, row, "OnInfo")->Object()->GetComponent<engine::UISprite>()->SetDepth(1);
    auto button = o->AddComponent<engine::UIButton>();
    engine::EventDelegate::Add(button->OnClick, { row, "OnBuild" });
    o->Attach(row);
    o->SetActive(false);
    return row;
}

void BuildListPage(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 600;
    auto view = std::make_shared<BuildList>();
    // The page's origin is the content's top left corner (ZRContent::SetSize): the list
    // stands centred in the window's content, under its top edge.
    auto listObject = Child(root, "list", { (CONTENT_WIDTH - W) / 2, -LIST_TOP, 0 });
    // Tall enough for the fifth row, which a new player's barracks is.
    auto scrollObject = Child(listObject, "scrollView");
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    clip->SetBaseClipRegion({ W / 2, -LIST_HEIGHT / 2, W, LIST_HEIGHT });
    // Its own area sets its depth in the hit test, under its rows'.
    TemplateParts::Area(listObject, static_cast<int>(W), static_cast<int>(LIST_HEIGHT));
    auto list = listObject->AddComponent<ZRListView>();
    list->dragPanel = scrollObject->AddComponent<engine::UIScrollView>();
    list->cellWidth = W;
    list->cellHeight = H;
    view->list = list;
    view->itemTemplate = BuildRow(root);
    Child(root, "table")->AddComponent<BuildTable>();
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

constexpr FrameTemplates::Page PAGES[] {
    { ContentID::BUILDING_LIST, &BuildListPage },
};

}

void BuildListTemplates::Register()
{
    engine::Shader::Register(ICON_SHADER, { { std::string(BuildListItem::GRAY_PROPERTY), engine::ShaderPropertyType::Int } });
    FrameTemplates::RegisterPages(PAGES);
}

void BuildListTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
