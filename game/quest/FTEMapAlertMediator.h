#pragma once
#include "ui/frame/ZRContentMediator.h"
#include <memory>
#include <string_view>

class FTEMapAlert;
class FTEMonsterResAlert;

// Titles the explanation "common.details" and fills it with the tapped cell.
class FTEMapAlertMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "FTEMapAlertMediator";
    explicit FTEMapAlertMediator(const std::shared_ptr<FTEMapAlert>& view);
    // Data that is no cell leaves the dialog as it is.
    void OnCreate(const std::any& data) override;
};

// The same for the monster resource explanation.
class FTEMonsterResAlertMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "FTEMonsterResAlertMediator";
    explicit FTEMonsterResAlertMediator(const std::shared_ptr<FTEMonsterResAlert>& view);
    void OnCreate(const std::any& data) override;
};
