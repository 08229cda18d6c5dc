#pragma once
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

// The page the rally and the defence tabs share: the attack or the defend entries of the
// stored hall-of-war list, one row each, asked again every time the page shows.
class AllianceWarView final : public BaseListView {
public:
    static constexpr std::string_view CONTENT_ID = "alliancewarview_content";
    static constexpr int32_t TYPE_WAR_RALLY = 1, TYPE_WAR_DEFENSE = 2, TYPE_WAR_HISTORY = 3;
    static constexpr int32_t CITY_HALLOFWAR_MARCH_LIST = 13035;

    int32_t type { 0 };
    // A list request is out.
    bool isRequesting { false };

    void refreshRallyList();
    // The stored list's entries of this page's kind, as new rows.
    void fillRallyList();
    // record: an AllianceWarItemPtr; the rally detail in this page's window.
    void clickWarRallyItem(const std::any& record);
    // position: the target's std::array<int32_t, 2>; the map there.
    void clickDefenseIco(const std::any& position);

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceWarView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class AllianceWarViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceWarViewMediator";
    explicit AllianceWarViewMediator(const std::shared_ptr<AllianceWarView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    // Each showing of the page: cleared, its kind set, the list asked for.
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    engine::Weak<AllianceWarView> m_view;
};
