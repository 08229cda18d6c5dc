/*
 * Shows one owned piece with its gem holes, and offers equipping, dismantling, inlaying, unlocking
 * and gem removal. The mediator unpacks the opening data and calls initData, which draws the piece
 * and asks EquipProxy for the socket strip; the strip's callback runs FillHoles, which hands each
 * row its status and values. Clicks on a row travel up the object tree as messages to the dialog,
 * which opens the matching window. When the player's pieces change, the mediator fetches the piece
 * again by its id and repeats initData, or goes back if it is gone.
 */
#include "game/equip/EquipInlayDetail.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "core/widgets/CollectionEffects.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/equip/EquipBuffText.h"
#include "game/equip/EquipButtonIndicator.h"
#include "game/equip/EquipHelpPanel.h"
#include "game/equip/EquipInlay.h"
#include "game/equip/EquipNotication.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipSetVO.h"
#include "game/equip/EquipTypeItem.h"
#include "game/equip/EquipTypeListData.h"
#include "game/equip/SpecialEquipTimer.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/UIHelpContent.h"

namespace {

// The initialiser pairs the view with its mediator at program start; Awake names the variable so
// that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<EquipInlayDetail, EquipInlayDetailMediator>();

constexpr engine::Vector3 STRIP_AT { 45, -192, 0 };
// The strip template is 256 wide, so this draws it 256 * 0.8 = 204.8 wide in its parent's units.
constexpr float STRIP_SCALE = 0.8f;

void SetShown(const engine::Weak<engine::SceneObject>& w, bool on)
{
    if (auto o = w.Get())
        o->SetActive(on);
}

template <typename T>
void SetShownOf(const engine::Weak<T>& w, bool on)
{
    if (auto c = w.Get(); c && c->Object())
        c->Object()->SetActive(on);
}

// A dead reference or a component without an object counts as hidden.
template <typename T>
bool Shown(const engine::Weak<T>& w)
{
    auto c = w.Get();
    return c && c->Object() && c->Object()->ActiveSelf();
}

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

// The gem row's bonus lines, "name value[%]".
std::string GemLines(const EquipGemGDS& row)
{
    std::string text;
    for (const auto& pair : row.ParseGemBuff()) {
        const int32_t effect = EquipBuffText::EffectOf(pair);
        // Pairs without a valid effect are left out before the line break is added, so they leave
        // no blank line: with the middle one of three skipped, the text has two lines and one
        // break.
        if (effect < 1)
            continue;
        if (!text.empty())
            text += "\n";
        text += Utils::getPropertyName(effect) + " " + EquipBuffText::Value(pair[1]) + EquipBuffText::PercentMark(effect);
    }
    return text;
}

// Data is handed on as a UseData inside std::any, so the receiver has to cast to exactly that
// type. Null data opens nothing and leaves a warning.
void OpenTop(const std::string& content, const ItemProxy::UseData& data)
{
    auto quick = QuickWindow::instance.Get();
    if (!quick || !data) {
        ZRLog::PrintfWarning("EquipInlayDetail: no quick window for " + content);
        return;
    }
    // The qualified name picks TopWindow's own Show, even where QuickWindow declares or overrides
    // one.
    quick->TopWindow::Show(content, std::any(data));
}

}

const engine::MethodTable& EquipInlayDetailItem::Methods() const
{
    // The keys are the names that messages and buttons call by, so renaming a method here also
    // means changing whatever sends its name.
    static const engine::MethodTable table = engine::MethodTable::Of<EquipInlayDetailItem>(
        engine::Component::Methods(), { { "OnClickItem", &EquipInlayDetailItem::OnClickItem }, { "OnClickUninlay", &EquipInlayDetailItem::OnClickUninlay } });
    return table;
}

void EquipInlayDetailItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(hole);
    map.Remap(lblText);
    map.Remap(lblGemName);
    map.Remap(lblGemLevel);
    map.Remap(gemIcon);
    map.Remap(gemFrame);
    map.Remap(gem);
    map.Remap(add);
    map.Remap(lockMark);
    map.Remap(iconBg);
    map.Remap(btnRemove);
    map.Remap(scrollView);
    map.Remap(dragArea);
}

// Moves the text area to the given height, keeping x and z, and switches its collider and drag
// component together. The short prompts of empty and locked holes do not scroll; a gem's bonus
// list does.
void EquipInlayDetailItem::SetDrag(bool on, float y)
{
    if (auto view = scrollView.Get(); view && view->Object()) {
        auto at = view->Object()->LocalPosition();
        at.y = y;
        view->Object()->SetLocalPosition(at);
    }
    if (auto area = dragArea.Get()) {
        area->SetEnabled(on);
        if (area->Object())
            if (auto drag = area->Object()->GetComponent<engine::UIDragScrollView>())
                drag->SetEnabled(on);
    }
}

// The values are gem id, hole value and position counted from 1. They are stored first because the
// click handlers read them later. Each case sets every mark, since a row is reused and may still
// show another status.
void EquipInlayDetailItem::setData(int32_t newStatus, std::array<int32_t, 3> values)
{
    status = newStatus;
    data = values;
    const int32_t gemId = data[0];
    const int32_t holeValue = data[1];
    // A hole value of 3, if it is not LOCKED_HOLE, gives the sprite name "o_3".
    if (auto sprite = hole.Get())
        sprite->SetSpriteName(holeValue == EquipInlayDetail::LOCKED_HOLE ? "hole_lock_bg" : "o_" + std::to_string(holeValue));
    switch (status) {
    case EquipInlayDetail::OPEN_HOLE:
        SetText(lblText, ZR::Translate("equip.press_inlay"));
        SetDrag(false, TEXT_Y);
        SetShown(add, true);
        SetShown(iconBg, true);
        SetShown(gem, false);
        SetShown(lockMark, false);
        SetShownOf(btnRemove, false);
        break;
    case EquipInlayDetail::LOCKED:
        SetText(lblText, ZR::Translate("equip.press_punch"));
        SetDrag(false, TEXT_Y);
        SetShown(add, false);
        SetShown(gem, false);
        SetShown(iconBg, false);
        SetShown(lockMark, true);
        SetShownOf(btnRemove, false);
        break;
    // Reached for INLAYED. A gem without a row still gets its icon request and name, but an empty
    // bonus text and "+0".
    default: {
        const auto row = EquipProxy::getGemGDS(gemId);
        const std::string text = row ? GemLines(*row) : std::string();
        SetText(lblText, text);
        SetDrag(true, GEM_TEXT_Y);
        if (auto area = dragArea.Get()) {
            // The height has to be read after the new text is set. The centre lies half of it
            // below the origin, so the drag area hangs down from the top: a height of 60 gives
            // centre -30 and covers 0 to -60.
            const float height = lblText.Get() ? static_cast<float>(lblText.Get()->Height()) : 0;
            auto size = area->Size();
            area->SetSize({ size.x, height, size.z });
            area->SetCenter({ area->Center().x, -0.5f * height, area->Center().z });
        }
        SetShown(add, false);
        SetShown(gem, true);
        // The callback holds a weak reference to the picture, so a texture arriving after the row
        // is gone is dropped.
        const engine::Weak<engine::UITexture> picture = gemIcon;
        EquipProxy::loadGemIconTexture2D(gemId, [picture](std::shared_ptr<engine::Texture> t) {
            if (auto p = picture.Get())
                p->SetMainTexture(std::move(t));
        }, this);
        const int32_t level = row ? row->GEM_LEVEL : 0;
        SetText(lblGemLevel, "+" + std::to_string(level));
        if (auto frame = gemFrame.Get()) {
            frame->SetMainTexture(ItemProxy::loadIcoBGTexture(gemId));
            // The frame colour follows the gem's level, not a quality field of its item.
            frame->SetColor(Utils::getQualityColor(level));
        }
        SetText(lblGemName, EquipProxy::getGemName(gemId));
        SetShown(iconBg, true);
        SetShown(lockMark, false);
        SetShownOf(btnRemove, true);
        break;
    }
    }
    // Comes last, so the new text starts from its top instead of the previous scroll offset.
    if (auto view = scrollView.Get())
        view->ResetPosition();
}

