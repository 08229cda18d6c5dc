#pragma once
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string_view>

// A page for the gathering time that no window lists and nothing opens: the start dialog
// chooses the time itself.
class SelectRallyTime final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "select_rally_time";

    std::string_view TypeName() const override { return "SelectRallyTime"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class SelectRallyTimeMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SelectRallyTimeMediator";
    explicit SelectRallyTimeMediator(const std::shared_ptr<SelectRallyTime>& view) : ZRContentMediator(NAME, view) { }

    void OnCreate(const std::any&) override { }
};
