/*
 * Shows one material type as a strip of six qualities and lets the player break the selected one
 * into the quality below. A click goes through DecomposeHandler to the mediator, which sends the
 * request; the answer returns as a notification and starts PlayEffect. That disables the buttons
 * and flies the icons until OnFlyComplete shows the count changes, enables the buttons and has
 * OnRefresh read the materials again. These steps share materialList and curIndex, so InitUI has
 * to run first.
 */
#include "game/equip/MaterialsDecomposeView.h"
#include "content/sound/SoundManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/render/Texture.h"
#include "engine/tween/UITweener.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/equip/EquipHelpPanel.h"
#include "game/equip/MaterialsCombineView.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<MaterialsDecomposeView, MaterialsDecomposeViewMediator>();

constexpr int32_t TOP_QUALITY = 6;

// Switches between the enabled and disabled state and leaves visibility alone; RefreshMaterials
// controls that through SetActive, so a button can be hidden and enabled at once.
void SetButton(const engine::Weak<engine::UIButton>& button, bool enabled)
{
    if (auto b = button.Get()) {
        if (enabled)
            Utils::enabledButton(b.get());
        else
            Utils::disabledButton(b.get());
    }
}

void LoadIcon(const engine::Weak<engine::UITexture>& icon, const ItemPtr& item, engine::Component* owner)
{
    auto items = ItemProxy::Instance();
    if (!item || !items || !icon.Get())
        return;
    // The callback keeps a weak reference and looks the icon up again, because the texture may
    // arrive after the widget is gone; a null texture changes nothing.
    items->loadItemIconTexture2D(item->getIcoPath(), [icon](std::shared_ptr<engine::Texture> t) {
        if (auto i = icon.Get(); i && t)
            i->SetMainTexture(std::move(t));
    }, owner);
}

}

const engine::MethodTable& MaterialsDecomposeView::Methods() const
{
    // Built once on the first call, on top of the base class's table. The strings are the names
    // the templates bind buttons and tween ends to, so renaming a handler means changing both
    // places.
    static const engine::MethodTable table = engine::MethodTable::Of<MaterialsDecomposeView>(ZRContent::Methods(),
        { { "OnClickDecompose", &MaterialsDecomposeView::OnClickDecompose }, { "OnClickDecomposeAll", &MaterialsDecomposeView::OnClickDecomposeAll },
            { "OnClickMore", &MaterialsDecomposeView::OnClickMore }, { "OnClickHelp", &MaterialsDecomposeView::OnClickHelp },
            { "OnFlyComplete", &MaterialsDecomposeView::OnFlyComplete } });
    return table;
}

void MaterialsDecomposeView::Awake()
{
    (void)registered;
    ZRContent::Awake();
    ViewEvents::SetText(lblDecompose, ZR::Translate("common.breakitem"));
    ViewEvents::SetText(lblDecomposeAll, ZR::Translate("common.breakitem.all"));
    ViewEvents::SetText(lblMore, ZR::Translate("common.more"));
    if (Object())
        EquipHelpPanel::Make(*Object(), helpContent, btnHelp, "common.breakitem", "storage.combine.help.helpcontent");
    const engine::Weak<MaterialsDecomposeView> self(std::static_pointer_cast<MaterialsDecomposeView>(shared_from_this()));
    for (auto& weak : cells)
        if (auto cell = weak.Get())
            cell->onClick = [self](MaterialsCombineGridCell& c) {
                if (auto view = self.Get())
                    view->SelectCell(c.quality - 1);
            };
}

std::vector<ItemPtr> MaterialsDecomposeView::GetMaterials(int32_t materialType)
{
    std::vector<ItemPtr> list;
    if (auto items = ItemProxy::Instance())
        for (const auto& [id, item] : items->GetMaterilasByType(materialType))
            if (item)
                list.push_back(item);
    // Fills the gaps so that each quality has a record. An id is the type times ten plus the
    // quality: type 12 gives 121 to 126, and if only 123 is held, five records with count 0 are
    // added.
    for (int32_t q = 1; q <= TOP_QUALITY; ++q) {
        const int32_t id = materialType * 10 + q;
        if (std::none_of(list.begin(), list.end(), [&](const ItemPtr& i) { return i->id() == id; }))
            list.push_back(std::make_shared<ZRClient::ItemVO>(id, 0));
    }
    // FillStrip places records by position, so the list has to run from the lowest quality up;
    // with one record per quality, index i then holds quality i + 1.
    std::stable_sort(list.begin(), list.end(), [](const ItemPtr& a, const ItemPtr& b) { return a->quality() < b->quality(); });
    return list;
}

void MaterialsDecomposeView::FillStrip()
{
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto cell = cells[i].Get())
            cell->SetData(i < materialList.size() ? CombineRecord { materialList[i], nullptr } : CombineRecord {});
}

void MaterialsDecomposeView::StopEffects()
{
    for (const auto& slot : slots)
        ViewEvents::SetActive(slot.cellEffect, false);
}

