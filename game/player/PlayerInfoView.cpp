/*
 * Fills and drives the profile page for one record, which belongs either to the own player or to
 * somebody else. initUI comes first: it settles isOwn and unpacks the other player's equipment;
 * initData then writes the values, the slots and the throne title, and starts a timer that
 * refreshes the avatar panel every second. Both leave their results in apivo, isOwn and equipList,
 * which the click handlers read later. Those handlers are reached by name through the method table
 * and open contents, popups or alerts. PlayerInfoBackPanel passes the back action on to the page,
 * to close the avatar picker.
 */
#include "game/player/PlayerInfoView.h"
#include "content/GameConfigGDS.h"
#include "content/I18n.h"
#include "content/LanguageManager.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButtonOffset.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipTypeListData.h"
#include "game/equip/SpecialEquipTimer.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/items/PlayerItemData.h"
#include "game/player/ChangePlayerAvatarListView.h"
#include "game/player/PlayerAvatarView.h"
#include "game/player/PlayerDescView.h"
#include "game/player/PlayerInfoMediator.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/SendMessageVO.h"
#include "game/war/ThroneBattleProxy.h"
#include "game/war/ThroneKingBuff.h"
#include "game/war/ThroneTitleIco.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/QuickWindow.h"
#include "ui/popup/TopWindow.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/UIItemTip.h"
#include <charconv>
#include <any>
#include <map>
#include <string>

namespace {

using ZR::I18N::I18n;

// Next to the view, so that the view's object brings its controller along.
const bool registered = ZR::MVC::RegisterAttribute::Register<PlayerInfoView, PlayerInfoMediator>();

// An empty handle, or one whose object is gone, is skipped silently, so callers needn't check that
// a part of the page exists. WidgetActive and Text keep the same rule.
void Active(const engine::Weak<engine::SceneObject>& object, bool active)
{
    if (auto o = object.Get())
        o->SetActive(active);
}

template <typename W>
void WidgetActive(const engine::Weak<W>& widget, bool active)
{
    if (auto w = widget.Get())
        if (auto* o = w->Object())
            o->SetActive(active);
}

void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

void Toast(std::string_view key)
{
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(I18n::T(key), "common_tanhao", 0);
}

}

// Maps the strings used by the template's buttons and by InvokeRepeating to methods, so a renamed
// entry has to be renamed there too. It starts from ZRContent's table, which keeps the inherited
// names reachable, and is built once, on the first call, for all pages.
const engine::MethodTable& PlayerInfoView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<PlayerInfoView>(ZRContent::Methods(),
        {
            { "checkProperty", &PlayerInfoView::checkProperty },
            { "clickClose", &PlayerInfoView::clickClose },
            { "clickChangeName", &PlayerInfoView::clickChangeName },
            { "onClickSkills", &PlayerInfoView::onClickSkills },
            { "clickChangeAvatar", &PlayerInfoView::clickChangeAvatar },
            { "clickChangePlayerAvatar", &PlayerInfoView::clickChangePlayerAvatar },
            { "clickChangePlayerAvatarClose", &PlayerInfoView::clickChangePlayerAvatarClose },
            { "clickAddStamina", &PlayerInfoView::clickAddStamina },
            { "clickAddAction", &PlayerInfoView::clickAddAction },
            { "clickMessage", &PlayerInfoView::clickMessage },
            { "clickAlliance", &PlayerInfoView::clickAlliance },
            { "clickSendGift", &PlayerInfoView::clickSendGift },
            { "clickTitle", &PlayerInfoView::clickTitle },
            { "clickEquip", &PlayerInfoView::clickEquip },
        });
    return t;
}

void PlayerInfoView::Awake()
{
    (void)registered;
    Text(powerLabel, I18n::T("common.power"));
    Text(killsLabel, I18n::T("common.kills"));
    Text(vipLabel, I18n::T("common.vip"));
    Text(loyaltyLabel, I18n::T("common.loyalty"));
    // Hidden until setTitleGroup has a record to judge by.
    Active(titleGroup, false);
    WidgetActive(buffs, false);
    // No field holds the locks, so each is found beside its slot's icon: up from the icon to the
    // slot object, then down by name. A missing link gives null, which Active later ignores.
    const auto lockOf = [this](int32_t slot) -> std::shared_ptr<engine::SceneObject> {
        auto icon = equipIcons[slot - 1].Get();
        auto* o = icon ? icon->Object() : nullptr;
        auto* parent = o ? o->Parent() : nullptr;
        return parent ? parent->Find("lock") : nullptr;
    };
    specialEquipLock1 = lockOf(7);
    specialEquipLock2 = lockOf(8);
    if (auto* o = Object())
        if (auto bg = o->FindDeep("hero_bg"))
            if (auto smoke = bg->Find("raise_smoke"))
                smoke->SetActive(false);
}

