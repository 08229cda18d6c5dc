/*
 * Builds the object trees of the socket strip and the material sources dialog in code and
 * registers them as templates. Each builder receives a root object, adds the widgets and stores
 * references to them in the component that drives them. The dialog's list row is laid out around
 * its own middle first and moved to the list's placing at the end.
 */
#include "game/equip/EquipTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/equip/EquipInlay.h"
#include "game/equip/EquipMaterialGetItem.h"
#include "game/equip/EquipMaterialGetView.h"
#include "game/equip/EquipTemplateParts.h"
#include "game/march/MapListTemplate.h"
#include "game/items/ItemTemplateParts.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr float SOCKET_CELL = 64;
constexpr float SOURCE_ROW_WIDTH = 900;
constexpr float SOURCE_ROW_HEIGHT = 90;

void BuildInlay(const Obj& root)
{
    auto strip = root->AddComponent<EquipInlay>();
    auto cells = Child(root, "grid");
    auto grid = cells->AddComponent<engine::UIGrid>();
    grid->CellWidth = SOCKET_CELL;
    grid->CellHeight = SOCKET_CELL;
    grid->Pivot = engine::UIWidget::Pivot::BottomLeft;
    strip->grid = grid;
    // Cells are named from 1 while the arrays count from 0, so cell "1" fills hole[0], icon[0] and
    // locks[0].
    for (size_t i = 0; i < EquipInlay::SOCKETS; ++i) {
        auto cell = Child(cells, std::to_string(i + 1));
        strip->hole[i] = Sprite(cell, "hole", {}, 56, 56);
        strip->icon[i] = Picture(Child(cell, "gem"), "icon", {}, 48);
        auto lock = Sprite(cell, "lock", {}, 32, 32);
        lock->SetSpriteName("hole_lock");
        // Stores the lock's object rather than its sprite, unlike the hole and the icon.
        strip->locks[i] = lock->ObjectPtr();
    }
}

void BuildSources(const Obj& root)
{
    auto view = std::make_shared<EquipMaterialGetView>();
    auto titleBg = Sprite(root, "spTitleBG", { 0, 230, 0 }, 300, 50);
    view->spTitleBG = titleBg;
    view->lblTitle = Label(titleBg->ObjectPtr(), "lblTitle");
    // The four sources under the title.
    view->listView = MapListTemplate::Build(root, "listView", { -SOURCE_ROW_WIDTH / 2, 190, 0 }, ZRListView::Movement::Vertical, SOURCE_ROW_WIDTH,
        SOURCE_ROW_HEIGHT, SOURCE_ROW_WIDTH, 4 * SOURCE_ROW_HEIGHT);

    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(EquipMaterialGetItem::TYPE_NAME));
    auto row = std::make_shared<EquipMaterialGetItem>();
    // Positions count from the middle of the row here. After the shift by 450 this label sits at x
    // 30, measured from the row's left edge.
    row->lblText = Label(rowObject, "lblText", { -420, 0, 0 });
    row->lblText.Get()->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    auto go = Sprite(rowObject, "spGoto", { 430, 0, 0 }, 160, 60);
    // With the pivot on the right, x 430 is the button's right edge; after the shift it spans 720
    // to 880 of the row's 900. For the same reason the button's label sits at -80, half of its 160
    // width.
    go->SetRawPivot(engine::UIWidget::Pivot::Right);
    go->ObjectPtr()->AddComponent<engine::BoxCollider>()->SetSize({ 160, 60, 0 });
    row->spGoto = go;
    row->lblGoto = Label(go->ObjectPtr(), "lblGoto", { -80, 0, 0 });
    ItemTemplateParts::ClickOn(go->ObjectPtr(), row, "OnClickGoto");
    rowObject->Attach(row);
    // Moves only children that exist by now, so text and button must be added before this call.
    // The button's own label moves along with its parent.
    EquipTemplateParts::RowFromTopLeft(rowObject, SOURCE_ROW_WIDTH, SOURCE_ROW_HEIGHT);
    view->listItem = std::static_pointer_cast<ViewListItem>(row);

    root->AddComponent<ReportLayout>()->height = 556;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// Register and AddTo both read this table, so a page added here reaches both.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::EQUIPMATERIALGETVIEW_CONTENT, &BuildSources },
};

}

// The socket strip is registered under its own path and is not among PAGES, so AddTo does not add
// it.
void EquipTemplates::Register()
{
    engine::Resources::RegisterTemplate(std::string(EquipInlay::PATH), BuildInlay);
    FrameTemplates::RegisterPages(PAGES);
}

void EquipTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