void MaterialsDecomposeView::InitUI(std::vector<ItemPtr> list, int32_t quality)
{
    materialList = std::move(list);
    FillStrip();
    StopEffects();
    // Quality 1 has nothing below it, so the lowest index is 1: quality 1 or 2 gives 1, quality 6
    // gives 5. Set before RefreshMaterials, which finds its record through curIndex.
    curIndex = std::clamp(quality - 1, 1, TOP_QUALITY - 1);
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto cell = cells[i].Get())
            cell->SetSelected(static_cast<int32_t>(i) == curIndex);
    RefreshMaterials();
}

void MaterialsDecomposeView::SelectCell(int32_t index)
{
    if (index < 0 || index >= TOP_QUALITY)
        return;
    // The lowest quality cannot be broken down; the toast says so, and the earlier selection stays
    // because curIndex has not changed yet.
    if (index == 0) {
        if (auto toasts = ToasterProxy::Instance())
            toasts->ShowToaster(ZR::Translate("toaster.material.decompose.minquality"), "common_tanhao", 0);
        return;
    }
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto cell = cells[i].Get())
            cell->SetSelected(static_cast<int32_t>(i) == index);
    curIndex = index;
    RefreshMaterials();
}

ItemPtr MaterialsDecomposeView::curItemVO() const
{
    for (const auto& item : materialList)
        if (item && item->quality() == curIndex + 1)
            return item;
    return nullptr;
}

void MaterialsDecomposeView::RefreshMaterials()
{
    const auto item = curItemVO();
    if (item) {
        LoadIcon(targetIco, item, this);
        if (auto frame = targetQuality.Get()) {
            frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*item));
            frame->SetColor(Utils::getQualityColor(item->quality()));
        }
        ViewEvents::SetText(lblTargetName, item->MaterialTypeName());
    }
    // A filler record from GetMaterials has count 0 and so is not held: its name and icon still
    // show as the target, but the buttons and effects give way to the notice.
    const bool held = item && item->count > 0;
    ViewEvents::SetActive(btnDecompose, held);
    ViewEvents::SetActive(btnDecomposeAll, held);
    ViewEvents::SetActive(lblNotEnough, !held);
    ViewEvents::SetActive(targetEffect, held);
    ViewEvents::SetActive(pointEffect, held);
    if (!held) {
        ViewEvents::SetText(lblNotEnough, ZR::Translate("equipment.material_not_enough"));
        for (const auto& slot : slots) {
            if (auto icon = slot.cellIco.Get())
                icon->SetMainTexture(nullptr);
            if (auto frame = slot.cellBg.Get())
                frame->SetMainTexture(nullptr);
        }
        return;
    }
    // A temporary record with count 0, made only to look up the icon and background of the result;
    // it does not enter materialList.
    auto lower = std::make_shared<ZRClient::ItemVO>(item->DecomposeID(), 0);
    if (lower->getIcoPath().empty())
        return;
    for (const auto& slot : slots) {
        LoadIcon(slot.cellIco, lower, this);
        if (auto frame = slot.cellBg.Get()) {
            frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*lower));
            frame->SetColor(Utils::getQualityColor(item->GetDecomposeItemQuality()));
        }
    }
    for (const auto& icon : flyicons)
        LoadIcon(icon, lower, this);
}

void MaterialsDecomposeView::PlayEffect(const std::vector<int32_t>& counts)
{
    // Shown under the INDICATOR key at the view's own anchor and taken down by OnFlyComplete with
    // the same key, so the two calls must agree on it.
    auto busy = std::make_shared<NetIndicatorVO>();
    if (auto anchor = indicatorAnchor.Get())
        busy->trigger = anchor->shared_from_this();
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->delay = 0;
    NetIndicatorManager::Instance().ShowIndicator(std::string(INDICATOR), busy);
    // A list shorter than two counts the missing entries as 0.
    diff_count = { counts.size() > 0 ? counts[0] : 0, counts.size() > 1 ? counts[1] : 0 };
    // Both stay disabled until OnFlyComplete, so that no further request is started while
    // diff_count still waits to be shown.
    SetButton(btnDecompose, false);
    SetButton(btnDecomposeAll, false);
    for (size_t i = 0; i < flyTweens.size(); ++i)
        if (auto t = flyTweens[i].Get()) {
            t->ResetToBeginning();
            t->PlayForward();
        }
    // Shown after the rewind, so the icons appear at the source and not where the last run left
    // them.
    for (const auto& icon : flyicons)
        ViewEvents::SetActive(icon, true);
}

