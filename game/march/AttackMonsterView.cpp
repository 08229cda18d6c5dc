/*
 * Fills the attack dialog and keeps it current. initData draws the lord, the model, hit points,
 * drops, march time and cost, then starts a one-second timer that refreshes stamina, the streak
 * and the max-attack cost. Each tick also sets the two flags that Attack reads, so a tap is judged
 * by the last refresh. The portrait and the model load asynchronously and come back through weak
 * handles, because the view may be gone by then. LateUpdate keeps the portrait's materials in step
 * with the window's render queue.
 */
#include "game/march/AttackMonsterView.h"
#include "core/text/PlayerText.h"
#include "content/LanguageManager.h"
#include "content/bundles/Bundles.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/AllianceButton.h"
#include "core/reward/RewardParseData.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "core/text/TextCompose.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "core/widgets/LabelLayout.h"
#include "engine/Layers.h"
#include "engine/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceProxy.h"
#include "game/city/CityProxy.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "game/map/MapCellVO.h"
#include "game/march/AttackMonsterItem.h"
#include "game/march/AttackMonsterViewMediator.h"
#include "game/march/ButtonPulse.h"
#include "game/march/MarchProxy.h"
#include "game/march/MonsterProxy.h"
#include "game/march/MonsterVO.h"
#include "game/march/TextArgs.h"
#include "game/player/PlayerProxy.h"
#include "game/property/ResearchProxy.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>

namespace {

// Registration happens while static objects are initialised; Awake mentions the constant only so
// that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<AttackMonsterView, AttackMonsterViewMediator>();

constexpr engine::Vector3 PORTRAIT_AT { 241, -487, 0 };
constexpr engine::Vector3 PORTRAIT_SCALE { 85, 85, 85 };
constexpr int32_t ICON_GAP = 5;
constexpr float BOOST_GAP = 2;
// Icon of the last drop cell when the monster names no material or that material has no record.
constexpr std::string_view ANY_MATERIAL = "Textures/Item/any";


}

const engine::MethodTable& AttackMonsterView::Methods() const
{
    // Built once, on the first call. The timer is started with the string TIMER, which equals the
    // first name here, so the two must be renamed together.
    static const engine::MethodTable t = engine::MethodTable::Of<AttackMonsterView>(BaseListView::Methods(),
        { { "setTimeChanged", &AttackMonsterView::setTimeChanged }, { "onClickAttackOnce", &AttackMonsterView::onClickAttackOnce },
            { "onClickMaxAttack", &AttackMonsterView::onClickMaxAttack }, { "onClickAddStamina", &AttackMonsterView::onClickAddStamina },
            { "onClickResearch", &AttackMonsterView::onClickResearch } });
    return t;
}

void AttackMonsterView::Awake()
{
    (void)registered;
    BaseListView::Awake();
    if (LanguageManager::isGameLangRTL())
        if (auto vs = vsSprite.Get())
            vs->SetSpriteName("vs_arabic");
}

void AttackMonsterView::initUI()
{
    BaseListView::initUI();
    // The base part runs on every call, the fixed captions only on the first.
    if (m_initUI)
        return;
    m_initUI = true;
    ViewEvents::SetText(lblDrop, ZR::Translate("chance.drop"));
    ViewEvents::SetText(lblResearch, ZR::Translate("common.research"));
    ViewEvents::SetText(lblAttackOnce, ZR::Translate("attack.once"));
    ViewEvents::SetText(lblMaxAttack, ZR::Translate("max.attack"));
}

void AttackMonsterView::setLordLevel()
{
    if (auto player = PlayerProxy::Instance())
        ViewEvents::SetText(lblHeroLevel, FillArgs(ZR::Translate("common.level.value"), { std::to_string(player->Level()) }));
}

