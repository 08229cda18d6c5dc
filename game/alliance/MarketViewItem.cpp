/*
 * Keeps one resource row's chosen amount in step with its slider, its input field and its plus and
 * minus buttons. Display works out the row's limit, TotalCount, and then shows the amount. An edit
 * within the limits becomes a wanted amount for Want, which lets getCapacityFunc cut it, stores
 * the answer and writes it back to both controls. isLock is set during those writes, so change
 * events they raise do not count as new edits. It also starts out set, so slider and input do
 * nothing until the first display.
 */
#include "game/alliance/MarketViewItem.h"
#include "content/LanguageManager.h"
#include "core/utils/InvariantNumber.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/player/PlayerProxy.h"
#include <algorithm>
#include <charconv>
#include <cmath>

const engine::MethodTable& MarketViewItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<MarketViewItem>(Component::Methods(),
        { { "OnPlus", &MarketViewItem::OnPlus }, { "OnMinus", &MarketViewItem::OnMinus }, { "OnSliderChange", &MarketViewItem::OnSliderChange },
            { "OnInputChange", &MarketViewItem::OnInputChange } });
    return table;
}

void MarketViewItem::Awake()
{
    // The callbacks hold the row weakly, so a control does not keep it alive and an event after
    // its end does nothing.
    std::weak_ptr<MarketViewItem> self = std::static_pointer_cast<MarketViewItem>(shared_from_this());
    if (auto bar = slider.Get())
        engine::EventDelegate::Add(bar->OnChange, [self] {
            if (auto me = self.lock())
                me->OnSliderChange();
        });
    if (auto field = input.Get())
        engine::EventDelegate::Add(field->OnChange, [self] {
            if (auto me = self.lock())
                me->OnInputChange();
        });
}

int64_t MarketViewItem::Stock(int32_t kind)
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return 0;
    const auto& p = *player->playerVO;
    switch (kind) {
    case 1: return p.food;
    case 2: return p.wood;
    case 3: return p.stone;
    case 4: return p.ore;
    default: return 0;
    }
}

void MarketViewItem::Display()
{
    const int64_t capacity = capacityOf ? capacityOf() : 0;
    const int32_t weight = weightOf ? std::max(weightOf(RES_TYPE), 1) : 1;
    // The limit is the smaller of the stock and what the caravan carries of this kind alone: stock
    // 5000, capacity 1000 and weight 4 give min(5000, 250) = 250. The weight is at least 1, so the
    // division cannot fail.
    TotalCount = capacity > 0 ? std::max<int64_t>(std::min(Stock(RES_TYPE), capacity / weight), 0) : 0;
    ShowCurrentCount();
    if (auto label = lblTotal.Get()) {
        const bool rtl = LanguageManager::isGameLangRTL();
        if (TotalCount > 0)
            label->SetText(rtl ? ZR::FormatN0(TotalCount) + "/" : "/" + ZR::FormatN0(TotalCount));
        else
            label->SetText(rtl ? "[FF0000]0[FF0000]/" : "/[FF0000]0");
    }
}

void MarketViewItem::ShowCurrentCount()
{
    isLock = true;
    if (auto field = input.Get())
        field->SetValue(ZR::FormatN0(CurrentCount));
    if (auto bar = slider.Get()) {
        // The zero test also avoids dividing by an empty total.
        bar->SetValue(CurrentCount == 0 || TotalCount <= 0 ? 0.f : static_cast<float>(static_cast<double>(CurrentCount) / static_cast<double>(TotalCount)));
        // Read back from the bar, so that OnSliderChange compares with what the bar really holds.
        sliderValue = bar->Value();
    }
    isLock = false;
}

void MarketViewItem::Want(int64_t wanted)
{
    CurrentCount = getCapacityFunc ? getCapacityFunc(RES_TYPE, wanted) : wanted;
    ShowCurrentCount();
}

void MarketViewItem::OnPlus()
{
    if (CurrentCount + 1 > TotalCount) {
        CurrentCount = TotalCount;
        return;
    }
    Want(CurrentCount + 1);
}

void MarketViewItem::OnMinus()
{
    if (CurrentCount - 1 < 0) {
        CurrentCount = 0;
        return;
    }
    Want(CurrentCount - 1);
}

void MarketViewItem::OnSliderChange()
{
    auto bar = slider.Get();
    if (isLock || !bar || bar->Value() == sliderValue)
        return;
    // Rounds up, so any position above 0 asks for at least one unit: 0.5 of a total of 5 is 2.5
    // and asks for 3.
    Want(static_cast<int64_t>(std::ceil(static_cast<double>(bar->Value()) * static_cast<double>(TotalCount))));
}

void MarketViewItem::OnInputChange()
{
    auto field = input.Get();
    if (isLock || !field)
        return;
    std::string text = field->Value();
    if (text.empty())
        text = "0";
    int64_t wanted = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wanted);
    // The whole text must be a number that fits 64 bits; "12a" counts as 0, not 12.
    if (error != std::errc() || end != text.data() + text.size())
        wanted = 0;
    Want(std::clamp<int64_t>(wanted, 0, std::max<int64_t>(TotalCount, 0)));
}

void MarketViewItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lblTotal);
    map.Remap(slider);
    map.Remap(input);
}
