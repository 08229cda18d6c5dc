/*
 * Runs the buy dialog from the opener's record to the opener's handler. The mediator unpacks the
 * record and passes it to initData, which resets the count and fills the widgets. Slider, text
 * field and the plus and minus buttons all write currCount, and ShowCount then brings the other
 * widgets and the price in line with it. Confirming calls the handler with the item id and count,
 * then hides the quick window. The handlers that change the count do nothing until a record is
 * set.
 */
#include "game/items/BuyItemWindow.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/popup/QuickWindow.h"
#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace {

// Registration happens as a side effect of initialising this constant; initData mentions it just
// to count as a use.
const bool registered = ZR::MVC::RegisterAttribute::Register<BuyItemWindow, BuyItemWindowMediator>();

// A whole number as the player may type it: blanks around, one optional sign, digits and
// nothing else, within int32. "1,200" is none.
std::optional<int32_t> WholeNumber(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Text of blanks alone ends here, so the last non-blank character below is sure to exist and
    // front() has something to read.
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // One sign is removed at most, so "+-5" still holds a '-' at the digit check and is refused.
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Leading zeros are digits like any other; int64 holds every value that fits int32.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // "0007" gives 7. A number too long even for int64 makes from_chars report an error, so it is
    // refused and does not wrap.
    int64_t value {};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    // Negated while still 64 bits wide, so -2147483648 passes although its positive form would not
    // fit int32.
    value = negative ? -value : value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

void SetShown(engine::Component* widget, bool on)
{
    if (widget && widget->Object())
        widget->Object()->SetActive(on);
}

}

const engine::MethodTable& BuyItemWindow::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<BuyItemWindow>(ZRContent::Methods(),
        { { "onSliderChange", &BuyItemWindow::onSliderChange }, { "onInputReturn", &BuyItemWindow::onInputReturn },
            { "onClickSub", &BuyItemWindow::onClickSub }, { "onClickAdd", &BuyItemWindow::onClickAdd },
            { "onClickItemBuy", &BuyItemWindow::onClickItemBuy } });
    return t;
}

void BuyItemWindow::initData(const BuyItemPtr& data)
{
    (void)registered;
    vo = data;
    if (!vo)
        return;
    id = vo->itemId;
    currCount = 1;
    // At least 1, because ShowCount divides by this value and onInputReturn needs an upper bound
    // that is not below 1.
    totalCount = std::max(vo->total, 1);
    ShowCount(true);

    if (auto label = descText.Get())
        label->SetText(ItemProxy::getItemDesc(id));
    const auto picture = icoTexture.Get();
    if (auto items = ItemProxy::Instance(); items && picture) {
        // Without a row the record's own fallback names the default picture.
        auto record = items->getGdsItemRecord(id);
        const std::string path = record ? record->getIcoPath() : ZRClient::ItemVO(id, 0).getIcoPath();
        // The load may finish after the widget is gone, so the callback holds it weakly and then
        // drops the texture.
        const engine::Weak<engine::UITexture> target(picture);
        items->loadItemIconTexture2D(
            path,
            [target](std::shared_ptr<engine::Texture> texture) {
                if (auto t = target.Get())
                    t->SetMainTexture(std::move(texture));
            },
            this);
    }
    if (picture && picture->Object() && LanguageManager::isGameLangRTL()) {
        // The x scale is set to -1, not negated, so filling the window a second time does not turn
        // the picture back.
        const auto scale = picture->Object()->LocalScale();
        picture->Object()->SetLocalScale({ -1, scale.y, scale.z });
    }

    // With the count controls hidden, the count stays at the 1 set above.
    isUse = vo->use == 1;
    SetShown(countSlider.Get().get(), !isUse);
    SetShown(countInput.Get().get(), !isUse);
    if (auto label = askText.Get())
        label->SetText(ZR::Translate(isUse ? "store.buyanduseitem.ask" : "store.buyitem.ask"));
    if (auto label = lblWarning.Get())
        label->SetText(vo->warning);
    if (auto sprite = icoCoin.Get())
        sprite->SetSpriteName(vo->icoSign);
}

