/*
 * Shows one piece or one gem in a popup and runs its buttons. The mediator's OnCreate unpacks the
 * data and calls InitUI, which picks the record by type, fills the widgets, shows one of three
 * button panels and starts the opening tween. isReverse gates closing: OnFinish sets it when the
 * opening ends, OnClose then plays the same tween backwards, and the second OnFinish hides the
 * window. Equip and unequip clicks go through handlers the mediator installs in OnRegister and
 * clears in OnRemove, and an equipment change notification closes the view.
 */
#include "game/equip/EquipmentDetailView.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/equip/EquipButtonIndicator.h"
#include "game/equip/EquipDetailItem.h"
#include "game/equip/EquipInlay.h"
#include "game/equip/EquipNotication.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipSetVO.h"
#include "game/equip/EquipTypeListData.h"
#include "game/equip/SpecialEquipTimer.h"
#include "game/items/ItemProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/widgets/EquipmentDetailData.h"
#include <type_traits>

namespace {

// The call during static initialization is what matters: it pairs the view with its mediator. The
// resulting value is not used for any decision.
const bool registered = ZR::MVC::RegisterAttribute::Register<EquipmentDetailView, EquipmentDetailViewMediator>();

// A scene object is switched itself, while a component is switched through the object that carries
// it. A reference that no longer resolves is skipped, so callers need no checks of their own.
template <typename T>
void SetShown(const engine::Weak<T>& w, bool on)
{
    if constexpr (std::is_base_of_v<engine::SceneObject, T>) {
        if (auto o = w.Get())
            o->SetActive(on);
    } else if (auto c = w.Get(); c && c->Object()) {
        c->Object()->SetActive(on);
    }
}

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

void SetX(const engine::Weak<engine::UIButton>& button, float x)
{
    if (auto b = button.Get(); b && b->Object()) {
        auto at = b->Object()->LocalPosition();
        at.x = x;
        b->Object()->SetLocalPosition(at);
    }
}

void SetPicture(const engine::Weak<engine::UITexture>& picture, std::shared_ptr<engine::Texture> texture)
{
    if (auto p = picture.Get())
        p->SetMainTexture(std::move(texture));
}

// Accepts the data either shared or by value. A value is copied into a new shared object, so
// changes made to it later do not reach the caller's copy; any other type gives null.
std::shared_ptr<EquipmentDetailData> DataOf(const std::any& data)
{
    if (const auto* shared = std::any_cast<std::shared_ptr<EquipmentDetailData>>(&data))
        return *shared;
    if (const auto* value = std::any_cast<EquipmentDetailData>(&data))
        return std::make_shared<EquipmentDetailData>(*value);
    return nullptr;
}

}

const engine::MethodTable& EquipmentDetailView::Methods() const
{
    // Built once, on the first call. The handlers are found by these strings, and PlayOpening
    // passes "OnFinish" by name, so renaming a method means changing its string too.
    static const engine::MethodTable table = engine::MethodTable::Of<EquipmentDetailView>(ZRContent::Methods(),
        { { "OnClickEquip", &EquipmentDetailView::OnClickEquip }, { "OnClickBreak", &EquipmentDetailView::OnClickBreak },
            { "OnClickSet", &EquipmentDetailView::OnClickSet }, { "OnClickEquipNow", &EquipmentDetailView::OnClickEquipNow },
            { "OnClickOk", &EquipmentDetailView::OnClickOk }, { "OnFinish", &EquipmentDetailView::OnFinish } });
    return table;
}

void EquipmentDetailView::Awake()
{
    (void)registered;
    ZRContent::Awake();
    SetText(lblBreak, ZR::Translate("common.breakitem"));
    SetText(lblOk, ZR::Translate("common.ok"));
    // The row template itself stays hidden; ReloadBuffs switches on each row it fills.
    SetShown(buffItem, false);
}

