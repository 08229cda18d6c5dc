#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UIToggle.h"
#include <array>
#include <functional>
#include <string_view>

// The development builds' login panel on the loading screen: server set, test account,
// language and a few switches, confirmed before the start-up goes on.
class DevLogin final : public engine::Component {
public:
    static constexpr std::string_view DEV = "dev";
    static constexpr std::string_view BETA = "beta";
    static constexpr std::string_view STAGE = "stage";
    static constexpr std::string_view PROD = "prod";
    static constexpr std::array<std::string_view, 4> SERVER_SETS { DEV, BETA, STAGE, PROD };
    static constexpr std::string_view PORT_KEY = "port";
    static constexpr std::string_view LAN_KEY = "lan";
    static constexpr std::string_view SKIP_FTE_KEY = "skipFTE";

    engine::Weak<engine::UIPopupList> popServer;
    engine::Weak<engine::UIInput> lblName;
    engine::Weak<engine::UIInput> lblUser;
    engine::Weak<engine::UIPopupList> popLan;
    engine::Weak<engine::UIToggle> localGDS;
    engine::Weak<engine::UIToggle> skipFTE;
    std::function<void()> callback;

    // Runs at the end of every Show: a headless client confirms the panel here, as
    // nobody is there to press it.
    inline static std::function<void(DevLogin&)> AutoConfirm;

    void Show(std::function<void()> onConfirm);
    void Hide();
    void DebugLogin();
    void ClearCache();
    void ClearGDS();
    void ClearBundle();
    void ClearDB();
    void SwitchLocalGDS();
    void SwitchSkipFTE();
    // Picks a server set by name; false (selection kept) for a name not offered.
    bool SelectServer(std::string_view name);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "DevLogin"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
