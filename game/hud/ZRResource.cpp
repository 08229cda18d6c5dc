/*
 * Keeps the resource bar in step with the player model. The setters read the raw value from
 * PlayerProxy to decide whether anything changed, and use the caller's text and change for
 * display. Stone and ore also ask CityIncome whether they are unlocked, both when a value is shown
 * and when the button is tapped. Power goes through a number tween whose callbacks rewrite the
 * text and jitter the font around the size that Awake stores. A tap on an unlocked resource marks
 * its toggle and opens the quick-get panel found through the Chrome above the bar.
 */
#include "game/hud/ZRResource.h"
#include "ui/widgets/ViewEvents.h"
#include "content/resources/ResourceManager.h"
#include "content/tables/ItemConstants.h"
#include "core/utils/ExtraMethods.h"
#include "core/widgets/FloatingNumber.h"
#include "engine/Random.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/TweenColor.h"
#include "engine/ui/HUDText.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/city/CityIncome.h"
#include "game/hud/Chrome.h"
#include "game/hud/Floating.h"
#include "game/items/ResQuickGetListView.h"
#include "game/player/PlayerProxy.h"
#include "ui/widgets/TweenNumber.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

// Integer division drops the remainder before the clamp: 250 gives 2 seconds, 99 gives 0 and is
// raised to 0.2, and 1000 gives 10 and is cut to 3. The sign plays no part.
float CounterSeconds(int64_t change)
{
    const int64_t whole = (change < 0 ? -change : change) / 100;
    return std::clamp(static_cast<float>(whole), 0.2f, 3.0f);
}

// For size 24 and the range 0.9 to 1.1 the product lies between 21.6 and 26.4, so the result is 22
// to 26.
int JitteredFontSize(int32_t size, float min, float max)
{
    return static_cast<int>(std::nearbyint(engine::Random::Range(min, max) * static_cast<float>(size)));
}

namespace {

// Shows text and floats the change when value differs from the one shown last.
void ShowValue(int64_t value, int64_t& shown, const engine::Weak<engine::UILabel>& label, const engine::Weak<engine::HUDText>& hud, const std::string& text,
    int64_t change)
{
    if (value == shown)
        return;
    shown = value;
    if (auto l = label.Get())
        l->SetText(text);
    Utils::ShowHud(hud.Get().get(), change);
}

void ShowLockedValue(ResourceConstants resource, int64_t value, int64_t& shown, const engine::Weak<engine::UILabel>& label,
    const engine::Weak<engine::HUDText>& hud, const std::string& text, int64_t change)
{
    // While locked, shown is left alone. From its initial -1, the first unlocked call therefore
    // sees a change even for a value of 0, and replaces the placeholder and its larger font.
    if (!CityIncome::IsResDisplay(resource)) {
        if (auto l = label.Get()) {
            l->SetFontSize(ZRResource::LOCKED_FONT_SIZE);
            l->SetText(ZRResource::LOCKED_TEXT);
        }
        return;
    }
    // This test has to come before ShowValue, which overwrites shown; an unchanged value skips the
    // font size too.
    if (value == shown)
        return;
    ShowValue(value, shown, label, hud, text, change);
    if (auto l = label.Get())
        l->SetFontSize(ZRResource::UNLOCKED_FONT_SIZE);
}

void ShowLock(bool unlocked, const engine::Weak<engine::SceneObject>& bg, const engine::Weak<engine::SceneObject>& ico,
    const engine::Weak<engine::SceneObject>& lock)
{
    ViewEvents::SetActive(bg, unlocked);
    ViewEvents::SetActive(ico, unlocked);
    ViewEvents::SetActive(lock, !unlocked);
}

void Select(const engine::Weak<engine::UIToggle>& toggle, bool on)
{
    if (auto t = toggle.Get())
        t->Set(on, false);
}

void OpenQuickGet(const ZRResource& bar, ItemTypeConstants type)
{
    // The bar holds no reference to the panel: the way leads up to the enclosing Chrome and down
    // through its floating layer, and a missing link ends it without opening anything.
    auto* object = bar.Object();
    auto chrome = object ? object->GetComponentInParent<Chrome>() : nullptr;
    auto floating = chrome ? chrome->floating.Get() : nullptr;
    if (auto panel = floating ? floating->resQuickGet.Get() : nullptr)
        panel->show(type);
}

int64_t PlayerValue(int64_t (PlayerProxy::*read)() const)
{
    // Takes a pointer to a getter so that one null check serves all five values; without a player
    // the value reads as 0.
    auto player = PlayerProxy::Instance();
    return player ? ((*player).*read)() : 0;
}

}

void ZRResource::Awake()
{
    if (auto label = lblPower.Get())
        powerFontSize = label->FontSize();
}

void ZRResource::SetFood(const std::string& text, int64_t change) { ShowValue(PlayerValue(&PlayerProxy::Food), preFood, lblFood, hudFood, text, change); }

void ZRResource::SetWood(const std::string& text, int64_t change) { ShowValue(PlayerValue(&PlayerProxy::Wood), preWood, lblWood, hudWood, text, change); }

void ZRResource::SetStone(const std::string& text, int64_t change)
{
    ShowLockedValue(ResourceConstants::STONE, PlayerValue(&PlayerProxy::Stone), preStone, lblStone, hudStone, text, change);
}

void ZRResource::SetOre(const std::string& text, int64_t change)
{
    ShowLockedValue(ResourceConstants::ORE, PlayerValue(&PlayerProxy::Ore), preOre, lblOre, hudOre, text, change);
}