void EquipmentDetailView::InitUI(const std::any& record, int32_t kind)
{
    type = kind;
    // The previous record is dropped first, so the early returns below leave no old piece for the
    // buttons to act on.
    equipVO = nullptr;
    itemVO = nullptr;
    buffs.clear();
    SetShown(lblGemLevel, false);
    auto equips = EquipProxy::Instance();
    if (type == EquipmentDetailData::TYPE_REWARD_GEM) {
        // any_cast matches only the exact stored type, so a record holding another pointer type
        // gives null here and ends in the log.
        const auto* item = std::any_cast<ItemPtr>(&record);
        if (!item || !*item || !EquipProxy::getGemGDS((*item)->id())) {
            ZRLog::PrintfError("EquipmentDetailView: no gem item to show");
            // Still closable, as every opening.
            PlayOpening();
            return;
        }
        itemVO = *item;
        // The loader's callback holds the widget weakly, so a texture that arrives after the
        // widget is gone is ignored and the callback does not keep it alive.
        const engine::Weak<engine::UITexture> picture = icon;
        EquipProxy::loadGemIconTexture2D(itemVO->id(), [picture](std::shared_ptr<engine::Texture> t) { SetPicture(picture, std::move(t)); }, this);
        if (auto frame = iconFrame.Get()) {
            frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*itemVO));
            frame->SetColor(Utils::getQualityColor(itemVO->quality()));
        }
        SetText(lblName, itemVO->name());
        buffs = EquipProxy::getGemBuffs(itemVO->id());
        SetShown(lblGemLevel, true);
        SetText(lblGemLevel, "");
        // There is no piece whose sockets could be shown, so the inlay strip under the icon's
        // parent is switched off.
        if (auto i = icon.Get(); i && i->Object() && i->Object()->ParentPtr())
            if (auto strip = i->Object()->ParentPtr()->GetComponentInChildren<EquipInlay>(true))
                strip->ObjectPtr()->SetActive(false);
    } else {
        const auto* piece = std::any_cast<std::shared_ptr<ZRClient::EquipVO>>(&record);
        // The equipment row is required because the frame colour is read from it. The class row
        // may be absent: the level then shows as 0 and the name is empty.
        if (!piece || !*piece || !(*piece)->equipmentBuffGDS) {
            ZRLog::PrintfError("EquipmentDetailView: no piece to show for type " + std::to_string(type));
            PlayOpening();
            return;
        }
        equipVO = *piece;
        const engine::Weak<engine::UITexture> picture = icon;
        if (equips)
            equips->loadEquipIconTexture2D(equipVO, [picture](std::shared_ptr<engine::Texture> t) { SetPicture(picture, std::move(t)); }, this);
        if (auto frame = iconFrame.Get()) {
            frame->SetMainTexture(equips ? equips->loadIcoBGTexture() : nullptr);
            frame->SetColor(Utils::getQualityColor(equipVO->equipmentBuffGDS->EQUIP_QUALITY));
            SetShown(iconFrame, true);
        }
        const int32_t level = equipVO->equipmentGDS ? equipVO->equipmentGDS->EQUIP_LV : 0;
        SetText(lblName, ZR::Translate("common.lv") + std::to_string(level) + " " + equipVO->Name());
        // Only a newly gained piece shows its values with the player's boosts added; the other
        // types show the plain row values.
        buffs = equipVO->getEquipBuffs(type == EquipmentDetailData::TYPE_NEW_EQUIP);
        if (equips)
            equips->setEquipInlay(type == EquipmentDetailData::TYPE_REWARD_EQUIP ? EquipMainTypeConstants::NORMAL : EquipMainTypeConstants::PLAYER,
                equipVO, icon.Get());
    }

    // Each case shows exactly one of iap, equip and collection and hides the other two, so a view
    // used again for another type keeps no buttons of the last one.
    switch (type) {
    case EquipmentDetailData::TYPE_NEW_EQUIP:
        SetShown(iap, false);
        SetShown(equip, false);
        SetShown(collection, true);
        SetText(lblEquipNow, ZR::Translate("equipment.equip_now"));
        SetText(lblCongratulation, ZR::Translate("equipment.player_got_equipment_congratuation"));
        SetText(lblTitle, ZR::Translate("common.congratulation"));
        break;
    case EquipmentDetailData::TYPE_REWARD_EQUIP:
        SetText(lblTitle, ZR::Translate("common.equipment.detail"));
        SetShown(iap, true);
        SetShown(equip, false);
        SetShown(collection, false);
        RefreshUI();
        break;
    case EquipmentDetailData::TYPE_REWARD_GEM:
        SetText(lblTitle, ZR::Translate("common.gem.detail"));
        SetShown(iap, true);
        SetShown(equip, false);
        SetShown(collection, false);
        break;
    default:
        SetText(lblTitle, ZR::Translate("common.equipment.detail"));
        SetShown(equip, true);
        SetShown(iap, false);
        SetShown(collection, false);
        RefreshUI();
        break;
    }
    SetShown(equipAni, false);
    // New pieces and gems do not go through RefreshUI, so this call is what fills their bonus
    // rows.
    ReloadBuffs();
    PlayOpening();
    if (auto timer = specialTimer.Get()) {
        timer->setSpecialEquipTime(equipVO);
        if (!equipVO)
            SetShown(specialTimer, false);
    }
}

