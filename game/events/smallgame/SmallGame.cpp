/*
 * Runs the cave monster dialog: the player spends swords on attacks, then opens chests and claims
 * what they held. The mediator opens it by loading the gift picture and then requesting the
 * monster, and InitData redraws the whole screen on each UPDATE_CAVE_MONSTER_INFO. Attacks, mode
 * switches, chest picks and claims go through SmallGameProxy, while the record they change is read
 * through the shared CaveMonsterInfo. Two phases alternate, attack and chests, and setMode chooses
 * between them. isPlayWalkAnimation has to be raised before the refresh that should play the
 * entrance.
 */
#include "game/events/smallgame/SmallGame.h"
#include "content/LanguageManager.h"
#include "content/bundles/Bundles.h"
#include "content/records/CaveMonsterRecords.h"
#include "content/tables/TroopTables.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/IdText.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/CollectionEffects.h"
#include "engine/Layers.h"
#include "engine/Random.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Animator.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenHeight.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/events/smallgame/CaveMonsterInfo.h"
#include "game/events/smallgame/SmallGameChest.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "game/hud/effects/FlyEffect.h"
#include "game/items/ItemProxy.h"
#include "game/march/Monster.h"
#include "game/march/MonsterProxy.h"
#include "game/purchase/PaymentProxy.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/DepthAdjust.h"
#include "ui/popup/QuickWindow.h"
#include <algorithm>
#include <set>