void ZRResource::SetPower(const std::string& text, int64_t change)
{
    const int64_t power = PlayerValue(&PlayerProxy::Power);
    if (power == prePower)
        return;
    prePower = power;
    // The final text is written first, so it stands even when no tween is attached; with one, the
    // count starts at power - change.
    SetPowerText(text);
    if (auto tween = powerTweenNumber.Get()) {
        tween->set(power - change, power, CounterSeconds(change));
        tween->play();
    }
}

void ZRResource::SetPowerText(const std::string& text)
{
    auto label = lblPower.Get();
    if (!label)
        return;
    label->SetText(text);
    auto sword = imgSword.Get();
    if (!sword || !label->Object() || !sword->Object())
        return;
    auto at = label->Object()->LocalPosition();
    // Width() is read after SetText, so a label that resizes to its text is placed by the new
    // width. With the sword at x 0 and 30 wide and a label 60 wide, x is 0 + 15 + 30 + 5 = 50 and
    // the background is 30 + 60 + 30 = 120 wide.
    at.x = sword->Object()->LocalPosition().x + sword->Width() / 2.0f + label->Width() / 2.0f + POWER_GAP;
    label->Object()->SetLocalPosition(at);
    if (auto bg = powerbg.Get())
        bg->SetWidth(static_cast<int>(sword->Width() + label->Width() + POWER_BG_PADDING));
}

void ZRResource::OnPowerChange()
{
    auto tween = powerTweenNumber.Get();
    if (!tween)
        return;
    SetPowerText(ExtraMethods::FormatWithComma(tween->Value));
    // Scaled from the stored size, not the current one, so the jitter doesn't build up from step
    // to step.
    if (auto label = lblPower.Get())
        label->SetFontSize(JitteredFontSize(powerFontSize, JITTER_MIN, JITTER_MAX));
}

void ZRResource::OnPowerChangeFinish()
{
    if (auto tween = powerTweenNumber.Get())
        SetPowerText(ExtraMethods::FormatWithComma(tween->Value));
    if (auto label = lblPower.Get())
        label->SetFontSize(powerFontSize);
}

void ZRResource::UpdateRes()
{
    // Only the icons and backgrounds change here; the placeholder text follows with the next
    // SetStone or SetOre.
    ShowLock(CityIncome::IsResDisplay(ResourceConstants::STONE), storebg, storeico, storeLockIco);
    ShowLock(CityIncome::IsResDisplay(ResourceConstants::ORE), orebg, oreico, oreLockIco);
}

void ZRResource::ClearResourceSelectStatus()
{
    for (const auto* toggle : { &toggleFood, &toggleWood, &toggleStone, &toggleOre })
        Select(*toggle, false);
}

void ZRResource::OnFood()
{
    Select(toggleFood, true);
    OpenQuickGet(*this, ItemTypeConstants::FOOD);
}

void ZRResource::OnWood()
{
    Select(toggleWood, true);
    OpenQuickGet(*this, ItemTypeConstants::WOOD);
}

void ZRResource::OnStone()
{
    if (CityIncome::IsResDisplay(ResourceConstants::STONE)) {
        Select(toggleStone, true);
        OpenQuickGet(*this, ItemTypeConstants::STONE);
        return;
    }
    // A locked resource gets the hint instead of the panel, and its toggle is switched off so that
    // it doesn't stay selected.
    ResourceManager::Instance().showUnlockToaster("toaster.unlock.stone", static_cast<int32_t>(ResourceConstants::STONE));
    Select(toggleStone, false);
}

void ZRResource::OnOre()
{
    if (CityIncome::IsResDisplay(ResourceConstants::ORE)) {
        Select(toggleOre, true);
        OpenQuickGet(*this, ItemTypeConstants::ORE);
        return;
    }
    ResourceManager::Instance().showUnlockToaster("toaster.unlock.ore", static_cast<int32_t>(ResourceConstants::ORE));
    Select(toggleOre, false);
}

void ZRResource::PlayCollectPowerEffects()
{
    for (const auto& effect : collectPowerEffects)
        if (auto tween = effect.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
}

const engine::MethodTable& ZRResource::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ZRResource>(Component::Methods(),
        { { "OnFood", &ZRResource::OnFood }, { "OnWood", &ZRResource::OnWood }, { "OnStone", &ZRResource::OnStone }, { "OnOre", &ZRResource::OnOre },
            { "OnPowerChange", &ZRResource::OnPowerChange }, { "OnPowerChangeFinish", &ZRResource::OnPowerChangeFinish } });
    return t;
}

void ZRResource::RemapReferences(const engine::ReferenceMap& map)
{
    for (auto* label : { &lblFood, &lblWood, &lblStone, &lblOre, &lblPower })
        map.Remap(*label);
    map.Remap(powerbg);
    map.Remap(imgSword);
    for (auto* hud : { &hudFood, &hudWood, &hudStone, &hudOre })
        map.Remap(*hud);
    for (auto* toggle : { &toggleFood, &toggleWood, &toggleStone, &toggleOre })
        map.Remap(*toggle);
    map.Remap(powerTweenNumber);
    for (auto* object : { &storebg, &storeico, &storeLockIco, &orebg, &oreico, &oreLockIco })
        map.Remap(*object);
    for (auto& effect : collectPowerEffects)
        map.Remap(effect);
}
