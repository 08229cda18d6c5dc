#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/ZRListViewShadow.h"
#include <functional>
#include <memory>
#include <string_view>

// The options ("settings_options_content"): music, sound effects, the adviser and the
// web translation kept on the device, and the reset that empties the local mail and restarts.
class SettingsOptionsView final : public engine::Cloneable<SettingsOptionsView, ZRContent> {
public:
    static constexpr std::string_view MUSIC_KEY = "music_toggle";
    static constexpr std::string_view SOUND_KEY = "sound_toggle";
    static constexpr std::string_view ADVISER_KEY = "adviser_toggle";

    engine::Weak<engine::UIToggle> music, sound, adviser, webTranslation;
    engine::Weak<engine::UILabel> musicOn, musicOff, soundOn, soundOff, adviserOn, adviserOff, webTranslationOn, webTranslationOff, lblWebTranslation;
    engine::Weak<engine::UILabel> lblMusic, lblSound, lblSoundTitle, adviserLabel, adviserDesc, lblReset, lblResetTip, lblResetBtn;
    engine::Weak<engine::UIScrollView> scrollView;
    engine::Weak<engine::SceneObject> content;
    engine::Weak<ZRListViewShadow> shadow;

    std::function<void(bool)> OnChangeMusicHandler, OnChnageSoundHandler, OnChangeAdviserHandler, OnChangeWebTranslationHandler;
    std::function<void()> OnResetHandler;

    // Whether a stored switch is on: absent or non-zero.
    static bool IsOn(std::string_view key);

    void initData(bool musicOn, bool soundOn, bool adviserOn, bool webTranslationOn = false);
    void setMusic();
    void setSound();
    void setAdviser();
    void setWebTranslation();
    void OnClickMusic();
    void OnClickSound();
    void OnClickAdviser();
    void OnClickWebTranslation();
    void OnReset();
    void OnClickFolder() { }

    void Awake() override;
    void Start() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SettingsOptionsView"; }
    bool WantsUpdate() const override { return false; }
};

class SettingsOptionsViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SettingsOptionsViewMediator";
    explicit SettingsOptionsViewMediator(const std::shared_ptr<SettingsOptionsView>& view) : ZRContentMediator(NAME, view) { }

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;

    void ChangeMusic(bool on);
    void ChangeSound(bool on);
    void ChangeAdviser(bool on);
    // Off by default: chat and mail texts then go to the game server only.
    void ChangeWebTranslation(bool on);
    // Empties the local mail store and restarts, without asking.
    void ResetHandler();
};