namespace {

// Runs during static initialisation and pairs the view with its mediator; Awake mentions the
// constant so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<SmallGame, SmallGameMediator>();

// The error number on which a refused mode switch offers the pack store instead of showing the
// server's text.
constexpr int32_t ERROR_NEED_PACK = 35013;
constexpr int32_t CENTRED = 2;
// Time from the start of the entrance tweens until the monster appears.
constexpr float WALK_IN_SECONDS = 1.85f;

// Serves weak references both to scene objects and to components, whose object is switched
// instead. An empty reference is ignored. The base-class test needs the complete type of W, so its
// header has to be included here.
template <typename W>
void SetShown(const engine::Weak<W>& w, bool on)
{
    if constexpr (std::is_base_of_v<engine::SceneObject, W>) {
        if (auto o = w.Get())
            o->SetActive(on);
    } else if (auto c = w.Get(); c && c->Object()) {
        c->Object()->SetActive(on);
    }
}

template <typename W>
bool IsShown(const engine::Weak<W>& w)
{
    auto c = w.Get();
    // Tests the object's own flag; a hidden parent does not make this false.
    return c && c->Object() && c->Object()->ActiveSelf();
}

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

void SetX(engine::SceneObject* o, float x)
{
    if (!o)
        return;
    const auto at = o->LocalPosition();
    o->SetLocalPosition({ x, at.y, at.z });
}

float WidthOf(const std::shared_ptr<engine::SceneObject>& o)
{
    if (!o)
        return 0;
    // The width comes from the sprite; an object without one counts as 0, which the row layouts
    // below accept.
    if (auto sprite = o->GetComponent<engine::UISprite>())
        return static_cast<float>(sprite->Width());
    return 0;
}

// The sprite and collider of a row's button, sized to its contents.
void SizeButton(const std::shared_ptr<engine::SceneObject>& button, float width)
{
    if (!button)
        return;
    if (auto sprite = button->GetComponent<engine::UISprite>())
        sprite->SetWidth(static_cast<int>(width));
    // The row is laid out rightwards from the button's origin, so the tap box is centred at half
    // its width: a width of 300 puts the centre at x 150. Height and depth are kept.
    if (auto box = button->GetComponent<engine::BoxCollider>()) {
        auto size = box->Size();
        box->SetSize({ width, size.y, size.z });
        auto centre = box->Center();
        box->SetCenter({ width / 2, centre.y, centre.z });
    }
}

int32_t Entry(const ZR::IdCounts& entry, const char* key)
{
    // A missing key reads as 0 and is not inserted. A chest entry without "slot_id" therefore
    // counts as unpicked, just like one holding 0.
    const auto it = entry.find(std::string(key));
    return it == entry.end() ? 0 : it->second;
}

void Restart(engine::UITweener* tween)
{
    if (!tween)
        return;
    // Rewinding first makes a finished or half-played tween start over instead of carrying on from
    // where it stands.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void Alert(const std::string& text, const std::string& title, int32_t flag, std::function<void()> confirm, std::function<void()> cancel)
{
    ZRAlert::Show(text, title, ZRClient::ALERT_LEVEL::NOTICE, flag, ZR::Translate("common.confirm"), std::move(confirm), std::move(cancel),
        ZR::Translate("common.cancel"), CENTRED);
}

}

const engine::MethodTable& SmallGame::Methods() const
{
    // The timers started with Invoke and InvokeRepeating below use these names as strings, so a
    // renamed method has to change in both places.
    static const engine::MethodTable t = engine::MethodTable::Of<SmallGame>(ZRContent::Methods(),
        { { "OnSwitchAttackMode", &SmallGame::OnSwitchAttackMode }, { "OnSwichMaxAttackMode", &SmallGame::OnSwichMaxAttackMode },
            { "ClickSmallGameChest", &SmallGame::ClickSmallGameChest }, { "OnClaimReward", &SmallGame::OnClaimReward },
            { "UpdateFreeTime", &SmallGame::UpdateFreeTime }, { "RequestAgain", &SmallGame::RequestAgain },
            { "ShowMonsterAvatar", &SmallGame::ShowMonsterAvatar }, { "SetIdle", &SmallGame::SetIdle },
            { "HideAttackEffect", &SmallGame::HideAttackEffect }, { "ReplayFreeHint", &SmallGame::ReplayFreeHint },
            { "OpenSwordItems", &SmallGame::OpenSwordItems } });
    return t;
}

void SmallGame::Awake()
{
    (void)registered;
    ZRContent::Awake();
    SetText(lblHave, ZR::Translate("common.youown"));
    SetText(lblCost, ZR::Translate("smallgame.attack_cost"));
    SetText(lblRewards, ZR::Translate("common.findcavereward"));
    SetText(lblFreeAttack, ZR::Translate("smallgame.freeattack.tips"));
    if (auto percent = lblPercent.Get(); percent && percent->Object() && LanguageManager::isGameLangRTL())
        percent->Object()->SetLocalScale({ -1, 1, 1 });
    // The resting positions are taken once, before an attack moves the sprites. A missing sprite
    // still adds a zero vector, which keeps this list's indices in step with attackEffectSprites.
    attackEffectSpritesPos.clear();
    for (const auto& weak : attackEffectSprites)
        attackEffectSpritesPos.push_back(weak.Get() && weak.Get()->Object() ? weak.Get()->Object()->LocalPosition() : engine::Vector3 {});
    if (auto list = listView.Get()) {
        // The list is reachable from this view, so its callbacks hold the view weakly; a strong
        // capture could make the two keep each other alive.
        const std::weak_ptr<SmallGame> weak(std::static_pointer_cast<SmallGame>(shared_from_this()));
        list->numOfRows = [weak](ZRListView& l) {
            auto self = weak.lock();
            return self ? self->GetTotal(l) : 0;
        };
        list->itemForRowAtIndexPath = [weak](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
            auto self = weak.lock();
            return self ? self->GetItems(l, index) : nullptr;
        };
    }
}

// ---- A. Opening ----

void SmallGame::initRewards(std::function<void()> callback)
{
    auto items = ItemProxy::Instance();
    if (!items)
        return;
    const std::weak_ptr<SmallGame> weak(std::static_pointer_cast<SmallGame>(shared_from_this()));
    items->loadItemIconTexture2D(std::string(SmallGameChest::GIFT_MONSTER_PATH),
        [weak, callback](std::shared_ptr<engine::Texture> picture) {
            auto self = weak.lock();
            if (!self || self->IsDestroyed())
                return;
            // The picture is stored before both grids are reset, because ResetModeChests passes it
            // on to the chests.
            self->giftMonsterTexture = picture;
            self->ResetModeChests(false);
            self->ResetModeChests(true);
            const std::string name = picture ? picture->Name() : std::string();
            const std::string fallback = "Textures/Item/default";
            // True without a picture, or when its name is a tail of the fallback path: "default"
            // equals the last 7 of its 21 characters, and an empty name matches too. The grids are
            // set up even then, but the callback, which requests the monster, does not run.
            const bool isDefault = !picture || (name.size() <= fallback.size() && fallback.compare(fallback.size() - name.size(), name.size(), name) == 0);
            if (!isDefault && callback)
                callback();
        },
        this);
}

void SmallGame::ResetModeChests(bool advanced)
{
    auto& chests = advanced ? advanceSmallGameChests : normalSmallGameChests;
    for (size_t i = 0; i < chests.size(); ++i)
        if (auto chest = chests[i].Get())
            chest->initData(static_cast<int32_t>(i), advanced ? 1 : 0, giftMonsterTexture);
}

std::vector<engine::Weak<SmallGameChest>>& SmallGame::ModeChests()
{
    // Without a proxy the normal grid is used, the same choice that other lookups here make for an
    // unknown mode.
    auto game = SmallGameProxy::Instance();
    return game && game->isAdvanceMode() ? advanceSmallGameChests : normalSmallGameChests;
}

// ---- B. Refresh ----

void SmallGame::InitData(const std::shared_ptr<MonsterGameGDS>& tier)
{
    auto game = SmallGameProxy::Instance();
    if (!tier || !game)
        return;
    gds = tier;
    // The model re-seeds this object in place, so the pointer stays good while the record inside
    // it may be replaced by a later reply.
    info = game->CaveInfo();
    // Hidden on each refresh, so that UpdateFreeTime finds it hidden and plays the hint again when
    // an attack is free.
    SetShown(lblFreeAttack, false);

    // Refreshes come often, so the model is loaded again only when the monster type changes. The
    // type is noted below without waiting for the load, which stops a refresh during loading from
    // starting a second one.
    if (preMonsterType != tier->monster_type) {
        const int32_t avatar = SmallGameProxy::getMonsterAvatar(tier->monster_type);
        const std::string key = "game_monster_level_" + std::to_string(avatar);
        auto busy = std::make_shared<NetIndicatorVO>();
        busy->trigger = _indicator;
        busy->POS = INDICATOR_POS::CUSTOM;
        busy->Mask = false;
        NetIndicatorManager::Instance().ShowIndicator(key, busy);
        const std::weak_ptr<SmallGame> weak(std::static_pointer_cast<SmallGame>(shared_from_this()));
        MonsterProxy::loadAvatarAnimator(avatar, ZR::AssetBundles::AssetOwner(ObjectPtr()), nullptr, [weak, key](std::shared_ptr<engine::Template> model) {
            // Released before the view is checked: the indicator belongs to the manager and would
            // otherwise stay on after the screen has closed.
            NetIndicatorManager::Instance().HideIndicator(key);
            auto self = weak.lock();
            if (!self || self->IsDestroyed() || !model)
                return;
            self->ShowModel(engine::SceneObject::Instantiate(*model));
        });
        preMonsterType = tier->monster_type;
    }

    setSwordCount();
    const bool advanced = game->isAdvanceMode();
    SetText(lblMaxAttack, ZR::Translate(advanced ? "common.back_primarymode" : "common.maxattack"));
    if (auto button = btnMaxAttack.Get())
        button->SetNormalSprite(advanced ? "greenbtn" : "yellowbtn");
    setCost();
    const float hp = info ? info->hpPercent() : 0.f;
    if (auto bar = progressBar.Get())
        bar->SetValue(hp);
    // The bar takes the fraction and the label a hundred times that: 0.25 becomes 25.
    SetText(lblPercent, ZR::FloatText(hp * 100.f) + "%");
    setMode();
    // Chest contents are laid out in the chest phase alone, after setMode has shown the right
    // grid.
    if (!game->isCanAttackMonster())
        setRewards();
    // Keeps refreshes from stacking several one-second timers. UpdateFreeTime clears the flag when
    // it stops itself, so the next refresh can start it again.
    if (!m_countdown) {
        m_countdown = true;
        InvokeRepeating("UpdateFreeTime", 0, 1);
    }
}

void SmallGame::ShowModel(const std::shared_ptr<engine::SceneObject>& model)
{
    // The model hangs under the object of the monster's fade tween. If that is gone, the fresh
    // instance is destroyed here, as nothing else would own it.
    auto fade = tweenAlphaMonster.Get();
    auto parent = fade ? fade->ObjectPtr() : nullptr;
    if (!parent) {
        engine::SceneObject::Destroy(model);
        return;
    }
    if (auto old = monsterAvatar.Get(); old && old->ObjectPtr())
        engine::SceneObject::Destroy(old->ObjectPtr());
    model->SetParent(parent, false);
    if (const int layer = engine::Layers::NameToLayer("UI"); layer >= 0)
        model->SetLayerRecursively(layer);
    model->SetLocalEulerAngles({ -90, 0, 0 });
    model->SetLocalPosition({ 550, -390, 0 });
    model->SetLocalScale({ LanguageManager::isGameLangRTL() ? -1.5f : 1.5f, 1.5f, 1.5f });
    monsterAvatar = model->GetComponent<Monster>();
    // Resetting the remembered queue makes LateUpdate see a difference from the panel's and give
    // the new model's children their draw order.
    monsterRenderQueue = 0;
    model->SetActive(true);
}

void SmallGame::setSwordCount()
{
    auto game = SmallGameProxy::Instance();
    auto count = lblSwordCount.Get();
    auto have = lblHave.Get();
    if (!game || !count)
        return;
    // The text goes in first, because the widths read below depend on it.
    count->SetText(ExtraMethods::FormatWithComma(game->swords));
    auto* row = count->Object() ? count->Object()->Parent() : nullptr;
    auto button = row ? row->Find("button") : nullptr;
    auto ico = row ? row->Find("ico") : nullptr;
    if (!button || !have || !ico)
        return;
    // Laid out left to right: label centres sit half a width in, while the icon's x is its left
    // edge. With the button at 0 and widths 80 (have), 40 (icon) and 60 (count), the centres and
    // edge are 62, 120 and 208, and the button becomes 296 wide.
    const float wHave = static_cast<float>(have->Width());
    const float wCount = static_cast<float>(count->Width());
    const float wIco = WidthOf(ico);
    const float haveX = button->LocalPosition().x + 22 + wHave / 2;
    SetX(have->Object(), haveX);
    const float icoX = haveX + wHave / 2 + 18;
    SetX(ico.get(), icoX);
    SetX(count->Object(), icoX + wIco + 18 + wCount / 2);
    SizeButton(button, wHave + wCount + wIco + 116);
}

int32_t SmallGame::AttackCost() const
{
    auto game = SmallGameProxy::Instance();
    // A free attack costs 0, so it passes the sword check in OnSwitchAttackMode even with no
    // swords. Without a tier the answer is 0 as well.
    if (!game || !gds || game->isFree())
        return 0;
    return game->isAdvanceMode() ? gds->cost_advanced : gds->cost_junior;
}

void SmallGame::setCost()
{
    auto value = lblCostVale.Get();
    auto caption = lblCost.Get();
    if (!value)
        return;
    value->SetText(ExtraMethods::FormatWithComma(AttackCost()));
    auto* row = value->Object() ? value->Object()->Parent() : nullptr;
    auto button = row ? row->Find("button") : nullptr;
    auto sprite = row ? row->Find("Sprite") : nullptr;
    if (!button || !sprite || !caption)
        return;
    // The mirror image of setSwordCount, going leftwards from the button, with the sprite's x as
    // its right edge. With the button at 0 and widths 60 (value), 40 (sprite) and 100 (caption),
    // the positions are -55, -103 and -211, and the button becomes 316 wide.
    const float wValue = static_cast<float>(value->Width());
    const float wSprite = WidthOf(sprite);
    const float wCaption = static_cast<float>(caption->Width());
    const float valueX = button->LocalPosition().x - 25 - wValue / 2;
    SetX(value->Object(), valueX);
    const float spriteX = valueX - wValue / 2 - 18;
    SetX(sprite.get(), spriteX);
    SetX(caption->Object(), spriteX - wSprite - 18 - wCaption / 2);
    if (auto s = button->GetComponent<engine::UISprite>())
        s->SetWidth(static_cast<int>(wValue + wSprite + wCaption + 116));
}

void SmallGame::setMode()
{
    auto game = SmallGameProxy::Instance();
    if (!game)
        return;
    const bool advanced = game->isAdvanceMode();
    SetShown(advanceModeBG, advanced);
    // The strip of won items is hidden through its parent, so whatever else sits in that group
    // goes with it.
    auto* strip = listView.Get() && listView.Get()->Object() ? listView.Get()->Object()->Parent() : nullptr;
    if (game->isCanAttackMonster()) {
        // The flag keeps ordinary refreshes from replaying the entrance. It matters beyond looks:
        // showWalkAnimation is what shows contentGroup again after the chest phase has hidden it,
        // so a return to attacking needs the flag raised.
        if (isPlayWalkAnimation)
            showWalkAnimation();
        SetShown(goNormalRewards, false);
        SetShown(goAdvanceRewards, false);
        if (strip)
            strip->SetActive(true);
        SetShown(btnMaxAttack, true);
        return;
    }
    SetShown(contentGroup, false);
    SetShown(goNormalRewards, !advanced);
    SetShown(goAdvanceRewards, advanced);
    if (advanced) {
        SetText(lblAdvanceTitle, ZR::Translate("smallgame.advancemode.selectchest.title"));
    } else {
        SetText(lblNormalTitle, ZR::Translate("smallgame.primarymode.selectchest.title"));
        SetText(lblNormalTip, ZR::Translate("smallgame.primarymode.selectchest.tip"));
    }
    const auto& accept = advanced ? lblAdvanceAccept : lblNormalAccept;
    if (auto label = accept.Get(); label && label->Object()) {
        label->SetText(ZR::Translate("common.claim"));
        auto* button = label->Object()->Parent();
        // At least 256 wide: a caption of 100 gives 256, one of 230 gives 270.
        if (auto sprite = button ? button->GetComponent<engine::UISprite>() : nullptr)
            sprite->SetWidth(std::max(label->Width() + 40, 256));
        // The button appears once the picks are done and there is something to claim.
        if (button)
            button->SetActive(game->isCanClaim());
    }
    if (strip)
        strip->SetActive(false);
}

void SmallGame::setRewards()
{
    auto game = SmallGameProxy::Instance();
    if (!game || !info || !info->api)
        return;
    const auto& api = *info->api;
    // When the claim is due, the chests nobody picked are opened too, marked as not collected, so
    // the player sees what they held.
    const bool claim = game->isCanClaim();
    auto& chests = game->isAdvanceMode() ? advanceSmallGameChests : normalSmallGameChests;
    // Positions from the server or from the walk past the grid are skipped.
    auto show = [&](int32_t position, const ZR::IdCounts& entry, bool open, bool collected) {
        if (position < 0 || static_cast<size_t>(position) >= chests.size())
            return;
        auto chest = chests[static_cast<size_t>(position)].Get();
        if (!chest)
            return;
        if (open)
            chest->setData(position, Entry(entry, "item_id"), Entry(entry, "item_num"), api.attack_mode, true, collected);
        else
            chest->setData(position, 0, 0, api.attack_mode, false, false);
    };
    if (game->isAdvanceMode()) {
        // The picked places are gathered first, because a picked entry may stand later in the list
        // than an unpicked one that would otherwise take its chest.
        std::set<int32_t> used;
        for (const auto& entry : api.rewards)
            if (const int32_t slot = Entry(entry, "slot_id"); slot > 0)
                used.insert(slot - 1);
        int32_t nextFree = 0;
        for (const auto& entry : api.rewards) {
            const int32_t slot = Entry(entry, "slot_id");
            if (slot > 0) {
                show(slot - 1, entry, true, true);
                continue;
            }
            // Unpicked entries fill the remaining chests in order. With slot ids 3, 0, 0, 1 the
            // entries land on chests 2, 1, 3 and 0.
            while (used.count(nextFree))
                ++nextFree;
            show(nextFree, entry, claim, false);
            ++nextFree;
        }
        return;
    }
    // The primary mode ends its round after one pick, so one place to step over is enough. With
    // slot ids 2, 0, 0 the opened chest is 1 and the others go to chests 0 and 2. At -1 nothing is
    // skipped.
    int32_t lastOpened = -1;
    int32_t next = 0;
    for (const auto& entry : api.rewards)
        if (const int32_t slot = Entry(entry, "slot_id"); slot > 0)
            lastOpened = slot - 1;
    for (const auto& entry : api.rewards) {
        const int32_t slot = Entry(entry, "slot_id");
        if (slot > 0) {
            show(slot - 1, entry, true, true);
            continue;
        }
        if (next == lastOpened)
            ++next;
        show(next, entry, claim, false);
        ++next;
    }
}

// ---- I. Countdown ----

void SmallGame::UpdateFreeTime()
{
    auto game = SmallGameProxy::Instance();
    if (!game)
        return;
    // A free attack needs no countdown, so the timer stops itself here until a later refresh
    // starts it again.
    if (game->isFree()) {
        SetShown(lblTime, false);
        SetShown(lblTimeValue, false);
        // The hint starts once per showing. While the background fade of the entrance is running
        // it is held back for 2 seconds, and otherwise it plays without delay.
        if (!IsShown(lblFreeAttack)) {
            SetShown(lblFreeAttack, true);
            auto bg = tweenAlphaBG.Get();
            Invoke("ReplayFreeHint", bg && bg->IsRunning() ? 2.f : 0.f);
        }
        CancelInvoke("UpdateFreeTime");
        m_countdown = false;
        return;
    }
    SetShown(lblTime, true);
    SetShown(lblTimeValue, true);
    SetShown(lblFreeAttack, false);
    SetText(lblTime, ZR::Translate("smallgame.next_free_attack_time") + ":");
    const int32_t left = Utils::getToNextDaySeconds();
    SetText(lblTimeValue, Formatter::FormatTime(left, false));
    // The timer stops in the last second and asks for the monster 1.2 seconds later, which falls
    // after the day has changed; asking at once could still bring yesterday's answer.
    if (left <= 1) {
        CancelInvoke("UpdateFreeTime");
        m_countdown = false;
        Invoke("RequestAgain", 1.2f);
    }
}

void SmallGame::ReplayFreeHint()
{
    if (auto hint = lblFreeAttack.Get(); hint && hint->Object())
        Restart(hint->Object()->GetComponent<engine::TweenAlpha>().get());
}

void SmallGame::RequestAgain() { GetMonsterInfo(); }

void SmallGame::GetMonsterInfo(const std::shared_ptr<MonsterGameGDS>& tier)
{
    auto game = SmallGameProxy::Instance();
    // A null tier means the one on screen. While the dialog opens gds is not yet set, which is why
    // the mediator passes its own tier.
    const auto& row = tier ? tier : gds;
    if (!game || !row)
        return;
    // The indicator is the manager's: a reply after the screen closed still hides it.
    game->GetMonsterInfo(row->monster_type, [this] { ShowDialogIndicator(); }, [] { NetIndicatorManager::Instance().HideIndicator(std::string(INDICATOR)); });
}

void SmallGame::ShowDialogIndicator()
{
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = indicator;
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->delay = 0;
    NetIndicatorManager::Instance().ShowIndicator(std::string(INDICATOR), busy);
}

void SmallGame::HideDialogIndicator() { NetIndicatorManager::Instance().HideIndicator(std::string(INDICATOR)); }

// ---- C. Attack ----

void SmallGame::OnSwitchAttackMode()
{
    auto game = SmallGameProxy::Instance();
    if (!game || !gds)
        return;
    // Too few swords sends nothing to the server: a toast explains, and shortly after it the item
    // window for getting swords opens.
    if (game->swords < AttackCost()) {
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(ZR::Translate("toaster.smallgame.noenergy"), "common_tanhao", 0);
        Invoke("OpenSwordItems", 0.1f);
        return;
    }
    // Blocks a second attack while this one is under way. After a success AfterRewards enables the
    // button again once the rewards have flown; after an error the callback below does so.
    Utils::disabledButton(btnAttackMask.Get().get());
    const std::weak_ptr<SmallGame> weak(std::static_pointer_cast<SmallGame>(shared_from_this()));
    game->Attack(
        gds->monster_type,
        [weak](const Rewards& rewards) {
            if (auto self = weak.lock(); self && !self->IsDestroyed())
                self->addRewardtoListView(rewards, false);
        },
        [weak](const ZR::Net::ServerPacket::Error&) {
            if (auto self = weak.lock(); self && !self->IsDestroyed())
                Utils::enabledButton(self->btnAttackMask.Get().get());
        });
    // Played without waiting for the reply, so the tap has an immediate effect.
    playMonsterAttack();
}

void SmallGame::OpenSwordItems()
{
    // The qualified call runs TopWindow's own Show even if a derived class overrides it.
    if (auto quick = QuickWindow::instance.Get())
        quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), std::any(ItemProxy::getAddSwordItemData()));
}

