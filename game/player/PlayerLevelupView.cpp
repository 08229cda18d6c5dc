/*
 * Runs the level-up panel from opening to the hand-over to the next one. show marks the panel
 * shown, plays the position tween forward and fills the labels and reward cells. clickClose lets
 * the rewards fly and plays the tween backward, whose end arrives in OnTweenFinish;
 * closeImmediately does the same without the slide. Both ways destroy the cells, hide the panel
 * and call finish, which saves the level and asks PlayerProxy for the next step. The flag m_shown
 * guards each entry, so a hidden panel ignores closing.
 */
#include "game/player/PlayerLevelupView.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/hud/LevelUpCollectEffect.h"
#include "game/player/PlayerLevelupItem.h"
#include "game/player/PlayerLevelupViewMediator.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/SkillTutorialTask.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <limits>
#include <string>

namespace {
using ViewEvents::SetText;
// Here: the panel's templates link this unit in.
const bool registered = ZR::MVC::RegisterAttribute::Register<PlayerLevelupView, PlayerLevelupViewMediator>();

// The level whose close starts the skill tutorial.
constexpr int32_t SKILL_TUTORIAL_LEVEL = 2;

std::string Plus(int64_t value) { return "+" + ExtraMethods::FormatWithComma(value); }
}

const engine::MethodTable& PlayerLevelupView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<PlayerLevelupView>(ZRContent::Methods(),
        { { "clickClose", &PlayerLevelupView::clickClose }, { "OnTweenFinish", &PlayerLevelupView::OnTweenFinish },
            { "closeImmediately", &PlayerLevelupView::closeImmediately } });
    return t;
}

void PlayerLevelupView::Awake()
{
    // The slide starts, and on closing ends, where the panel stands when it awakes.
    if (auto tween = tweenPos.Get(); tween && Object())
        tween->From = Object()->LocalPosition();
    if (auto cell = itemPrefab.Get())
        cell->SetActive(false);
    items.clear();
}

void PlayerLevelupView::OnDestroy() { m_service.Release(); }

void PlayerLevelupView::show(int32_t level)
{
    if (m_shown)
        return;
    m_shown = true;
    m_service.Install(std::dynamic_pointer_cast<IPlayerLevelupView>(shared_from_this()));
    if (auto o = Object())
        o->SetActive(true);
    if (auto tween = tweenPos.Get())
        tween->PlayForward();
    initData(level);
}

void PlayerLevelupView::Hide()
{
    // Cleared here rather than in the close methods, so a Hide from elsewhere also lets show open
    // the panel again.
    m_shown = false;
    ZRContent::Hide();
}

void PlayerLevelupView::initData(int32_t level)
{
    destroyItems();
    to = level;
    setDatas(level);
}