void EquipInlayDetailItem::OnClickItem()
{
    // ClickItem takes a shared pointer to this exact type, hence the cast before packing it into
    // std::any.
    if (auto* o = Object())
        o->SendMessageUpwards("ClickItem", std::any(std::static_pointer_cast<EquipInlayDetailItem>(shared_from_this())));
}

void EquipInlayDetailItem::OnClickUninlay()
{
    if (status != EquipInlayDetail::INLAYED)
        return;
    const auto row = EquipProxy::getGemGDS(data[0]);
    // Sends level and position, in that order: a level 5 gem in the second hole gives { 5, 2 }.
    if (auto* o = Object())
        o->SendMessageUpwards("ClickUninlay", std::any(std::array<int32_t, 2> { row ? row->GEM_LEVEL : 0, data[2] }));
}

const engine::MethodTable& EquipInlayDetail::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<EquipInlayDetail>(ZRContent::Methods(),
        { { "ClickItem", &EquipInlayDetail::ClickItem }, { "ClickUninlay", &EquipInlayDetail::ClickUninlay },
            { "clickEquipButton", &EquipInlayDetail::clickEquipButton }, { "OnClickBreak", &EquipInlayDetail::OnClickBreak },
            { "OnClickSetHelp", &EquipInlayDetail::OnClickSetHelp }, { "OnClickHelp", &EquipInlayDetail::OnClickHelp } });
    return table;
}

void EquipInlayDetail::Awake()
{
    (void)registered;
    ZRContent::Awake();
    // Cleared first so that a second Awake cannot double the rows. Their order among the grid's
    // children decides which hole each one shows; children without the row component take no
    // index.
    items.clear();
    if (auto g = grid.Get(); g && g->Object())
        for (const auto& child : g->Object()->Children())
            if (auto row = child->GetComponent<EquipInlayDetailItem>())
                items.push_back(row);
}

// The lock is tested first, so a locked hole stays LOCKED whatever its gem value; otherwise a gem
// id of 0 or less means an open hole.
int32_t EquipInlayDetail::StatusOf(int32_t hole, int32_t gem)
{
    if (hole == LOCKED_HOLE)
        return LOCKED;
    return gem > 0 ? INLAYED : OPEN_HOLE;
}

void EquipInlayDetail::initData(const EquipInlayData& data)
{
    // Stored even when null; the click handlers test it before use.
    equipVO = data.equipVO;
    isShowDismiss = data.isShowDismiss;
    if (!equipVO)
        return;
    auto row = equipItem.Get();
    if (row) {
        row->initData(equipVO, EquipMainTypeConstants::PLAYER);
        const int32_t level = equipVO->equipmentGDS ? equipVO->equipmentGDS->EQUIP_LV : 0;
        SetText(row->lblName, equipVO->Name() + " " + ZR::Translate("common.lv") + std::to_string(level));
        const engine::Weak<EquipInlayDetail> self(std::static_pointer_cast<EquipInlayDetail>(shared_from_this()));
        // The rows are filled from the callback because FillHoles reads the hole marks off the
        // strip. The weak reference lets the dialog close before it runs.
        if (auto equips = EquipProxy::Instance())
            equips->setEquipInlay(EquipMainTypeConstants::PLAYER, equipVO, row->icon.Get(), [self] {
                if (auto v = self.Get())
                    v->FillHoles();
            });
    }
    SetShownOf(btnSetHelp, EquipProxy::getEquipSetGDS(equipVO->ID()) != nullptr);
    SetShownOf(btnBreak, isShowDismiss);
    SetText(lblBreak, ZR::Translate("common.breakitem"));
    if (auto b = btnEquip.Get(); b && b->Object()) {
        auto at = b->Object()->LocalPosition();
        // The equip button shifts to make room for the dismantle button when that one is shown.
        at.x = isShowDismiss ? EQUIP_X_WITH_BREAK : EQUIP_X_ALONE;
        b->Object()->SetLocalPosition(at);
    }
    if (auto timer = specialTimer.Get())
        timer->setSpecialEquipTime(equipVO);
}

