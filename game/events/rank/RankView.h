#pragma once
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <memory>
#include <string_view>

// The leaderboard page ("settings_rank" in the settings window); its rankings come with
// the events' dialogs.
class RankView final : public engine::Cloneable<RankView, ZRContent> {
public:
    // Keeps the mediator registration of its source linked in.
    void Awake() override;
    std::string_view TypeName() const override { return "RankView"; }
    bool WantsUpdate() const override { return false; }
};

class RankViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "RankViewMediator";
    explicit RankViewMediator(const std::shared_ptr<RankView>& view) : ZRContentMediator(NAME, view) { }
};