// Stops the repeating checkProperty that initData started.
void PlayerInfoView::OnDestroy() { CancelInvoke(); }

// The player level from which a slot may be used. Slots 7 and 8 take theirs from the game
// configuration; the others give 1, which a player of level 1 already meets.
int32_t PlayerInfoView::SlotLevel(int32_t slot)
{
    if (slot == 7)
        return GameConfigGDS::special_equip_lord_level_1();
    if (slot == 8)
        return GameConfigGDS::special_equip_lord_level_2();
    return 1;
}

// Reads the digits at the end of a name: "equip7" gives 7, while "equip" has no digits and
// "equip0" is below the range, so both give nullopt.
std::optional<int32_t> PlayerInfoView::SlotNumber(std::string_view name)
{
    size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    int32_t value = 0;
    const auto [at, error] = std::from_chars(name.data() + start, name.data() + name.size(), value);
    // A number too long for int32_t makes from_chars report an error, so it is refused here too
    // instead of wrapping round.
    if (start == name.size() || error != std::errc() || value < 1 || value > SLOTS)
        return std::nullopt;
    (void)at;
    return value;
}

void PlayerInfoView::initUI(const std::shared_ptr<ZRServer::ApiPlayerInfoVO>& record)
{
    apivo = record;
    const auto player = PlayerProxy::Instance();
    // A null record or an absent PlayerProxy counts as somebody else's profile, which keeps the
    // own player's controls hidden.
    isOwn = record && player && record->id == player->playerId();
    // Cleared on each call, or pieces of the player shown before would remain. The list is filled
    // just for other players, since SlotItem asks EquipProxy directly for the own ones.
    equipList.clear();
    if (!isOwn && record)
        for (const auto& entry : record->equip_list)
            equipList.push_back(std::make_shared<ZRClient::EquipVO>(entry.e_type_id, entry.id, EquipProxy::getEquipInfoHoles(entry),
                EquipProxy::getEquipInfoGems(entry), entry.job_id, entry.job_end_time));
    if (auto v = avatarView.Get())
        v->SetOwn(isOwn);
    if (auto v = descView.Get())
        v->SetOwn(isOwn);
    Active(Title_changename_btn, isOwn);
    // On the own profile the line appears only along with the avatar picker; clickChangeAvatar
    // shows it and closing the picker hides it again.
    Active(bottomLine, !isOwn);
    if (auto picker = changeAvatarList.Get())
        picker->hide();
}

// Replaces the record but not isOwn or equipList, which keep what the last initUI gave them. A
// record of a different player, or one with changed equipment of another player, therefore needs
// initUI first.
void PlayerInfoView::initData(const std::shared_ptr<ZRServer::ApiPlayerInfoVO>& record)
{
    apivo = record;
    if (auto v = avatarView.Get())
        v->SetData(record);
    setPlayerInfos();
    setAllianceButton();
    setEquips();
    // initData can run again while the page is open; without this check each run would add another
    // timer.
    if (!IsInvoking("checkProperty"))
        InvokeRepeating("checkProperty", 1, 1);
    setTitleGroup();
}

void PlayerInfoView::setPlayerInfos()
{
    if (!apivo)
        return;
    if (auto v = descView.Get())
        v->SetData(*apivo, isOwn);
    Text(powerValue, apivo->power);
    Text(vipValue, apivo->vip);
    Text(killsValue, apivo->kills);
    Text(loyaltyValue, apivo->loyalty);
}

// An alliance_id of 0 or less counts as no alliance; clickAlliance repeats that test.
void PlayerInfoView::setAllianceButton() { Active(btnAlliance, !isOwn && apivo && apivo->alliance_id > 0); }

void PlayerInfoView::checkProperty()
{
    if (auto v = avatarView.Get())
        v->UpdateProperty();
}

