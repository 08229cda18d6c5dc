/*
 * Drives the development login panel: Show stores a callback and fills the fields from saved
 * settings; DebugLogin saves what was entered, applies the language and server set, and runs the
 * callback so that the start-up can go on. With AutoConfirm set, Show can make that whole trip
 * without a user. The widgets are weak references, so each use looks them up again and skips its
 * work when one is gone.
 */
#include "app/startup/DevLogin.h"
#include "game/quest/FTECommand.h"
#include "content/GDSVersionController.h"
#include "content/I18n.h"
#include "content/LanguageManager.h"
#include "core/storage/FileSystem.h"
#include "core/time/Settings.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemServices.h"
#include "game/player/AccountProxy.h"
#include "net/transport/NetAPI.h"
#include <algorithm>
#include <any>
#include <string>

namespace {
std::string Entered(const engine::Weak<engine::UIInput>& input)
{
    auto i = input.Get();
    return i ? i->Value() : std::string();
}

// An unset value leaves the field's present text alone, while a stored empty string clears it.
void Fill(const engine::Weak<engine::UIInput>& input, const std::optional<std::string>& stored)
{
    if (auto i = input.Get(); i && stored)
        i->SetValue(*stored);
}
}

const engine::MethodTable& DevLogin::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<DevLogin>(Component::Methods(),
        { { "DebugLogin", &DevLogin::DebugLogin }, { "ClearCache", &DevLogin::ClearCache }, { "ClearGDS", &DevLogin::ClearGDS },
            { "ClearBundle", &DevLogin::ClearBundle }, { "ClearDB", &DevLogin::ClearDB }, { "SwitchLocalGDS", &DevLogin::SwitchLocalGDS },
            { "SwitchSkipFTE", &DevLogin::SwitchSkipFTE } });
    return t;
}

void DevLogin::Awake() { ZR::I18N::I18n::lang = std::string(LanguageManager::Code(LanguageManager::currentLanguage())); }

void DevLogin::Show(std::function<void()> onConfirm)
{
    callback = std::move(onConfirm);
    if (auto o = Object())
        o->SetActive(true);
    Fill(lblName, Settings::testMobileId());
    Fill(lblUser, Settings::testUserId());
    if (auto list = popServer.Get()) {
        list->Clear();
        for (auto name : SERVER_SETS)
            list->AddItem(std::string(name), std::string(name));
        const std::string stored = engine::PlayerPrefs::GetString(PORT_KEY);
        // A stored name that is not in SERVER_SETS, or no stored name, falls back to beta.
        const bool known = std::find(SERVER_SETS.begin(), SERVER_SETS.end(), stored) != SERVER_SETS.end();
        list->SetValue(known ? stored : std::string(BETA));
    }
    if (auto list = popLan.Get()) {
        list->Clear();
        for (const auto& [language, name] : LanguageManager::languageNames())
            list->AddItem(name, std::string(LanguageManager::Code(language)));
        auto stored = LanguageManager::FromCode(engine::PlayerPrefs::GetString(LAN_KEY));
        // Selects by number, so the language enum's values must match the order in which the items
        // were added above. An unknown code selects entry 0.
        list->Select(stored ? static_cast<int>(*stored) : 0);
    }
    const bool skip = engine::PlayerPrefs::GetInt(SKIP_FTE_KEY) == 1;
    if (auto toggle = skipFTE.Get())
        toggle->SetValue(skip);
    FTECommand::SkipFTE = skip;
    if (AutoConfirm) {
        // Comes last because DebugLogin reads the fields filled above. The copy keeps the function
        // alive should AutoConfirm be replaced while it runs.
        auto confirm = AutoConfirm;
        confirm(*this);
    }
}

void DevLogin::Hide()
{
    if (auto o = Object())
        o->SetActive(false);
}

bool DevLogin::SelectServer(std::string_view name)
{
    auto list = popServer.Get();
    if (!list || std::find(SERVER_SETS.begin(), SERVER_SETS.end(), name) == SERVER_SETS.end())
        return false;
    list->SetValue(std::string(name));
    return true;
}

void DevLogin::DebugLogin()
{
    const std::string device = Entered(lblName);
    const std::string user = Entered(lblUser);
    // An unset setting counts as empty text. If the stored id is "a" and the field says "b", the
    // account's user and device ids are reset so that they do not carry over. This has to come
    // before the setters below, which make both sides equal.
    if (device != Settings::testMobileId().value_or("") || user != Settings::testUserId().value_or("")) {
        AccountProxy::SetUserID(0);
        AccountProxy::SetOrgMobileID("");
    }
    Settings::SetTestMobileId(device);
    Settings::SetTestUserId(user);
    // Without a callback the entered ids are still saved, but the panel stays open and the
    // language and server set are left alone.
    if (!callback)
        return;
    Hide();
    if (auto list = popLan.Get()) {
        const std::any data = list->Data();
        if (const auto* code = std::any_cast<std::string>(&data))
            if (auto language = LanguageManager::FromCode(*code)) {
                LanguageManager::SetCurrentLanguage(*language);
                ZR::I18N::I18n::lang = *code;
            }
    }
    std::string server(BETA);
    if (auto list = popServer.Get(); list && !list->Value().empty())
        server = list->Value();
    // Must come before the callback, since the one StartClient wraps in may put a given line
    // server over the chosen set's.
    NetAPI::SetPort(server);
    engine::PlayerPrefs::SetString(PORT_KEY, server);
    // Runs a copy, because the callback may lead back to Show, which replaces the member.
    auto run = callback;
    run();
}

void DevLogin::ClearCache() { engine::PlayerPrefs::DeleteAll(); }

void DevLogin::ClearGDS() { FileSystem::DeleteGDSDir(); }

void DevLogin::ClearBundle()
{
    FileSystem::DeleteBundleVersionCacheDir();
    engine::SystemServices::ClearDownloadCache();
}

void DevLogin::ClearDB() { FileSystem::DeleteAllSqliteDir(); }

void DevLogin::SwitchLocalGDS()
{
    if (auto toggle = localGDS.Get())
        GDSVersionController::offlineGDS = toggle->Value();
}

void DevLogin::SwitchSkipFTE()
{
    auto toggle = skipFTE.Get();
    if (!toggle)
        return;
    // The flag takes effect at once; the preference, 1 for skip, restores it at the next Show.
    FTECommand::SkipFTE = toggle->Value();
    engine::PlayerPrefs::SetInt(SKIP_FTE_KEY, toggle->Value() ? 1 : 0);
}