void EquipmentDetailView::RefreshUI()
{
    if (!equipVO)
        return;
    SetText(lblEquip, ZR::Translate(equipVO->isEquiped ? "common.unequip" : "common.equip"));
    // With a set the three buttons stand 163 apart (111, 274, 437); without one the remaining two
    // stand 200 apart (172, 372). Both cases set the positions, so switching between pieces leaves
    // no button in the other layout.
    if (EquipProxy::getEquipSetGDS(equipVO->ID())) {
        SetShown(btnSet, true);
        SetText(lblSet, ZR::Translate("equip.set.detail"));
        SetX(btnEquip, 111);
        SetX(btnBreak, 274);
        SetX(btnSet, 437);
    } else {
        SetShown(btnSet, false);
        SetX(btnEquip, 172);
        SetX(btnBreak, 372);
    }
    ReloadBuffs();
}

void EquipmentDetailView::ReloadBuffs()
{
    auto grid = buffGrid.Get();
    auto row = buffItem.Get();
    if (!grid || !grid->Object() || !row || !row->Object())
        return;
    auto parent = grid->Object()->shared_from_this();
    auto rows = parent->Children();
    // Existing rows are reused before new ones are cloned. With 3 rows and 5 bonuses two are
    // cloned; with 5 rows and 2 bonuses the rows at 2 to 4 are destroyed by the loop below.
    for (size_t i = 0; i < buffs.size(); ++i) {
        std::shared_ptr<engine::SceneObject> o;
        if (i < rows.size()) {
            o = rows[i];
        } else {
            o = engine::SceneObject::Instantiate(*row->Object(), parent);
            o->ResetTransform();
            o->SetName(std::to_string(i));
        }
        o->SetActive(true);
        if (auto item = o->GetComponent<EquipDetailItem>())
            item->SetData(buffs, static_cast<int>(i));
    }
    for (size_t i = buffs.size(); i < rows.size(); ++i)
        engine::SceneObject::Destroy(rows[i]);
    // Laid out last, once the rows have been added and removed.
    grid->Reposition();
}

// Scales the window from a quarter of its size to full size, in 0.3 seconds for a new piece and
// 0.15 otherwise. InitUI also calls it when there is nothing to show, because without a finished
// opening isReverse stays false and OnClose does nothing.
void EquipmentDetailView::PlayOpening()
{
    auto w = window.Get();
    if (!w || !w->Object())
        return;
    const float duration = type == EquipmentDetailData::TYPE_NEW_EQUIP ? OPEN_NEW : OPEN_OTHER;
    auto tween = engine::UITweener::Begin<engine::TweenScale>(w->Object()->shared_from_this(), duration);
    if (!tween)
        return;
    // Closing stays blocked until OnFinish reports the end of this opening.
    isReverse = false;
    tween->From = { OPEN_FROM, OPEN_FROM, OPEN_FROM };
    tween->To = { 1, 1, 1 };
    tween->ResetToBeginning();
    tween->SetOnFinished(std::static_pointer_cast<engine::Component>(shared_from_this()), "OnFinish");
    tween->PlayForward();
    // Kept so that OnClose can play the same tween backwards.
    m_tween = tween;
}

// Runs at the end of both directions. The first call, after the opening, only permits closing; the
// next one, after the reverse play, destroys the tween, resets the state and hides the window.
void EquipmentDetailView::OnFinish()
{
    if (!isReverse) {
        isReverse = true;
        return;
    }
    if (auto tween = m_tween.Get())
        engine::SceneObject::Destroy(std::static_pointer_cast<engine::Component>(tween));
    m_tween = {};
    isReverse = false;
    HideWindow();
}

// Does nothing while the opening still plays. Afterwards the window is hidden by OnFinish when the
// reverse play ends, or at once if the tween is gone.
void EquipmentDetailView::OnClose()
{
    if (!isReverse)
        return;
    if (auto tween = m_tween.Get())
        tween->PlayReverse();
    else
        HideWindow();
}

void EquipmentDetailView::HideWindow()
{
    if (auto frames = ZRFrameManager::Instance())
        if (auto w = window.Get())
            frames->Hide(w->id);
}

std::shared_ptr<NetIndicatorVO> EquipmentDetailView::EquipIndicator() const
{
    return EquipButtonIndicator(btnEquip, btnBreak);
}

