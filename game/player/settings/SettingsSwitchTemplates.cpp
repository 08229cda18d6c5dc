// The notification and option pages' templates.
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "game/player/settings/SettingsBuild.h"
#include "game/player/settings/SettingsNotificationsView.h"
#include "game/player/settings/SettingsOptionsView.h"
#include "game/social/ReportLayout.h"
#include "ui/list/ZRListViewShadow.h"

namespace SettingsBuild {

namespace {

// Half of PAGE_HEIGHT puts the clip region's centre at y = -278, so it runs from 0 down to -556
// and matches rows placed at negative y from the page's top.
constexpr float PAGE_WIDTH = 1000, PAGE_HEIGHT = 556;

// A scroll view with its content and an edge shadow beside it.
Obj Scrolled(const Obj& root, engine::Weak<engine::SceneObject>& content, engine::Weak<ZRListViewShadow>& shadow)
{
    // The names matter as well as the objects: BuildOptions finds "scrollView" again by name. The
    // content hangs below the scroll area and moves with it, while the shadow is a child of root,
    // so it stays put at the edge. The weak references passed in are filled here, and the content
    // object is returned for the rows.
    auto area = Child(root, "scrollView");
    // The rows below the page's height scroll into its view.
    auto panel = area->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({ 0, -PAGE_HEIGHT / 2, PAGE_WIDTH, PAGE_HEIGHT });
    area->AddComponent<engine::UIScrollView>()->SetMovement(engine::UIScrollView::Movement::Vertical);
    auto inner = Child(area, "content");
    content = inner;
    auto edge = Child(root, "shadow");
    auto s = edge->AddComponent<ZRListViewShadow>();
    s->topshadow = Sprite(edge, "topshadow");
    s->bottomshadow = Sprite(edge, "bottomshadow");
    shadow = s;
    return inner;
}

}

// Builds a row for each entry of SettingsNotificationsView::Switches(). The names and methods
// arrays are matched to that list by index, so all three must keep the same order and length:
// entry 0 is "timer" with OnClickTimer, and a new switch needs a new string in both arrays.
void BuildNotifications(const Obj& root)
{
    auto view = std::make_shared<SettingsNotificationsView>();
    auto inner = Scrolled(root, view->content, view->shadow);
    const char* names[] = { "timer", "worldMap", "alliance", "allianceWar", "resource", "social", "event", "bonus" };
    const char* methods[] = { "OnClickTimer", "OnClickWorldMap", "OnClickAlliance", "OnClickAllianceWar", "OnClickResource", "OnClickSocial",
        "OnClickEvent", "OnClickBonus" };
    // The first row sits at -60 and each next one 130 lower, so the eighth lands at -60 - 7 * 130
    // = -970, well below the page's 556 and reachable by scrolling.
    float y = -60;
    for (size_t i = 0; i < SettingsNotificationsView::Switches().size(); ++i) {
        const auto& s = SettingsNotificationsView::Switches()[i];
        const std::string name = names[i];
        auto row = Child(inner, name, { 0, y, 0 });
        // The handler goes in as text, so a renamed view method must be renamed in the methods
        // array too. The pointers to members in s then say which of the view's fields take this
        // row's toggle and labels.
        auto toggle = Toggle(row, name + "Toggle", { 350, 0, 0 }, view, methods[i]);
        (*view).*s.toggle = toggle;
        (*view).*s.on = Label(toggle->ObjectPtr(), name + "On");
        (*view).*s.off = Label(toggle->ObjectPtr(), name + "Off");
        (*view).*s.title = Label(row, name + "Title", { -200, 20, 0 });
        (*view).*s.desc = Label(row, name + "Desc", { -200, -20, 0 });
        y -= 130;
    }
    Page(root, view);
}

void BuildOptions(const Obj& root)
{
    auto view = std::make_shared<SettingsOptionsView>();
    auto inner = Scrolled(root, view->content, view->shadow);
    // Scrolled returns just the content object, so the scroll view is fetched back from the object
    // it made under root.
    view->scrollView = root->Find("scrollView")->GetComponent<engine::UIScrollView>();
    view->lblSoundTitle = Label(inner, "lblSoundTitle", { 0, -30, 0 });
    // The references point straight at the view's weak fields, so assigning through a Row in the
    // loop below fills the view itself.
    struct Row {
        const char* name;
        const char* method;
        engine::Weak<engine::UIToggle>& toggle;
        engine::Weak<engine::UILabel>& on;
        engine::Weak<engine::UILabel>& off;
        engine::Weak<engine::UILabel>& label;
    };
    Row rows[] = {
        { "music", "OnClickMusic", view->music, view->musicOn, view->musicOff, view->lblMusic },
        { "sound", "OnClickSound", view->sound, view->soundOn, view->soundOff, view->lblSound },
        { "adviser", "OnClickAdviser", view->adviser, view->adviserOn, view->adviserOff, view->adviserLabel },
    };
    // Three rows at -100, -220 and -340, with the adviser's description right under the last at
    // -360. The positions after the loop are fixed, so a fourth row would land at -460, on top of
    // lblReset.
    float y = -100;
    for (Row& r : rows) {
        const std::string name = r.name;
        auto row = Child(inner, name + "Row", { 0, y, 0 });
        auto toggle = Toggle(row, name, { 350, 0, 0 }, view, r.method);
        r.toggle = toggle;
        r.on = Label(toggle->ObjectPtr(), name + "On");
        r.off = Label(toggle->ObjectPtr(), name + "Off");
        // The label names don't follow one pattern: the adviser's is "adviserLabel", not
        // "lblAdviser", so it can't be put together from the row's name.
        r.label = Label(row, std::string(name == "music" ? "lblMusic" : name == "sound" ? "lblSound" : "adviserLabel"), { -200, 0, 0 });
        y -= 120;
    }
    view->adviserDesc = Label(inner, "adviserDesc", { -200, -360, 0 });
    view->lblReset = Label(inner, "lblReset", { -200, -460, 0 });
    view->lblResetTip = Label(inner, "lblResetTip", { -200, -500, 0 });
    view->lblResetBtn = Label(Button(inner, "btnReset", { 350, -480, 0 }, view, "OnReset")->ObjectPtr(), "lblResetBtn");
    Button(inner, "btnFolder", { 350, -580, 0 }, view, "OnClickFolder");
    // This row comes below the reset and folder buttons, out of step with the loop's 120 spacing,
    // so it is placed by hand at -680.
    auto webRow = Child(inner, "webTranslationRow", { 0, -680, 0 });
    auto webToggle = Toggle(webRow, "webTranslation", { 350, 0, 0 }, view, "OnClickWebTranslation");
    view->webTranslation = webToggle;
    view->webTranslationOn = Label(webToggle->ObjectPtr(), "webTranslationOn");
    view->webTranslationOff = Label(webToggle->ObjectPtr(), "webTranslationOff");
    view->lblWebTranslation = Label(webRow, "lblWebTranslation", { -200, 0, 0 });
    Page(root, view);
}

}