// Returns the piece worn in a slot, or null for an empty one. For the own player it is read afresh
// from EquipProxy; for others it is the first piece whose table row has EQUIP_TYPE equal to the
// slot, and pieces without a row are passed over.
std::shared_ptr<ZRClient::EquipVO> PlayerInfoView::SlotItem(int32_t slot) const
{
    if (isOwn) {
        const auto equip = EquipProxy::Instance();
        return equip ? equip->getPlayerEquiped(slot) : nullptr;
    }
    for (const auto& piece : equipList)
        if (piece && piece->equipmentGDS && piece->equipmentGDS->EQUIP_TYPE == slot)
            return piece;
    return nullptr;
}

void PlayerInfoView::setEquips()
{
    const auto equip = EquipProxy::Instance();
    // Without a record the level is 0, below even the ordinary slots' 1, so no slot glows.
    const int32_t level = apivo ? apivo->level : 0;
    for (int32_t slot = 1; slot <= SLOTS; ++slot) {
        const size_t i = static_cast<size_t>(slot - 1);
        const auto item = SlotItem(slot);
        auto icon = equipIcons[i].Get();
        WidgetActive(equipIconBGs[i], item != nullptr);
        WidgetActive(equipLevels[i], item != nullptr);
        Active(equipLevelsBg[i], item != nullptr);
        if (item) {
            if (equip && icon) {
                // The loader's callback holds the widget weakly: if the widget is gone when the
                // texture comes, nothing is set and nothing was kept alive.
                const engine::Weak<engine::UITexture> target(icon);
                equip->loadEquipIconTexture2D(std::any(item), [target](std::shared_ptr<engine::Texture> texture) {
                    if (auto t = target.Get())
                        t->SetMainTexture(std::move(texture));
                }, this);
            }
            if (auto bg = equipIconBGs[i].Get()) {
                if (equip)
                    bg->SetMainTexture(equip->loadIcoBGTexture());
                bg->SetColor(Utils::getQualityColor(item->equipmentBuffGDS ? item->equipmentBuffGDS->EQUIP_QUALITY : 0));
            }
            Text(equipLevels[i], I18n::T("common.lv") + std::to_string(item->equipmentGDS ? item->equipmentGDS->EQUIP_LV : 0));
            if (auto timer = equipTimer[i].Get()) {
                // Only the own player's pieces run the timer. For others its object is switched
                // off, whatever state it was in before.
                if (isOwn)
                    timer->setSpecialEquipTime(item);
                else if (auto* o = timer->Object())
                    o->SetActive(false);
            }
        } else {
            WidgetActive(equipTimer[i], false);
            if (icon)
                icon->SetMainTexture(EquipProxy::loadEmptyEquipTexture(slot));
        }
        // Glows only for the own player, when the tips rule matches and the level is reached. If
        // SlotLevel(8) were 30, a level 29 player would get no glow on slot 8 and would still see
        // its lock.
        const bool glow = isOwn && equip && equip->IsMatchEquipTipsRule(slot) && level >= SlotLevel(slot);
        Active(equipeffect[i], glow);
    }
    Active(specialEquipLock1, level < SlotLevel(7));
    Active(specialEquipLock2, level < SlotLevel(8));
}

// Three cases, in order: a record with a title shows the group with that title's icon; otherwise,
// if the own player is king, the group appears without the icon; otherwise it is hidden. The
// second test asks PlayerProxy, not the record, so a king also gets the group on the pages of
// untitled players.
void PlayerInfoView::setTitleGroup()
{
    const int32_t shown = apivo ? apivo->title : 0;
    const auto player = PlayerProxy::Instance();
    if (PlayerProxy::HaveTitle(shown)) {
        Active(titleGroup, true);
        WidgetActive(throneTitle, true);
        if (auto icon = throneTitle.Get())
            icon->SetThroneTitle(shown);
    } else if (player && player->playerVO->IsKing()) {
        Active(titleGroup, true);
        WidgetActive(throneTitle, false);
    } else {
        Active(titleGroup, false);
    }
}