void AttackMonsterView::initData(const std::shared_ptr<ZRClient::MapCellVO>& target, const std::shared_ptr<ZRClient::MonsterVO>& record)
{
    cell = target;
    monster = record;
    // Both fields are already stored here, so with either one null the view keeps them but draws
    // nothing, and this call starts no timer.
    if (!cell || !monster)
        return;
    auto player = PlayerProxy::Instance();
    // 1. The lord.
    if (player) {
        // Kept because OnDestroy builds the key of the asset to unload from it.
        avatar = player->Avatar();
        const engine::Weak<AttackMonsterView> me(std::static_pointer_cast<AttackMonsterView>(shared_from_this()));
        PlayerProxy::LoadHeroAvatarAnimated(avatar, indicator.Get(), heroPortrait.Get(), PORTRAIT_AT, PORTRAIT_SCALE,
            [me](const std::shared_ptr<engine::SceneObject>& animation) {
                auto view = me.Get();
                if (!view) {
                    // With the view gone nobody would own the loaded animation, so it is destroyed
                    // here instead of staying in the scene.
                    engine::SceneObject::DestroyImmediate(animation);
                    return;
                }
                view->portrait = animation;
                // Forgetting the applied queue makes LateUpdate see a difference again and set the
                // queue on the new portrait's materials.
                view->avatarRenderQueue = 0;
            },
            std::string(HERO_INDICATOR), std::string(LAYER));
        ViewEvents::SetText(lblHeroName, player->Name().Markup());
        setLordLevel();
    }
    // 2. The monster's model.
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = indicator;
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->Mask = false;
    // Must come before the load starts: the callback hides the indicator by the same name, and a
    // hide that ran first would leave it showing.
    NetIndicatorManager::Instance().ShowIndicator(std::string(MONSTER_INDICATOR), busy);
    const engine::Weak<engine::SceneObject> holder = monsterHolder;
    auto holderObject = monsterHolder.Get();
    MonsterProxy::loadAvatarAnimator(monster->avatar(), ZR::AssetBundles::AssetOwner(holderObject ? holderObject : ObjectPtr()), busy,
        [holder](std::shared_ptr<engine::Template> model) {
            // Done before any test, so the indicator also goes away when the holder is gone or the
            // model failed to load.
            NetIndicatorManager::Instance().HideIndicator(std::string(MONSTER_INDICATOR));
            auto at = holder.Get();
            if (!at)
                return;
            if (!model) {
                // Walks a copy of the children, since destroying one changes the holder's own
                // list.
                for (const auto& child : std::vector(at->Children()))
                    engine::SceneObject::DestroyImmediate(child);
                return;
            }
            auto instance = engine::SceneObject::Instantiate(*model, at);
            // An unknown layer name gives a negative number; the instance then keeps the layer it
            // came with.
            if (const int layer = engine::Layers::NameToLayer(LAYER); layer >= 0)
                instance->SetLayer(layer);
            // The reset has to precede the rotation, or it would wipe the angles set next.
            instance->ResetTransform();
            instance->SetLocalEulerAngles({ -90, 0, 0 });
        });
    // 3. Its texts and hit points.
    ViewEvents::SetText(lblMonsterName, monster->name());
    ViewEvents::SetText(lblMonsterLevel, FillArgs(ZR::Translate("common.level.value"), { std::to_string(monster->level()) }));
    const int32_t maxHP = monster->maxHP();
    // A row without hit points shows an empty bar rather than dividing by zero.
    const float hp = maxHP > 0 ? static_cast<float>(cell->extraInfo.hp) / static_cast<float>(maxHP) : 0.f;
    // The bar takes the fraction and the label the percentage: 450 of 600 hit points give 0.75 and
    // 75.
    if (auto bar = pbHP.Get())
        bar->SetValue(hp);
    ViewEvents::SetText(lblHP, ZR::FormatN1(static_cast<double>(hp * 100.f)) + "%");
    // 4., 5. and 6. The drops.
    FillDrops();
    // 7. March time and boost.
    ViewEvents::SetText(lblMarchTime, Formatter::FormatTime(MarchProxy::GetAttackMonsterTime(*cell), false));
    float percent = 0;
    // The buff is shown as a share of the base speed: a buff of 30 on a base of 120 gives 25
    // percent. Without a player, or with a base of 0, percent stays 0 and both labels are emptied.
    if (player && player->getGDSHeroMarchSpeed() != 0)
        percent = player->HeroMarchSpeedBuff() * 100.f / static_cast<float>(player->getGDSHeroMarchSpeed());
    if (percent > 0) {
        ViewEvents::SetText(lblBoost, ZR::Translate("common.boost") + ": ");
        ViewEvents::SetText(lblBoostValue, "+" + ZR::FormatN2(percent) + "%");
        Utils::ConnectLabel(lblBoost.Get().get(), lblBoostValue.Get().get(), static_cast<int32_t>(BOOST_GAP), false, 0);
    } else {
        // Emptied rather than left alone, because the view can be filled again and would keep the
        // boost of the earlier fill.
        ViewEvents::SetText(lblBoost, "");
        ViewEvents::SetText(lblBoostValue, "");
    }
    // 8. One attack's cost.
    staminaCost = MonsterProxy::getStaminaCost(monster->staminaCost());
    ViewEvents::SetText(lblAttackOnceCost, ExtraMethods::FormatWithComma(staminaCost));
    Utils::ConnectLabelAndIco(0, icoAttackOnce.Get().get(), lblAttackOnceCost.Get().get(), ICON_GAP);
    // 9.
    setAttackMonsterInfo();
    if (auto list = listView.Get())
        list->ReloadData();
    // The first run at once, then every second.
    if (!IsInvoking(std::string(TIMER))) {
        // If the timer is already running, a further initData adds no second one and leaves this
        // refresh to the next tick.
        setTimeChanged();
        InvokeRepeating(std::string(TIMER), 1, 1);
    }
}

