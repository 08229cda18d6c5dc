/*
 * Runs the combine page for materials and the fuse page for gems, from choosing a quality to
 * playing the result. setData picks the mode, InitUI fills the strip of six records, and
 * RefreshHandler redraws the target and the slots after a change of selection or amount. Material
 * requests go through the mediator's handler and gem requests go out from the view itself; the
 * answers come back as notifications. An answer locks the buttons, plays its effects and, through
 * delayed calls by name, reloads the records and unlocks. itemList, curIndex and currCellCount
 * carry the state between these steps.
 */
#include "game/equip/MaterialsCombineView.h"
#include "content/GDSManager.h"
#include "content/GameConfigGDS.h"
#include "content/tables/EquipTables.h"
#include "content/tables/ResearchTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/mvc/__RegisterMediator.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "core/constants/ColorConstants.h"
#include "core/utils/ExtraMethods.h"
#include "core/widgets/ButtonState.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenPosition.h"
#include "net/transport/NetIndicatorManager.h"
#include "ui/frame/ZRWindowParts.h"
#include "content/sound/SoundManager.h"
#include "ui/frame/FrameNotifications.h"
#include "engine/render/Texture.h"
#include "core/text/Lines.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/equip/EquipHelpPanel.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/GemCombineRates.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "game/purchase/VIPProxy.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/QuickWindow.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/UIHelpContent.h"
#include <algorithm>
#include <charconv>
#include <map>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<MaterialsCombineView, MaterialsCombineViewMediator>();

constexpr std::string_view TOAST_ICON = "common_tanhao";
// The target's name sits at a different height in each mode; the gem page also shows a level text,
// which the material page clears.
constexpr float MATERIAL_NAME_Y = -110;
constexpr float GEM_NAME_Y = 100;

void Toast(const std::string& key)
{
    if (auto toasts = ToasterProxy::Instance())
        toasts->ShowToaster(ZR::Translate(key), std::string(TOAST_ICON), 0);
}

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

// For components, whose object is switched; the overload below takes scene objects directly.
template <typename W>
void SetShown(const engine::Weak<W>& w, bool on)
{
    if (auto c = w.Get(); c && c->Object())
        c->Object()->SetActive(on);
}

void SetShown(const engine::Weak<engine::SceneObject>& w, bool on)
{
    if (auto o = w.Get())
        o->SetActive(on);
}

// A missing widget counts as not shown. FilledCount relies on this to read which slots are filled.
template <typename W>
bool Shown(const engine::Weak<W>& w)
{
    auto c = w.Get();
    return c && c->Object() && c->Object()->ActiveSelf();
}

// Without the button the indicator is still returned, only with no trigger set.
std::shared_ptr<NetIndicatorVO> ButtonIndicator(const engine::Weak<engine::UIButton>& button)
{
    auto busy = std::make_shared<NetIndicatorVO>();
    if (auto b = button.Get(); b && b->Object())
        busy->trigger = b->Object()->shared_from_this();
    busy->POS = INDICATOR_POS::DIALOG;
    return busy;
}

// The lucky item offered for a fuse up to the target level.
int32_t LuckyItemFor(int32_t targetLevel)
{
    // Target levels up to 3 take the first item, 4 and 5 the second, and 6 or more the third.
    if (targetLevel <= 3)
        return 44001;
    if (targetLevel <= 5)
        return 44002;
    return 44003;
}

}

// Besides the buttons, this lists the steps started by name: ResetState, RestoreState and
// StepFailedEffectFinish are passed to Invoke as text, so their keys must stay equal to those
// strings.
const engine::MethodTable& MaterialsCombineView::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<MaterialsCombineView>(ZRContent::Methods(),
        { { "OnClickCombine", &MaterialsCombineView::OnClickCombine }, { "OnClickCombineAll", &MaterialsCombineView::OnClickCombineAll },
            { "OnClickFree", &MaterialsCombineView::OnClickFree }, { "OnClickSafe", &MaterialsCombineView::OnClickSafe },
            { "OnClickAdd", &MaterialsCombineView::OnClickAdd }, { "OnClickSub", &MaterialsCombineView::OnClickSub },
            { "OnClickMore", &MaterialsCombineView::OnClickMore }, { "OnClickHelp", &MaterialsCombineView::OnClickHelp },
            { "StepEffectFinish", &MaterialsCombineView::StepEffectFinish }, { "StepFailedEffectFinish", &MaterialsCombineView::StepFailedEffectFinish },
            { "ResetState", &MaterialsCombineView::ResetState }, { "RestoreState", &MaterialsCombineView::RestoreState } });
    return table;
}

void MaterialsCombineView::Awake()
{
    (void)registered;
    ZRContent::Awake();
    SetText(lblCombine, ZR::Translate("common.equipment.combine"));
    SetText(lblCombineAll, ZR::Translate("common.equipment.combine.all"));
    SetText(lblMore, ZR::Translate("common.more"));
    // The callbacks are stored in the cells, and a strong pointer there would let a cell keep the
    // view alive.
    const engine::Weak<MaterialsCombineView> self(std::static_pointer_cast<MaterialsCombineView>(shared_from_this()));
    for (auto& weak : cells)
        if (auto cell = weak.Get())
            cell->onClick = [self](MaterialsCombineGridCell& c) {
                // A cell's quality runs from 1 to 6 and the index from 0 to 5.
                if (auto view = self.Get())
                    view->SelectCell(c.quality - 1);
            };
}

