#pragma once
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class PlayerLevelupView;

// The level-up panel as the dialog content "playerlevelupview_content": its data is the
// level to show; once the page goes, that level counts as shown and the flow goes on.
class PlayerLevelupViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "PlayerLevelupViewMediator";
    explicit PlayerLevelupViewMediator(const std::shared_ptr<PlayerLevelupView>& view);

    std::shared_ptr<PlayerLevelupView> View() const;
    void OnCreate(const std::any& data) override;
    void OnRemove() override;

private:
    // The level shown; the page may be gone by the time the mediator is removed.
    std::optional<int32_t> m_to;
};