// ---- D. Reward flight ----

engine::Vector3 SmallGame::ClaimOrigin(int32_t itemId, size_t& taken) const
{
    auto game = SmallGameProxy::Instance();
    const auto& chests = game && game->isAdvanceMode() ? advanceSmallGameChests : normalSmallGameChests;
    // Finds the chest holding the item after skipping as many matches as were already taken. For
    // chests with items 5, 7 and 5, asking for 5 gives the first chest at taken 0 and the third at
    // taken 1. With no match left the result is the origin and taken stays as it was.
    size_t seen = 0;
    for (const auto& weak : chests)
        if (auto chest = weak.Get(); chest && chest->Object() && chest->itemID == itemId) {
            if (seen++ == taken) {
                ++taken;
                return chest->Object()->Position();
            }
        }
    return {};
}

void SmallGame::addRewardtoListView(const Rewards& rewards, bool isClaim)
{
    auto game = SmallGameProxy::Instance();
    const bool advanced = game && game->isAdvanceMode();
    std::vector<engine::Vector3> starts;
    if (isClaim) {
        for (const auto& [key, count] : rewards) {
            const auto id = ParseIdText<int32_t>(key);
            size_t taken = 0;
            const auto& chests = advanced ? advanceSmallGameChests : normalSmallGameChests;
            for (const auto& weak : chests)
                if (auto chest = weak.Get(); chest && chest->Object() && id && chest->itemID == *id)
                    starts.push_back(ClaimOrigin(*id, taken));
        }
    } else {
        starts.push_back({});
    }
    const float size = isClaim ? (advanced ? 8.f : 6.f) : 7.f;
    const int total = static_cast<int>(rewards.size());
    int i = 0;
    for (const auto& [key, count] : rewards) {
        const auto id = ParseIdText<int32_t>(key).value_or(0);
        // Past the known starts a flight begins at the origin.
        const engine::Vector3 from = static_cast<size_t>(i) < starts.size() ? starts[static_cast<size_t>(i)] : engine::Vector3 {};
        // Later rewards leave first: of three, the first waits two spaces, the second one and the
        // third none. Each landing goes to the front of the strip, so flights of equal length
        // leave the first reward in front.
        StartCoroutine(Flight(id, count, from, total - 1 - i, size));
        ++i;
    }
    // An estimate of when the flights are done; a claim adds one space for each reward after the
    // first. In the advanced mode three rewards give 1.2 seconds plus two spaces.
    float wait = 0;
    if (isClaim)
        wait = (advanced ? 1.2f : 1.0f) + static_cast<float>(std::max(total - 1, 0)) * CLAIM_REWARD_SPACE;
    else
        wait = game && game->isCanAttackMonster() ? 0.85f : 1.2f;
    // Started once for the whole batch, so several rewards still cause a single refresh.
    StartCoroutine(AfterRewards(wait, isClaim));
}