void MaterialsCombineView::OnEnable()
{
    ZRContent::OnEnable();
    RegisterAgain();
}

void MaterialsCombineView::Show(const std::any& data, bool isBack)
{
    // Registering comes before the base shows the data, so the mediator is back in place by then.
    RegisterAgain();
    ZRContent::Show(data, isBack);
}

void MaterialsCombineView::RegisterAgain()
{
    // Skipped while the content is still being created and when there is no scene object to ask.
    if (IsOnCreate() || !Object())
        return;
    if (auto registration = Object()->GetComponent<__RegisterMediator>())
        registration->RegisterAgain();
}

// Returns one record for each quality from 1 to TOP_QUALITY, in that order. Qualities the player
// lacks get a record with count 0, so the strip has no gaps.
std::vector<CombineRecord> MaterialsCombineView::GetMaterials(int32_t materialType)
{
    std::vector<CombineRecord> list;
    auto items = ItemProxy::Instance();
    for (int32_t q = 1; q <= TOP_QUALITY; ++q) {
        // The id is the type followed by the quality digit: type 12 gives 121 to 126.
        const int32_t id = materialType * 10 + q;
        auto owned = items ? items->getPlayerItemVO(id) : nullptr;
        if (owned && owned->count > 0)
            list.push_back({ owned, nullptr });
        else
            list.push_back({ std::make_shared<ZRClient::ItemVO>(id, 0), nullptr });
    }
    return list;
}

// Like GetMaterials, gives one record per level in order: the held gem where there is one, else a
// gem of count 0 made from the table.
std::vector<CombineRecord> MaterialsCombineView::GetGems(int32_t gemType)
{
    std::vector<CombineRecord> list;
    auto items = ItemProxy::Instance();
    const auto owned = items ? items->GetPlayerGemsByType(gemType) : std::vector<ZRClient::EquipGemPtr> {};
    auto gds = GDSManager::Instance();
    for (int32_t level = 1; level <= TOP_QUALITY; ++level) {
        // The first held gem of the level is taken; null entries are passed over.
        const auto held = std::find_if(owned.begin(), owned.end(), [&](const auto& g) { return g && g->GemLevel() == level; });
        if (held != owned.end()) {
            list.push_back({ nullptr, *held });
            continue;
        }
        // Stays 0 when the table is missing, has no such row or throws; the record is then made
        // with id 0, for which no icon is loaded.
        int32_t rowId = 0;
        if (gds) {
            try {
                for (const auto& row : gds->equipGemGDS())
                    if (row && row->GemType() == gemType && row->GEM_LEVEL == level) {
                        rowId = row->GEM_ID;
                        break;
                    }
            } catch (const std::exception& e) {
                ZRLog::PrintfError(std::string("MaterialsCombineView: the gem table: ") + e.what());
            }
        }
        if (rowId == 0)
            ZRLog::PrintfWarning("MaterialsCombineView: no gem of type " + std::to_string(gemType) + " at level " + std::to_string(level));
        // A cell without a row stays empty rather than holding no record.
        list.push_back({ nullptr, std::make_shared<ZRClient::EquipGemVO>(rowId, 0) });
    }
    return list;
}

void MaterialsCombineView::setData(const std::any& data)
{
    // The content of the any decides the mode. Data of another type, or a null pointer, changes
    // nothing.
    if (const auto* gem = std::any_cast<ZRClient::EquipGemPtr>(&data); gem && *gem && (*gem)->gds) {
        InitUI(CELL::GEM, GetGems((*gem)->gds->GemType()), (*gem)->GemLevel());
    } else if (const auto* item = std::any_cast<ItemPtr>(&data); item && *item) {
        // The top quality cannot be combined further, so a material of quality 6 opens the page on
        // quality 5.
        InitUI(CELL::COMBINE, GetMaterials((*item)->materialType()), std::min((*item)->quality(), TOP_QUALITY - 1));
    }
}

// Sets the mode first, since ShowHelp and RefreshHandler read it, then the records and the
// selection, and draws last.
void MaterialsCombineView::InitUI(CELL mode, std::vector<CombineRecord> list, int32_t quality)
{
    type = mode;
    const bool gem = mode == CELL::GEM;
    SetShown(btnCombine, !gem);
    SetShown(btnCombineAll, !gem);
    SetShown(gemGroup, gem);
    if (gem) {
        SetText(lblFree, ZR::Translate("gem.combine.free"));
        SetText(lblFreeRateTitle, ZR::Translate("gem.combine.success.rate"));
        SetText(lblSafe, ZR::Translate("gem.combine.safe"));
        SetText(lblSafeRateTitle, ZR::Translate("gem.combine.success.rate"));
        // Starts from full slots; RefreshGem lowers this to the number held.
        currCellCount = SLOT_COUNT;
    }
    ShowHelp();
    itemList = std::move(list);
    // Cells beyond the list get an empty record, so they keep nothing from an earlier fill.
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto cell = cells[i].Get())
            cell->SetData(i < itemList.size() ? itemList[i] : CombineRecord {});
    // Turns the quality, counted from 1, into an index: 3 becomes 2, and 0 is raised to index 0.
    curIndex = std::clamp(quality - 1, 0, TOP_QUALITY - 1);
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto cell = cells[i].Get())
            cell->SetSelected(static_cast<int32_t>(i) == curIndex);
    RefreshHandler(false);
}

