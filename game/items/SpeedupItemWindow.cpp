/*
 * Shortens a running job with time items, or ends it at once for gold or for free. The job travels
 * in the window's obj and is read through Job. Opening the window selects an item and draws the
 * time, and the mediator's notifications then keep the time and counts fresh and close the window
 * when the job ends. The three item buttons meet in ItemRequest, which locks the pressed button
 * until the answer; the free and instant buttons go to NetProxy and close the window without
 * waiting.
 */
#include "game/items/SpeedupItemWindow.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/GoldPrice.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/items/GetAndUseItem.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "ui/list/ZRListView.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/ExtProgressbar.h"
#include <algorithm>
#include <charconv>

namespace {

// Runs during static initialisation, so the window and its mediator are paired before a window is
// opened. Awake mentions it so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<SpeedupItemWindow, SpeedupItemWindowMediator>();

void SetShown(engine::Component* widget, bool on)
{
    if (widget && widget->Object())
        widget->Object()->SetActive(on);
}

// Building jobs are treated apart because the free time applies to them alone.
bool IsBuildingJob(const ZRClient::WorkerPtr& job) { return job && job->type == WorkerType::BUILDING; }

}

const engine::MethodTable& SpeedupItemWindow::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SpeedupItemWindow>(GetAndUseItemWindow::Methods(),
        { { "onClickUse", &SpeedupItemWindow::onClickUse }, { "onClickGetUse", &SpeedupItemWindow::onClickGetUse },
            { "onSliderChange", &SpeedupItemWindow::onSliderChange }, { "onClickOptimizeUse", &SpeedupItemWindow::onClickOptimizeUse },
            { "onClickFree", &SpeedupItemWindow::onClickFree }, { "onClickInstantFinish", &SpeedupItemWindow::onClickInstantFinish } });
    return t;
}

void SpeedupItemWindow::Awake()
{
    (void)registered;
    GetAndUseItemWindow::Awake();
    if (auto list = listView.Get())
        if (auto panel = list->panel.Get())
            panel->SetClipSoftness({ CLIP_SOFTNESS_X, 0 });
}

ZRClient::WorkerPtr SpeedupItemWindow::Job() const
{
    // The pointer form of any_cast gives null for another type instead of throwing, so a window
    // opened without a job is handled by the callers' null checks.
    const auto* job = std::any_cast<ZRClient::WorkerPtr>(&obj);
    return job ? *job : nullptr;
}

// Rounded down: a price of 12.8 costs 12. The label and the request both use this, so they agree
// for the same time left.
int32_t SpeedupItemWindow::InstantGold(int32_t secondsLeft) { return Utils::floorToInt(Utils::res2Gold("Time", secondsLeft)); }

void SpeedupItemWindow::initData(const std::shared_ptr<GetAndUseItemData>& data)
{
    GetAndUseItemWindow::initData(data);
    if (auto label = freeTimeText.Get(); label && label->Object())
        label->Object()->SetActive(false);
    SetShown(btnOptimizeUse.Get().get(), false);
    if (auto title = titleText.Get(); title && title->Object() && title->Object()->ActiveInHierarchy()) {
        if (auto label = instantFinishText.Get())
            label->SetText(ZR::Translate("common.instant_finish"));
        if (auto label = freeText.Get())
            label->SetText(ZR::Translate("common.free"));
    }
    const auto job = Job();
    if (!job)
        return;
    // The item is chosen before the time is drawn, because the preview bar depends on the current
    // item and count.
    autoSelectItem(job);
    updateWorkerLeftTime();
}

void SpeedupItemWindow::autoSelectItem(const ZRClient::WorkerPtr& job)
{
    auto items = ItemProxy::Instance();
    if (!items || !job)
        return;
    // An item the player holds comes first; 0 means there is none, and the nearest match among the
    // listed rows is taken.
    int32_t id = items->getFirstPlayerSpeedupItemID(job->type);
    if (id == 0) {
        std::vector<ItemPtr> rows;
        for (const auto& r : datas)
            rows.push_back(std::static_pointer_cast<ZRClient::ItemVO>(r));
        int64_t left = job->Lefttime();
        // The free part of a building job need not be covered by items: with 1000 left and 300
        // free, the item is matched against 700.
        if (IsBuildingJob(job))
            left -= CityProxy::getBuildingFreeTime();
        id = ItemProxy::getNearSpeedupItemID(left, rows);
    }
    setItemID(id);
    // Reads currentItemID, so setItemID has to come first.
    setListPosition(currentItemID);
    updateUI();
}

