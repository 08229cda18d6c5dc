/*
 * Shows the player's gold and lets it count to a new amount. SetGold writes the final text and
 * starts the number tween; OnGoldChange then redraws a step with a jittered font size, and
 * OnGoldChangeFinish restores the size that Awake stored. The text always goes through
 * UpdateGoldText, which also lays out the group from the plus sprite leftwards. Awake has to run
 * before a count starts, or the font size to return to isn't known.
 */
#include "game/hud/ZRGold.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/hud/ZRResource.h"
#include "game/player/PlayerProxy.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/widgets/TweenNumber.h"
#include <algorithm>

std::string PadGoldText(const std::string& text)
{
    if (text.size() == 1)
        return " " + text + " ";
    if (text.size() == 2)
        return " " + text;
    return text;
}

namespace {

std::string WithoutSpaces(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

float LocalX(const engine::UIWidget& w) { return w.Object() ? w.Object()->LocalPosition().x : 0; }

void SetLocalX(engine::UIWidget& w, float x)
{
    if (auto* o = w.Object()) {
        auto at = o->LocalPosition();
        at.x = x;
        o->SetLocalPosition(at);
    }
}

}

void ZRGold::Awake()
{
    if (auto label = lblGold.Get()) {
        goldFontSize = label->FontSize();
        // A tween assigned beforehand is kept; otherwise the one on the label's own object is
        // used, if it has one.
        if (!goldTweenNumber.Get() && label->Object())
            goldTweenNumber = label->Object()->GetComponent<TweenNumber>();
    }
}

void ZRGold::SetGold(const std::string& text, int32_t change)
{
    auto label = lblGold.Get();
    // The label holds padded text, so spaces are dropped on both sides: " 42" equals "42" and no
    // new count starts.
    if (label && WithoutSpaces(label->Text()) == WithoutSpaces(text))
        return;
    UpdateGoldText(text);
    auto player = PlayerProxy::Instance();
    const int64_t gold = player ? player->Gold() : 0;
    if (auto tween = goldTweenNumber.Get()) {
        // With 1500 gold after a change of 200, the count runs from 1300 to 1500 in 2 seconds.
        tween->set(gold - change, gold, CounterSeconds(change));
        tween->play();
    }
}

void ZRGold::UpdateGoldText(const std::string& text)
{
    auto label = lblGold.Get();
    if (!label)
        return;
    label->SetText(PadGoldText(text));
    auto plusSprite = plus.Get();
    if (!plusSprite)
        return;
    const float labelWidth = static_cast<float>(label->Width());
    // Positions are centres: with plus at x 100 and 20 wide and a label 60 wide, the label goes to
    // 100 - 10 - 30 - 5 = 55, and an icon 30 wide to 55 - 30 - 15 - 5 = 5.
    const float labelX = LocalX(*plusSprite) - plusSprite->Width() / 2.0f - labelWidth / 2.0f - GAP;
    SetLocalX(*label, labelX);
    auto icon = goldico.Get();
    if (icon)
        SetLocalX(*icon, labelX - labelWidth / 2.0f - icon->Width() / 2.0f - GAP);
    if (auto back = bg.Get())
        back->SetWidth(static_cast<int>(plusSprite->Width() + labelWidth + (icon ? icon->Width() : 0) + BG_PADDING));
}

void ZRGold::OnGold()
{
    if (auto payment = PaymentProxy::Instance())
        payment->ShowPaymentView(3, 0);
}

void ZRGold::OnGoldChange()
{
    auto tween = goldTweenNumber.Get();
    if (!tween)
        return;
    UpdateGoldText(ExtraMethods::FormatWithComma(tween->Value));
    if (auto label = lblGold.Get())
        label->SetFontSize(JitteredFontSize(goldFontSize, JITTER_MIN, JITTER_MAX));
}

void ZRGold::OnGoldChangeFinish()
{
    if (auto tween = goldTweenNumber.Get())
        UpdateGoldText(ExtraMethods::FormatWithComma(tween->Value));
    if (auto label = lblGold.Get())
        label->SetFontSize(goldFontSize);
}

const engine::MethodTable& ZRGold::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ZRGold>(Component::Methods(),
        { { "OnGold", &ZRGold::OnGold }, { "OnGoldChange", &ZRGold::OnGoldChange }, { "OnGoldChangeFinish", &ZRGold::OnGoldChangeFinish } });
    return t;
}

void ZRGold::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(goldico);
    map.Remap(plus);
    map.Remap(bg);
    map.Remap(lblGold);
    map.Remap(goldTweenNumber);
}