// The arguments are taken by value because the coroutine runs on after the caller's reward map may
// be gone. The strip is changed after the flight, not before it.
engine::Routine SmallGame::Flight(int32_t itemId, int32_t count, engine::Vector3 from, int stagger, float size)
{
    co_await engine::WaitSeconds(static_cast<float>(stagger) * CLAIM_REWARD_SPACE);
    // A shared slot, so the loader can still write its result when the coroutine has already
    // ended.
    auto picture = std::make_shared<std::shared_ptr<engine::Texture>>();
    const std::string name = ItemProxy::getItemIconName(itemId);
    if (auto items = ItemProxy::Instance(); items && !name.empty())
        items->loadItemIconTexture2D("Textures/Item/" + name, [picture](std::shared_ptr<engine::Texture> t) { *picture = std::move(t); }, this);
    auto target = collectTarget.Get();
    const engine::Vector3 to = target ? target->Position() : engine::Vector3 {};
    Utils::collectionItems(from, to, *picture, count, size);
    // Waits a little longer than the flight, so the item enters the strip after it lands: a
    // duration of 0.5 gives 0.7 seconds.
    co_await engine::WaitSeconds(FlyEffect::getDuration(from, to) * 1.2f + 0.1f);
    auto game = SmallGameProxy::Instance();
    SmallGameItem item;
    // At the limit the entry in the last place is taken out for reuse and anything from there on
    // is dropped. The insert at the front then brings the list back to STRIP_SIZE, not above it.
    if (SmallGameItemList.size() >= STRIP_SIZE) {
        item = SmallGameItemList[STRIP_SIZE - 1];
        SmallGameItemList.erase(SmallGameItemList.begin() + static_cast<std::ptrdiff_t>(STRIP_SIZE - 1), SmallGameItemList.end());
    }
    item.itemID = itemId;
    item.number = count;
    item.mode = game && game->isAdvanceMode() ? 1 : 0;
    item.isOpen = true;
    item.isCollected = true;
    SmallGameItemList.insert(SmallGameItemList.begin(), item);
    if (auto list = listView.Get())
        list->ReloadData();
}