void MaterialsCombineView::ShowHelp()
{
    // The help is built once per view. Without a scene object the flag stays unset, so a later
    // call can still build it.
    if (m_helpMade || !Object())
        return;
    m_helpMade = true;
    const bool gem = type == CELL::GEM;
    EquipHelpPanel::Make(*Object(), helpContent, btnHelp, gem ? "common.fuse" : "common.equipment.combine",
        gem ? "storage.gemcombine.help.content" : "storage.combine.help.helpcontent");
}

// A refused cell leaves the selection, the slots and the target as they were.
void MaterialsCombineView::SelectCell(int32_t index)
{
    if (index < 0 || index >= TOP_QUALITY)
        return;
    // Nothing lies above the last quality, so it cannot be a source for combining.
    if (index == TOP_QUALITY - 1 && type != CELL::DECOMPOSE) {
        Toast("toaster.material.combine.maxquality");
        return;
    }
    // In the same way, the lowest quality has nothing below it to decompose into.
    if (index == 0 && type == CELL::DECOMPOSE) {
        Toast("toaster.material.decompose.minquality");
        return;
    }
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto cell = cells[i].Get())
            cell->SetSelected(static_cast<int32_t>(i) == index);
    // A new selection starts again from full slots instead of the amount chosen for the last one.
    currCellCount = SLOT_COUNT;
    curIndex = index;
    RefreshHandler(false);
}

CombineRecord MaterialsCombineView::curItemVO() const
{
    // Matches on the record's quality, not its place in the list, and gives an empty record when
    // none fits.
    for (const auto& record : itemList)
        if (record && record.quality() == curIndex + 1)
            return record;
    return {};
}

// The minus buttons are the record of which gem slots are filled, so hiding or showing one changes
// this count. Material mode hides them, and the count is then 0.
int32_t MaterialsCombineView::FilledCount() const
{
    return static_cast<int32_t>(std::count_if(slots.begin(), slots.end(), [](const MaterialsCombineSlot& s) { return Shown(s.btnSub); }));
}

void MaterialsCombineView::RefreshHandler(bool)
{
    if (type == CELL::GEM)
        RefreshGem();
    else
        RefreshMaterial();
}

void MaterialsCombineView::FillSlot(size_t i, const CombineRecord& record)
{
    auto icon = slots[i].icon.Get();
    if (!icon)
        return;
    // An empty slot hides its icon object, which PlayGemCombineEffect later uses to find the slots
    // in use.
    if (icon->Object())
        icon->Object()->SetActive(static_cast<bool>(record));
    if (!record) {
        icon->SetMainTexture(nullptr);
        return;
    }
    // Held weakly, so a texture that arrives after the icon is gone is dropped.
    const engine::Weak<engine::UITexture> weak(icon);
    auto show = [weak](std::shared_ptr<engine::Texture> t) {
        if (auto i = weak.Get(); i && t)
            i->SetMainTexture(std::move(t));
    };
    if (record.item) {
        if (auto items = ItemProxy::Instance())
            items->loadItemIconTexture2D(record.item->getIcoPath(), show, this);
    } else if (record.gem && record.gem->ID > 0) {
        // An id of 0 marks a gem without a table row, for which no icon is loaded.
        EquipProxy::loadGemIconTexture2D(record.gem->ID, show, this);
    }
}

void MaterialsCombineView::RefreshMaterial()
{
    const auto item = curMaterial();
    const int32_t count = item ? item->count : 0;
    // One combine takes MATERIAL_COUNT pieces; with fewer, the buttons give way to the hint and
    // the way to get more.
    const bool enough = count >= MATERIAL_COUNT;
    SetShown(btnCombine, enough);
    SetShown(btnCombineAll, enough);
    SetShown(lblNotEnough, !enough);
    SetShown(btnMore, !enough);
    if (!enough)
        SetText(lblNotEnough, ZR::Translate("equipment.material_not_enough"));
    // Without a selected item the target keeps what it last showed.
    if (item) {
        // Made only to find the icon path of the result, hence the count of 0.
        auto target = std::make_shared<ZRClient::ItemVO>(item->ComposeID(), 0);
        if (auto icon = targetIcon.Get()) {
                    const engine::Weak<engine::UITexture> weak(icon);
            if (auto items = ItemProxy::Instance())
                items->loadItemIconTexture2D(target->getIcoPath(), [weak](std::shared_ptr<engine::Texture> t) {
                    if (auto i = weak.Get(); i && t)
                        i->SetMainTexture(std::move(t));
                }, this);
        }
        if (auto frame = targetFrame.Get())
            frame->SetColor(Utils::getQualityColor(item->GetComposeItemQuality()));
        SetText(lblTargetName, item->MaterialTypeName());
        if (auto l = lblTargetName.Get(); l && l->Object()) {
            auto p = l->Object()->LocalPosition();
            // x and z are kept; only the height depends on the mode.
            l->Object()->SetLocalPosition({ p.x, MATERIAL_NAME_Y, p.z });
        }
        SetText(lblTargetLevel, "");
    }
    // A larger stack still fills no more than MATERIAL_COUNT slots.
    const int32_t n = std::min(count, MATERIAL_COUNT);
    for (size_t i = 0; i < slots.size(); ++i) {
        FillSlot(i, static_cast<int32_t>(i) < n ? CombineRecord { item, nullptr } : CombineRecord {});
        // The amount is fixed for materials, so neither button is offered. This also clears what
        // FilledCount reads.
        SetShown(slots[i].btnAdd, false);
        SetShown(slots[i].btnSub, false);
    }
}

