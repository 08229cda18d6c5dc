#pragma once
#include "engine/SceneObject.h"
#include <memory>
#include <string>

// The one live receiver of what native SDK code sends to the game by method name, on a
// scene object that survives scene loads. Start-up creates it before the start-up macro
// runs; a second one removes its own object.
class SDKTrackerCallbacks final : public engine::Component {
public:
    static constexpr float HIDE_INDICATOR_DELAY = 2;

    static std::shared_ptr<SDKTrackerCallbacks> Instance() { return s_instance.Get(); }
    // Read by nothing in this edition.
    bool isSwitchAccount { false };

    // The game's calls. They keep no state of the object, so they work before it exists.
    static void Login();
    static void UploadUserData();
    static void UploadUserAllianceData() { }
    // Removes the live receiver's object.
    static void Dispose();

    // The native side's calls, by name.
    void reloadGameWithUserInfo(const std::string& text);
    void payResponse(const std::string& text);
    void onExitGame(const std::string& text) { }
    void getWXUserInfo(const std::string& text);
    void DelayHideScreenIndicator();
    void HideScreenIndicator();

    // A native answer by method name, to the live receiver. Before it exists (tests of
    // the account pages) the WeChat answer is handled in its place.
    static void NativeMessage(const std::string& method, const std::string& text);
    // The WeChat user JSON: signs the WeChat bridge in or out and answers its caller.
    static void ApplyWXUserInfo(const std::string& text);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SDKTrackerCallbacks"; }
    bool WantsUpdate() const override { return false; }

private:
    bool IsInstance() const { return s_instance.Get().get() == this; }
    inline static engine::Weak<SDKTrackerCallbacks> s_instance;
};
