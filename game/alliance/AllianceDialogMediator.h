#pragma once
#include "game/alliance/AllianceDialog.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Answers the alliance dialog's events: the feature contents in the same window, the
// editors in the top popup, the model's operations and requests; refreshes the dialog on
// the alliance's notifications.
class AllianceDialogMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceDialogMediator";
    static constexpr int32_t NOTICE_LIMIT = 125;
    explicit AllianceDialogMediator(const std::shared_ptr<AllianceDialog>& view) : ZRContentMediator(NAME, view) { }

    int64_t allianceID { 0 };

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;

    void OnSendMessageHandler();
    void OnMassMessageHandler();
    void OnAllianceGiftHandler();
    void OnEditNoticeHandler();
    void OnAllianceEditDescHandler(const std::string& desc);
    void OnAllianceJoinHandler();
    void OnUpdateDynamicNumberHandler(int32_t count);
    void OnGetDynamicMsgListHandler(int32_t type, int32_t page, const std::shared_ptr<engine::SceneObject>& row);

private:
    std::shared_ptr<AllianceDialog> View() const { return std::dynamic_pointer_cast<AllianceDialog>(Page()); }
    // The content in the dialog's own window, so back returns here.
    void Open(std::string_view contentId, std::any data = {}) const;
    void Attach(bool on);
};
