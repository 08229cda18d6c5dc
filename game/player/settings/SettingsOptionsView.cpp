/*
 * Runs the options page with its music, sound, adviser and web translation switches and the reset.
 * The view only shows state and reports taps through handlers, while the mediator stores the
 * values, mutes the sound channels and restarts the game. OnRegister binds the handlers and
 * OnRemove clears them. OnCreate reads the stored values and hands them to initData, which sets
 * the toggles before the labels that depend on them.
 */
#include "game/player/settings/SettingsOptionsView.h"
#include "content/sound/SoundManager.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/catalogue/WebTranslation.h"
#include "game/social/mail/MessageProxy.h"
#include "net/transport/NetRTS.h"
#include "ui/widgets/ViewEvents.h"

namespace {
using ViewEvents::SetText;

// Initializing this constant registers the view with its mediator, without any explicit call.
const bool registered = ZR::MVC::RegisterAttribute::Register<SettingsOptionsView, SettingsOptionsViewMediator>();

// Where the scrolled content's last row sits, as the page's template lays it out.
constexpr float TOP_OFFSET = -60;
constexpr float BOTTOM_HEIGHT = 630;

void SetPair(const engine::Weak<engine::UIToggle>& toggle, const engine::Weak<engine::UILabel>& on, const engine::Weak<engine::UILabel>& off)
{
    auto t = toggle.Get();
    // A missing toggle counts as off, so exactly one of the two labels is meant to show in every
    // case.
    const bool value = t && t->Value();
    for (const auto& [label, shown] : { std::pair { on, value }, std::pair { off, !value } })
        if (auto l = label.Get(); l && l->Object())
            l->Object()->SetActive(shown);
}

bool Value(const engine::Weak<engine::UIToggle>& toggle)
{
    auto t = toggle.Get();
    return t && t->Value();
}

// Written as 1 or 0, the form IsOn reads back.
void Store(std::string_view key, bool on) { engine::PlayerPrefs::SetInt(key, on ? 1 : 0); }

}

// The default of 1 makes an option that was never stored count as on, so a new player starts with
// music, sound and adviser enabled.
bool SettingsOptionsView::IsOn(std::string_view key) { return engine::PlayerPrefs::GetInt(key, 1) != 0; }

const engine::MethodTable& SettingsOptionsView::Methods() const
{
    using V = SettingsOptionsView;
    // The table is built once and extends the base class's. The strings are what the page's
    // buttons are bound by, so renaming a method here means renaming it there too.
    static const engine::MethodTable t = engine::MethodTable::Of<V>(ZRContent::Methods(),
        { { "OnClickMusic", &V::OnClickMusic }, { "OnClickSound", &V::OnClickSound }, { "OnClickAdviser", &V::OnClickAdviser }, { "OnReset", &V::OnReset },
            { "OnClickWebTranslation", &V::OnClickWebTranslation },
            { "OnClickFolder", &V::OnClickFolder } });
    return t;
}

void SettingsOptionsView::Awake()
{
    (void)registered;
    if (auto s = shadow.Get()) {
        // Held weakly, so the shadow's callbacks do not keep the content alive; they answer from a
        // position of 0 once it is gone.
        engine::Weak<engine::SceneObject> scrolled = content;
        auto y = [scrolled] {
            auto o = scrolled.Get();
            return o ? o->LocalPosition().y : 0.0f;
        };
        // Worked out at each call, so it follows the scrolling: with the content at y = 100 the
        // top item is at 100 - 60 = 40.
        s->GetTopItemY = [y] { return y() + TOP_OFFSET; };
        s->GetBottomItemY = y;
        s->GetBottomItemHeight = [y] { return y() + BOTTOM_HEIGHT; };
    }
}

void SettingsOptionsView::Start()
{
    // The loop runs over the addresses of the fields, so the weak references are not copied into
    // the list.
    for (const auto* on : { &musicOn, &soundOn, &adviserOn, &webTranslationOn })
        SetText(*on, ZR::Translate("common.on"));
    for (const auto* off : { &musicOff, &soundOff, &adviserOff, &webTranslationOff })
        SetText(*off, ZR::Translate("common.off"));
    SetText(lblMusic, ZR::Translate("common.music"));
    SetText(lblSound, ZR::Translate("common.sound"));
    SetText(lblSoundTitle, ZR::Translate("settings.options.sound"));
    SetText(adviserLabel, ZR::Translate("settings.options.adviser"));
    SetText(adviserDesc, ZR::Translate("common.adviser.tips"));
    SetText(lblWebTranslation, ZR::Translate("settings.options.webtranslation"));
    SetText(lblReset, ZR::Translate("common.reset"));
    SetText(lblResetTip, ZR::Translate("common.clear.tips"));
    SetText(lblResetBtn, ZR::Translate("common.reset"));
}

void SettingsOptionsView::initData(bool musicValue, bool soundValue, bool adviserValue, bool webTranslationValue)
{
    // The page opens scrolled to its start, and this comes before the shadow is updated below, as
    // the shadow's callbacks depend on the content's position.
    if (auto s = scrollView.Get())
        s->ResetPosition();
    // The pairs copy the weak references, not the toggles, so Set still acts on the page's own
    // widgets. A missing toggle is skipped.
    for (const auto& [toggle, on] : { std::pair { music, musicValue }, std::pair { sound, soundValue }, std::pair { adviser, adviserValue },
             std::pair { webTranslation, webTranslationValue } })
        if (auto t = toggle.Get())
            t->Set(on, false);
    // These read the toggles just set, so they must not move above the loop.
    setMusic();
    setSound();
    setAdviser();
    setWebTranslation();
    if (auto s = shadow.Get())
        s->UpdateShadow();
}