void AttackMonsterView::FillDrops()
{
    // Rebuilds the strip from nothing: a fog tower lists its cost pairs as resources with amounts,
    // another monster its item drops with a count of 0. monster is used unchecked, so callers must
    // have tested it, as initData does.
    datas.clear();
    if (monster->isFogTower()) {
        for (const auto& pair : monster->cost()) {
            // Both the resource and its amount are read below, so a shorter entry is skipped.
            if (pair.size() < 2)
                continue;
            auto entry = std::make_shared<AttackMonsterItemVo>();
            entry->type = RewardType::RESOURCE;
            const auto parsed = Utils::getRewardParseData(RewardType::RESOURCE, static_cast<int32_t>(pair[0]), static_cast<int32_t>(pair[1]));
            // The pointer form of any_cast yields null for another type instead of throwing; ico
            // then stays empty.
            if (const auto* icon = std::any_cast<std::string>(&parsed.icon))
                entry->ico = *icon;
            // Clamped instead of wrapped: an amount of 3,000,000,000 is stored as 2,147,483,647.
            entry->count = static_cast<int32_t>(std::clamp<int64_t>(pair[1], INT32_MIN, INT32_MAX));
            datas.push_back(entry);
        }
    } else {
        auto items = ItemProxy::Instance();
        std::string materialIcon(ANY_MATERIAL);
        if (const int32_t material = monster->materialID(); material != 0 && items)
            if (auto record = items->getGdsItemRecord(material))
                materialIcon = record->getIcoPath();
        for (const int32_t id : monster->itemDrop()) {
            // The limit counts entries made, not ids read: an id without a record is skipped and
            // takes no place in the strip.
            if (datas.size() >= MAX_DROPS)
                break;
            auto record = items ? items->getGdsItemRecord(id) : nullptr;
            if (!record)
                continue;
            auto entry = std::make_shared<AttackMonsterItemVo>();
            entry->type = RewardType::ITEM;
            entry->item = record;
            entry->count = 0;
            // Before the push, size() is the index this entry will get. With MAX_DROPS at 5 the
            // entry made at size 4, the fifth, shows the material's icon while its item stays the
            // dropped one. A strip of four or fewer never shows the material.
            entry->ico = datas.size() == MAX_DROPS - 1 ? materialIcon : record->getIcoPath();
            datas.push_back(entry);
        }
    }
    // Comes last because the layout depends on the final number of entries.
    LayOutStrip();
}

