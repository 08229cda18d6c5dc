/*
 * Builds the widget tree of the alliance gift list in code and offers it as a page. Register
 * declares the icon shader and registers PAGES, and AddTo puts the same pages into a prefab
 * library. BuildGift lays out the whole dialog and passes GiftHalf to DoubleListTemplate to build
 * the halves of a row. Buttons name their handler as a string, so renaming a handler method means
 * changing it here too.
 */
#include "game/alliance/AllianceGiftTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceGift.h"
#include "game/alliance/AllianceGiftListItem.h"
#include "game/alliance/DoubleListItem.h"
#include "game/alliance/DoubleListTemplate.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include <string>

using engine::SceneObject;
using Obj = std::shared_ptr<SceneObject>;

namespace {
using TemplateParts::Bar;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// The list starts at x -430, so two halves of this width end at x 430, even about the centre.
constexpr int HALF_WIDTH = 430;
constexpr int ROW_HEIGHT = 160;

std::shared_ptr<AllianceGiftListItem> GiftHalf(const Obj& row, const std::string& name, float x)
{
    auto o = Child(row, name, { x, 0, 0 });
    auto half = std::make_shared<AllianceGiftListItem>();
    // Frame, icon and sprite share one centre at y -80, half of ROW_HEIGHT; the frame is 10 larger
    // than the icon and so shows around it.
    half->qualityFrame = Picture(o, "qualityFrame", { 70, -80, 0 }, 110);
    auto icon = Picture(o, "icon", { 70, -80, 0 }, 100);
    icon->SetMaterial(engine::Material::Create(AllianceGiftTemplates::ICON_SHADER));
    half->icon = icon;
    half->spriteIcon = Sprite(o, "spriteIcon", { 70, -80, 0 }, 100, 100);
    half->lblName = Label(o, "lblName", { 140, -25, 0 });
    // lblExpired and lblEnding take the same spot and lblContent starts only 5 above it, so these
    // texts have to be shown by turns.
    half->lblExpired = Label(o, "lblExpired", { 140, -65, 0 });
    half->lblEnding = Label(o, "lblEnding", { 140, -65, 0 });
    half->lblTime = Label(o, "lblTime", { 240, -65, 0 });
    half->lblContent = Label(o, "lblContent", { 140, -60, 0 });
    auto button = Button(o, "button", { 340, -120, 0 }, half, "OnClickButton");
    half->button = button;
    half->lblButton = Label(button->ObjectPtr(), "lblButton");
    // Attached last, so that whatever runs on attaching finds the widget references filled in.
    o->Attach(half);
    return half;
}

void BuildGift(const Obj& root)
{
    auto view = std::make_shared<AllianceGift>();
    view->lblLevel = Label(root, "lblLevel", { -430, 240, 0 });
    view->lblPoints = Label(root, "lblPoints", { 150, 240, 0 });
    view->pointsBar = Bar(root, "pointsBar", { -100, 240, 0 }, 240);
    // Down to the buttons under it.
    auto shelf = DoubleListTemplate<DoubleAllianceGiftListItem>(root, *view, { -430, 200, 0 }, 410, "rowTemplate", HALF_WIDTH, ROW_HEIGHT, GiftHalf);
    // The open-all gains fly from a row of cells over the list.
    auto cell = Picture(shelf, "collectionCell", {}, 100);
    view->collectionCell = cell->ObjectPtr();
    auto grid = Child(root, "collectionGrid", { 0, 0, 0 })->AddComponent<engine::UIGrid>();
    // Five cells of 110 make a line of 550 and a sixth gain starts a new line; the 100 wide
    // picture leaves a gap of 10.
    grid->Pivot = engine::UIWidget::Pivot::Center;
    grid->CellWidth = 110;
    grid->CellHeight = 110;
    grid->MaxPerLine = 5;
    view->collectionGrid = grid;
    auto empty = Child(root, "empty", { 0, -20, 0 });
    Label(empty, "text");
    view->emptyMarker = empty;
    view->lblDesc = Label(root, "lblDesc", { -430, -240, 0 });
    auto clearAll = Button(root, "btnClearAll", { -300, -240, 0 }, view, "OnClickClearAll");
    view->btnClearAll = clearAll;
    view->lblClearAll = Label(clearAll->ObjectPtr(), "lblClearAll");
    auto openAll = Button(root, "btnOpenAll", { 300, -240, 0 }, view, "OnClickOpenAll");
    view->btnOpenAll = openAll;
    view->lblOpenAll = Label(openAll->ObjectPtr(), "lblOpenAll");
    view->btnHelp = Button(root, "btnHelp", { 400, 240, 0 }, view, "OnClickHelp");
    view->helpContent = TemplateParts::HelpPanel(root);
    root->AddComponent<ReportLayout>()->height = 556;
    // The view goes on with its references set, and before the mediator registration, which needs
    // a view to work with.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// Register and AddTo both read this table, so a further page needs just one more entry here.
constexpr FrameTemplates::Page PAGES[] {
    { AllianceGift::CONTENT_ID, &BuildGift },
};

}

void AllianceGiftTemplates::Register()
{
    // GiftHalf creates its icon material by this same name, so the shader has to be registered
    // before a gift row is built.
    engine::Shader::Register(ICON_SHADER, { { "_isGray", engine::ShaderPropertyType::Int } });
    FrameTemplates::RegisterPages(PAGES);
}

void AllianceGiftTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
