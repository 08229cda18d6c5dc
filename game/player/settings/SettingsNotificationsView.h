/*
 * Declares the push switch page and its mediator. The widgets are weak references that the table
 * returned by Switches groups into rows, so most of the work is written once and takes a row
 * index. The short named methods only bind an index to that shared code, which lets each button
 * have a handler of its own name. A tap first corrects the on and off labels and then stores or
 * sends the change.
 */
#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/ZRListViewShadow.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

// The push switches ("settings_notifications"): the timer reminder kept on the device,
// seven kept by the game server. A server toggle follows the server's answer.
class SettingsNotificationsView final : public engine::Cloneable<SettingsNotificationsView, ZRContent> {
public:
    // The height that initData gives to the list's shadow as that of its bottom item.
    static constexpr float HEIGHT = 1050;

    engine::Weak<engine::UIToggle> timerToggle, worldMapToggle, allianceToggle, allianceWarToggle, resourceToggle, socialToggle, eventToggle, bonusToggle;
    engine::Weak<engine::UILabel> timerOn, timerOff, worldMapOn, worldMapOff, allianceOn, allianceOff, allianceWarOn, allianceWarOff, resourceOn, resourceOff,
        socialOn, socialOff, eventOn, eventOff, bonusOn, bonusOff;
    engine::Weak<engine::UILabel> timerTitle, timerDesc, worldMapTitle, worldMapDesc, allianceTitle, allianceDesc, allianceWarTitle, allianceWarDesc,
        resourceTitle, resourceDesc, socialTitle, socialDesc, eventTitle, eventDesc, bonusTitle, bonusDesc;
    engine::Weak<ZRListViewShadow> shadow;
    engine::Weak<engine::SceneObject> content;
    // Stays 0 until initData runs; the shadow reads it through a callback bound in Awake.
    float height { 0 };

    // One switch of the page, in the page's order; slot -1: kept on the device.
    struct Switch {
        // A pointer to a member names a field without an instance, so it has to be applied to a
        // page with ->* to reach the widget.
        engine::Weak<engine::UIToggle> SettingsNotificationsView::*toggle;
        engine::Weak<engine::UILabel> SettingsNotificationsView::*on;
        engine::Weak<engine::UILabel> SettingsNotificationsView::*off;
        engine::Weak<engine::UILabel> SettingsNotificationsView::*title;
        engine::Weak<engine::UILabel> SettingsNotificationsView::*desc;
        // Views own no text, so the keys must outlive the static table. String literals do.
        std::string_view titleKey, descKey;
        // For the server's switches this is the index both in Settings::snsSwitch and in the
        // request's values, from 0 to 6.
        int32_t slot;
    };
    static const std::array<Switch, 8>& Switches();

    void initData();
    // The numbers here and below are row positions in Switches. Moving a row without changing them
    // would make a tap act on another switch.
    void setTimer() { SetLabels(0); }
    void setWorldMap() { SetLabels(1); }
    void setAlliance() { SetLabels(2); }
    void setAllianceWar() { SetLabels(3); }
    void setResource() { SetLabels(4); }
    void setSocial() { SetLabels(5); }
    void setEvent() { SetLabels(6); }
    void setBonus() { SetLabels(7); }
    // The timer skips OnClickServer because it has no server slot; its change is stored directly.
    void OnClickTimer() { setTimer(); ChangeTimer(); }
    void OnClickWorldMap() { OnClickServer(1); }
    void OnClickAlliance() { OnClickServer(2); }
    void OnClickAllianceWar() { OnClickServer(3); }
    void OnClickResource() { OnClickServer(4); }
    void OnClickSocial() { OnClickServer(5); }
    void OnClickEvent() { OnClickServer(6); }
    void OnClickBonus() { OnClickServer(7); }
    void ChangeTimer();
    void ChangeWorldMap() { ChangeServer(1); }
    void ChangeAlliance() { ChangeServer(2); }
    void ChangeAllianceWar() { ChangeServer(3); }
    void ChangeResource() { ChangeServer(4); }
    void ChangeSocial() { ChangeServer(5); }
    void ChangeEvent() { ChangeServer(6); }
    void ChangeBonus() { ChangeServer(7); }

    void Awake() override;
    void Start() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SettingsNotificationsView"; }
    bool WantsUpdate() const override { return false; }

private:
    // The index is not checked, so it must be below 8.
    bool Value(size_t index) const;
    void SetLabels(size_t index);
    void OnClickServer(size_t index)
    {
        // The labels follow the tap at once, before any reply; the reply may set them again.
        SetLabels(index);
        ChangeServer(index);
    }
    // Sends only this switch's key; the answer's slots win over the tap.
    void ChangeServer(size_t index);
};

// Gives the page its title and has it load the stored values when it is created.
class SettingsNotificationsViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SettingsNotificationsViewMediator";
    explicit SettingsNotificationsViewMediator(const std::shared_ptr<SettingsNotificationsView>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
};
