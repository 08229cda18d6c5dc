#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/MarketHelpInfo.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
}
class MarketViewItem;

// Resource help to an ally: food, wood, stone and ore within the caravan capacity of the
// market, less the trade tax, sent as a resource-help march.
class MarketView final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "market_dialog";
    static constexpr std::string_view CONTENT_ID = "market_content";
    static constexpr int32_t MARKET_BUILDING = 9;
    static constexpr size_t KINDS = 4;

    std::vector<engine::Weak<MarketViewItem>> itemList;
    // By resource kind - 1.
    std::array<engine::Weak<engine::UILabel>, KINDS> lblRes;
    engine::Weak<engine::UILabel> lblCaravan, lblCaravanCaption, lblRate, lblRateCaption, lblTime, lblActualSend, lblSend;
    engine::Weak<engine::UIButton> btnSend;
    engine::Weak<engine::SceneObject> stoneGroup, oreGroup;
    std::shared_ptr<MarketHelpInfo> helpInfo;
    // Kind -> the chosen amount.
    std::map<int32_t, int64_t> ResourceDict { { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 } };
    std::function<void(int32_t, const ZR::OutsideText&)> OnResHelpHandler;
    // The market's figures, read anew at each use (tests give their own).
    std::function<int64_t()> capacityOf { &MarketView::TotalCapacity };
    std::function<double()> taxRateOf { &MarketView::TaxRate };
    std::function<int32_t(int32_t)> weightOf { &MarketView::Weight };

    // The trade-total property over the markets' effect, each cut to an integer.
    static int64_t TotalCapacity();
    // The trade-tax property over the markets' effect, as a fraction.
    static double TaxRate();
    // The gathering weight of food, wood, stone, ore and gold; 1 for other kinds, and for
    // a weight that is not above 0.
    static int32_t Weight(int32_t kind);
    // Below 10 the shortest text of the percentage; from 10 the pattern "00%".
    static std::string RateText(double rate);

    int32_t WeightOf(int32_t kind) const;
    // The amount times its weight, up to the next whole number.
    int64_t Load(int32_t kind, int64_t amount) const;
    int64_t CurrentLoad() const;
    // (1 - tax) times the amount, cut to an integer.
    int64_t AfterTax(int64_t amount) const;
    // What of w fits the caravan beside the other kinds; it becomes the kind's amount.
    int64_t CapacityRule(int32_t kind, int64_t wanted);
    void RefreshSendButton();
    void RefreshCaravan();
    void RefreshRate();
    // Everything back to 0 and shown again.
    void ResetAll();
    void OnClickSend();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "MarketView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class MarketViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MarketViewMediator";
    explicit MarketViewMediator(const std::shared_ptr<MarketView>& view) : ZRContentMediator(NAME, view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    // The confirmation, then the march with the after-tax amounts.
    void OnResHelp(int32_t playerId, const ZR::OutsideText& name);
    void OnHelpSent(const ZR::MVC::NotificationPtr& note);

private:
    std::shared_ptr<MarketView> View() const { return std::dynamic_pointer_cast<MarketView>(Page()); }
};