void EquipInlayDetail::FillHoles()
{
    auto row = equipItem.Get();
    auto icon = row ? row->icon.Get() : nullptr;
    // The strip is searched for under the icon's parent; without one the rows stay as they were.
    auto parent = icon && icon->Object() ? icon->Object()->ParentPtr() : nullptr;
    auto strip = parent ? parent->GetComponentInChildren<EquipInlay>(true) : nullptr;
    if (!strip || !equipVO)
        return;
    auto object = strip->ObjectPtr();
    object->SetLocalScale({ STRIP_SCALE, STRIP_SCALE, object->LocalScale().z });
    object->SetLocalPosition(STRIP_AT);
    // Missing slots are read as zeros, so a piece without gem data has no inlaid holes.
    const auto holes = equipVO->Holes.value_or(ZRClient::EquipVO::Slots {});
    const auto gems = equipVO->Gems.value_or(ZRClient::EquipVO::Slots {});
    for (size_t i = 0; i < EquipInlay::SOCKETS; ++i) {
        // A template with fewer rows leaves the later holes without one.
        if (i >= items.size())
            break;
        auto item = items[i].Get();
        if (!item || !item->Object())
            continue;
        // The strip decides which holes exist: a row is visible exactly when the strip's hole
        // sprite is. A hidden row keeps its old data.
        const bool shown = Shown(strip->hole[i]);
        item->Object()->SetActive(shown);
        if (shown)
            item->setData(StatusOf(holes[i], gems[i]), { gems[i], holes[i], static_cast<int32_t>(i + 1) });
    }
    // Laid out after the loop, once the visibility of the rows is settled.
    if (auto g = grid.Get())
        g->Reposition();
}

void EquipInlayDetail::ClickItem(std::shared_ptr<EquipInlayDetailItem> row)
{
    if (!row || !equipVO)
        return;
    // An inlaid row does nothing here; its gem is taken out through its own remove button.
    if (row->status == OPEN_HOLE) {
        ZRFrameManager::Open(WindowID::GEM_SELECT_DIALOG, ContentID::GEM_SELECT_CONTENT,
            std::vector<int64_t> { equipVO->PlayerEquipID, row->data[1], row->data[2] }, WindowStyle::TRANSFORM_BIG_WINDOW);
        // Hidden while the gem selection is open; the mediator shows it again on the close
        // notification.
        SetShownOf(btnHelp, false);
    } else if (row->status == LOCKED) {
        OpenTop(std::string(ContentID::GETANDUSE_ITEM_CONTENT), ItemProxy::getEquipOpenHoleItemData(std::vector<int64_t> { equipVO->PlayerEquipID, row->data[2] }));
    }
}

void EquipInlayDetail::ClickUninlay(std::array<int32_t, 2> levelAndPosition)
{
    if (!equipVO)
        return;
    // The ids are piece and position; the level goes separately as the second argument.
    OpenTop(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
        ItemProxy::getUninlayItemData(std::vector<int64_t> { equipVO->PlayerEquipID, levelAndPosition[1] }, levelAndPosition[0]));
}

