#pragma once
#include "core/mvc/Proxy.h"
#include "game/troops/TroopWorker.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The troop model; the city model holds the troop counts. So far the toasts of finished
// training and of dismissal.
class TroopProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "TroopProxy";
    static constexpr std::string_view TRAIN_FINISHED_TOAST = "toaster.troop.finished";
    static constexpr std::string_view DISMISS_TOAST = "toaster.troop.dismiss";
    static constexpr std::string_view TOAST_ICON = "common_tanhao";

    TroopProxy() : Proxy(NAME) { }
    static std::shared_ptr<TroopProxy> Instance() { return FindRegistered<TroopProxy>(NAME); }

    // "toaster.troop.finished" with the player's name, the count and the troop's name.
    void ShowTrainFinishToaster(const ZRClient::TroopWorker& trainworker);
    // The same with "toaster.troop.dismiss".
    void ShowDismissToaster(int32_t t_type, int32_t t_count);

private:
    void Show(std::string_view key, int32_t type, int32_t count);
};