// Puts the rename button just right of the title. The title's text must be set beforehand, since
// its width is measured here. The button first takes the label's world position, then moves in
// local units by half the width plus RENAME_GAP: a title 200 wide shifts it by 100 and the gap. An
// inactive button is left alone.
void PlayerInfoView::PlaceRenameButton()
{
    auto button = Title_changename_btn.Get();
    auto label = title.Get();
    if (!button || !button->ActiveSelf() || !label || !label->Object())
        return;
    button->SetPosition(label->Object()->Position());
    auto at = button->LocalPosition();
    at.x += static_cast<float>(label->Width() / 2) + RENAME_GAP;
    button->SetLocalPosition(at);
    // The offset component keeps a rest position of its own, which would otherwise still be the
    // earlier one.
    if (auto offset = button->GetComponent<engine::UIButtonOffset>())
        offset->SetRestPosition(at);
}

void PlayerInfoView::ShowFires(bool visible)
{
    Active(fireLeft, visible);
    Active(fireRight, visible);
}

// Shows a content in the quick window with the side fires hidden; the callback given to Show
// brings them back. Without a quick window it returns before touching the fires, as no callback
// would come to restore them.
void PlayerInfoView::ShowQuick(std::string_view contentId, std::any data)
{
    auto quick = QuickWindow::instance.Get();
    if (!quick) {
        ZRLog::PrintfWarning("PlayerInfoView: no quick window for \"" + std::string(contentId) + "\"");
        return;
    }
    ShowFires(false);
    // Held weakly, so the waiting callback neither keeps the page alive nor touches one that is
    // gone.
    engine::Weak<PlayerInfoView> me(std::static_pointer_cast<PlayerInfoView>(shared_from_this()));
    quick->Show(std::string(contentId), data, [me] {
        if (auto view = me.Get())
            view->ShowFires(true);
    }, true);
}

void PlayerInfoView::clickClose()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::PLAYER_INFO_VIEW_DIALOG));
}

void PlayerInfoView::clickChangeName()
{
    ShowQuick(ContentID::PLAYER_CHANGENAME_CONTENT,
        std::make_shared<GetAndUseItemData>(std::vector<int32_t> { RENAME_ITEM }, std::any {}, std::string(), nullptr, nullptr, nullptr));
}

void PlayerInfoView::onClickSkills()
{
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::SKILL_NAVIGATION_CONTENT), std::any {});
}

// Swaps the avatar panel for the picker. clickChangePlayerAvatarClose undoes the same three steps,
// so a part added to one belongs in the other.
void PlayerInfoView::clickChangeAvatar()
{
    if (auto v = avatarView.Get())
        v->Show(false);
    if (auto picker = changeAvatarList.Get())
        picker->show();
    Active(bottomLine, true);
}

// The avatar number travels as an int32_t inside the std::any, where the rename request passes an
// empty one.
void PlayerInfoView::clickChangePlayerAvatar(int32_t avatar)
{
    ShowQuick(ContentID::GETANDUSE_ITEM_CONTENT,
        std::make_shared<GetAndUseItemData>(std::vector<int32_t> { AVATAR_ITEM }, std::any(avatar), std::string(), nullptr, nullptr, nullptr));
}

void PlayerInfoView::clickChangePlayerAvatarClose()
{
    // Without the picker component the object itself is switched off, so that BackPanelOpen
    // doesn't go on answering true.
    if (auto picker = changeAvatarList.Get())
        picker->hide();
    else
        Active(changeAvatarView, false);
    if (auto v = avatarView.Get())
        v->Show(true);
    Active(bottomLine, false);
}

bool PlayerInfoView::BackPanelOpen() const
{
    auto v = changeAvatarView.Get();
    return v && v->ActiveSelf();
}

void PlayerInfoView::clickAddStamina() { ShowQuick(ContentID::FAST_USE_ITEM_WINDOW, ItemProxy::getAddStaminaItem()); }

void PlayerInfoView::clickAddAction()
{
    if (auto items = ItemProxy::Instance())
        ShowQuick(ContentID::FAST_USE_ITEM_WINDOW, items->getAddActionItem());
}

void PlayerInfoView::clickMessage()
{
    auto top = TopWindow::instance.Get();
    if (!top || !apivo)
        return;
    // Copied out of the record, so the message goes to this player even if the page has since
    // closed or shows another record.
    const int32_t playerId = apivo->id;
    ZRView::SendMessageVO vo(I18n::T("common.sendmessage", { { "playername", apivo->name.Markup() } }), [playerId](const std::string& text) {
        if (auto net = NetProxy::Instance())
            net->OnSendMessage(playerId, text, true);
    });
    top->Show(std::string(ContentID::SEND_MESSAGE), std::any(vo));
}