void AttackMonsterView::LayOutStrip()
{
    auto list = listView.Get();
    auto panel = list ? list->panel.Get() : nullptr;
    if (!list || !panel || !list->Object())
        return;
    auto region = panel->BaseClipRegion();
    // The original clip and position are taken once, before the first change. Every later layout
    // starts from them; starting from the current values would add one shift to the next.
    if (!m_stripRemembered) {
        m_stripRemembered = true;
        m_stripClipX = region.x;
        m_stripClipW = region.z;
        m_stripAt = list->Object()->LocalPosition();
    }
    const size_t shown = datas.size();
    // A strip of more than four entries gets the original clip and position back, which an earlier
    // short strip may have changed.
    if (shown > 4) {
        region.x = m_stripClipX;
        region.z = m_stripClipW;
        panel->SetBaseClipRegion(region);
        list->Object()->SetLocalPosition(m_stripAt);
        return;
    }
    const float width = static_cast<float>(shown) * list->cellWidth;
    auto at = m_stripAt;
    // Centres a short strip in the original width: with a clip 500 wide and cells of 100, two
    // entries are 200 wide and the list moves right by 150.
    at.x += (m_stripClipW - width) / 2;
    list->Object()->SetLocalPosition(at);
    // The region's x is its middle, so half the width puts the left edge at 0: two cells of 100
    // give a middle of 100 and a width of 200.
    region.x = width / 2;
    region.z = width;
    panel->SetBaseClipRegion(region);
}

std::shared_ptr<IListItem> AttackMonsterView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    // Guards the indexing of datas below; an index outside it yields no row.
    if (index < 0 || static_cast<size_t>(index) >= datas.size())
        return nullptr;
    auto row = std::dynamic_pointer_cast<AttackMonsterItem>(BaseListView::ItemForRowAtIndexPath(list, index));
    if (row) {
        row->SetVisible(true);
        // The cast relies on FillDrops putting nothing but AttackMonsterItemVo into datas. Drop
        // rows ask for neither border nor amount.
        row->initData(std::static_pointer_cast<AttackMonsterItemVo>(datas[static_cast<size_t>(index)]), false, false);
    }
    return row;
}

void AttackMonsterView::setAttackMonsterInfo()
{
    auto city = CityProxy::Instance();
    auto research = ResearchProxy::Instance();
    const int32_t level = monster ? monster->level() : 0;
    const bool fogTower = monster && monster->isFogTower();
    // The order of the cases matters: a lord already marching blocks the attack whatever the
    // level, so this is tested first.
    if (city && city->IsLordMarching()) {
        ViewEvents::SetActive(errorLine, true);
        ViewEvents::SetText(lblError, ZR::Translate("attack.monster.onlyone"));
        ViewEvents::SetActive(btnResearch, false);
        ViewEvents::SetActive(marchTimePanel, false);
    } else if (fogTower || (research && research->checkMatchAttackMonster(level))) {
        ViewEvents::SetActive(errorLine, false);
        ViewEvents::SetActive(marchTimePanel, true);
    } else {
        // Without a research proxy a monster that is no fog tower ends here too, and the message
        // carries an empty name.
        const std::string name = research ? research->getResearchAbilitiesName(level) : std::string();
        ViewEvents::SetActive(errorLine, true);
        ViewEvents::SetText(lblError, FillArgs(ZR::Translate("attack.monster.level.notenough"), { Utils::getDoubleQuotationMarks(name) }));
        ViewEvents::SetActive(btnResearch, true);
        ViewEvents::SetActive(marchTimePanel, false);
    }
}