void SpeedupItemWindow::setListPosition(int32_t itemID)
{
    const auto n = static_cast<int32_t>(Rows());
    if (n < SCROLL_ROWS)
        return;
    // A row can be found only once the list has built it, so the list is moved on one row at a
    // time and reloaded until the item turns up. It stops at the last row if the item is not
    // listed.
    for (int32_t i = 0; i < n; ++i) {
        if (VisibleRow(itemID))
            return;
        setListPosition(i, n);
        if (auto list = listView.Get())
            list->ReloadData();
    }
}

void SpeedupItemWindow::setListPosition(int32_t index, int32_t count)
{
    auto list = listView.Get();
    auto box = boxCollider.Get();
    auto panel = list ? list->panel.Get() : nullptr;
    if (!list || !box || !panel || !panel->Object())
        return;
    const float w = box->Size().x;
    const float v = panel->BaseClipRegion().z;
    float x = w * static_cast<float>(index);
    // Keeps the view from running past the last row. With rows 100 wide, a view of 450 and 6 rows,
    // index 2 would reach 200 + 450 = 650, beyond 600, so x becomes 600 - 450 = 150 less the end
    // margin.
    if (x + v > w * static_cast<float>(count))
        x = w * static_cast<float>(count) - v - SCROLL_END_MARGIN;
    // The clip offset and the panel's position move by opposite amounts, so the visible window
    // stays in place while the rows shift under it. Changing one without the other would move the
    // window itself.
    panel->SetClipOffset({ x, panel->ClipOffset().y });
    const auto at = panel->Object()->LocalPosition();
    panel->Object()->SetLocalPosition({ -x, at.y, at.z });
}

void SpeedupItemWindow::updateUI()
{
    GetAndUseItemWindow::updateUI();
    // Set after the base update so that this width is the one that stays.
    if (auto title = titleText.Get())
        title->SetWidth(TITLE_WIDTH);
}

void SpeedupItemWindow::setGetAndUsehaveItem(const ItemPtr& record)
{
    GetAndUseItemWindow::setGetAndUsehaveItem(record);
    if (auto title = titleText.Get(); title && record)
        title->SetText(record->name());
}

void SpeedupItemWindow::setGetAndUseNoItem(const ItemPtr& record)
{
    GetAndUseItemWindow::setGetAndUseNoItem(record);
    auto items = ItemProxy::Instance();
    auto table = items ? items->getGdsItemRecord(currentItemID) : nullptr;
    if (auto title = titleText.Get(); title && table && record && record->count < 1)
        title->SetText(table->name());
}

void SpeedupItemWindow::selected()
{
    GetAndUseItemWindow::selected();
    updateWorkerSlider();
    // The offered count was worked out for the item selected before, so the offer is withdrawn.
    SetShown(btnOptimizeUse.Get().get(), false);
}

void SpeedupItemWindow::updateWorkerLeftTime()
{
    const auto job = Job();
    if (!job)
        return;
    const int32_t left = job->Lefttime();
    const int32_t freeTime = CityProxy::getBuildingFreeTime();
    // With a free time of 300, a building job with 301 left still costs gold, while one with 300
    // left shows the free button. Other jobs cost gold whatever time is left.
    const bool instant = !IsBuildingJob(job) || freeTime < left;
    SetShown(instantFinish.Get().get(), instant);
    SetShown(free.Get().get(), !instant);
    if (instant)
        if (auto label = instantFinishGold.Get())
            label->SetText(ExtraMethods::FormatWithComma(InstantGold(left)));
    updateWorkerSlider();
    // This also runs on opening and on each WORKER_DOING notification, so a job that has run out
    // closes the window here.
    if (left < 1)
        Close();
}