void PlayerInfoView::clickAlliance()
{
    if (!apivo || apivo->alliance_id <= 0)
        return;
    // The receiver gets these values as std::any, whose casts need the exact type; that is why the
    // braces spell out int64_t and int32_t.
    ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG,
        std::map<std::string, std::any> { { "id", int64_t { apivo->alliance_id } }, { "from", int32_t { 0 } } });
    ShowFires(false);
}

void PlayerInfoView::clickSendGift()
{
    if (!apivo)
        return;
    PlayerItemData data;
    data.type = 0;
    data.isMultiUse = false;
    data.hideItems = { GIFT_ITEM };
    // Two strings in a fixed order: the player's id, then the raw name.
    data.obj = std::vector<std::string> { std::to_string(apivo->id), apivo->name.Raw() };
    ZRFrameManager::Open(WindowID::PLAYER_ITEM_DIALOG, ContentID::PLAYER_ITEM, data);
    ShowFires(false);
}

// Requests the title's details and fills the buff panel when the answer comes. The page may be
// gone by then, so both callbacks go through a weak handle and check it again.
void PlayerInfoView::clickTitle()
{
    const auto throne = ThroneBattleProxy::Instance();
    if (!throne || !apivo)
        return;
    engine::Weak<PlayerInfoView> me(std::static_pointer_cast<PlayerInfoView>(shared_from_this()));
    throne->GetThroneTitleInfo(apivo->id, [me](const ZRServer::ApiThroneTitleInfo& info) {
        auto view = me.Get();
        if (!view)
            return;
        for (const auto* fire : { &view->fire0, &view->fire1 })
            if (auto f = fire->Get()) {
                // Only y changes; the fire stays active and is merely moved out of view until the
                // panel's callback returns it to its constant place.
                auto at = f->LocalPosition();
                f->SetLocalPosition({ at.x, OUT_OF_VIEW_Y, at.z });
            }
        auto panel = view->buffs.Get();
        if (!panel)
            return;
        ZRClient::ThroneTitleVO vo;
        vo.titleType = info.title_id;
        vo.avatar = info.player_icon;
        vo.playerId = info.player_id;
        vo.playerName = info.player_name;
        vo.endTime = info.end_time;
        panel->Show(0);
        panel->SetData(vo, [me] {
            auto back = me.Get();
            if (!back)
                return;
            if (auto f = back->fire0.Get())
                f->SetLocalPosition(FIRE0_AT);
            if (auto f = back->fire1.Get())
                f->SetLocalPosition(FIRE1_AT);
        });
    });
}

// The slots share this one handler, so the object name of the button being clicked has to tell
// which slot is meant.
void PlayerInfoView::clickEquip()
{
    auto* button = engine::UIButton::Current();
    if (button && button->Object())
        clickEquipSlot(button->Object()->Name());
}