engine::Routine SmallGame::AfterRewards(float wait, bool isClaim)
{
    co_await engine::WaitSeconds(wait);
    auto game = SmallGameProxy::Instance();
    // Read before the notification, whose listeners refresh the screen and may act on a changed
    // mode; the button and grid below belong to the mode that was claimed.
    const bool advanced = game && game->isAdvanceMode();
    // The refresh is held until now so that a change of phase does not redraw the screen while
    // items are still flying.
    DefaultNotication::Send(DefaultNotication::UPDATE_CAVE_MONSTER_INFO);
    if (!isClaim) {
        Utils::enabledButton(btnAttackMask.Get().get());
        co_return;
    }
    const auto& accept = advanced ? lblAdvanceAccept : lblNormalAccept;
    if (auto label = accept.Get(); label && label->Object() && label->Object()->Parent())
        Utils::enabledButton(label->Object()->Parent()->GetComponent<engine::UIButton>().get());
    // Puts the claimed grid back to its starting state for the next round.
    ResetModeChests(advanced);
}

int SmallGame::GetTotal(ZRListView&) { return static_cast<int>(SmallGameItemList.size()); }

std::shared_ptr<IListItem> SmallGame::GetItems(ZRListView& list, int index)
{
    auto tmpl = tempItem.Get();
    if (!tmpl)
        return nullptr;
    // A pooled row may still show another item, so setData below is given the complete entry each
    // time. The template is copied when the pool has no row to offer.
    std::shared_ptr<IListItem> row = list.DequeueReusableItem(std::string(SmallGameChest::TYPE_NAME));
    if (!row)
        row = list.CreateNewItem(std::static_pointer_cast<IListItem>(tmpl));
    auto chest = std::dynamic_pointer_cast<SmallGameChest>(row);
    if (chest && index >= 0 && static_cast<size_t>(index) < SmallGameItemList.size()) {
        const auto& item = SmallGameItemList[static_cast<size_t>(index)];
        chest->setData(index, item.itemID, item.number, item.mode, item.isOpen, item.isCollected);
    }
    return row;
}

