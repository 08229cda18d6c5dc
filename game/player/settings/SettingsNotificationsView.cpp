/*
 * Fills and runs the page of push switches from one table, in which each row ties a toggle and its
 * labels to a text key and a server slot. initData copies the stored settings into the toggles. A
 * tap on the timer row is stored through Settings at once, while a tap on another row sends a
 * request, and the toggle is then set again from Settings::snsSwitch. Rows are addressed by their
 * index in the table throughout.
 */
#include "game/player/settings/SettingsNotificationsView.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/time/Settings.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetProxy.h"
#include "ui/widgets/ViewEvents.h"

namespace {
using ViewEvents::SetText;

const bool registered = ZR::MVC::RegisterAttribute::Register<SettingsNotificationsView, SettingsNotificationsViewMediator>();

using V = SettingsNotificationsView;

void SetShown(const engine::Weak<engine::UILabel>& label, bool on)
{
    // A label that is gone, or has no object, is passed over silently.
    auto l = label.Get();
    if (auto* o = l ? l->Object() : nullptr)
        o->SetActive(on);
}

// The request's values: this slot's 1 or 0, every other switch left out (-1).
std::array<int32_t, 7> Only(int32_t slot, bool on)
{
    std::array<int32_t, 7> values;
    values.fill(-1);
    // Slot 2 switched on gives -1, -1, 1, -1, -1, -1, -1. The slot must lie in 0 to 6: the timer's
    // -1 would index far outside the array, so the timer row must not come here.
    values[static_cast<size_t>(slot)] = on ? 1 : 0;
    return values;
}

}

// The rows hold pointers to members, not widgets, so one static table serves every instance of the
// page. The order is fixed by the indexes written into the header's methods: row 0 is the timer,
// and each later row has slot = index - 1, as row 3, alliance war, has slot 2.
const std::array<V::Switch, 8>& SettingsNotificationsView::Switches()
{
    static const std::array<Switch, 8> table { {
        { &V::timerToggle, &V::timerOn, &V::timerOff, &V::timerTitle, &V::timerDesc, "settings.notifications.timer.title",
            "settings.notifications.timer.desc", -1 },
        { &V::worldMapToggle, &V::worldMapOn, &V::worldMapOff, &V::worldMapTitle, &V::worldMapDesc, "settings.notifications.worldmap.title",
            "settings.notifications.worldmap.desc", 0 },
        { &V::allianceToggle, &V::allianceOn, &V::allianceOff, &V::allianceTitle, &V::allianceDesc, "settings.notifications.alliance.title",
            "settings.notifications.alliance.desc", 1 },
        { &V::allianceWarToggle, &V::allianceWarOn, &V::allianceWarOff, &V::allianceWarTitle, &V::allianceWarDesc,
            "settings.notifications.alliance_war.title", "settings.notifications.alliance_war.desc", 2 },
        { &V::resourceToggle, &V::resourceOn, &V::resourceOff, &V::resourceTitle, &V::resourceDesc, "settings.notifications.resource.title",
            "settings.notifications.resource.desc", 3 },
        { &V::socialToggle, &V::socialOn, &V::socialOff, &V::socialTitle, &V::socialDesc, "settings.notifications.social.title",
            "settings.notifications.social.desc", 4 },
        { &V::eventToggle, &V::eventOn, &V::eventOff, &V::eventTitle, &V::eventDesc, "settings.notifications.event.title",
            "settings.notifications.event.desc", 5 },
        { &V::bonusToggle, &V::bonusOn, &V::bonusOff, &V::bonusTitle, &V::bonusDesc, "settings.notifications.bonus.title",
            "settings.notifications.bonus.desc", 6 },
    } };
    return table;
}

const engine::MethodTable& SettingsNotificationsView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<V>(ZRContent::Methods(),
        { { "OnClickTimer", &V::OnClickTimer }, { "OnClickWorldMap", &V::OnClickWorldMap }, { "OnClickAlliance", &V::OnClickAlliance },
            { "OnClickAllianceWar", &V::OnClickAllianceWar }, { "OnClickResource", &V::OnClickResource }, { "OnClickSocial", &V::OnClickSocial },
            { "OnClickEvent", &V::OnClickEvent }, { "OnClickBonus", &V::OnClickBonus } });
    return t;
}

