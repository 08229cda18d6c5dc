#pragma once
#include "core/services/IGameSupportManager.h"
#include <string_view>

// The player's support: the support page and the store's rating page, both opened in
// the browser. Installed as Service<IGameSupportManager>.
class GameSupportManager final : public IGameSupportManager {
public:
    static constexpr std::string_view SUPPORT_URL = "https://support.zrgame.example/";

    void ContactUs() override;
    // Only a store or https address is opened.
    void ShowNativeAppRating();
};