void MaterialsCombineView::RefreshGem()
{
    const auto gem = curGem();
    const int32_t count = gem ? gem->count : 0;
    // A fuse needs at least two gems.
    const bool enough = count >= 2;
    // Keeps the chosen amount within what is held: with 3 held, a choice of 4 becomes 3 and a
    // choice of 2 stays. With 0 or 1 held, the amount is exactly that.
    if (!enough)
        currCellCount = count;
    else
        currCellCount = std::min(count, currCellCount);
    SetShown(btnFree, enough);
    SetShown(btnSafe, enough);
    SetShown(lblNotEnough, !enough);
    if (!enough)
        SetText(lblNotEnough, ZR::Translate("equipment.gem_not_enough"));
    if (gem && gem->gds) {
        auto target = std::make_shared<ZRClient::EquipGemVO>(gem->gds->COMPOSE_TO_ID, 0);
        if (auto icon = targetIcon.Get()) {
                    const engine::Weak<engine::UITexture> weak(icon);
            // A gem with nothing to compose to gives a target id of 0, and no icon is loaded.
            if (target->ID > 0)
                EquipProxy::loadGemIconTexture2D(target->ID, [weak](std::shared_ptr<engine::Texture> t) {
                    if (auto i = weak.Get(); i && t)
                        i->SetMainTexture(std::move(t));
                }, this);
        }
        if (auto frame = targetFrame.Get())
            frame->SetColor(Utils::getQualityColor(target->GemLevel()));
        SetText(lblTargetName, target->name());
        if (auto l = lblTargetName.Get(); l && l->Object()) {
            auto p = l->Object()->LocalPosition();
            l->Object()->SetLocalPosition({ p.x, GEM_NAME_Y, p.z });
        }
        SetText(lblTargetLevel, "+" + std::to_string(target->GemLevel()));
    }
    // Must run before SetGemRates below, because FilledCount reads the minus buttons set here.
    setGemCell(gem);
    // With no target, SetBuffDiff gets null and compares against no bonuses.
    SetBuffDiff(gem, gem && gem->gds ? std::make_shared<ZRClient::EquipGemVO>(gem->gds->COMPOSE_TO_ID, 0) : nullptr);
    SetGemRates(FilledCount());
}

// Rebuilds the comparison of the gem's bonuses with the target's, one row per bonus, and fits the
// background to the rows made.
void MaterialsCombineView::SetBuffDiff(const ZRClient::EquipGemPtr& gem, const ZRClient::EquipGemPtr& target)
{
    auto grid = gridDiff.Get();
    if (!grid || !grid->Object())
        return;
    auto parent = grid->ObjectPtr();
    // Loops over a copy of the list, because destroying a child changes Children. The old rows are
    // removed immediately, so they are gone before new ones are added and the grid is laid out.
    for (const auto& child : std::vector<std::shared_ptr<engine::SceneObject>>(parent->Children()))
        engine::SceneObject::DestroyImmediate(child);
    // Stay unset when a gem or its table row is missing, which differs from a gem with an empty
    // bonus list.
    std::optional<FloatArrays> from;
    std::optional<FloatArrays> to;
    if (gem && gem->gds)
        from = gem->gds->ParseGemBuff();
    if (target && target->gds)
        to = target->gds->ParseGemBuff();
    // Gives three texts whose lines belong together by index: names, present values and next
    // values.
    const auto texts = EquipProxy::diffGemBuffsString(from, to);
    const auto names = ZR::SplitLines(texts[0]);
    const auto values = ZR::SplitLines(texts[1]);
    const auto nexts = ZR::SplitLines(texts[2]);
    auto tmpl = tranDiffTempItem.Get();
    int rows = 0;
    for (size_t i = 0; i < values.size() && tmpl; ++i) {
        // A blank value makes no row; the loop index still advances, so names and next values stay
        // matched.
        if (values[i].empty())
            continue;
        auto row = engine::SceneObject::Instantiate(*tmpl, parent);
        row->SetName(std::to_string(i));
        row->ResetTransform();
        row->SetActive(true);
        // A name or next value missing at this index is held as null and shown as blank text.
        const std::array<std::pair<const char*, const std::string*>, 3> parts { { { "name", i < names.size() ? &names[i] : nullptr },
            { "from", &values[i] }, { "to", i < nexts.size() ? &nexts[i] : nullptr } } };
        for (const auto& [name, text] : parts)
            if (auto child = row->Find(name))
                if (auto label = child->GetComponent<engine::UILabel>())
                    label->SetText(text ? *text : std::string());
        ++rows;
    }
    grid->Reposition();
    // Counts the rows made, not the lines split, so skipped blanks add no height.
    if (auto bg = spDiffBg.Get())
        bg->SetHeight(DIFF_ROW_HEIGHT * rows);
}

