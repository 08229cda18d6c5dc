/*
 * Lets the player pick a held gem for one equipment hole and sends the inlay request. The mediator
 * unpacks the hole from the content's data and hands it to setData, which stores it, loads the
 * gems of that shape and selects one. Taps arrive as the ClickItem message and lead to
 * setItemDesc, which keeps currItem current. OnClickInlay then sends currItem together with the
 * stored hole.
 */
#include "game/equip/GemSelectView.h"
#include "content/LanguageManager.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/items/ItemProxy.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ListGridItem.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <cstdint>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<GemSelectView, GemSelectViewMediator>();

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

void SetShown(const engine::Weak<engine::SceneObject>& w, bool on)
{
    if (auto o = w.Get())
        o->SetActive(on);
}

}

const engine::MethodTable& GemSelectItem::Methods() const
{
    // The keys are the names that messages use, so renaming a method's key also means changing its
    // sender.
    static const engine::MethodTable table = engine::MethodTable::Of<GemSelectItem>(GridItem::Methods(), { { "OnClickItem", &GemSelectItem::OnClickItem } });
    return table;
}

void GemSelectItem::RemapReferences(const engine::ReferenceMap& map)
{
    GridItem::RemapReferences(map);
    map.Remap(lblLevel);
    map.Remap(lblCount);
    map.Remap(quality);
    map.Remap(select);
}

void GemSelectItem::setData(const ZRClient::EquipGemPtr& gem)
{
    // Stored before the null check, so a null gem clears vo but leaves the widgets untouched.
    vo = gem;
    if (!gem)
        return;
    GemGridCell::Take(*this, *gem);
    SetText(lblLevel, "+" + std::to_string(gem->GemLevel()));
    // The negative x scale mirrors the icon for right-to-left languages.
    if (auto icon = _ico.Get(); icon && icon->Object() && LanguageManager::isGameLangRTL())
        icon->Object()->SetLocalScale({ -1, 1, 1 });
    SetText(lblCount, ExtraMethods::FormatWithComma(gem->count));
    GemGridCell::Frame(quality, *gem);
    setSelect(false);
}

void GemSelectItem::setSelect(bool on) { SetShown(select, on); }

void GemSelectItem::OnClickItem()
{
    // The name differs by its capital from the showcase's clickItem; it has to equal the key in
    // GemSelectView::Methods.
    if (auto* o = Object())
        o->SendMessageUpwards("ClickItem", std::any(vo));
}

std::shared_ptr<engine::SceneObject> GemSelectGridItem::Make(const std::shared_ptr<engine::SceneObject>& parent,
    const std::shared_ptr<engine::SceneObject>& cellTemplate, const ZRClient::EquipGemPtr& gem)
{
    return GemGridCell::Make<GemSelectItem>(parent, cellTemplate, gem);
}

const engine::MethodTable& GemSelectView::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<GemSelectView>(
        GemGridList::Methods(), { { "ClickItem", &GemSelectView::ClickItem }, { "OnClickInlay", &GemSelectView::OnClickInlay } });
    return table;
}

void GemSelectView::Awake()
{
    (void)registered;
    GemGridList::Awake();
    SetText(lblTitle, ZR::Translate("common.gem.select"));
    SetText(lblInlay, ZR::Translate("common.inlay"));
    SetText(lblEmptyWarning, ZR::Translate("gem.select.empty"));
}

// Filters by shape, so shape must be set before this is called. Without an item proxy the result
// is empty.
std::vector<ZRClient::EquipGemPtr> GemSelectView::getGems() const
{
    auto items = ItemProxy::Instance();
    return items ? items->GetPlayerGemsByShape(shape) : std::vector<ZRClient::EquipGemPtr> {};
}

void GemSelectView::Load()
{
    std::vector<std::shared_ptr<ZRClientVO>> records;
    for (const auto& gem : getGems())
        records.push_back(gem);
    initData(records);
}

// The hole is stored first because Load reads shape through getGems, and autoSelect needs the
// loaded rows.
void GemSelectView::setData(int64_t equipId, int32_t holeShape, int32_t holePosition)
{
    equip_id = equipId;
    shape = holeShape;
    hole_pos = holePosition;
    // OnClickInlay disables the button, so a view opened again has to enable it.
    if (auto b = btnInlay.Get())
        b->SetIsEnabled(true);
    Load();
    autoSelect();
    // With no gems there is nothing to describe or inlay, so both groups are hidden.
    SetShown(infoGroup, !datas.empty());
    SetShown(buttons, !datas.empty());
}

// Reads the held gems again while keeping the player's choice: currItem is saved before the list
// is rebuilt and put back before the reload.
void GemSelectView::UpdateData()
{
    const int64_t kept = currItem;
    std::vector<std::shared_ptr<ZRClientVO>> records;
    for (const auto& gem : getGems())
        records.push_back(gem);
    initListView();
    formatDatas(records);
    setEmptyWarning();
    currItem = kept;
    if (auto list = listView.Get())
        list->ReloadData();
}

void GemSelectView::setItemDesc(const ZRClient::EquipGemVO& gem)
{
    currItem = gem.ID;
    SetText(lblName, gem.name());
    const auto texts = gem.getGemBuffsString();
    SetText(lblBuffNames, texts[0]);
    SetText(lblBuffValues, texts[1]);
    // Measured after the texts are set, because the label's height is used to count its lines.
    auto names = lblBuffNames.Get();
    const int fontSize = names ? names->FontSize() : 0;
    // A font of size 0 measures no lines.
    const int n = fontSize > 0 ? names->Height() / fontSize : 0;
    // With font size 20 and a label height of 100, n is 5 and the background becomes 4 * 20 = 80
    // high. The lower bound of 0 covers n = 0.
    if (auto bg = buffBg.Get())
        bg->SetHeight(std::max(0, (n - 1) * fontSize));
    // For n = 5 the separators 0, 1 and 2 are shown; for n of 2 or less none are.
    for (size_t i = 0; i < lines.size(); ++i)
        SetShown(lines[i], static_cast<int>(i) < n - 2);
}

void GemSelectView::OnClickInlay()
{
    // Covers the unset value -1 as well as an id of 0.
    if (currItem <= 0)
        return;
    // Disabled before the request goes out, so that a second tap does not send another.
    if (auto b = btnInlay.Get())
        b->SetIsEnabled(false);
    if (auto net = NetProxy::Instance())
        net->OnGemInlay(equip_id, hole_pos, static_cast<int32_t>(currItem));
    // The window is hidden without waiting for the answer.
    if (auto frames = ZRFrameManager::Instance())
        if (auto w = window.Get())
            frames->Hide(w->id);
}

void GemSelectViewMediator::OnCreate(const std::any& data)
{
    SetTitle("");
    auto view = m_view.lock();
    // The pointer form of any_cast gives null for another type instead of throwing, so wrong data
    // reaches the check below.
    const auto* values = std::any_cast<std::vector<int64_t>>(&data);
    if (!view)
        return;
    if (!values || values->size() < 3) {
        ZRLog::PrintfError(std::string(NAME) + ": no hole to fill");
        return;
    }
    // Clamps instead of wrapping: 5000000000 becomes 2147483647.
    const auto narrow = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    // The order is fixed by the sender's data: equipment id, hole shape, hole position.
    view->setData((*values)[0], narrow((*values)[1]), narrow((*values)[2]));
}