// ---- E. Mode switch ----

void SmallGame::enableModeButton() { Utils::enabledButton(btnMaxAttack.Get().get()); }

void SmallGame::OnSwichMaxAttackMode()
{
    auto game = SmallGameProxy::Instance();
    if (!game || !gds)
        return;
    // Locked until the player cancels, the server answers, or the mediator hears that the alert
    // has closed.
    Utils::disabledButton(btnMaxAttack.Get().get());
    // The condition applies to entering the advanced mode; going back to the primary one is not
    // checked.
    if (!game->isAdvanceMode() && !SmallGameProxy::isAdvanceModeActived()) {
        ShowPackStoreAlert();
        return;
    }
    const std::weak_ptr<SmallGame> weak(std::static_pointer_cast<SmallGame>(shared_from_this()));
    Alert(
        ZR::Translate("alert.notice.smallgame.switchmode"), ZR::Translate("common.notice"), ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT,
        [weak] {
            if (auto self = weak.lock(); self && !self->IsDestroyed())
                self->SwitchMode();
        },
        [weak] {
            auto self = weak.lock();
            if (!self || self->IsDestroyed())
                return;
            self->HideDialogIndicator();
            self->enableModeButton();
            // A cancelled switch must not make the next refresh play the entrance.
            self->isPlayWalkAnimation = false;
        });
}

void SmallGame::SwitchMode()
{
    auto game = SmallGameProxy::Instance();
    if (!game || !gds)
        return;
    // Raised before the request, so the refresh that follows the switch plays the entrance; the
    // error callback lowers it again.
    isPlayWalkAnimation = true;
    ShowDialogIndicator();
    const std::weak_ptr<SmallGame> weak(std::static_pointer_cast<SmallGame>(shared_from_this()));
    game->SwitchMode(
        game->isAdvanceMode() ? 0 : 1, gds->monster_type,
        [weak] {
            NetIndicatorManager::Instance().HideIndicator(std::string(INDICATOR));
            if (auto self = weak.lock(); self && !self->IsDestroyed())
                self->enableModeButton();
        },
        [weak](const ZR::Net::ServerPacket::Error& error) {
            // Hidden before the view is checked, so the indicator also goes away when the dialog
            // was closed during the request.
            NetIndicatorManager::Instance().HideIndicator(std::string(INDICATOR));
            auto self = weak.lock();
            if (!self || self->IsDestroyed())
                return;
            self->isPlayWalkAnimation = false;
            self->enableModeButton();
            if (error.error_no == ERROR_NEED_PACK)
                self->ShowPackStoreAlert();
            else
                Alert(error.error_msg, "", ZRClient::AlertVO::CONFIRM_BIT, nullptr, nullptr);
        });
}

void SmallGame::ShowPackStoreAlert()
{
    // The handler needs the window rather than the view, and holds it weakly because it may be
    // closed while the alert is up.
    const engine::Weak<ZRWindow> frame = window;
    Alert(
        ZR::Translate("alert.notice.smallgame.maxattack"), ZR::Translate("common.notice"), ZRClient::AlertVO::CONFIRM_BIT,
        [frame] {
            if (auto w = frame.Get(); w)
                if (auto frames = ZRFrameManager::Instance())
                    frames->Hide(w->id);
            // The dialog is hidden first, then the payment view opens.
            if (auto payment = PaymentProxy::Instance())
                payment->ShowPaymentView(0, 0);
        },
        nullptr);
}

// ---- F. Chest pick ----

