// The settings hub's and the language page's templates.
#include "content/LanguageManager.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/player/settings/SettingsBuild.h"
#include "game/player/settings/SettingsDialog.h"
#include "game/player/settings/SettingsLanguageView.h"
#include "game/social/ReportLayout.h"

namespace SettingsBuild {

// The view is made before any widget, because each button is bound to it together with the name of
// the handler to run. The entries differ only in name, handler and label field, so one table
// drives a single loop.
void BuildDialog(const Obj& root)
{
    auto view = std::make_shared<SettingsDialog>();
    struct Entry {
        const char* name;
        const char* method;
        // This is a reference into the view, so assigning e.label in the loop fills the view's own
        // field. A copy would leave the view's labels unset.
        engine::Weak<engine::UILabel>& label;
    };
    Entry entries[] = {
        { "Account", "OnClickAccount", view->lblAccount },
        { "Option", "OnClickOptions", view->lblOption },
        { "Search", "OnClickSearch", view->lblSearch },
        { "BlockUser", "OnClickBlockedUsers", view->lblBlockUser },
        { "HowtoPlay", "OnClickHowToPlay", view->lblHowtoPlay },
        { "LeaderBoard", "OnClickLeaderboard", view->lblLeaderBoard },
        { "Notifications", "OnClickNotifications", view->lblNotifications },
        { "Language", "OnClickLanguage", view->lblLanguage },
        { "Achievement", "OnClickAchievement", view->lblAchievement },
    };
    int n = 0;
    for (Entry& e : entries) {
        // Five entries fill a row, 180 apart and centred on 0. Language is entry 7: 7 % 5 = 2
        // gives x = 2 * 180 - 360 = 0, and as 7 is not below 5 it stands in the second row at y =
        // -280.
        const float x = static_cast<float>(n % 5) * 180 - 360;
        const float y = n < 5 ? -100.0f : -280.0f;
        auto button = Button(root, std::string("btn") + e.name, { x, y, 0 }, view, e.method);
        e.label = Label(button->ObjectPtr(), std::string("lbl") + e.name, { 0, -70, 0 });
        // The name is wrapped in a std::string because == on two const char pointers would compare
        // addresses, not text.
        if (std::string(e.name) == "Language") {
            view->language_icon = Sprite(button->ObjectPtr(), "language_icon");
            auto iconObject = view->language_icon.Get()->ObjectPtr();
            iconObject->AddComponent<engine::BoxCollider>()->SetSize({ 40, 40, 0 });
        }
        // The background is the sprite on the button's own object, not a child made for it as the
        // language icon is.
        if (std::string(e.name) == "Achievement")
            view->achievementBg = button->ObjectPtr()->GetComponent<engine::UISprite>();
        ++n;
    }
    view->lblUserID = Label(root, "lblUserID", { -300, -420, 0 });
    view->lblServerTime = Label(root, "lblServerTime", { -300, -460, 0 });
    auto mail = Button(root, "supportEmail", { 200, -460, 0 }, view, "OnClickSupportEmail");
    view->lblSupportEmail = Label(mail->ObjectPtr(), "lblSupportEmail");
    Page(root, view);
}

void BuildLanguage(const Obj& root)
{
    auto view = std::make_shared<SettingsLanguageView>();
    // The marker takes a button's local position: both stand in one frame.
    auto languages = Child(root, "languages");
    auto list = Child(languages, "buttons");
    view->buttons = list;
    // The bound is inclusive and tied to tr, so a language numbered after tr gets no button until
    // the bound is moved.
    for (int i = 0; i <= static_cast<int>(LanguageConstants::tr); ++i) {
        // The code becomes the object's name, and SettingsLanguageView reads it back from there to
        // find the language. Renaming a button therefore breaks its tap and its label.
        const std::string code(LanguageManager::Code(static_cast<LanguageConstants>(i)));
        const float x = static_cast<float>(i % 4) * 200 - 300;
        // The division stays in integers so that four buttons share a row. Button 5 gets x = 1 *
        // 200 - 300 = -100 and y = 1 * -80 - 60 = -140.
        const float y = static_cast<float>(i / 4) * -80 - 60;
        auto button = Button(list, code, { x, y, 0 }, view, "OnClickLanguageButton");
        Label(button->ObjectPtr(), "label");
    }
    // MoveEffectTo later changes only x and y, so the depth of -1 given here stays for the life of
    // the page.
    view->select_effect = Sprite(languages, "select_effect", { 0, 0, -1 });
    auto toggle = Toggle(root, "translation", { -200, -420, 0 }, view, "OnClickToggle");
    view->translation = toggle;
    view->lblTranslation = Label(root, "lblTranslation", { -350, -420, 0 });
    view->lblOn = Label(toggle->ObjectPtr(), "lblOn");
    view->lblOff = Label(toggle->ObjectPtr(), "lblOff");
    auto save = Button(root, "btnSave", { 300, -480, 0 }, view, "OnSwitch");
    view->btnSave = save;
    view->lblSave = Label(save->ObjectPtr(), "lblSave");
    Page(root, view);
}

}