void MaterialsCombineView::setGemCell(const std::shared_ptr<ZRClient::EquipGemVO>& gem)
{
    // When the number of filled slots already equals the wanted amount, the present pattern is
    // kept: after slot 1 of 0, 1 and 2 is emptied, 0 and 2 stay filled. Otherwise the first
    // currCellCount slots are filled. Decided before the loop, since the loop changes the buttons
    // being counted.
    const bool keep = FilledCount() == currCellCount;
    for (size_t i = 0; i < slots.size(); ++i) {
        const bool filled = keep ? Shown(slots[i].btnSub) : static_cast<int32_t>(i) < currCellCount;
        FillSlot(i, filled ? CombineRecord { nullptr, gem } : CombineRecord {});
        SetShown(slots[i].btnAdd, !filled);
        SetShown(slots[i].btnSub, filled);
    }
}

// Below two gems there is no fuse to rate, and the labels keep their last text.
void MaterialsCombineView::SetGemRates(int32_t filled)
{
    if (filled < 2)
        return;
    const auto pairs = GemCombineRates::Parse(GameConfigGDS::gem_composite_probability());
    auto properties = PropertyProxy::Instance();
    // The amount of gems picks the base rate, and the player's fuse property is then applied to
    // it; without a property proxy the base is used unchanged.
    const auto rates = GemCombineRates::Rates(GemCombineRates::Base(pairs, filled), [&](float base) {
        return properties ? properties->GetProperty1(PropertyConstants::GEM_FUSE_SUCCESS, base) : base;
    });
    // The first rate belongs to the free fuse, the second to the safe one.
    SetText(lblFreeRate, std::to_string(rates[0]) + "%");
    SetText(lblSafeRate, std::to_string(rates[1]) + "%");
}

// The slot buttons are told apart by their object names, which must be plain slot indexes. Gives
// -1 for anything else.
int32_t MaterialsCombineView::PressedIndex()
{
    const auto* button = engine::UIButton::Current();
    const std::string name = button && button->Object() ? button->Object()->Name() : std::string();
    int32_t index = -1;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The end check refuses trailing text: "2" gives 2, while "2a" stops early and is rejected, as
    // is a number outside the slots.
    if (ec != std::errc() || end != name.data() + name.size() || index < 0 || index >= SLOT_COUNT) {
        ZRLog::PrintfWarning("MaterialsCombineView: a cell button named '" + name + "' is no cell index");
        return -1;
    }
    return index;
}

void MaterialsCombineView::ShowBusy()
{
    auto busy = std::make_shared<NetIndicatorVO>();
    if (auto anchor = indicatorAnchor.Get())
        busy->trigger = anchor->shared_from_this();
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->delay = 0;
    // RestoreState hides the indicator by this same name, so the two have to stay together.
    NetIndicatorManager::Instance().ShowIndicator(std::string(INDICATOR), busy);
}

// Covers the two action buttons of the current mode and the window's back button, so the page
// cannot be left that way while effects play. The mode must not change between locking and
// unlocking, or another pair would be enabled.
void MaterialsCombineView::LockButtons(bool locked)
{
    std::vector<engine::UIButton*> buttons;
    if (type == CELL::GEM)
        buttons = { btnFree.Get().get(), btnSafe.Get().get() };
    else
        buttons = { btnCombine.Get().get(), btnCombineAll.Get().get() };
    if (auto w = window.Get())
        if (auto head = w->head.Get())
            buttons.push_back(head->backButton.Get().get());
    for (auto* b : buttons) {
        if (!b)
            continue;
        if (locked)
            Utils::disabledButton(b);
        else
            Utils::enabledButton(b);
    }
}

void MaterialsCombineView::RestartFly()
{
    for (const auto& weak : flyTweens)
        if (auto t = weak.Get()) {
            // Rewound first, so that a tween already at its end plays again.
            t->ResetToBeginning();
            t->PlayForward();
        }
}

// First step after a material answer. The counts wait in diff_count until OnRefresh shows them,
// and the slots are emptied after RESET_DELAY.
void MaterialsCombineView::PlayCombineSucessStepEffect(const std::vector<int32_t>& counts)
{
    ShowBusy();
    // A list shorter than two counts the missing entries as 0.
    diff_count = { counts.size() > 0 ? counts[0] : 0, counts.size() > 1 ? counts[1] : 0 };
    LockButtons(true);
    Invoke("ResetState", RESET_DELAY);
    RestartFly();
}