void SettingsNotificationsView::Awake()
{
    (void)registered;
    if (auto s = shadow.Get()) {
        // The callbacks hold the content weakly, so the shadow does not keep it alive. They read
        // its position at each call and answer 0 once it is gone.
        engine::Weak<engine::SceneObject> scrolled = content;
        auto y = [scrolled] {
            auto o = scrolled.Get();
            return o ? o->LocalPosition().y : 0.0f;
        };
        s->GetTopItemY = y;
        s->GetBottomItemY = y;
        // The field is read when the shadow asks, not now, so the value that initData sets later
        // is the one it gets.
        s->GetBottomItemHeight = [this] { return height; };
    }
}

void SettingsNotificationsView::Start()
{
    for (const auto& s : Switches()) {
        // this->*s.on applies the row's member pointer to this page and yields its own label.
        SetText(this->*s.on, ZR::Translate("common.on"));
        SetText(this->*s.off, ZR::Translate("common.off"));
        SetText(this->*s.title, ZR::Translate(s.titleKey));
        SetText(this->*s.desc, ZR::Translate(s.descKey));
    }
}

bool SettingsNotificationsView::Value(size_t index) const
{
    auto toggle = (this->*Switches()[index].toggle).Get();
    // A missing toggle counts as off.
    return toggle && toggle->Value();
}

void SettingsNotificationsView::SetLabels(size_t index)
{
    const auto& s = Switches()[index];
    const bool on = Value(index);
    SetShown(this->*s.on, on);
    SetShown(this->*s.off, !on);
}

void SettingsNotificationsView::initData()
{
    for (size_t i = 0; i < Switches().size(); ++i) {
        const auto& s = Switches()[i];
        // A negative slot marks the setting kept on the device. For the others only a stored 1
        // means on; any other value shows as off.
        const bool on = s.slot < 0 ? Settings::TimerNotificationOn() : Settings::snsSwitch[static_cast<size_t>(s.slot)] == 1;
        if (auto toggle = (this->*s.toggle).Get())
            toggle->Set(on, false);
    }
    // The labels are derived from the toggles, so this pass needs the toggles to be set already.
    for (size_t i = 0; i < Switches().size(); ++i)
        SetLabels(i);
    // Set before UpdateShadow, since the shadow's height callback returns this field and would
    // otherwise still give 0 on the first opening.
    height = HEIGHT;
    if (auto s = shadow.Get())
        s->UpdateShadow();
}

// Row 0 is the timer. No request is involved, so the tapped value stands as it is.
void SettingsNotificationsView::ChangeTimer() { Settings::SetTimerNotificationOn(Value(0)); }

void SettingsNotificationsView::ChangeServer(size_t index)
{
    const auto net = NetProxy::Instance();
    if (!net)
        return;
    const int32_t slot = Switches()[index].slot;
    const auto v = Only(slot, Value(index));
    // The reply may come after the page has closed. A weak reference lets the page go meanwhile,
    // and the callback then finds no toggle and returns.
    engine::Weak<SettingsNotificationsView> weak(std::static_pointer_cast<SettingsNotificationsView>(shared_from_this()));
    // The toggle shows the stored switch after the reply, and after a failure too: else it
    // would show a setting the server never took.
    auto showStored = [weak, index, slot] {
        auto view = weak.Get();
        auto toggle = view ? (view.get()->*Switches()[index].toggle).Get() : nullptr;
        if (!toggle)
            return;
        // The value comes from Settings, not from the tap, so a refused change flips the toggle
        // back. The labels follow afterwards because they read the toggle.
        toggle->Set(Settings::snsSwitch[static_cast<size_t>(slot)] == 1, false);
        view->SetLabels(index);
        // Only the last row, index 7, writes a log line.
        if (index == Switches().size() - 1)
            ZRLog::Printf("bonus notification: " + std::string(toggle->Value() ? "on" : "off"));
    };
    // The seven values go out in slot order, and the same callback serves both outcomes.
    net->OnSNSSettings("", v[0], v[1], v[2], v[3], v[4], v[5], v[6], showStored, showStored);
}

void SettingsNotificationsViewMediator::OnCreate(const std::any&)
{
    // The page is filled anew from the stored settings each time this runs.
    SetTitle(ZR::Translate("settings.notifications"));
    if (auto view = std::dynamic_pointer_cast<SettingsNotificationsView>(Page()))
        view->initData();
}