void PlayerLevelupView::setDatas(int32_t level)
{
    auto player = PlayerProxy::Instance();
    SetText(levelLabel, ExtraMethods::FormatWithComma(level));
    // The fixed texts and the button's size are set on the first fill only; later fills change
    // just the values, the cells and the portrait.
    if (!isInitUI) {
        isInitUI = true;
        SetText(levelStringLabel, ZR::Translate("common.levelup") + "!!!");
        SetText(powerLabel, ZR::Translate("common.power"));
        SetText(skillPointLabel, ZR::Translate("skill.points"));
        SetText(monsterSkillPointLabel, ZR::Translate("monster.skill.points"));
        SetText(rewardTitleLabel, ZR::Translate("common.reward"));
        SetText(lblClaim, ZR::Translate("common.claim"));
        if (auto label = lblClaim.Get()) {
            // A label 100 wide gives a button of 126; one of 70 would give 96 and is raised to
            // 110. The touch box takes the same width, so the whole visible button reacts.
            const int width = std::max(label->Width() + CLAIM_PADDING, CLAIM_MIN_WIDTH);
            if (auto bg = claimBg.Get())
                bg->SetWidth(width);
            if (auto box = claimBox.Get()) {
                auto size = box->Size();
                box->SetSize({ static_cast<float>(width), size.y, size.z });
            }
        }
    }
    if (!player)
        return;
    // Both levels clamp to the table, so level 1 gains nothing.
    const int32_t below = level > std::numeric_limits<int32_t>::min() ? level - 1 : level;
    // Power is shown as the difference between two levels' totals, while the skill points below
    // are printed as the level's own entry.
    SetText(powerValueLabel, Plus(player->GetPowerByLevel(level) - player->GetPowerByLevel(below)));
    SetText(skillPointValueLabel, "+" + std::to_string(player->GetSkillPointByLevel(level)));
    SetText(monsterSkillPointValueLabel, "+" + std::to_string(player->GetMonsterSkillPointByLevel(level)));

    const auto rewards = player->GetRewardItemsByLevel(level);
    const auto cell = itemPrefab.Get();
    const auto parent = cell ? cell->ParentPtr() : nullptr;
    // More than four rewards are cut to four, the rows of the position table. Three rewards use
    // row 2, so the last cell lands at x 378. With no rewards the loop never runs, and shown - 1
    // is not evaluated.
    const size_t shown = std::min(rewards.size(), CELL_POSITIONS.size());
    for (size_t i = 0; cell && i < shown; ++i) {
        auto copy = engine::SceneObject::Instantiate(*cell, parent);
        copy->SetActive(true);
        ExtraMethods::Reset(copy.get());
        auto item = copy->GetComponent<PlayerLevelupItem>();
        if (!item) {
            // A copy without the cell component is removed at once, so it neither stays visible
            // nor enters items.
            engine::SceneObject::DestroyImmediate(copy);
            continue;
        }
        item->initData(rewards[i]);
        const auto at = CELL_POSITIONS[shown - 1][i];
        copy->SetLocalPosition({ at.x, at.y, copy->LocalPosition().z });
        items.push_back(item);
    }
    const engine::Weak<engine::UITexture> portrait(icoTexture.Get());
    PlayerProxy::loadIconTexture(player->Avatar(), this, [portrait](std::shared_ptr<engine::Texture> texture) {
        if (auto t = portrait.Get())
            t->SetMainTexture(std::move(texture));
    });
}

void PlayerLevelupView::destroyItems()
{
    for (const auto& item : items)
        if (item && item->Object())
            engine::SceneObject::DestroyImmediate(item->ObjectPtr());
    items.clear();
}

void PlayerLevelupView::flyItems()
{
    const auto effect = collectEffect.Get();
    if (!effect)
        return;
    for (const auto& item : items)
        if (item && item->Object())
            effect->collectionItems(*item);
}

void PlayerLevelupView::clickClose()
{
    if (!m_shown)
        return;
    // The effect is handed the live cells, so this must come before destroyItems.
    flyItems();
    if (auto tween = tweenPos.Get())
        tween->PlayReverse();
    else
        OnTweenFinish();
    const auto player = PlayerProxy::Instance();
    // Tests the player's own level, not the level on this panel.
    if (player && player->Level() == SKILL_TUTORIAL_LEVEL) {
        SkillTutorialTask::run = true;
        DefaultNotication::Send(SkillTutorialTask::NotificationNames::SKILL_FTE_START);
    }
}

void PlayerLevelupView::OnTweenFinish()
{
    const auto tween = tweenPos.Get();
    // The tween also ends after sliding in, and that end must not close the panel. Without a tween
    // clickClose calls this directly, and the direction test is skipped.
    if (!m_shown || (tween && tween->GetDirection() != engine::UITweener::Direction::Reverse))
        return;
    destroyItems();
    // Hiding comes before finish because finish may ask for the next level's panel, and show does
    // nothing while m_shown is still set.
    Hide();
    finish();
}

void PlayerLevelupView::closeImmediately()
{
    if (!m_shown)
        return;
    flyItems();
    if (auto tween = tweenPos.Get()) {
        // Puts the panel back at the tween's start and stops the tween, so the next show slides in
        // from the beginning.
        tween->Sample(0, true);
        tween->SetEnabled(false);
    }
    destroyItems();
    Hide();
    finish();
}

void PlayerLevelupView::finish()
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return;
    // The level is saved first, because playerLevelup compares against the saved value. With 5
    // saved and the player at 6 it asks for panel 6; in the other order it would ask for panel 5
    // again.
    player->SetShownLevel(to);
    player->playerLevelup(player->Level());
}