// Compares the new totals with the records on show to find what changed and whether the fuse
// worked. It has to run before OnRefresh replaces itemList with the new counts.
void MaterialsCombineView::PlayGemCombineEffect(const ZR::IdCounts& inventory)
{
    ShowBusy();
    // The fuse made something only when the next level's count rose: a miss also lists it unchanged.
    const auto current = curGem();
    const std::string produced = current && current->gds && current->gds->COMPOSE_TO_ID > 0 ? std::to_string(current->gds->COMPOSE_TO_ID) : std::string();
    bool success = false;
    for (const auto& [key, count] : inventory) {
        const auto& id = key;
        // The inventory's keys are ids as text, so the gem ids are turned into text to compare.
        const auto it = std::find_if(itemList.begin(), itemList.end(), [&](const CombineRecord& r) { return r.gem && std::to_string(r.gem->ID) == id; });
        // Gems outside the strip on show are ignored.
        if (it == itemList.end())
            continue;
        // New total minus shown count: 7 shown and 4 reported gives -3, a loss of 3. The 64-bit
        // type keeps the subtraction from overflowing.
        const int64_t d = static_cast<int64_t>(count) - it->gem->count;
        if (d > 0 && id == produced)
            success = true;
        const auto cell = static_cast<size_t>(it - itemList.begin());
        if (d > 0)
            PlayAddEffect(cell, static_cast<int32_t>(d));
        else if (d < 0)
            PlaySubEffect(cell, static_cast<int32_t>(-d));
    }
    LockButtons(true);
    if (success) {
        Invoke("ResetState", RESET_DELAY);
        RestartFly();
        Toast("toaster.fuse.success");
        return;
    }
    // Played before ResetState, which hides the icons this loop uses to find the filled slots.
    for (size_t i = 0; i < slots.size(); ++i) {
        auto icon = slots[i].icon.Get();
        if (auto p = slotParticles[i].Get(); p && icon && icon->Object() && icon->Object()->ActiveSelf())
            p->Play();
    }
    Toast("toaster.fuse.miss");
    ResetState();
    // The failed path moves on by timer, without the flying tweens used for success.
    Invoke("StepFailedEffectFinish", STEP_DELAY);
}

// Reloads the records with the success effect, then leaves STEP_DELAY before the page is unlocked.
void MaterialsCombineView::StepEffectFinish()
{
    OnRefresh(true);
    Invoke("RestoreState", STEP_DELAY);
}

// The same step after a miss, refreshing without the success effect.
void MaterialsCombineView::StepFailedEffectFinish()
{
    OnRefresh(false);
    Invoke("RestoreState", STEP_DELAY);
}

// Empties the slots on screen but leaves the buttons alone, so the chosen amount survives.
// Cancelling first drops a pending call when this one came directly.
void MaterialsCombineView::ResetState()
{
    CancelInvoke("ResetState");
    for (const auto& slot : slots)
        if (auto icon = slot.icon.Get()) {
            icon->SetMainTexture(nullptr);
            if (icon->Object())
                icon->Object()->SetActive(false);
        }
}

// Last step of both paths: undoes ShowBusy and LockButtons and ends the effects. If it did not
// run, the page would stay locked.
void MaterialsCombineView::RestoreState()
{
    CancelInvoke("RestoreState");
    NetIndicatorManager::Instance().HideIndicator(std::string(INDICATOR));
    LockButtons(false);
    if (type == CELL::GEM)
        for (const auto& weak : slotParticles)
            if (auto p = weak.Get(); p && p->IsPlaying())
                p->Stop();
    SetShown(successEffect, false);
}

void MaterialsCombineView::OnRefresh(bool success)
{
    if (auto* sounds = SoundManager::Find())
        sounds->PlaySound("building_levelup");
    // Taken from the old list, because its type is needed to build the new one.
    const auto current = curItemVO();
    if (current.item)
        itemList = GetMaterials(current.item->materialType());
    else if (current.gem && current.gem->gds)
        itemList = GetGems(current.gem->gds->GemType());
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto cell = cells[i].Get())
            cell->SetData(i < itemList.size() ? itemList[i] : CombineRecord {});
    RefreshHandler(success);
    if (type == CELL::COMBINE) {
        // The product is one quality above the selected one, so the gain appears on the next cell
        // and the loss on the selected cell. Gems showed their changes earlier, in
        // PlayGemCombineEffect.
        PlayAddEffect(static_cast<size_t>(curIndex + 1), diff_count[1]);
        PlaySubEffect(static_cast<size_t>(curIndex), diff_count[0]);
    }
    SetShown(successEffect, success);
}

// Puts the count of the selected material first, whatever order the answer came in: a made item of
// 1 followed by the spent one of 4 becomes 4, 1. A null entry counts as 0.
std::vector<int32_t> MaterialsCombineView::SpentFirst(const std::vector<ItemPtr>& differences, int32_t selectedId)
{
    std::vector<int32_t> counts;
    for (const auto& item : differences)
        counts.push_back(item ? item->count : 0);
    if (differences.size() >= 2 && differences[1] && differences[1]->id() == selectedId)
        std::swap(counts[0], counts[1]);
    return counts;
}

