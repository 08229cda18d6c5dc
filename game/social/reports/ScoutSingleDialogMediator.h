#pragma once
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRClient {
class MessageContentVO;
}
class ScoutSingleDialog;

// Opened with [mail id, content type]: asks for the mail and shows it once it arrives,
// while the dialog is still open.
class ScoutSingleDialogMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ScoutSingleDialogMediator";
    explicit ScoutSingleDialogMediator(const std::shared_ptr<ScoutSingleDialog>& view);

    std::vector<std::string> valueList;

    void OnCreate(const std::any& data) override;
    void CallBack(const std::shared_ptr<ZRClient::MessageContentVO>& vo);
    std::shared_ptr<ScoutSingleDialog> Scout() const;
    ZR::MVC::NotificationInterests ListNotificationInterests() override { return {}; }
};