void SettingsOptionsView::setMusic() { SetPair(music, musicOn, musicOff); }
void SettingsOptionsView::setSound() { SetPair(sound, soundOn, soundOff); }
void SettingsOptionsView::setAdviser() { SetPair(adviser, adviserOn, adviserOff); }
void SettingsOptionsView::setWebTranslation() { SetPair(webTranslation, webTranslationOn, webTranslationOff); }

void SettingsOptionsView::OnClickMusic()
{
    // The labels are put right first and do not depend on the handler. With no mediator bound, a
    // tap changes what is shown but stores nothing.
    setMusic();
    if (OnChangeMusicHandler)
        OnChangeMusicHandler(Value(music));
}

void SettingsOptionsView::OnClickSound()
{
    setSound();
    // The handler gets the toggle's value as it stands now, so it need not know the widget.
    if (OnChnageSoundHandler)
        OnChnageSoundHandler(Value(sound));
}

void SettingsOptionsView::OnClickAdviser()
{
    setAdviser();
    if (OnChangeAdviserHandler)
        OnChangeAdviserHandler(Value(adviser));
}

void SettingsOptionsView::OnClickWebTranslation()
{
    setWebTranslation();
    if (OnChangeWebTranslationHandler)
        OnChangeWebTranslationHandler(Value(webTranslation));
}

void SettingsOptionsView::OnReset()
{
    if (OnResetHandler)
        OnResetHandler();
}

void SettingsOptionsViewMediator::OnRegister()
{
    // The base class registers first; without a page of the expected type no handler is bound.
    ZRContentMediator::OnRegister();
    auto view = std::dynamic_pointer_cast<SettingsOptionsView>(Page());
    if (!view)
        return;
    // Each lambda holds a bare pointer to this mediator and is valid only while it lives, hence
    // the clearing in OnRemove.
    view->OnChangeMusicHandler = [this](bool on) { ChangeMusic(on); };
    view->OnChnageSoundHandler = [this](bool on) { ChangeSound(on); };
    view->OnChangeAdviserHandler = [this](bool on) { ChangeAdviser(on); };
    view->OnChangeWebTranslationHandler = [this](bool on) { ChangeWebTranslation(on); };
    view->OnResetHandler = [this] { ResetHandler(); };
}

void SettingsOptionsViewMediator::OnRemove()
{
    // Every handler set in OnRegister has its line here. One added there and forgotten here could
    // call a mediator that no longer exists.
    if (auto view = std::dynamic_pointer_cast<SettingsOptionsView>(Page())) {
        view->OnChangeMusicHandler = nullptr;
        view->OnChnageSoundHandler = nullptr;
        view->OnChangeAdviserHandler = nullptr;
        view->OnChangeWebTranslationHandler = nullptr;
        view->OnResetHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void SettingsOptionsViewMediator::OnCreate(const std::any&)
{
    auto view = std::dynamic_pointer_cast<SettingsOptionsView>(Page());
    if (!view)
        return;
    const bool musicOn = SettingsOptionsView::IsOn(SettingsOptionsView::MUSIC_KEY);
    const bool soundOn = SettingsOptionsView::IsOn(SettingsOptionsView::SOUND_KEY);
    const bool adviserOn = SettingsOptionsView::IsOn(SettingsOptionsView::ADVISER_KEY);
    SetTitle(ZR::Translate("settings.options"));
    // Web translation is asked of WebTranslation, which also takes the change later; the other
    // three come from the preferences through IsOn.
    view->initData(musicOn, soundOn, adviserOn, WebTranslation::Chosen());
}

void SettingsOptionsViewMediator::ChangeMusic(bool on)
{
    // Stored before the player is looked up, so the choice is kept even when there is no sound
    // manager to apply it to.
    Store(SettingsOptionsView::MUSIC_KEY, on);
    // The channel takes a mute flag, the reverse of the switch: music on passes false.
    if (auto* player = SoundManager::Find())
        player->SetChannelMuteStatus("bgm", !on);
}

void SettingsOptionsViewMediator::ChangeSound(bool on)
{
    // Works as for music, but on the effects channel, so either can be silenced without the other.
    Store(SettingsOptionsView::SOUND_KEY, on);
    if (auto* player = SoundManager::Find())
        player->SetChannelMuteStatus("sound_effect", !on);
}

// Nothing is applied here; the choice is only stored.
void SettingsOptionsViewMediator::ChangeAdviser(bool on) { Store(SettingsOptionsView::ADVISER_KEY, on); }

void SettingsOptionsViewMediator::ChangeWebTranslation(bool on) { WebTranslation::SetChosen(on); }

void SettingsOptionsViewMediator::ResetHandler()
{
    // The messages are cleaned before the restart is asked for. With no message proxy that step is
    // skipped and the game restarts all the same.
    if (auto messages = MessageProxy::Instance())
        messages->CleanMessageDB();
    NetRTS::RestartGame();
}
