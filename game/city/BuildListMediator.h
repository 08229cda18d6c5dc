#pragma once
#include "core/mvc/Notification.h"
#include "game/city/BuildingVO.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class BuildList;
class GDSManager;
class IListItem;
class ZRListView;

// Offers the building types of one slot: field types on a field slot, the city types not
// yet built or being built on a city slot, only the miracle on its own slot; in the
// table's display order.
class BuildListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "BuildListMediator";
    static constexpr int32_t MIRACLE_SLOT = 15;
    // Slots above it are field slots.
    static constexpr int32_t LAST_CITY_SLOT = 99;

    explicit BuildListMediator(const std::shared_ptr<BuildList>& view);

    // -1 until the first opening.
    int32_t slotId { -1 };
    std::vector<ZRClient::BuildingPtr> buildList;

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    // The slot id as text; a return to the list (slot already known) keeps it as it was.
    void OnCreate(const std::any& data) override;

    void UpdateBuildingList();
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) const;
    // Moves the window on to the construct dialog for the record.
    void OnBuildHandler(const ZRClient::BuildingPtr& obj);
    void OnInfoHandler(const ZRClient::BuildingPtr& obj) { }
    void UpdateBuilding(const ZR::MVC::NotificationPtr& note);
    std::vector<ZRClient::BuildingPtr> BuildingVOList() const { return buildList; }
    // The static data model in the facade.
    static std::shared_ptr<::GDSManager> StaticData();

private:
    std::shared_ptr<BuildList> View() const;
    int m_infoId { 0 };
    int m_buildId { 0 };
};
