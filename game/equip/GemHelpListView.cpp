/*
 * Fills the gem showcase from the gem table and shows the bonuses of the chosen gem. Opening the
 * content runs clearData and then initData, which groups the top-level gems into rows, reloads the
 * list and selects a gem. A tapped cell sends its gem upwards as the clickItem message, and that
 * ends in setItemDesc, as the first selection does. currItem holds the chosen gem's id and links
 * the description to the marked cell.
 */
#include "game/equip/GemHelpListView.h"
#include "core/text/Lines.h"
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/EquipTables.h"
#include "content/text/ZRRTL.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/equip/EquipProxy.h"
#include "game/items/ItemProxy.h"
#include "ui/list/ZRListView.h"
#include <algorithm>

namespace {

// Initialised for its side effect, the pairing of view and mediator; Awake names it in a void cast
// so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<GemHelpListView, GemHelpListViewMediator>();

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

// A row without the named child, or a child without a label, is left as it is.
void Line(const std::shared_ptr<engine::SceneObject>& row, const char* child, const std::string& text)
{
    auto o = row->Find(child);
    auto label = o ? o->GetComponent<engine::UILabel>() : nullptr;
    if (!label)
        return;
    label->SetEffectStyle(engine::UILabel::Effect::None);
    if (LanguageManager::isGameLangRTL()) {
        // The text is converted here, so the label's own conversion is switched off to keep it
        // from being converted twice.
        label->SetRtlConvert(false);
        label->SetText("[242217]" + ZRRTL::Convert(text));
    } else {
        label->SetText("[242217]" + text);
    }
}

}

const engine::MethodTable& GemHelpItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<GemHelpItem>(GridItem::Methods(), { { "OnClickItem", &GemHelpItem::OnClickItem } });
    return table;
}

// The base remaps its own references first. A new widget reference in this class needs a line here
// too; vo is gem data and stays out.
void GemHelpItem::RemapReferences(const engine::ReferenceMap& map)
{
    GridItem::RemapReferences(map);
    map.Remap(quality);
    map.Remap(normal);
    map.Remap(select);
}

// vo is stored before the null check, so a null gem clears it while the icon, frame and marking
// stay as they were.
void GemHelpItem::setData(const ZRClient::EquipGemPtr& gem)
{
    vo = gem;
    if (!gem)
        return;
    GemGridCell::Take(*this, *gem);
    GemGridCell::Frame(quality, *gem);
    // A cell starts unmarked whatever the template showed; Choose or autoSelect marks it
    // afterwards.
    setSelect(false);
}

void GemHelpItem::setSelect(bool on)
{
    if (auto s = select.Get())
        s->SetActive(on);
    if (auto n = normal.Get())
        n->SetActive(!on);
}

void GemHelpItem::OnClickItem()
{
    // The payload is an EquipGemPtr, the parameter type of GemHelpListView::clickItem, and the
    // message name has to match the key in that view's method table.
    if (auto* o = Object())
        o->SendMessageUpwards("clickItem", std::any(vo));
}

std::shared_ptr<engine::SceneObject> GemHelpGridItem::Make(const std::shared_ptr<engine::SceneObject>& parent,
    const std::shared_ptr<engine::SceneObject>& cellTemplate, const ZRClient::EquipGemPtr& gem)
{
    return GemGridCell::Make<GemHelpItem>(parent, cellTemplate, gem);
}

void GemHelpGridItem::addItemIntoGrid(const std::vector<std::shared_ptr<ZRClientVO>>& records)
{
    ItemGridRow::addItemIntoGrid(records);
    // A row holds one gem class, so its first record can name the whole row.
    if (!records.empty())
        if (auto first = std::static_pointer_cast<ZRClient::EquipGemVO>(records.front()); first && first->gds)
            SetText(lblTitle, EquipProxy::getGemClassName(*first->gds));
    auto g = uigrid.Get();
    if (auto background = bg.Get(); background && g) {
        // A count below 1 is taken as 1, which keeps the division below from dividing by zero.
        const int perLine = std::max(1, count);
        // Rounds up: 7 records at 3 per line give (7 + 2) / 3 = 3 lines, and no records give 0.
        const int lines = (static_cast<int>(records.size()) + perLine - 1) / perLine;
        background->SetHeight(static_cast<int>(g->CellHeight) * lines);
    }
}

void GemHelpGridItem::RemapReferences(const engine::ReferenceMap& map)
{
    ListGridItem::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(bg);
}

const engine::MethodTable& GemHelpListView::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<GemHelpListView>(GemGridList::Methods(), { { "clickItem", &GemHelpListView::clickItem } });
    return table;
}

void GemHelpListView::Awake()
{
    (void)registered;
    GemGridList::Awake();
}

