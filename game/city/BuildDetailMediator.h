#pragma once
#include "content/tables/ItemConstants.h"
#include "core/mvc/Notification.h"
#include "game/city/BuildingVO.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class BuildDetail;

// The construct and upgrade dialog's controller: opens a building one level up, and builds
// it through a queue, at once for gold, or goes to the building a requirement names.
class BuildDetailMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "BuildDetailMediator";
    static constexpr int32_t NEW_PLAYER_CASTLE_LEVEL = 6;
    static constexpr int32_t PROTECTION_CASTLE_LEVEL = 8;
    static constexpr const char* TOAST_ICON = "common_tanhao";

    explicit BuildDetailMediator(const std::shared_ptr<BuildDetail>& view);

    ZRClient::BuildingPtr buildVO;
    ZRClient::BuildingPtr nextBuildVO;
    int32_t itemId { 0 };
    int32_t itemCount { 0 };
    int32_t itemId2 { 0 };
    int32_t itemCount2 { 0 };

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    // Data that is no building record opens nothing.
    void OnCreate(const std::any& data) override;

    void InitView(const ZRClient::BuildingPtr& vo);
    void setTitle();
    void OnBuildHandler(const ZRClient::BuildingPtr& obj);
    void OnBuildNowHandler(const ZRClient::BuildingPtr& vo);
    void OnGotoHandler(int32_t type_id);
    // Notes the level's two items and their needed counts; whether both are held.
    bool IsItemEnough(const ZRClient::BuildingPtr& obj);
    void doClickBuildingUpgrade(const ZRClient::BuildingPtr& obj, ItemTypeConstants itemType);
    void ChangeResource(const ZR::MVC::NotificationPtr& note);

    // The warning text of raising the castle to obj's level; "" when there is none.
    static std::string CastleWarning(const ZRClient::BuildingVO& obj);

private:
    std::shared_ptr<BuildDetail> View() const;
    std::string WindowId() const;
    void CloseWindow() const;
    // Runs next at once, or after the player confirmed the castle warning.
    static void AfterCastleWarning(const ZRClient::BuildingVO& obj, std::function<void()> next);
    int m_buildId { 0 };
    int m_buildNowId { 0 };
    int m_gotoId { 0 };
};