void SmallGame::ClickSmallGameChest(int32_t index)
{
    auto game = SmallGameProxy::Instance();
    // Once the round can be claimed, further taps on chests are ignored.
    if (!game || !gds || !info || !info->api || game->isCanClaim())
        return;
    auto& rewards = info->api->rewards;
    const bool advanced = game->isAdvanceMode();
    // The list's order decides what a pick yields, not the chest tapped: the advanced mode takes
    // the first entry not yet placed, the primary mode the first entry. With slot ids 3, 0, 0 a
    // tap on chest 4 gives the second entry slot id 5.
    auto entry = advanced ? std::find_if(rewards.begin(), rewards.end(), [](const ZR::IdCounts& e) { return Entry(e, "slot_id") == 0; }) : rewards.begin();
    auto& chests = ModeChests();
    if (entry == rewards.end() || index < 0 || static_cast<size_t>(index) >= chests.size())
        return;
    // A position is kept instead of the iterator, since the error callback runs later and checks
    // it against the list's size at that time.
    const size_t at = static_cast<size_t>(entry - rewards.begin());
    auto chest = chests[static_cast<size_t>(index)].Get();
    // Stops a second tap on the same chest until the server has answered.
    if (chest)
        chest->disableButton();
    (*entry)["slot_id"] = index + 1;
    const int32_t item = Entry(*entry, "item_id");
    if (item > 0 && chest)
        chest->playAnimation();
    // A primary round is over after one pick. An advanced round goes on until the BOMB entry comes
    // up.
    const bool claims = !advanced || item == SmallGameChest::BOMB;
    // Set ahead of the server's answer so the claim button shows at once; the error callback takes
    // it back.
    if (claims)
        info->api->can_claim = 1;
    const int32_t no = Entry(*entry, "no");
    const std::weak_ptr<SmallGameChest> weakChest = chest;
    const std::weak_ptr<CaveMonsterInfo> weakInfo = info;
    // The record the pick changed: a later seed replaces it, and the undo then leaves the
    // server's record alone.
    const std::weak_ptr<ZRServer::ApiCaveMonsterVO> picked = info->api;
    // The entry's "no" tells the server which reward was drawn, and the slot is sent counting from
    // 1, as it is stored in the entry.
    game->OpenChest(
        no, index + 1, gds->monster_type,
        [weakChest] {
            if (auto c = weakChest.lock(); c && !c->IsDestroyed())
                c->enableButton();
        },
        [weakChest, picked, at, claims, index, mode = info->api->attack_mode](const ZR::Net::ServerPacket::Error& error) {
            // The picked chest closes again: the refresh below lays out entries, not chests.
            if (auto c = weakChest.lock(); c && !c->IsDestroyed()) {
                c->enableButton();
                c->setData(index, 0, 0, mode, false, false);
            }
            // Undoes the early changes: the entry becomes unpicked, and the claim is withdrawn if
            // this pick had allowed it.
            if (auto api = picked.lock()) {
                if (at < api->rewards.size())
                    api->rewards[at]["slot_id"] = 0;
                if (claims)
                    api->can_claim = 0;
            }
            DefaultNotication::Send(DefaultNotication::UPDATE_CAVE_MONSTER_INFO);
            Alert(error.error_msg, "", ZRClient::AlertVO::CONFIRM_BIT, nullptr, nullptr);
        });
    // Draws the pick from the locally changed record without waiting for a reply.
    DefaultNotication::Send(DefaultNotication::UPDATE_CAVE_MONSTER_INFO);
}

// ---- G. Claim ----

void SmallGame::OnClaimReward()
{
    auto game = SmallGameProxy::Instance();
    if (!game || !gds)
        return;
    // Fixed when the request is made, so the reply hides the grid the player claimed from even if
    // the mode has changed by then.
    const bool advanced = game->isAdvanceMode();
    const auto& accept = advanced ? lblAdvanceAccept : lblNormalAccept;
    auto label = accept.Get();
    auto* button = label && label->Object() ? label->Object()->Parent() : nullptr;
    // Held weakly, as the error callback may run after the button is gone. After a success
    // AfterRewards enables it.
    const engine::Weak<engine::UIButton> claimButton = button ? button->GetComponent<engine::UIButton>() : nullptr;
    Utils::disabledButton(claimButton.Get().get());
    const std::weak_ptr<SmallGame> weak(std::static_pointer_cast<SmallGame>(shared_from_this()));
    game->Claim(
        gds->monster_type,
        [weak] {
            // Raised before the refresh that AfterRewards sends, since that refresh must bring
            // contentGroup back and play the entrance.
            if (auto self = weak.lock(); self && !self->IsDestroyed())
                self->isPlayWalkAnimation = true;
        },
        [weak, advanced](const Rewards& rewards) {
            auto self = weak.lock();
            if (!self || self->IsDestroyed())
                return;
            SetShown(advanced ? self->goAdvanceRewards : self->goNormalRewards, false);
            // The strip has to be visible before the flights start, because the items fly to it
            // and are listed there.
            if (auto list = self->listView.Get(); list && list->Object() && list->Object()->Parent())
                list->Object()->Parent()->SetActive(true);
            // Hidden during the flights; setMode shows it again when the attack phase begins.
            SetShown(self->btnMaxAttack, false);
            self->addRewardtoListView(rewards, true);
        },
        [weak, claimButton](const ZR::Net::ServerPacket::Error&) {
            Utils::enabledButton(claimButton.Get().get());
            if (auto self = weak.lock(); self && !self->IsDestroyed())
                self->isPlayWalkAnimation = false;
        });
}

// ---- H. Animations ----

void SmallGame::showWalkAnimation()
{
    Restart(tweenAlphaBG.Get().get());
    Restart(tweenAlphaBGAni.Get().get());
    Restart(tweenScaleBGAni.Get().get());
    Restart(tweenPositionBGAni.Get().get());
    Restart(tweenAlphaMonster.Get().get());
    SetShown(contentGroup, true);
    // The monster stays out of sight while the background moves in and is shown by the timer
    // below.
    HideMonsterAvatar();
    Invoke("ShowMonsterAvatar", WALK_IN_SECONDS);
    // Used up here, so one request for the entrance plays it once.
    isPlayWalkAnimation = false;
}

void SmallGame::HideMonsterAvatar() { SetShown(monsterAvatar, false); }

void SmallGame::ShowMonsterAvatar() { SetShown(monsterAvatar, true); }