void MaterialsDecomposeView::OnFlyComplete()
{
    for (const auto& icon : flyicons)
        ViewEvents::SetActive(icon, false);
    for (const auto& weak : resultScales)
        if (auto t = weak.Get()) {
            t->ResetToBeginning();
            t->PlayForward();
        }
    for (const auto& slot : slots) {
        // Off and then on: an effect still active from the last run would not start again if
        // merely switched on.
        ViewEvents::SetActive(slot.cellEffect, false);
        ViewEvents::SetActive(slot.cellEffect, true);
    }
    // The result's count goes to the cell below the selection, the spent count to the selected
    // one. With curIndex 3, diff_count[1] shows at cell 2 (quality 3) and diff_count[0] at cell 3
    // (quality 4).
    if (curIndex >= 1) {
        const auto below = static_cast<size_t>(curIndex - 1);
        MaterialsCombineView::PlayCountText(cells[below], flyTexts[below], diff_count[1], true);
    }
    if (curIndex >= 0 && curIndex < TOP_QUALITY) {
        const auto at = static_cast<size_t>(curIndex);
        MaterialsCombineView::PlayCountText(cells[at], flyTexts[at], diff_count[0], false);
    }
    NetIndicatorManager::Instance().HideIndicator(std::string(INDICATOR));
    SetButton(btnDecompose, true);
    SetButton(btnDecomposeAll, true);
    if (RefreshHandler)
        RefreshHandler();
}

void MaterialsDecomposeView::OnRefresh()
{
    if (auto* sounds = SoundManager::Find())
        sounds->PlaySound("building_levelup");
    // The type comes from the old list, so it is read before the list is replaced. StopEffects is
    // not called here, as OnFlyComplete has just switched the result effects on.
    if (const auto item = curItemVO())
        materialList = GetMaterials(item->materialType());
    FillStrip();
    RefreshMaterials();
}

void MaterialsDecomposeView::OnClickDecompose()
{
    // Relies on RefreshMaterials, which hides both buttons at count 0. The handler is null before
    // OnRegister and after OnRemove.
    if (auto item = curItemVO(); item && DecomposeHandler)
        DecomposeHandler(item->id(), false);
}

void MaterialsDecomposeView::OnClickDecomposeAll()
{
    if (auto item = curItemVO(); item && DecomposeHandler)
        DecomposeHandler(item->id(), true);
}

void MaterialsDecomposeView::OnClickMore()
{
    auto w = window.Get();
    ZRFrameManager::Open(WindowID::EQUIPMATERIALGETVIEW_DIALOG, ContentID::EQUIPMATERIALGETVIEW_CONTENT, w ? w->id : std::string(),
        WindowStyle::TRANSFORM_BIG_WINDOW);
}

void MaterialsDecomposeView::OnClickHelp() { EquipHelpPanel::Open(helpContent, btnHelp); }

void MaterialsDecomposeViewMediator::OnCreate(const std::any& data)
{
    auto view = m_view.lock();
    // The pointer form of any_cast yields null instead of throwing when the data is empty or of
    // another type; the view then stays untouched.
    const auto* item = std::any_cast<ItemPtr>(&data);
    if (!view || !item || !*item)
        return;
    SetTitle(ZR::Translate("common.breakitem"));
    view->InitUI(MaterialsDecomposeView::GetMaterials((*item)->materialType()), std::max((*item)->quality(), 2));
}

void MaterialsDecomposeViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = m_view.lock()) {
        // Captures the mediator itself, so OnRemove has to clear it before the mediator goes; a
        // later click then finds it null.
        view->DecomposeHandler = [this](int32_t id, bool all) { OnDecompose(id, all); };
        const std::weak_ptr<MaterialsDecomposeView> weak = m_view;
        view->RefreshHandler = [weak] {
            if (auto v = weak.lock())
                v->OnRefresh();
        };
    }
}

void MaterialsDecomposeViewMediator::OnRemove()
{
    if (auto view = m_view.lock()) {
        view->DecomposeHandler = nullptr;
        view->RefreshHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

ZR::MVC::NotificationInterests MaterialsDecomposeViewMediator::ListNotificationInterests()
{
    return { { ItemNotication::MATERIAL_DECOMPOSE_UPADTE, [this](const ZR::MVC::NotificationPtr& n) {
        auto view = m_view.lock();
        auto note = std::dynamic_pointer_cast<ItemNotication>(n);
        if (!view || !note)
            return;
        const auto current = view->curItemVO();
        // SpentFirst gets the selected id, or 0 with no selection; PlayEffect expects the count of
        // the selected material first and that of the result second.
        view->PlayEffect(MaterialsCombineView::SpentFirst(note->_itemList, current ? current->id() : 0));
    } } };
}

void MaterialsDecomposeViewMediator::OnDecompose(int32_t itemId, bool all)
{
    auto net = NetProxy::Instance();
    auto view = m_view.lock();
    if (!net || !view)
        return;
    if (all && !MaterialsCombineViewMediator::ProcessAllAllowed())
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    if (auto b = view->btnDecompose.Get(); b && b->Object())
        busy->trigger = b->Object()->shared_from_this();
    busy->POS = INDICATOR_POS::DIALOG;
    net->OnMaterialDecompose(itemId, busy, all);
}
