/*
 * Builds the object trees of four equipment pages in code: combine, decompose, the tab dialog
 * around them and the storage box. Each builder makes a view, creates the widgets under the given
 * root, stores them in the view's fields and binds events to handlers by name, then attaches the
 * view and a mediator component to the root. PAGES ties each content id to its builder, and both
 * entry points work from that table. The combine and decompose builders share BuildStrip, and the
 * tab builder refers to their pages only by path.
 */
#include "game/equip/MaterialsTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/equip/MaterialsCombineGridCell.h"
#include "game/equip/MaterialsCombineView.h"
#include "game/equip/MaterialsDecomposeView.h"
#include "game/equip/MaterialsTabView.h"
#include "game/equip/SpecialEquipTimer.h"
#include "game/equip/StorageBoxListGridItem.h"
#include "game/equip/StorageBoxListView.h"
#include "game/items/ItemTemplateParts.h"
#include "game/march/MapListTemplate.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIToggle.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/SwapPage.h"
#include "ui/pages/TabPanel.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/widgets/UIHelpContent.h"
#include <string>

namespace {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr float CONTENT_HEIGHT = 556;
constexpr int ICON = 100;
// Ten units more than ICON, which leaves a gap between the click areas of neighbouring cells.
constexpr float STRIP_STEP = 110;
constexpr float SLOT_STEP = 150;
constexpr float TAB_BAR_HEIGHT = 70;

std::string PathOf(std::string_view content) { return FrameTemplates::ContentPath(content); }

// The six strip cells of qualities 1 to 6 with their fly texts.
template <typename View>
void BuildStrip(const Obj& root, const std::shared_ptr<View>& view)
{
    // Centres the strip: six cells at steps of 110 span 550 between the first and last centre, so
    // they run from x -275 to 275.
    auto strip = Child(root, "strip", { -275, 200, 0 });
    for (int32_t q = 1; q <= MaterialsCombineView::TOP_QUALITY; ++q) {
        auto o = Child(strip, "cell" + std::to_string(q), { STRIP_STEP * static_cast<float>(q - 1), 0, 0 });
        auto cell = std::make_shared<MaterialsCombineGridCell>();
        cell->quality = q;
        cell->frame = Picture(o, "frame", {}, ICON);
        cell->icon = Picture(o, "icon", {}, ICON - 8);
        cell->lblCount = Label(o, "number", { 0, -40, 0 });
        cell->level = Label(o, "level", { 30, 30, 0 });
        auto select = Child(o, "select");
        Sprite(select, "mark", {}, ICON, ICON);
        select->SetActive(false);
        cell->select = select;
        auto fly = Label(o, "flyText", { 78, -82, 0 });
        fly->Object()->SetActive(false);
        // Qualities start at 1 and array indexes at 0; a View must therefore have flyTexts and
        // cells with room for TOP_QUALITY entries.
        view->flyTexts[static_cast<size_t>(q - 1)] = fly;
        o->AddComponent<engine::BoxCollider>()->SetSize({ ICON, ICON, 0 });
        o->Attach(cell);
        auto button = o->AddComponent<engine::UIButton>();
        button->OnClick.push_back(engine::EventDelegate(cell, "OnClickCell"));
        view->cells[static_cast<size_t>(q - 1)] = cell;
    }
}

void BuildCombine(const Obj& root)
{
    auto view = std::make_shared<MaterialsCombineView>();
    BuildStrip(root, view);
    auto target = Child(root, "target", { 0, 40, 0 });
    view->targetFrame = Picture(target, "frame", {}, ICON);
    view->targetIcon = Picture(target, "icon", {}, ICON - 8);
    view->lblTargetName = Label(target, "lblName", { 0, -110, 0 });
    view->lblTargetLevel = Label(target, "lblLevel", { 30, 30, 0 });
    auto slotsObject = Child(root, "slots", { -225, -120, 0 });
    for (size_t i = 0; i < MaterialsCombineView::SLOT_COUNT; ++i) {
        auto o = Child(slotsObject, "slot" + std::to_string(i), { SLOT_STEP * static_cast<float>(i), 0, 0 });
        auto& slot = view->slots[i];
        slot.icon = Picture(o, "icon", {}, ICON - 8);
        // The ingredients fly into the target; the first one's end moves the effect on.
        auto fly = slot.icon.Get()->Object()->AddComponent<engine::TweenPosition>();
        fly->From = {};
        // Relative to the slot: the target at (0, 40) minus the slot's own place at (-225 + 150 *
        // i, -120). Slot 0 moves by (225, 160) and slot 1 by (75, 160).
        fly->To = { 225 - SLOT_STEP * static_cast<float>(i), 160, 0 };
        fly->Duration = 0.6f;
        // Left disabled in the template, so the icons do not start moving as soon as the page
        // appears.
        fly->SetEnabled(false);
        if (i == 0)
            fly->AddOnFinished(view, "StepEffectFinish");
        view->flyTweens.push_back(engine::Weak<engine::UITweener>(std::static_pointer_cast<engine::UITweener>(fly)));
        auto particles = Child(o, "particles");
        auto burst = particles->AddComponent<engine::ParticleSystem>();
        // Without this the burst would play as soon as the slot appears.
        burst->SetPlayOnAwake(false);
        view->slotParticles[i] = burst;
        slot.btnAdd = Button(o, std::to_string(i), { 0, -60, 0 }, view, "OnClickAdd");
        auto sub = Child(o, "sub", { 0, 60, 0 });
        slot.btnSub = Button(sub, std::to_string(i), {}, view, "OnClickSub");
        slot.btnAdd.Get()->Object()->SetActive(false);
        slot.btnSub.Get()->Object()->SetActive(false);
    }
    view->lblNotEnough = Label(root, "lblNotEnough", { 0, -200, 0 });
    view->btnCombine = Button(root, "btnCombine", { -100, -240, 0 }, view, "OnClickCombine");
    view->lblCombine = Label(view->btnCombine.Get()->ObjectPtr(), "lblCombine");
    view->btnCombineAll = Button(root, "btnCombineAll", { 100, -240, 0 }, view, "OnClickCombineAll");
    view->lblCombineAll = Label(view->btnCombineAll.Get()->ObjectPtr(), "lblCombineAll");
    // The parts around btnFree and btnSafe sit under this one object, so a single switch shows or
    // hides them together. The two buttons share the row of btnCombine and btnCombineAll, and the
    // group starts hidden.
    auto gem = Child(root, "gemGroup");
    view->gemGroup = gem;
    view->btnFree = Button(gem, "btnFree", { -150, -240, 0 }, view, "OnClickFree");
    view->lblFree = Label(view->btnFree.Get()->ObjectPtr(), "lblFree");
    view->lblFreeRateTitle = Label(gem, "lblFreeRateTitle", { -200, -190, 0 });
    view->lblFreeRate = Label(gem, "lblFreeRate", { -100, -190, 0 });
    view->btnSafe = Button(gem, "btnSafe", { 150, -240, 0 }, view, "OnClickSafe");
    view->lblSafe = Label(view->btnSafe.Get()->ObjectPtr(), "lblSafe");
    view->lblSafeRateTitle = Label(gem, "lblSafeRateTitle", { 100, -190, 0 });
    view->lblSafeRate = Label(gem, "lblSafeRate", { 200, -190, 0 });
    auto diff = Child(gem, "diff", { 300, 40, 0 });
    view->spDiffBg = Sprite(diff, "spDiffBg", {}, 240, 0);
    auto gridObject = Child(diff, "gridDiff");
    auto grid = gridObject->AddComponent<engine::UIGrid>();
    grid->Arrange = engine::UIGrid::Arrangement::Vertical;
    grid->CellWidth = 240;
    grid->CellHeight = MaterialsCombineView::DIFF_ROW_HEIGHT;
    view->gridDiff = grid;
    // A hidden model row that stands beside the grid and not inside it, so the grid does not lay
    // it out. Its columns at -80, 30 and 100 fit the cell width of 240, which reaches from -120 to
    // 120.
    auto rowTemplate = Child(diff, "tranDiffTempItem");
    Label(rowTemplate, "name", { -80, 0, 0 });
    Label(rowTemplate, "from", { 30, 0, 0 });
    Label(rowTemplate, "to", { 100, 0, 0 });
    rowTemplate->SetActive(false);
    view->tranDiffTempItem = rowTemplate;
    gem->SetActive(false);
    view->btnMore = Button(root, "btnMore", { 400, -200, 0 }, view, "OnClickMore");
    view->lblMore = Label(view->btnMore.Get()->ObjectPtr(), "lblMore");
    auto success = Child(root, "successEffect", { 0, 40, 0 });
    success->SetActive(false);
    view->successEffect = success;
    view->indicatorAnchor = Child(root, "indicatorAnchor");
    view->btnHelp = Button(root, "btnHelp", { 420, 200, 0 }, view, "OnClickHelp");
    view->helpContent = TemplateParts::HelpPanel(root);
    root->AddComponent<ReportLayout>()->height = CONTENT_HEIGHT;
    // Attached once the fields are filled, and before the mediator component, so the view is
    // already on the object when that one is added.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    // Laid out around its centre: shown in its window, and in the materials page's tab
    // panel, which stands at the window's top-left corner.
    TemplateParts::CentreOnWindow(root);
}

void BuildDecompose(const Obj& root)
{
    auto view = std::make_shared<MaterialsDecomposeView>();
    BuildStrip(root, view);
    auto source = Child(root, "source", { 0, 40, 0 });
    view->targetQuality = Picture(source, "frame", {}, ICON);
    view->targetIco = Picture(source, "icon", {}, ICON - 8);
    view->lblTargetName = Label(source, "lblName", { 0, -70, 0 });
    auto effects = Child(root, "effects");
    view->targetEffect = Child(effects, "targetEffect", { 0, 40, 0 });
    view->pointEffect = Child(effects, "pointEffect", { 0, -40, 0 });
    // The cells stand at x 0, 150, 300 and 450 under an origin of -225, so the row runs from -225
    // to 225 around the centre.
    auto results = Child(root, "results", { -225, -120, 0 });
    for (size_t i = 0; i < MaterialsDecomposeView::SLOT_COUNT; ++i) {
        const float x = SLOT_STEP * static_cast<float>(i);
        auto o = Child(results, "cell" + std::to_string(i), { x, 0, 0 });
        auto& slot = view->slots[i];
        slot.cellBg = Picture(o, "bg", {}, ICON);
        slot.cellIco = Picture(o, "icon", {}, ICON - 8);
        auto grow = slot.cellIco.Get()->Object()->AddComponent<engine::TweenScale>();
        // The icon grows from half to full size in 0.3 seconds once the fly icons have landed;
        // OnFlyComplete plays it.
        grow->From = { 0.5f, 0.5f, 1 };
        grow->To = { 1, 1, 1 };
        grow->Duration = 0.3f;
        grow->SetEnabled(false);
        // Kept as the base tweener type, since the view only rewinds and plays its tweens and need
        // not know which property they change.
        view->resultScales.push_back(engine::Weak<engine::UITweener>(std::static_pointer_cast<engine::UITweener>(grow)));
        auto effect = Child(o, "effect");
        effect->SetActive(false);
        slot.cellEffect = effect;
        // The fly icons leave the source for the result cells; the first one's end finishes.
        auto fly = Picture(root, "fly" + std::to_string(i), { 0, 40, 0 }, ICON - 8);
        // Hidden until PlayEffect, as it would otherwise cover the source icon at the same place.
        fly->Object()->SetActive(false);
        auto move = fly->Object()->AddComponent<engine::TweenPosition>();
        move->From = { 0, 40, 0 };
        // Given in root coordinates, because the fly icon is a child of root: the -225 and -120
        // repeat the origin of results and must change with it. Icon 0 lands at (-225, -120), icon
        // 3 at (225, -120).
        move->To = { x - 225, -120, 0 };
        move->Duration = 0.5f;
        move->SetEnabled(false);
        // One callback for the set; binding it to each move would run OnFlyComplete four times per
        // decompose.
        if (i == 0)
            move->AddOnFinished(view, "OnFlyComplete");
        // Pushed together with its tween, so flyicons[i] and flyTweens[i] belong to the same icon.
        view->flyicons.push_back(fly);
        view->flyTweens.push_back(engine::Weak<engine::UITweener>(std::static_pointer_cast<engine::UITweener>(move)));
    }
    view->lblNotEnough = Label(root, "lblNotEnough", { 0, -200, 0 });
    // The handler names given here must match entries in the view's Methods table.
    view->btnDecompose = Button(root, "btnDecompose", { -100, -240, 0 }, view, "OnClickDecompose");
    view->lblDecompose = Label(view->btnDecompose.Get()->ObjectPtr(), "lblDecompose");
    view->btnDecomposeAll = Button(root, "btnDecomposeAll", { 100, -240, 0 }, view, "OnClickDecomposeAll");
    view->lblDecomposeAll = Label(view->btnDecomposeAll.Get()->ObjectPtr(), "lblDecomposeAll");
    view->btnMore = Button(root, "btnMore", { 400, -200, 0 }, view, "OnClickMore");
    view->lblMore = Label(view->btnMore.Get()->ObjectPtr(), "lblMore");
    view->indicatorAnchor = Child(root, "indicatorAnchor");
    view->btnHelp = Button(root, "btnHelp", { 420, 200, 0 }, view, "OnClickHelp");
    view->helpContent = TemplateParts::HelpPanel(root);
    root->AddComponent<ReportLayout>()->height = CONTENT_HEIGHT;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    // Laid out around its centre: shown in its window, and in the materials page's tab
    // panel, which stands at the window's top-left corner.
    TemplateParts::CentreOnWindow(root);
}

void BuildTab(const Obj& root)
{
    auto view = std::make_shared<MaterialsTabView>();
    // The tabs across the window's top; the combine and decompose pages below them.
    view->tabPage = ItemTemplateParts::TabPage(root, "tabPage", { 0, 0, 0 });
    view->tabPage.Get()->page.Get()->Object()->SetLocalPosition({ 0, -TAB_BAR_HEIGHT, 0 });
    // Only the paths are kept here; MaterialsTabView::initData adds the pages from them later.
    // Both content ids must therefore also stand in PAGES.
    view->combineTemplate = PathOf(ContentID::EQUIP_MATERIALS_COMBINE_CONTENT);
    view->decomposeTemplate = PathOf(ContentID::EQUIP_MATERIALS_DECOMPOSE_CONTENT);
    auto layout = root->AddComponent<ReportLayout>();
    // initData takes the tab bar's width from the layout component on the root, so this number
    // also sets how wide the tabs spread.
    layout->width = 1000;
    layout->height = CONTENT_HEIGHT;
    root->Attach(view);
    // CentreOnWindow is not called here as in the other builders, because the tab panel is laid
    // out from the window's top left corner.
    root->AddComponent<__RegisterMediator>();
}

constexpr float BOX_CELL = 120;

void BuildStorageBox(const Obj& root)
{
    auto view = std::make_shared<StorageBoxListView>();
    // The order counts: one index picks the handler, the toggle and the label of the same tab.
    constexpr std::array<const char*, 3> handlers { "OnSelectEquip", "OnSelectMaterials", "OnSelectGem" };
    auto tabs = Child(root, "tabs", { -300, 250, 0 });
    for (size_t i = 0; i < handlers.size(); ++i) {
        auto o = Child(tabs, "tab" + std::to_string(i), { 220 * static_cast<float>(i), 0, 0 });
        o->AddComponent<engine::BoxCollider>()->SetSize({ 200, 60, 0 });
        auto toggle = o->AddComponent<engine::UIToggle>();
        toggle->Group = StorageBoxListView::TOGGLE_GROUP;
        toggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "selected", {}, 200, 60));
        engine::EventDelegate::Add(toggle->OnChange, { view, handlers[i] });
        view->toggles[i] = toggle;
        view->tabLabels[i] = Label(o, "lbl");
    }
    // Each cell takes 128 units of the row, 120 for itself and 8 as a gap.
    constexpr float rowWidth = StorageBoxListView::ROW_CELLS * (BOX_CELL + 8);
    view->listView = MapListTemplate::Build(root, "listView", { -400, 200, 0 }, ZRListView::Movement::Vertical, rowWidth, BOX_CELL + 8, rowWidth, 400);
    auto shelf = ItemTemplateParts::Shelf(root);
    auto [row, cell] = ItemTemplateParts::GridRow<StorageBoxListGridItem, StorageBoxItem>(shelf, BOX_CELL, "OnClickItem");
    auto cellPtr = cell->Object()->shared_from_this();
    auto body = cell->body.Get();
    // The cell's origin is its top left corner with y pointing up, so the centre is at (60, -60)
    // and places inside the cell have a negative y.
    const float half = BOX_CELL / 2;
    cell->qualityTexture = Picture(body, "quality", { half, -half, 0 }, static_cast<int>(BOX_CELL) - 16);
    cell->number = Label(body, "number", { BOX_CELL - 21, -BOX_CELL + 20, 0 });
    cell->gemLevel = Label(body, "level", { 20, -20, 0 });
    cell->locked = Sprite(body, "lock", { half, -half, 0 }, 40, 40);
    // The two marks and the timer label hang on the cell object, not on body, so a change to body
    // alone leaves them as they are. mark_m stands top right at (100, -20), mark_e bottom left at
    // (20, -100).
    cell->mark_m = Sprite(cellPtr, "mark_m", { BOX_CELL - 20, -20, 0 }, 24, 24)->ObjectPtr();
    cell->mark_e = Sprite(cellPtr, "mark_e", { 20, -BOX_CELL + 20, 0 }, 24, 24)->ObjectPtr();
    auto timerLabel = Label(cellPtr, "lblSpecialEquipTime", { half, -BOX_CELL + 10, 0 });
    auto timer = timerLabel->Object()->AddComponent<SpecialEquipTimer>();
    timer->lblSpecialEquipTime = timerLabel;
    cell->specialTimer = timer;
    view->listGridItem = std::static_pointer_cast<ListGridItem>(row);
    auto empty = Child(root, "emptyWarning", { 0, -100, 0 });
    view->emptyWarning = empty;
    view->lblEmptyWarning = Label(empty, "text");
    auto craft = Button(root, "btnCraft", { 400, -240, 0 }, view, "OnCraft");
    view->btnCraft = craft;
    view->spCraft = Sprite(craft->ObjectPtr(), "icon", {}, 60, 60);
    view->lblCraft = Label(craft->ObjectPtr(), "lblCraft", { 0, -40, 0 });
    view->aniCraft = Child(craft->ObjectPtr(), "aniCraft");
    auto layout = root->AddComponent<ReportLayout>();
    layout->width = 1000;
    layout->height = CONTENT_HEIGHT;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// The single list of these pages: a builder missing here is neither registered nor added to a
// library. EQUIP_MATERIALS_CONTENT is the storage box, not one of the two pages in the tab dialog.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::EQUIP_MATERIALS_COMBINE_CONTENT, &BuildCombine },
    { ContentID::EQUIP_MATERIALS_DECOMPOSE_CONTENT, &BuildDecompose },
    { ContentID::EQUIP_MATERIALS_TAB_CONTENT, &BuildTab },
    { ContentID::EQUIP_MATERIALS_CONTENT, &BuildStorageBox },
};

}

void MaterialsTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

// Works from the same table as Register, so the library and the registration cover the same pages.
void MaterialsTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
