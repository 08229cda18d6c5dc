#pragma once
#include "game/items/GetAndUseItemData.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
}

// The window that uses a held item, or buys one with gold and uses it ("getanduse_item_content",
// shown in the quick window). So far it holds the price, the count and the two uses of the
// portrait-change item; the item screens bring the list of candidates.
class GetAndUseItemWindow : public ZRContent {
public:
    static constexpr int32_t CHANGE_AVATAR_ITEM = 40102;

    engine::Weak<engine::UILabel> goldLabel;
    std::shared_ptr<GetAndUseItemData> itemData;
    // Gold of one item in the store, and the count chosen.
    int32_t storePrice { 0 };
    int32_t currCount { 1 };

    virtual void initData(const std::shared_ptr<GetAndUseItemData>& data);
    // Uses a held item.
    virtual void onClickUse();
    // Buys the item with gold and uses it.
    virtual void onClickGetUse();
    // The first candidate; 0 without data.
    int32_t FirstId() const;
    // The quick window hides with the window in it.
    void Close();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "GetAndUseItemWindow"; }
    bool WantsUpdate() const override { return false; }
};

// Hands the window its item data.
class GetAndUseItemWindowMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "GetAndUseItemWindowMediator";
    explicit GetAndUseItemWindowMediator(const std::shared_ptr<GetAndUseItemWindow>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
};