void SmallGame::playMonsterAttack()
{
    auto monster = monsterAvatar.Get();
    if (!monster)
        return;
    if (auto animator = monster->animator.Get())
        animator->SetTrigger("attack");
    // Both timers only need to outlast the effect: it is hidden after 0.7 seconds, and the monster
    // gets its idle trigger at 0.8.
    Invoke("SetIdle", 0.8f);
    SetShown(attackEffect, true);
    Invoke("HideAttackEffect", 0.7f);
    for (size_t i = 0; i < attackEffectSprites.size(); ++i) {
        auto sprite = attackEffectSprites[i].Get();
        auto* o = sprite ? sprite->Object() : nullptr;
        if (!o)
            continue;
        if (o->Name() == "star_glow") {
            // Scattered around the stored resting place rather than the current one, so repeated
            // attacks do not make the sprite wander off. A resting x of 100 stays within 84 and
            // 116.
            const auto rest = i < attackEffectSpritesPos.size() ? attackEffectSpritesPos[i] : engine::Vector3 {};
            o->SetLocalPosition({ rest.x + static_cast<float>(engine::Random::Range(-16, 16)), rest.y + static_cast<float>(engine::Random::Range(-10, 10)), rest.z });
            const float scale = engine::Random::Range(1.f, 1.5f);
            o->SetLocalScale({ scale, scale, 1 });
            o->SetLocalEulerAngles({ 0, 0, engine::Random::Range(-30.f, 30.f) });
            Restart(o->GetComponent<engine::TweenAlpha>().get());
        } else {
            // The remaining sprites keep their place and differ from one attack to the next by
            // their tilt.
            o->SetLocalEulerAngles({ 0, 0, engine::Random::Range(-20.f, -9.f) });
            Restart(o->GetComponent<engine::TweenHeight>().get());
        }
    }
}

void SmallGame::SetIdle()
{
    if (auto monster = monsterAvatar.Get())
        if (auto animator = monster->animator.Get())
            animator->SetTrigger("idle");
}

void SmallGame::HideAttackEffect() { SetShown(attackEffect, false); }

void SmallGame::LateUpdate()
{
    auto monster = monsterAvatar.Get();
    auto panel = contentPanel.Get();
    auto model = monster ? monster->ObjectPtr() : nullptr;
    // Most frames end here: there is work only when a visible model exists and the panel's queue
    // differs from the one last applied.
    if (!model || !model->ActiveInHierarchy() || !panel || panel->StartingRenderQueue() == monsterRenderQueue)
        return;
    const int32_t queue = panel->StartingRenderQueue();
    for (const auto& child : model->Children()) {
        auto adjust = child->GetComponent<DepthAdjust>();
        if (!adjust) {
            adjust = child->AddComponent<DepthAdjust>();
            adjust->sortingLayerName = "UI";
            adjust->setorder = true;
        }
        // One step above the start of the panel's queue, so 3000 gives 3001. DepthAdjust is added
        // on the first pass and reused afterwards, for direct children of the model.
        adjust->renderQueue = queue + 1;
    }
    monsterRenderQueue = queue;
}

void SmallGame::OnDestroy()
{
    // Stops the pending named timers, such as the countdown and the delayed hint, before the base
    // class tears the view down.
    CancelInvoke();
    ZRContent::OnDestroy();
}

void SmallGame::RemapReferences(const engine::ReferenceMap& map)
{
    // Lets a copy of the dialog point at its own parts instead of those it was copied from, so a
    // new reference field needs a line here as well. monsterAvatar is absent because ShowModel
    // fills it at run time.
    ZRContent::RemapReferences(map);
    for (auto& w : attackEffectSprites)
        map.Remap(w);
    for (auto& w : normalSmallGameChests)
        map.Remap(w);
    for (auto& w : advanceSmallGameChests)
        map.Remap(w);
    map.Remap(tempItem);
    for (auto* w : { &lblHave, &lblSwordCount, &lblCost, &lblCostVale, &lblRewards, &lblFreeAttack, &lblTime, &lblTimeValue, &lblPercent, &lblMaxAttack,
             &lblNormalTitle, &lblNormalTip, &lblNormalAccept, &lblAdvanceTitle, &lblAdvanceAccept })
        map.Remap(*w);
    map.Remap(progressBar);
    map.Remap(btnMaxAttack);
    map.Remap(btnAttackMask);
    map.Remap(contentGroup);
    map.Remap(contentPanel);
    map.Remap(tweenAlphaBG);
    map.Remap(tweenAlphaBGAni);
    map.Remap(tweenScaleBGAni);
    map.Remap(tweenPositionBGAni);
    map.Remap(tweenAlphaMonster);
    map.Remap(advanceModeBG);
    map.Remap(goNormalRewards);
    map.Remap(goAdvanceRewards);
    map.Remap(listView);
    map.Remap(collectTarget);
    map.Remap(attackEffect);
    map.Remap(indicator);
    map.Remap(_indicator);
}

// ---- the mediator ----

std::shared_ptr<SmallGame> SmallGameMediator::View() const
{
    auto view = m_view.lock();
    return view && !view->IsDestroyed() ? view : nullptr;
}

void SmallGameMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast gives null on a mismatch, in which case a tier kept from an
    // earlier opening stays in use.
    if (const auto* tier = std::any_cast<std::shared_ptr<MonsterGameGDS>>(&data); tier && *tier)
        gds = *tier;
    auto view = View();
    if (!view || !gds)
        return;
    SetTitle(SmallGameProxy::GameBoardItemName(gds->monster_type));
    // Raised before the request below, so the first refresh plays the entrance and shows the
    // attack controls.
    view->isPlayWalkAnimation = true;
    view->HideMonsterAvatar();
    const std::weak_ptr<SmallGame> weak = view;
    // A copy for the callback, which then depends on neither the mediator nor its later tier.
    auto tier = gds;
    view->initRewards([weak, tier] {
        if (auto v = weak.lock(); v && !v->IsDestroyed())
            v->GetMonsterInfo(tier);
    });
}

ZR::MVC::NotificationInterests SmallGameMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    interests.emplace_back(DefaultNotication::UPDATE_CAVE_MONSTER_INFO, [this](const ZR::MVC::NotificationPtr&) {
        // A notification that comes before OnCreate has stored a tier is ignored.
        if (auto view = View(); view && gds)
            view->InitData(gds);
    });
    interests.emplace_back(DefaultNotication::RESOURCE_CHANGE, [this](const ZR::MVC::NotificationPtr&) {
        if (auto view = View())
            view->setSwordCount();
    });
    interests.emplace_back(CloseWindowNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
        auto close = std::dynamic_pointer_cast<CloseWindowNotication>(n);
        // The pack store alert has no cancel handler, so closing it would leave the mode button
        // locked without this.
        if (auto view = View(); view && close && close->ID == "alert")
            view->enableModeButton();
    });
    return interests;
}
