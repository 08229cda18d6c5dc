#pragma once
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string_view>

class TaskView;

// Opens the quest dialog on its tab, keeps it in step with the quest lists while it shows,
// and tells the tutorial when a row finished its claim.
class TaskViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "TaskViewMediator";
    explicit TaskViewMediator(const std::shared_ptr<TaskView>& view);

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    // data: none (the kingdom tab) or the tab as an integer.
    void OnCreate(const std::any& data) override;

private:
    std::shared_ptr<TaskView> View() const;
};
