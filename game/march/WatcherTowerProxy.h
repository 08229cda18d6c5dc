#pragma once
#include "core/mvc/Proxy.h"
#include "game/march/WatchTowerVO.h"
#include <memory>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiMarchInfo;
}

// The marches the watchtower sees coming towards the player.
class WatcherTowerProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "WatcherTowerProxy";
    static constexpr std::string_view UPDATE_WATCH_TOWER = "update_watch_tower";
    WatcherTowerProxy() : Proxy(NAME) { }
    static std::shared_ptr<WatcherTowerProxy> Instance() { return FindRegistered<WatcherTowerProxy>(NAME); }
    static std::shared_ptr<WatcherTowerProxy> Instapnce() { return Instance(); }

    // In the server's order; every seed refills this same list.
    std::vector<std::shared_ptr<ZRView::WatchTowerVO>> watchList;
    const std::vector<std::shared_ptr<ZRView::WatchTowerVO>>& WatchtowerList() const { return watchList; }

    // Rebuilds the list; the tower glows while the last march is not ignored (an empty list
    // hides the glow); then "update_watch_tower".
    void Seed(const std::vector<ZRServer::ApiMarchInfo>& marchInfos);
    // The level of the city's first watchtower; 0 without one.
    static int32_t watchtowerLevel();
    // The watchtower's dialog with the list of those marches.
    static void ShowWatchTower();
};