void SpeedupItemWindow::updateWorkerSlider()
{
    const auto job = Job();
    if (!job)
        return;
    const int32_t left = job->Lefttime();
    if (auto label = speedupTimeText.Get()) {
        std::string text = Formatter::FormatTime(left, false);
        if (IsBuildingJob(job)) {
            const std::string freeTime = Formatter::FormatTime(CityProxy::getBuildingFreeTime(), false);
            // In a right-to-left language the bracketed part goes before the time and its words
            // are converted here by hand.
            if (LanguageManager::isGameLangRTL())
                text = "(" + freeTime + " " + ZRRTL::Convert(ZR::Translate("common.free_time")) + ") " + text;
            else
                text += " (" + ZR::Translate("common.free_time") + " " + freeTime + ")";
        }
        // The label's own conversion is off because the text is already in its final order;
        // converting it again would turn it round.
        label->SetRtlConvert(false);
        label->SetText(std::move(text));
    }
    auto bar = timeProgress.Get();
    if (!bar)
        return;
    // This bar shows the job's present progress; the fixed one below shows where the chosen items
    // would bring it.
    if (auto current = bar->slider.Get())
        current->SetValue(job->percent());
    if (auto fixed = bar->fixSlider.Get()) {
        float value = 1;
        // A job without a duration shows a full bar and avoids dividing by zero.
        if (job->resDuration != 0) {
            // Time passed plus the time the items save. For a duration of 1000 with 400 left and
            // items worth 100, this is 1000 + 100 - 400 = 700, a bar at 0.7. Items worth more than
            // the time left are capped at 1.
            const int64_t after = static_cast<int64_t>(Settings::ServerTime()) + job->resDuration +
                ItemProxy::getSpeedupItemTimeSeconds(currentItemID, currCount) - job->end_time;
            value = std::min(1.f, static_cast<float>(after) / static_cast<float>(job->resDuration));
        }
        fixed->SetValue(value);
    }
}

void SpeedupItemWindow::Spin(bool on)
{
    auto glass = sandGlassRotation.Get();
    if (!glass)
        return;
    if (on) {
        glass->TweenStyle = engine::UITweener::Style::Loop;
        glass->ResetToBeginning();
        glass->PlayForward();
    } else {
        // Stops at the end of the turn it is in.
        glass->TweenStyle = engine::UITweener::Style::Once;
    }
}

// Sends one use or purchase for the selected item. With afterSuccess false, a success is handled
// like a failure: the button and hourglass recover, but no further count is offered.
void SpeedupItemWindow::ItemRequest(const engine::Weak<engine::UIButton>& button, bool buy, int32_t count, bool afterSuccess)
{
    auto items = ItemProxy::Instance();
    const auto job = Job();
    if (!items || !job)
        return;
    Spin(true);
    // Locked until the answer arrives, so a second press cannot send the request twice.
    Utils::disabledButton(button.Get().get());
    // The answer may come after the window is gone; weak references neither keep it alive nor
    // touch it then.
    const engine::Weak<SpeedupItemWindow> me(std::static_pointer_cast<SpeedupItemWindow>(shared_from_this()));
    const engine::Weak<engine::UIButton> pressed = button;
    auto done = [me, pressed](bool ok, bool optimal) {
        auto window = me.Get();
        auto b = pressed.Get();
        if (!window || !b)
            return;
        Utils::enabledButton(b.get());
        window->Spin(false);
        if (!ok)
            return;
        // A successful optimised use hides its own button; a plain use instead offers the count
        // that would finish the job.
        if (optimal)
            SetShown(window->btnOptimizeUse.Get().get(), false);
        else
            window->setOptimizeUse();
    };
    // Compares addresses, not the buttons pointed to, so the caller must pass the member itself; a
    // copy of the reference would not be recognised.
    const bool optimal = &button == &btnOptimizeUse;
    auto success = [done, afterSuccess, optimal] {
        if (afterSuccess)
            done(true, optimal);
        else
            done(false, false);
    };
    auto failure = [done] { done(false, false); };
    if (buy)
        items->getAndUseItem(currentItemID, count, job, std::move(success), std::move(failure));
    else
        items->useItem(currentItemID, count, job, std::move(success), std::move(failure));
}

void SpeedupItemWindow::onClickUse() { ItemRequest(use, false, currCount, true); }