void BuyItemWindow::ShowCount(bool writeInput)
{
    if (auto input = countInput.Get(); input && writeInput)
        input->SetValue(ExtraMethods::FormatWithComma(currCount));
    if (auto slider = countSlider.Get()) {
        // Without the flag the slider's callback would recompute the count from a rounded float
        // share and enter ShowCount again.
        m_placingSlider = true;
        slider->SetValue(static_cast<float>(currCount) / static_cast<float>(totalCount));
        m_placingSlider = false;
    }
    // Widened before multiplying: 100,000 pieces at 50,000 each make 5,000,000,000, which int32
    // cannot hold.
    setPrice(priceText.Get().get(), vo ? vo->totalCoin : 0, static_cast<int64_t>(currCount) * (vo ? vo->price : 0));
}

void BuyItemWindow::onSliderChange()
{
    auto slider = countSlider.Get();
    if (m_placingSlider || !slider || !vo)
        return;
    // In single precision, as the toolkit's slider holds its value.
    const float wanted = slider->Value() * static_cast<float>(totalCount);
    // With a largest count of 10, a slider at 0.26 gives 2.6 and so 3, and ShowCount then moves
    // the slider to 0.3. At 0.02 the result is 0, which is raised to 1.
    currCount = ZR::RoundToInt(wanted);
    if (currCount < 1)
        currCount = 1;
    ShowCount(true);
}

void BuyItemWindow::onInputReturn()
{
    auto input = countInput.Get();
    if (!input || !vo || input->Value().empty())
        return;
    const auto typed = WholeNumber(input->Value());
    if (!typed)
        return;
    currCount = std::clamp(*typed, 1, totalCount);
    // The text is rewritten only if the limits changed the number: 50 against a largest count of
    // 20 becomes 20, while 7 stays as typed.
    ShowCount(currCount != *typed);
}

void BuyItemWindow::onClickSub()
{
    if (!vo)
        return;
    currCount = std::max(currCount - 1, 1);
    ShowCount(true);
}

void BuyItemWindow::onClickAdd()
{
    if (!vo)
        return;
    currCount = std::min(currCount + 1, totalCount);
    ShowCount(true);
}

void BuyItemWindow::onClickItemBuy()
{
    // The methods here keep the count at 1 or more, so the warning below needs the public
    // currCount to be set from elsewhere.
    if (currCount > 0) {
        // Copied: hiding the window destroys this page and its record.
        if (auto handler = vo ? vo->BuyItemHandler : nullptr)
            handler(id, currCount);
        // Comes after the handler call, which still reads id and currCount from this page.
        if (auto quick = QuickWindow::instance.Get())
            quick->Hide();
        return;
    }
    ZRAlert::Show(ZR::Translate("item.buy.warning"), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "",
        ZRAlert::ALIGN_CENTER);
}

void BuyItemWindow::setPrice(engine::UILabel* label, int32_t, int64_t price)
{
    if (label)
        label->SetText(ExtraMethods::FormatWithComma(price));
}

void BuyItemWindowMediator::OnCreate(const std::any& data)
{
    BuyItemPtr record;
    // The pointer form of any_cast gives null on another type instead of throwing, so both forms
    // can be tried. A shared record stays the opener's own object, while a plain one is copied.
    if (const auto* shared = std::any_cast<BuyItemPtr>(&data))
        record = *shared;
    else if (const auto* plain = std::any_cast<BuyItemVO>(&data))
        record = std::make_shared<BuyItemVO>(*plain);
    if (!record) {
        ZRLog::PrintfWarning(std::string(NAME) + ": the window data is no buy record");
        return;
    }
    if (auto view = std::dynamic_pointer_cast<BuyItemWindow>(Page()))
        view->initData(record);
}