// On another player's page a worn piece gets a tip and an empty slot does nothing. On the own page
// the checks run in order: level lock, owned pieces for the slot, blacksmith building, and last an
// offer to go and get a piece.
void PlayerInfoView::clickEquipSlot(const std::string& slotName)
{
    const auto number = SlotNumber(slotName);
    if (!number) {
        ZRLog::PrintfWarning("PlayerInfoView: the slot \"" + slotName + "\" names no slot 1.." + std::to_string(SLOTS));
        return;
    }
    const int32_t slot = *number;
    if (!isOwn) {
        if (auto item = SlotItem(slot))
            ShowSlotTip(slot, item);
        return;
    }
    const auto player = PlayerProxy::Instance();
    const int32_t level = player ? player->Level() : 0;
    // Tested before the pieces are looked up, so a locked slot never opens its list. The alert
    // names the level needed.
    if (slot >= 7 && level < SlotLevel(slot)) {
        ZRAlert::Show(I18n::T("alert.notice.equipslot.limitlevel", { { "level", std::to_string(SlotLevel(slot)) } }), I18n::T("common.notice"),
            ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, I18n::T("common.confirm"), nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
        return;
    }
    const auto equip = EquipProxy::Instance();
    // The slot number doubles as the equipment type, as in SlotItem.
    if (equip && !equip->getPlayerEquipsByType(slot).empty()) {
        if (auto w = window.Get())
            w->ShowContent(std::string(ContentID::PLAYER_EQUIP_LIST_CONTENT), EquipTypeListData(slot, EquipMainTypeConstants::PLAYER, 0, {}));
        return;
    }
    const auto city = CityProxy::Instance();
    // An absent CityProxy is treated like a city without the building.
    if (!city || !city->FindBlackSmithBuilding()) {
        Toast("toaster.unlock.forge");
        return;
    }
    // The confirm callback captures just the slot number. It hides this page's own dialog first,
    // so it must not depend on the page after that.
    ZRAlert::Show(I18n::T("equipment.player_equipment_empty"), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, I18n::T("common.goto"),
        [slot] {
            if (auto frames = ZRFrameManager::Instance())
                frames->Hide(std::string(WindowID::PLAYER_INFO_VIEW_DIALOG));
            // Slots 1 to 6 lead to the ordinary equipment list. The higher ones lead to the
            // activity board, but only if there is activity equipment to show; otherwise a toast
            // appears.
            if (slot <= 6) {
                ZRFrameManager::Open(WindowID::EQUIP_TYPE_LIST_DIALOG, ContentID::EQUIP_TYPE_LIST_CONTENT, EquipTypeListData(slot, EquipMainTypeConstants::NORMAL, 0, {}));
                return;
            }
            const auto proxy = EquipProxy::Instance();
            if (proxy && !proxy->getActivityEquipList().empty())
                ZRFrameManager::Open(WindowID::EQUIP_ACTIVITY_BOARD_DIALOG, ContentID::EQUIP_ACTIVITY_BOARD_CONTENT,
                    EquipTypeListData(slot, EquipMainTypeConstants::NORMAL, 0, {}));
            else
                Toast("common.comingsoon");
        },
        nullptr, "", ZRAlert::ALIGN_CENTER);
}

void PlayerInfoView::ShowSlotTip(int32_t slot, const std::shared_ptr<ZRClient::EquipVO>& item)
{
    auto icon = equipIcons[static_cast<size_t>(slot - 1)].Get();
    auto* at = icon ? icon->Object() : nullptr;
    if (!at)
        return;
    const std::string name = item->Name();
    // The name is written into the tip's own label to measure its printed width before the tip is
    // placed. Without a tip or label the width stays 0 and the padding alone counts.
    float titleWidth = 0;
    if (auto tip = UIItemTip::Instance())
        if (auto label = tip->lbltitle.Get()) {
            label->SetText(name);
            titleWidth = static_cast<float>(label->Width());
        }
    const auto root = engine::UIRoot::Find(*at);
    // Widths are in interface units but the position below is in world units, so offsets are
    // multiplied by the root's scale; with no root found they are used as they are.
    const float rootScale = root && root->Object() ? root->Object()->LocalScale().x : 1.f;
    // Half the padded title plus the gap, so the near edge clears the icon. With a scale of 1, a
    // gap of 10, a padding of 20 and a title 100 wide, that is 10 + 120 / 2 = 70.
    float dx = rootScale * (TIP_GAP + (titleWidth + TIP_TITLE_PADDING) / 2);
    // Even slots form the right column, so their tip goes left. A right-to-left language turns the
    // direction once more, which sends an even slot's tip right again.
    if (slot % 2 == 0)
        dx = -dx;
    if (LanguageManager::isGameLangRTL())
        dx = -dx;
    auto world = at->Position();
    world.x += dx;
    world.y -= TIP_BELOW * rootScale;
    engine::Vector3 screen = world;
    // If no camera draws the icon's layer, the world position is passed on unconverted.
    if (auto camera = engine::Camera::FindForLayer(at->Layer()))
        screen = camera->WorldToScreenPoint(world);
    UIItemTip::Show(name, " ", 0, screen.x, screen.y, screen.z, true, nullptr);
}

// Answers false once the page is gone.
bool PlayerInfoBackPanel::BackPanelOpen() const
{
    auto v = view.Get();
    return v && v->BackPanelOpen();
}

// Takes the page's own closing path, so the avatar panel returns and the bottom line is hidden as
// well.
void PlayerInfoBackPanel::CloseBackPanel()
{
    if (auto v = view.Get())
        v->clickChangePlayerAvatarClose();
}