void EquipInlayDetail::clickEquipButton(std::any)
{
    auto net = NetProxy::Instance();
    if (!equipVO || !net)
        return;
    // Built from both buttons and passed to whichever request is sent.
    const auto busy = EquipButtonIndicator(btnEquip, btnBreak);
    if (equipVO->isEquiped) {
        net->OnUnEquipItem(equipVO->PlayerEquipID, equipVO->equipmentGDS ? equipVO->equipmentGDS->EQUIP_TYPE : 0, busy);
        return;
    }
    const engine::Weak<EquipInlayDetail> self(std::static_pointer_cast<EquipInlayDetail>(shared_from_this()));
    // Read now and captured by value, because equipVO may be another piece or the dialog gone when
    // the callback runs.
    const int32_t quality = equipVO->equipmentBuffGDS ? equipVO->equipmentBuffGDS->EQUIP_QUALITY : 0;
    net->OnEquipItem(equipVO->PlayerEquipID, busy, [self, quality] {
        auto v = self.Get();
        auto row = v ? v->equipItem.Get() : nullptr;
        if (auto icon = row ? row->icon.Get() : nullptr)
            Utils::collectionEquipment(icon->Object(), quality);
    });
}

void EquipInlayDetail::OnClickBreak() { EquipProxy::OnBreakEquip(equipVO, btnBreak.Get(), btnEquip.Get()); }

void EquipInlayDetail::OnClickSetHelp()
{
    auto set = equipVO ? EquipProxy::getEquipSetGDS(equipVO->ID()) : nullptr;
    if (!set)
        return;
    // Replaces the content inside the same window instead of opening a further one.
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::EQUIP_SET_DETAIL_CONTENT), std::make_shared<ZRClient::EquipSetVO>(set->EQUIP_SET));
}

void EquipInlayDetail::OnClickHelp()
{
    // Made once, on the first click: Make swaps the template in helpContent for the copy, so a
    // second call would copy the copy.
    if (!m_helpMade) {
        m_helpMade = true;
        if (auto* o = Object())
            EquipHelpPanel::Make(*o, helpContent, btnHelp, "common.gem.detail", "dialog.gem_select_help.content");
    }
    EquipHelpPanel::Open(helpContent, btnHelp);
}

void EquipInlayDetail::ShowHelpButton() { SetShownOf(btnHelp, true); }

void EquipInlayDetailMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.equipment.detail"));
    auto view = m_view.lock();
    // The record may come by value or by shared pointer. The pointer form of any_cast yields null
    // on another type instead of throwing, so both can be tried in turn.
    const EquipInlayData* record = std::any_cast<EquipInlayData>(&data);
    const auto* shared = std::any_cast<std::shared_ptr<EquipInlayData>>(&data);
    if (!record && shared && *shared)
        record = shared->get();
    if (!view || !record || !record->equipVO) {
        ZRLog::PrintfError(std::string(NAME) + ": no piece to show");
        return;
    }
    // The id is kept rather than the piece, so that a later change can look up the current object.
    m_id = record->equipVO->PlayerEquipID;
    m_isShowDismiss = record->isShowDismiss;
    view->initData(*record);
}

ZR::MVC::NotificationInterests EquipInlayDetailMediator::ListNotificationInterests()
{
    return { { EquipNotication::PLAYER_EQUIP_CHANGE,
                 [this](const ZR::MVC::NotificationPtr&) {
                     auto view = m_view.lock();
                     auto equips = EquipProxy::Instance();
                     if (!view || !equips)
                         return;
                     auto piece = equips->getPlayerEquipVO(m_id);
                     // The player no longer has the piece, for example after dismantling it, so
                     // the window goes back.
                     if (!piece) {
                         if (auto w = view->window.Get())
                             w->OnBack();
                         return;
                     }
                     view->initData({ piece, m_isShowDismiss });
                 } },
        { CloseWindowNotication::NAME, [this](const ZR::MVC::NotificationPtr&) {
             // The notification's content is not examined, so the closing of any window that sends
             // it brings the button back.
             if (auto view = m_view.lock())
                 view->ShowHelpButton();
         } } };
}
