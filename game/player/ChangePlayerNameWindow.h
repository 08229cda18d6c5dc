#pragma once
#include "core/text/OutsideText.h"
#include "game/items/GetAndUseItemWindow.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIInput;
class UILabel;
}

// The rename window ("player_changename_content" in the quick window): renames the
// player with item 40101, or a dragon (the item data's payload) with item 40103.
class ChangePlayerNameWindow final : public GetAndUseItemWindow {
public:
    static constexpr int32_t RENAME_PLAYER_ITEM = 40101;
    static constexpr int32_t RENAME_DRAGON_ITEM = 40103;
    static constexpr std::string_view HINT = "input.name.notice";

    engine::Weak<engine::UIInput> input;
    engine::Weak<engine::UILabel> inputText;

    void initData(const std::shared_ptr<GetAndUseItemData>& data) override;
    void onClickUse() override;
    void onClickGetUse() override;
    void onInputSubmit() { }

    // The input without blanks around it and without emoji.
    ZR::OutsideText Name() const;
    static std::string CleanName(std::string_view text);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ChangePlayerNameWindow"; }

private:
    void RenameDragon(const std::string& name) const;
};

class ChangePlayerNameWindowMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ChangePlayerNameWindowMediator";
    explicit ChangePlayerNameWindowMediator(const std::shared_ptr<ChangePlayerNameWindow>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
};