void AttackMonsterView::setTimeChanged()
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return;
    // Read once per tick, so the stamina bar and the attack flags work from the same value.
    const int32_t current = player->CurrentStamina();
    setStamina(current, player->TotalStamina(), player->StaminaLeftTime());
    setHeroAttackStreak();
    setButtonStamina(current);
}

void AttackMonsterView::setStamina(int32_t current, int32_t total, int32_t refill)
{
    if (auto bar = pbStamina.Get())
        bar->SetValue(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.f);
    std::string text = FillArgs(ZR::Translate("common.stamina") + " {0}/{1}", { ExtraMethods::FormatWithComma(current), ExtraMethods::FormatWithComma(total) });
    if (refill > 0)
        text += "  " + Formatter::FormatTime(refill, false);
    ViewEvents::SetText(lblStamina, text);
    // Sent when the refill time reaches zero, not on every tick at zero: times of 2, 1, 0, 0 send
    // it once, at the first 0. preStaminaTime starts at 0, so a dialog opened with nothing left to
    // refill sends nothing.
    if (refill <= 0 && refill != preStaminaTime)
        DefaultNotication::Send(DefaultNotication::STAMINA_FULL);
    preStaminaTime = refill;
    ViewEvents::SetActive(btnAddStamina, current < total);
}

void AttackMonsterView::setHeroAttackStreak()
{
    if (!cell)
        return;
    // Lays four labels out as one line, each starting where the one before ends, since the widths
    // change with the language and the countdown.
    const int32_t left = MonsterProxy::getHeroAttackStreakLeftTime(cell->extraInfo.attackTime);
    const int32_t value = MonsterProxy::getHeroAttackStreakValue(cell->extraInfo.streakLevel);
    const std::array<std::string, 4> texts { ZR::Translate("attack.monster.streak_level", { { "level", std::to_string(cell->extraInfo.streakLevel) } }) + " ",
        std::to_string(value) + "%", ZR::Translate("attack.monster.streak_ending") + " ", Formatter::FormatTime(left, false) };
    const bool rtl = LanguageManager::isGameLangRTL();
    auto first = lblStreak[0].Get();
    float x = first && first->Object() ? first->Object()->LocalPosition().x : 0;
    // In right-to-left languages a label's position is its middle, so half the width leads back to
    // the left edge. This must use the width from before SetText: the edge placed by the last tick
    // is recovered exactly, and the line does not drift as texts grow or shrink.
    if (first && rtl)
        x -= static_cast<float>(first->Width()) / 2;
    for (size_t i = 0; i < lblStreak.size(); ++i) {
        auto label = lblStreak[i].Get();
        // A missing label is passed over and takes no room in the line.
        if (!label || !label->Object())
            continue;
        label->SetText(texts[i]);
        const float width = static_cast<float>(label->Width());
        auto at = label->Object()->LocalPosition();
        // With a start of 0 and widths 50, 30, 60 and 40, the labels go to 0, 50, 104 and 164, or
        // right to left, by their middles, to 25, 65, 134 and 184.
        at.x = rtl ? x + width / 2 : x;
        label->Object()->SetLocalPosition(at);
        // The extra gap follows the second label and parts the streak's level and percentage from
        // its ending time.
        x += width + (i == 1 ? STREAK_GAP : 0);
    }
}