void MaterialsCombineView::PlayAddEffect(size_t cell, int32_t count)
{
    // An index past either list is ignored, so no effect is shown for it.
    if (cell < cells.size() && cell < flyTexts.size())
        PlayCountText(cells[cell], flyTexts[cell], count, true);
}

void MaterialsCombineView::PlaySubEffect(size_t cell, int32_t count)
{
    if (cell < cells.size() && cell < flyTexts.size())
        PlayCountText(cells[cell], flyTexts[cell], count, false);
}

// Shows the change as a label that rises over the cell and then removes itself. It works on a
// copy, so the source label stays unchanged and several texts can run together.
void MaterialsCombineView::PlayCountText(const engine::Weak<MaterialsCombineGridCell>& cell, const engine::Weak<engine::UILabel>& flyText, int32_t count, bool gain)
{
    auto owner = cell.Get();
    auto source = flyText.Get();
    if (!owner || !owner->Object() || !source || !source->Object())
        return;
    // The loss shows signed whichever sign it came with.
    const int64_t loss = count > 0 ? -static_cast<int64_t>(count) : count;
    const std::string text = gain ? "+" + ExtraMethods::FormatWithComma(count) : ExtraMethods::FormatWithComma(loss);
    auto copy = engine::SceneObject::Instantiate(*source->Object(), owner->Object()->shared_from_this());
    copy->SetLocalPosition({ 78, -82, 0 });
    copy->SetLocalScale({ 1, 1, 1 });
    copy->SetActive(true);
    if (auto label = copy->GetComponent<engine::UILabel>()) {
        label->SetText(text);
        label->SetColor(gain ? ColorConstants::COST_GREEN_COLOR_TINT : ColorConstants::COST_RED_COLOR_TINT);
    }
    auto move = engine::TweenPosition::Begin(copy, 0.6f, { 78, 6, 0 });
    // Matches the position the copy was given above, so the movement starts where the label
    // already is.
    move->From = { 78, -82, 0 };
    move->TweenStyle = engine::UITweener::Style::Once;
    move->TweenMethod = engine::UITweener::Method::Linear;
    // The copy may be destroyed with its cell before the tween ends, so the callback holds it
    // weakly.
    const engine::Weak<engine::SceneObject> weak(copy);
    move->SetOnFinished([weak] {
        if (auto o = weak.Get())
            engine::SceneObject::Destroy(o);
    });
}

void MaterialsCombineView::OnClickCombine()
{
    // The handler is set while the mediator is registered and is null after its removal, when a
    // press does nothing.
    if (auto item = curMaterial(); item && CombineHandler)
        CombineHandler(item->id(), false);
}

void MaterialsCombineView::OnClickCombineAll()
{
    if (auto item = curMaterial(); item && CombineHandler)
        CombineHandler(item->id(), true);
}

void MaterialsCombineView::OnClickFree()
{
    auto gem = curGem();
    auto net = NetProxy::Instance();
    if (!gem || !net)
        return;
    // Sends the number of filled slots, not the number held.
    net->OnGemCombine(gem->ID, FilledCount(), 0, 0, ButtonIndicator(btnFree));
}

// Does not fuse by itself: it opens a quick window offering a lucky item for the target level, and
// passes the gem along.
void MaterialsCombineView::OnClickSafe()
{
    auto gem = curGem();
    auto quick = QuickWindow::instance.Get();
    if (!gem || !gem->gds)
        return;
    if (!quick) {
        ZRLog::PrintfWarning("MaterialsCombineView: no quick window for the safe fuse");
        return;
    }
    const auto target = std::make_shared<ZRClient::EquipGemVO>(gem->gds->COMPOSE_TO_ID, 0);
    // When the target has no table row, its level is taken as one above the gem's.
    const int32_t level = target->gds ? target->GemLevel() : gem->GemLevel() + 1;
    // The gem id and the filled count travel with the item as a pair, in that order.
    auto data = std::make_shared<GetAndUseItemData>(std::vector<int32_t> { LuckyItemFor(level) }, std::any(std::vector<int32_t> { gem->ID, FilledCount() }),
        std::string(), nullptr, nullptr, nullptr);
    quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), std::any(ItemProxy::UseData(data)));
}

// The pressed index only has to be valid. Raising the amount makes setGemCell fill from slot 0:
// with 0 and 2 filled, adding one gives 0, 1 and 2.
void MaterialsCombineView::OnClickAdd()
{
    const int32_t index = PressedIndex();
    auto gem = curGem();
    if (index < 0 || !gem)
        return;
    const int32_t filled = FilledCount();
    // There must be a held gem left that is not yet in a slot.
    if (filled >= gem->count) {
        Toast("toaster.gem.notenough");
        return;
    }
    // SLOT_COUNT caps the amount however many gems are held.
    currCellCount = std::min(filled + 1, SLOT_COUNT);
    RefreshHandler(false);
}

