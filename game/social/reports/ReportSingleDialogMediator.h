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
class ReportSingleDialog;

// Opened with [mail id, content type, "1" for the attacking side]: asks for the mail and
// shows it once it arrives, while the dialog is still open.
class ReportSingleDialogMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ReportSingleDialogMediator";
    explicit ReportSingleDialogMediator(const std::shared_ptr<ReportSingleDialog>& view);

    std::vector<std::string> valueList;

    void OnCreate(const std::any& data) override;
    void CallBack(const std::shared_ptr<ZRClient::MessageContentVO>& vo);
    std::shared_ptr<ReportSingleDialog> Report() const;
    ZR::MVC::NotificationInterests ListNotificationInterests() override { return {}; }
};