void AttackMonsterView::setButtonStamina(int32_t current)
{
    if (staminaCost > 0) {
        // Counts the whole attacks the stamina pays for, but prices at least two: with a cost of
        // 10, stamina 35 shows 30, and stamina 15 shows 20 while cantMaxattack blocks the tap.
        const int32_t n = current / staminaCost;
        maxAttackCost = staminaCost * std::max(n, 2);
    } else {
        // No cost divides nothing: the max attack costs nothing too.
        if (!m_zeroCostLogged)
            ZRLog::PrintfError("AttackMonsterView: stamina cost " + std::to_string(staminaCost) + " of monster type "
                + std::to_string(monster ? monster->typeId() : 0) + "; max attack cost 0");
        // This runs every second, so the error is logged once per view and not on each tick.
        m_zeroCostLogged = true;
        maxAttackCost = 0;
    }
    ViewEvents::SetText(lblMaxAttackCost, ExtraMethods::FormatWithComma(maxAttackCost));
    Utils::ConnectLabelAndIco(0, icoMaxAttack.Get().get(), lblMaxAttackCost.Get().get(), ICON_GAP);
    cantAttackonce = current < staminaCost;
    // Compared in 64 bits, so doubling a large cost cannot overflow. The limit is two attacks,
    // matching the least that the label shows.
    cantMaxattack = int64_t { current } < int64_t { staminaCost } * 2;
}

void AttackMonsterView::Attack(bool loop)
{
    // Fog towers are attacked alone; monsters only from inside an alliance.
    auto alliance = AllianceProxy::Instance();
    if ((!alliance || !alliance->HasAlliance()) && !(cell && cell->IsFogTower())) {
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(WindowID::ATTACKMONSTERVIEW_DIALOG));
        Utils::PressAllianceButton(false);
        return;
    }
    // Too little stamina sends nothing and points the player to the add button instead.
    if (loop ? cantMaxattack : cantAttackonce) {
        PulseAddStamina();
        return;
    }
    // The handler is empty before the mediator registers and after it is removed; a tap then does
    // nothing.
    if (attackHandler)
        attackHandler(loop ? 1 : 0);
}

void AttackMonsterView::PulseAddStamina()
{
    const engine::Weak<AttackMonsterView> me(std::static_pointer_cast<AttackMonsterView>(shared_from_this()));
    // The flag is cleared through a weak handle, because the callback may come after the view has
    // gone.
    PulseButton(btnAddStamina.Get().get(), pulse, isAnimationPlaying, [me] {
        if (auto view = me.Get())
            view->isAnimationPlaying = false;
    });
}

void AttackMonsterView::onClickAddStamina()
{
    ZRLog::Printf("-----onClickAddStamina");
    if (auto quick = Service<IQuickWindow>::Get())
        quick->Show(std::string(ContentID::FAST_USE_ITEM_WINDOW), std::any(ItemProxy::getAddStaminaItem()));
}

void AttackMonsterView::onClickResearch() { ViewEvents::RaiseEvent(researchHandler); }

void AttackMonsterView::LateUpdate()
{
    auto animation = portrait.Get();
    auto frame = window.Get();
    auto panel = frame ? frame->panel.Get() : nullptr;
    auto picture = heroPortrait.Get();
    // Does the work only when the panel's starting queue differs from the one applied last, so
    // most frames end here at a small cost.
    if (!animation || !panel || panel->StartingRenderQueue() == avatarRenderQueue)
        return;
    const int32_t start = panel->StartingRenderQueue();
    const int32_t depth = picture ? picture->Depth() : 0;
    for (const auto& renderer : animation->GetComponentsInChildren<engine::Renderer>(true))
        for (const auto& material : renderer->SharedMaterials())
            if (material)
                material->SetRenderQueue(start + depth + 2);
    avatarRenderQueue = start;
}

void AttackMonsterView::OnDestroy()
{
    // Runs before the base call because it still needs the portrait widget and its parent, which
    // is named as the asset's owner. The key combines the prefix with the avatar id stored by
    // initData.
    if (auto picture = heroPortrait.Get(); picture && picture->Object())
        ZR::AssetBundles::Bundles::Instance().UnloadAsset(std::string(PlayerProxy::ANIMATED_AVATAR_KEY_PREFIX) + std::to_string(avatar),
            typeid(engine::Template), ZR::AssetBundles::AssetOwner(picture->Object()->ParentPtr()));
    BaseListView::OnDestroy();
}