void MaterialsCombineView::OnClickSub()
{
    const int32_t index = PressedIndex();
    if (index < 0 || !curGem())
        return;
    const int32_t filled = FilledCount();
    // Two gems must remain for a fuse, so removing starts at three.
    if (filled < 3) {
        Toast("toaster.fuse.notenough");
        return;
    }
    // The pressed slot is emptied and its buttons swapped before the refresh. FilledCount then
    // equals the new amount, and setGemCell keeps this slot as the empty one instead of filling
    // from the front.
    FillSlot(static_cast<size_t>(index), {});
    SetShown(slots[static_cast<size_t>(index)].btnSub, false);
    SetShown(slots[static_cast<size_t>(index)].btnAdd, true);
    currCellCount = filled - 1;
    RefreshHandler(false);
}

void MaterialsCombineView::OnClickMore()
{
    // Gems lead to the item navigation, materials to their own window, which is given this
    // window's id or an empty string when there is none.
    if (type == CELL::GEM) {
        ZRFrameManager::Open(WindowID::ITEM_NAVIGATION_DIALOG, ContentID::ITEM_NAVIGATION, std::any(int32_t { 5 }), WindowStyle::BIG_TAB_WINDOW);
        return;
    }
    auto w = window.Get();
    ZRFrameManager::Open(WindowID::EQUIPMATERIALGETVIEW_DIALOG, ContentID::EQUIPMATERIALGETVIEW_CONTENT, w ? w->id : std::string(),
        WindowStyle::TRANSFORM_BIG_WINDOW);
}

void MaterialsCombineView::OnClickHelp() { EquipHelpPanel::Open(helpContent, btnHelp); }

void MaterialsCombineViewMediator::OnCreate(const std::any& data)
{
    auto view = m_view.lock();
    if (!view)
        return;
    // Tests the data in the same order as setData, so title and mode agree.
    if (const auto* gem = std::any_cast<ZRClient::EquipGemPtr>(&data); gem && *gem)
        SetTitle(ZR::Translate("common.fuse"));
    else if (const auto* item = std::any_cast<ItemPtr>(&data); item && *item)
        SetTitle(ZR::Translate("common.equipment.combine"));
    view->setData(data);
}

void MaterialsCombineViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // Captures the mediator itself without owning it, so OnRemove has to clear the handler before
    // the mediator goes away.
    if (auto view = m_view.lock())
        view->CombineHandler = [this](int32_t id, bool all) { OnCombine(id, all); };
}

void MaterialsCombineViewMediator::OnRemove()
{
    // Cleared before the base removal, after which the view's combine buttons do nothing.
    if (auto view = m_view.lock())
        view->CombineHandler = nullptr;
    ZRContentMediator::OnRemove();
}

ZR::MVC::NotificationInterests MaterialsCombineViewMediator::ListNotificationInterests()
{
    return {
        { ItemNotication::MATERIAL_COMBINE_UPDATE, [this](const ZR::MVC::NotificationPtr& n) {
             auto view = m_view.lock();
             auto note = std::dynamic_pointer_cast<ItemNotication>(n);
             // An answer for the other mode is ignored, since its counts would not fit the strip
             // on show.
             if (!view || !note || view->type != MaterialsCombineView::CELL::COMBINE)
                 return;
             // The selected material is the one being spent; its id tells SpentFirst which count
             // that is, and 0 stands for no selection.
             const auto current = view->curMaterial();
             view->PlayCombineSucessStepEffect(MaterialsCombineView::SpentFirst(note->_itemList, current ? current->id() : 0));
         } },
        { ItemNotication::GEM_COMBINE_UPDATE, [this](const ZR::MVC::NotificationPtr& n) {
             auto view = m_view.lock();
             auto note = std::dynamic_pointer_cast<ItemNotication>(n);
             if (!view || !note || view->type != MaterialsCombineView::CELL::GEM)
                 return;
             view->PlayGemCombineEffect(note->inventory);
         } },
        { CloseWindowNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
             auto view = m_view.lock();
             auto note = std::dynamic_pointer_cast<CloseWindowNotication>(n);
             auto w = view ? view->window.Get() : nullptr;
             // Reacts only when the notification names this view's own window.
             if (note && w && note->ID == w->id)
                 if (auto frames = ZRFrameManager::Instance())
                     frames->Hide(w->id);
         } },
    };
}

bool MaterialsCombineViewMediator::ProcessAllAllowed()
{
    return VIPProxy::PrivilegeAllowed(PropertyConstants::MATERIALS_PROCESS_ALL, &VIPServiceGDS::VIP_PRIVILEGE_NUM_16);
}

void MaterialsCombineViewMediator::OnCombine(int32_t itemId, bool all)
{
    auto net = NetProxy::Instance();
    auto view = m_view.lock();
    if (!net || !view)
        return;
    // The privilege check applies to combining everything at once; a single combine passes without
    // it.
    if (all && !ProcessAllAllowed())
        return;
    net->OnMaterialCombine(itemId, ButtonIndicator(view->btnCombine), all);
}
