#pragma once
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include "ui/frame/ZRContent.h"
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}

// The quick shop's page ("quick_shop" in the quick window): one row for each thing that
// is missing, the gold for all of it or the free button, and the line that says why.
class QuickShop final : public ZRContent {
public:
    static constexpr int32_t GOLD_GAP = 5;

    // Raised by OnBuy; the mediator subscribes while it is registered.
    std::function<void()> BuyHandler;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UISprite> goldContainer;
    engine::Weak<engine::UISprite> imgGold;
    engine::Weak<engine::UILabel> lblGold;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<engine::SceneObject> time;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::SceneObject> item;
    engine::Weak<engine::UITexture> icoItem;
    engine::Weak<engine::UILabel> lblItem;
    engine::Weak<engine::SceneObject> item2;
    engine::Weak<engine::UITexture> icoItem2;
    engine::Weak<engine::UILabel> lblItem2;
    engine::Weak<engine::SceneObject> food;
    engine::Weak<engine::UILabel> lblFood;
    engine::Weak<engine::SceneObject> wood;
    engine::Weak<engine::UILabel> lblWood;
    engine::Weak<engine::SceneObject> stone;
    engine::Weak<engine::UILabel> lblStone;
    engine::Weak<engine::SceneObject> ore;
    engine::Weak<engine::UILabel> lblOre;
    engine::Weak<engine::UIButton> btnFree;
    engine::Weak<engine::UILabel> lblFree;

    // The time row while the job has time left; hidden without a job.
    void UpdateTime(const ZRClient::WorkerPtr& busyWorker);
    // Each item row while its count is above 0.
    void UpdateItem(const std::string& icoPath, int32_t count, const std::string& icoPath2, int32_t count2);
    void UpdateResources(int64_t food, int64_t wood, int64_t stone, int64_t ore);
    // The price box with the gold, or the free button at 0.
    void UpdateGold(int32_t gold);
    // The row while amount is above 0, its label showing it.
    void Layout(int64_t amount, const engine::Weak<engine::SceneObject>& row, const engine::Weak<engine::UILabel>& label);
    // Changes the row only when its visibility differs.
    static void UpdateUI(bool show, const engine::Weak<engine::SceneObject>& row);
    void OnBuy();

    // Once, when the template has built the page: the line empty, the free button's text.
    void Created();
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "QuickShop"; }
    bool WantsUpdate() const override { return false; }

private:
    void ShowItemRow(const engine::Weak<engine::SceneObject>& row, const engine::Weak<engine::UITexture>& icon, const engine::Weak<engine::UILabel>& label,
        const std::string& path, int32_t count);
};
