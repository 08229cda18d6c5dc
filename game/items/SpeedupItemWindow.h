#pragma once
#include "game/city/Worker.h"
#include "game/items/GetAndUseItemWindow.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class TweenRotation;
}
class ExtProgressbar;

// The speed-up window of one running job ("speedup_item_content", in the quick window): the
// job's speed-up items with one picked for the player, the time left and the progress the
// picked item would add, item use, buy-and-use, the use of as many held items as finish the
// job, and the free or gold finish.
class SpeedupItemWindow final : public GetAndUseItemWindow {
public:
    static constexpr int32_t TITLE_WIDTH = 666;
    // Below this many rows the list is not scrolled to the picked row.
    static constexpr int32_t SCROLL_ROWS = 7;
    static constexpr float SCROLL_END_MARGIN = 8;
    static constexpr float CLIP_SOFTNESS_X = 16;

    engine::Weak<engine::UIButton> instantFinish;
    engine::Weak<engine::UILabel> instantFinishText;
    engine::Weak<engine::UILabel> instantFinishGold;
    engine::Weak<engine::UIButton> free;
    engine::Weak<engine::UILabel> freeText;
    engine::Weak<engine::UILabel> speedupTimeText;
    engine::Weak<engine::UILabel> freeTimeText;
    engine::Weak<ExtProgressbar> timeProgress;
    engine::Weak<engine::TweenRotation> sandGlassRotation;
    engine::Weak<engine::UIButton> btnOptimizeUse;
    engine::Weak<engine::UILabel> lblOptimizeUse;

    void initData(const std::shared_ptr<GetAndUseItemData>& data) override;
    void updateUI() override;
    void onSliderChange() override;
    void onClickUse() override;
    void onClickGetUse() override;
    // The template's layout stays.
    void setPosition() override { }
    void selected() override;
    void setGetAndUsehaveItem(const ItemPtr& record) override;
    void setGetAndUseNoItem(const ItemPtr& record) override;

    void onClickOptimizeUse();
    void onClickFree();
    void onClickInstantFinish();
    // The finish buttons, the time text and the bars; closes at no time left.
    void updateWorkerLeftTime();
    void autoSelectItem(const ZRClient::WorkerPtr& job);
    // The optimal-use button after a use: as many held items as finish the job.
    void setOptimizeUse();
    void updateWorkerSlider();
    void setListPosition(int32_t itemID);
    void setListPosition(int32_t index, int32_t count);
    // The job the window speeds up; null when the target is none.
    ZRClient::WorkerPtr Job() const;
    // The gold of finishing the rest of the job at once.
    static int32_t InstantGold(int32_t secondsLeft);

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SpeedupItemWindow"; }

private:
    void Spin(bool on);
    void ItemRequest(const engine::Weak<engine::UIButton>& button, bool buy, int32_t count, bool afterSuccess);
};

class SpeedupItemWindowMediator final : public ItemWindowMediator<SpeedupItemWindow> {
public:
    static constexpr std::string_view NAME = "SpeedupItemWindowMediator";
    explicit SpeedupItemWindowMediator(const std::shared_ptr<SpeedupItemWindow>& view) : ItemWindowMediator(NAME, view) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
};