void EquipmentDetailView::OnClickEquip()
{
    if (!equipVO)
        return;
    if (equipVO->isEquiped) {
        // Taking a piece off needs its EQUIP_TYPE as the position besides its id; without a class
        // row 0 is passed. Putting it on needs the id alone.
        if (UnEquipHandler)
            UnEquipHandler(equipVO->PlayerEquipID, equipVO->equipmentGDS ? equipVO->equipmentGDS->EQUIP_TYPE : 0);
    } else if (EquipHandler) {
        EquipHandler(equipVO->PlayerEquipID);
    }
}

void EquipmentDetailView::OnClickBreak() { EquipProxy::OnBreakEquip(equipVO, btnBreak.Get(), btnEquip.Get()); }

void EquipmentDetailView::OnClickSet()
{
    if (!equipVO)
        return;
    // Looked up again at the click, since the view keeps only the piece; an id without a set opens
    // nothing.
    auto set = EquipProxy::getEquipSetGDS(equipVO->ID());
    if (!set)
        return;
    ZRFrameManager::Open(WindowID::EQUIP_SET_DETAIL_DIALOG, ContentID::EQUIP_SET_DETAIL_CONTENT, std::make_shared<ZRClient::EquipSetVO>(set->EQUIP_SET),
        WindowStyle::POP_BIG_WINDOW);
}

void EquipmentDetailView::OnClickEquipNow()
{
    if (!equipVO)
        return;
    // Hides at once, without the reverse tween, then opens the list for this piece's EQUIP_TYPE
    // with its PlayerEquipID passed along.
    HideWindow();
    ZRFrameManager::Open(WindowID::PLAYER_EQUIP_LIST_DIALOG, ContentID::PLAYER_EQUIP_LIST_CONTENT,
        EquipTypeListData(equipVO->equipmentGDS ? equipVO->equipmentGDS->EQUIP_TYPE : 0, EquipMainTypeConstants::PLAYER, equipVO->PlayerEquipID, {}),
        WindowStyle::POP_BIG_WINDOW);
}

void EquipmentDetailView::OnClickOk() { HideWindow(); }

void EquipmentDetailViewMediator::OnCreate(const std::any& data)
{
    auto view = m_view.lock();
    auto detail = DataOf(data);
    if (!view)
        return;
    if (!detail) {
        ZRLog::PrintfError(std::string(NAME) + ": no detail data");
        return;
    }
    view->InitUI(detail->type == EquipmentDetailData::TYPE_REWARD_GEM ? detail->itemVO : detail->equipVO, detail->type);
    if (auto w = view->window.Get()) {
        // The window stores this handler, so it holds the view weakly; a strong pointer would let
        // the window keep the view alive.
        const std::weak_ptr<EquipmentDetailView> weak = view;
        w->OnCustomCloseHandler = [weak] {
            if (auto v = weak.lock())
                v->OnClose();
        };
    }
}

ZR::MVC::NotificationInterests EquipmentDetailViewMediator::ListNotificationInterests()
{
    // Equip and UnEquip do not close the view themselves; it closes when this notification reports
    // the change.
    return { { EquipNotication::PLAYER_EQUIP_CHANGE, [this](const ZR::MVC::NotificationPtr&) {
                  if (auto view = m_view.lock())
                      view->OnClose();
              } } };
}

void EquipmentDetailViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = m_view.lock()) {
        // Both handlers capture the raw mediator pointer, so OnRemove has to clear them before the
        // mediator goes away, or a later click would call into a destroyed object.
        view->EquipHandler = [this](int64_t id) { Equip(id); };
        view->UnEquipHandler = [this](int64_t id, int32_t position) { UnEquip(id, position); };
    }
}

void EquipmentDetailViewMediator::OnRemove()
{
    if (auto view = m_view.lock()) {
        view->EquipHandler = nullptr;
        view->UnEquipHandler = nullptr;
        if (auto w = view->window.Get())
            w->OnCustomCloseHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void EquipmentDetailViewMediator::Equip(int64_t id)
{
    auto view = m_view.lock();
    // The view is needed as well as the proxy, because it supplies the busy indicator for its
    // buttons.
    if (auto net = NetProxy::Instance(); net && view)
        net->OnEquipItem(id, view->EquipIndicator(), nullptr);
}

void EquipmentDetailViewMediator::UnEquip(int64_t id, int32_t position)
{
    auto view = m_view.lock();
    if (auto net = NetProxy::Instance(); net && view)
        net->OnUnEquipItem(id, position, view->EquipIndicator());
}
