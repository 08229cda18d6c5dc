/*
 * Lets the player choose how many troops of one record to give up, then sends the request. The
 * mediator unpacks the record for initData, which sets the upper limit and fills the widgets.
 * Slider, text input and the plus and minus buttons then change currCount, and a change made
 * through one control is carried to the others. onClickItemBuy picks its network call by the
 * wounded flag from initData, so initData has to run first.
 */
#include "game/troops/DismissTroopWindow.h"
#include "content/tables/TroopTypeConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/IdText.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/popup/QuickWindow.h"
#include <algorithm>
#include <string>

namespace {
// Runs while the program's statics are set up and ties the window to its mediator; Methods touches
// the constant so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<DismissTroopWindow, DismissTroopWindowMediator>();
}

const engine::MethodTable& DismissTroopWindow::Methods() const
{
    (void)registered;
    static const engine::MethodTable t = engine::MethodTable::Of<DismissTroopWindow>(ZRContent::Methods(),
        { { "onSliderChange", &DismissTroopWindow::onSliderChange }, { "onInputReturn", &DismissTroopWindow::onInputReturn },
            { "onClickSub", &DismissTroopWindow::onClickSub }, { "onClickAdd", &DismissTroopWindow::onClickAdd },
            { "onClickItemBuy", &DismissTroopWindow::onClickItemBuy } });
    return t;
}

void DismissTroopWindow::initData(const ZRClient::TroopVO& troopVO)
{
    id = troopVO.type_id;
    currCount = 1;
    isWounded = troopVO.status == ZRClient::TroopVO::WOUNDED_STATUS;
    // A record with a count of 0 or less still gives 1, which keeps the divisor of the slider
    // shares above zero and the range from 1 to totalCount from being empty.
    totalCount = troopVO.count < 2 ? 1 : troopVO.count;
    const bool trap = troopVO.TroopType() == TroopTypeConstants::TRAP;
    if (auto label = dismissText.Get())
        label->SetText(ZR::Translate(trap ? "common.demolish" : "common.dismiss"));
    if (auto label = askText.Get())
        label->SetText(ZR::Translate(trap ? "dialogs.demolish.trap.ask" : "dialogs.dismiss.troop.ask"));
    PlaceSlider(static_cast<float>(currCount) / static_cast<float>(totalCount));
    WriteCount();
    if (auto icon = icoTexture.Get())
        icon->SetMainTexture(CityProxy::loadTroopIcoTexture(troopVO));
    if (auto label = lblLevel.Get())
        label->SetText(Utils::getTroopLevel(troopVO.Level()));
    for (engine::Component* widget : { static_cast<engine::Component*>(countSlider.Get().get()), static_cast<engine::Component*>(countInput.Get().get()) })
        if (widget && widget->Object())
            widget->Object()->SetActive(true);
}

// The flag makes onSliderChange ignore a call raised from inside SetValue. Without it that call
// would round the share back into currCount and write the input once more.
void DismissTroopWindow::PlaceSlider(float value)
{
    if (auto slider = countSlider.Get()) {
        m_placingSlider = true;
        slider->SetValue(value);
        m_placingSlider = false;
    }
}

void DismissTroopWindow::WriteCount()
{
    if (auto input = countInput.Get())
        input->SetValue(ExtraMethods::FormatWithComma(currCount));
}

void DismissTroopWindow::onSliderChange()
{
    auto slider = countSlider.Get();
    if (m_placingSlider || !slider)
        return;
    // With 50 troops, a slider at 0.5 gives 25. At 0.004 the product 0.2 rounds to 0, so the count
    // is raised to 1 and the slider moved to 0.02.
    currCount = ZR::RoundToInt(slider->Value() * static_cast<float>(totalCount));
    if (currCount < 1) {
        currCount = 1;
        PlaceSlider(1.0f / static_cast<float>(totalCount));
    }
    WriteCount();
}

void DismissTroopWindow::onInputReturn()
{
    auto input = countInput.Get();
    if (!input || input->Value().empty())
        return;
    // Text that does not parse leaves count and slider as they were. With 50 troops, 80 becomes 50
    // and 0 becomes 1, and the input is rewritten; a number within the range keeps the text as
    // typed.
    const auto typed = ParseIntText<int32_t>(input->Value());
    if (!typed)
        return;
    if (*typed > totalCount) {
        currCount = totalCount;
        WriteCount();
    } else if (*typed < 1) {
        currCount = 1;
        WriteCount();
    } else {
        currCount = *typed;
    }
    PlaceSlider(static_cast<float>(currCount) / static_cast<float>(totalCount));
}

void DismissTroopWindow::onClickSub()
{
    currCount = std::max(currCount - 1, 1);
    WriteCount();
    PlaceSlider(static_cast<float>(currCount) / static_cast<float>(totalCount));
}

void DismissTroopWindow::onClickAdd()
{
    currCount = std::min(currCount + 1, totalCount);
    WriteCount();
    PlaceSlider(static_cast<float>(currCount) / static_cast<float>(totalCount));
}

void DismissTroopWindow::onClickItemBuy()
{
    if (currCount <= 0) {
        ZRAlert::Show(ZR::Translate("item.buy.warning"), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "",
            ZRAlert::ALIGN_CENTER);
        return;
    }
    if (auto net = NetProxy::Instance()) {
        if (isWounded)
            net->OnDismissTroopWounded(id, currCount);
        else
            net->OnDismissTroopInCity({ id, currCount });
    }
    if (auto quick = QuickWindow::instance.Get())
        quick->Hide();
}

void DismissTroopWindowMediator::OnCreate(const std::any& data)
{
    ZRClient::TroopPtr record;
    // The pointer form of any_cast gives null for another type instead of throwing, so wrong data
    // and an empty record both end in the warning below.
    if (const auto* shared = std::any_cast<ZRClient::TroopPtr>(&data))
        record = *shared;
    if (!record) {
        ZRLog::PrintfWarning(std::string(NAME) + ": the dialog data is no troop record");
        return;
    }
    if (auto view = std::dynamic_pointer_cast<DismissTroopWindow>(Page()))
        view->initData(*record);
}