// The records passed in are ignored, since the rows come from the gem table. Groups are runs of
// equal class among the kept rows: classes 1, 1, 2 give two rows, while 1, 2, 1 would give three.
void GemHelpListView::formatDatas(const std::vector<std::shared_ptr<ZRClientVO>>&)
{
    datas.clear();
    auto gds = GDSManager::Instance();
    if (!gds)
        return;
    try {
        int32_t groupClass = 0;
        for (const auto& row : gds->equipGemGDS()) {
            if (!row || row->GEM_LEVEL != TOP_LEVEL)
                continue;
            // Groups start at kept rows only: a first class without a top gem adds no empty row.
            if (datas.empty() || row->GEM_CLASS != groupClass) {
                datas.emplace_back();
                groupClass = row->GEM_CLASS;
            }
            datas.back().push_back(std::make_shared<ZRClient::EquipGemVO>(row->GEM_ID, 0));
        }
    } catch (const std::exception& e) {
        // Groups collected before the exception stay in datas and can still be shown.
        ZRLog::PrintfError(std::string("GemHelpListView: the gem table: ") + e.what());
    }
}

void GemHelpListView::initData()
{
    SetText(lblTitle, ZR::Translate("common.showcase"));
    // The empty list is enough because formatDatas reads the table itself.
    GridItemListView::initData({});
    ListResetPosition();
    if (auto list = listView.Get())
        list->ReloadData();
    // Comes after the reload because it marks a cell only if that cell can be found in a visible
    // row.
    autoSelect();
}

// Searches the loaded rows one by one and gives null when no gem has the id.
ZRClient::EquipGemPtr GemHelpListView::getItem(int32_t id) const
{
    for (const auto& row : datas)
        for (const auto& record : row)
            if (auto gem = std::static_pointer_cast<ZRClient::EquipGemVO>(record); gem && gem->ID == id)
                return gem;
    return nullptr;
}

void GemHelpListView::ListResetPosition()
{
    if (auto list = listView.Get())
        list->ResetPosition();
}

// Brings the lines under the grid to the number of bonuses, reusing lines that exist, and then
// fits the drag area and the clip to their height.
void GemHelpListView::setItemDesc(const ZRClient::EquipGemVO& gem)
{
    // autoSelect calls this without setting currItem, so the choice is recorded here.
    currItem = gem.ID;
    SetText(lblName, gem.name());
    const auto texts = gem.getGemBuffsString();
    const auto names = ZR::SplitLines(texts[0]);
    const auto values = ZR::SplitLines(texts[1]);
    // One entry fewer than the split gives: three entries make two lines.
    const size_t n = names.size() - 1;
    auto g = descGrid.Get();
    auto tmpl = lineTemplate.Get();
    if (!g || !g->Object())
        return;
    auto parent = g->ObjectPtr();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<engine::SceneObject> row;
        if (i < parent->Children().size()) {
            row = parent->Children()[i];
        } else {
            // Without a template no line can be added, but those already present have been filled.
            if (!tmpl)
                break;
            row = engine::SceneObject::Instantiate(*tmpl, parent);
            row->SetName(std::to_string(i));
            row->ResetTransform();
        }
        row->SetActive(true);
        if (auto bg = row->GetComponent<engine::UISprite>())
            bg->SetSpriteName(i % 2 == 1 ? "common_table_light" : "common_table_dark");
        Line(row, "buff_text", names[i]);
        // A name without a matching value gets a blank value, so a reused line keeps no old text.
        Line(row, "diff_text", i < values.size() ? values[i] : std::string());
    }
    while (parent->Children().size() > n) {
        auto last = parent->Children().back();
        // Detaching shortens Children, the count this loop tests, before the line is destroyed.
        last->SetParent(nullptr);
        engine::SceneObject::Destroy(last);
    }
    g->Reposition();
    const float height = g->CellHeight * static_cast<float>(n);
    if (auto area = dragArea.Get()) {
        area->SetSize({ area->Size().x, height, area->Size().z });
        // Centres the area so that its top stays at 0: a height of 100 covers 0 down to -100.
        area->SetCenter({ area->Center().x, -0.5f * height, area->Center().z });
    }
    if (auto panel = scrollPanel.Get()) {
        auto clip = panel->BaseClipRegion();
        // The clip follows the lines up to CLIP_MAX: a height of 200 gives 200 with its centre at
        // -100, and 500 gives 392 with its centre at -196.
        clip.w = std::min(height, CLIP_MAX);
        clip.y = -0.5f * clip.w;
        panel->SetBaseClipRegion(clip);
    }
    if (auto view = scrollView.Get())
        view->ResetPosition();
}

void GemHelpListViewMediator::OnCreate(const std::any&)
{
    SetTitle("");
    auto view = m_view.lock();
    if (!view)
        return;
    view->clearData();
    view->initData();
}
