#pragma once
#include "game/march/MapTowerList.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ZRServer {
struct FindGPSListVO;
}

// The list of the nearest map points the server finds (content "find_gps_list_content"),
// or of the cities in one fog tower's range (mode 4).
class FindGpsList final : public MapTowerList {
public:
    static constexpr std::string_view INDICATOR = "FIND_GPSLIST_INDICATOR";
    // Anchors the busy indicator.
    engine::Weak<engine::SceneObject> indicator;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "FindGpsList"; }
};

// Asks the server on every opening and shows the entries in the server's order; replies
// that come after the content has gone are dropped.
class FindGpsListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "FindGpsListMediator";
    explicit FindGpsListMediator(const std::shared_ptr<FindGpsList>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;

private:
    using Points = std::shared_ptr<std::vector<MapViewPointPtr>>;
    static void Search(const engine::Weak<FindGpsList>& view, const Points& result, int32_t type, int32_t followUp);
    static void Show(const engine::Weak<FindGpsList>& view, const Points& result);

    engine::Weak<FindGpsList> m_view;
};