// Passes false so that buying does not lead to the optimised offer.
void SpeedupItemWindow::onClickGetUse() { ItemRequest(getUse, true, currCount, false); }

// Offers to use enough of the selected item to finish the job, limited by what the player holds.
void SpeedupItemWindow::setOptimizeUse()
{
    auto button = btnOptimizeUse.Get();
    if (!button)
        return;
    const auto job = Job();
    auto items = ItemProxy::Instance();
    const int64_t left = job ? job->Lefttime() : 0;
    const int64_t each = ItemProxy::getSpeedupItemTimeSeconds(currentItemID, 1);
    // An item that saves no time is ruled out here, before the division below.
    if (left < 1 || each <= 0 || !items) {
        SetShown(button.get(), false);
        return;
    }
    // As many as cover the time left, no more: an exact multiple takes no extra item.
    int64_t n = (left + each - 1) / each;
    // With 250 left and items of 60, (250 + 59) / 60 gives 5; with 240 left it gives 4. Holding 3
    // lowers either to 3.
    n = std::min<int64_t>(n, items->getPlayerItemCount(currentItemID));
    if (n < 1) {
        SetShown(button.get(), false);
        return;
    }
    if (auto label = lblOptimizeUse.Get())
        label->SetText(std::to_string(n));
    SetShown(button.get(), true);
}

// The count comes back from the label that setOptimizeUse wrote, so that text must stay a plain
// number: a separator or an added word would make this refuse it.
void SpeedupItemWindow::onClickOptimizeUse()
{
    auto label = lblOptimizeUse.Get();
    if (!label)
        return;
    const std::string& text = label->Text();
    int32_t count = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (ec != std::errc {} || end != text.data() + text.size() || count < 1) {
        ZRLog::PrintfWarning("SpeedupItemWindow: no count in \"" + text + "\"");
        return;
    }
    ItemRequest(btnOptimizeUse, false, count, true);
}

void SpeedupItemWindow::onClickFree()
{
    const auto job = Job();
    if (auto net = NetProxy::Instance(); net && job)
        net->OnInstantJob(job, job->Lefttime(), 0, nullptr);
    Close();
}

void SpeedupItemWindow::onClickInstantFinish()
{
    const auto job = Job();
    if (auto net = NetProxy::Instance(); net && job) {
        // Read once, so the time sent and the gold worked out from it belong together.
        const int32_t left = job->Lefttime();
        // The callback captures nothing of the window, which is already closed when the answer
        // comes back later.
        net->OnInstantJob(job, left, InstantGold(left), [] {
            if (auto toaster = ToasterProxy::Instance())
                toaster->ShowToaster(ZR::Translate("toaster.speedup_success"), "common_tanhao", 0);
        });
    }
    Close();
}

void SpeedupItemWindow::onSliderChange()
{
    GetAndUseItemWindow::onSliderChange();
    // The count may have changed with the slider, so the preview bar is drawn again after the base
    // has handled it.
    updateWorkerSlider();
}

ZR::MVC::NotificationInterests SpeedupItemWindowMediator::ListNotificationInterests()
{
    // Shared by both end notifications. The ids are compared, so another job ending leaves this
    // window open.
    auto jobEnded = [this](const ZR::MVC::NotificationPtr& n) {
        auto window = ShownWindow();
        auto ended = std::dynamic_pointer_cast<WorkerNotication>(n);
        if (!window || !ended || !ended->worker)
            return;
        if (auto job = window->Job(); job && job->id == ended->worker->id)
            window->Close();
    };
    return {
        { ItemNotication::PLAYER_ITEM_CHANGE,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto window = ShownWindow();
                auto changed = std::dynamic_pointer_cast<ItemNotication>(n);
                // Passes on the item's new count, so the window need not look it up.
                if (window && changed && changed->item)
                    window->ChangePlayerItem(changed->item->id(), changed->item->count);
            } },
        { DefaultNotication::WORKER_DOING,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto window = ShownWindow())
                    window->updateWorkerLeftTime();
            } },
        { WorkerNotication::WORKER_REACH_ENDTIME, jobEnded },
        { WorkerNotication::WORKER_FINISH, jobEnded },
    };
}
