#include "game/player/GameSupportManager.h"
#include "content/GameConfigGDS.h"
#include "core/constants/ZRVersion.h"
#include "core/logging/ZRLog.h"
#include "core/storage/ClientConfig.h"
#include "engine/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemServices.h"
#include "game/player/PlayerProxy.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetRTS.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <cstdlib>
#include <string>

namespace {

// The environment, else the client configuration, else the built-in one, else fallback.
std::string Address(const char* environment, std::string_view key, std::string_view fallback)
{
    if (const char* value = std::getenv(environment); value && *value)
        return value;
    if (auto configured = ClientConfig::Setting({ key }); configured && !configured->empty())
        return *configured;
    if (auto text = engine::Resources::LoadText("config/client"))
        if (auto builtIn = ClientConfig::SettingIn(*text, { key }); builtIn && !builtIn->empty())
            return *builtIn;
    return std::string(fallback);
}

// Every byte but the unreserved ones as %XX, as a mail link's query wants.
std::string Escape(std::string_view text)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

}

const std::shared_ptr<GameSupportManager>& GameSupportManager::Instance()
{
    static const auto instance = std::make_shared<GameSupportManager>();
    return instance;
}

std::string GameSupportManager::SocialPage() { return Address("ZR_SOCIAL_PAGE", "social_page", SUPPORT_URL); }

std::string GameSupportManager::SupportMail() { return Address("ZR_SUPPORT_MAIL", "support_mail", SUPPORT_MAIL); }

void GameSupportManager::ContactUs() { engine::SystemServices::OpenURL(SocialPage()); }

std::string GameSupportManager::MailSubject(std::string_view name, int32_t userId)
{
    return "Hello Support, this is " + std::string(name) + " [ID: " + std::to_string(userId) + "]";
}

std::string GameSupportManager::MailLink(std::string_view address, std::string_view subject, std::string_view body)
{
    return "mailto:" + std::string(address) + "?subject=" + Escape(subject) + "&body=" + Escape(body);
}

void GameSupportManager::ContactUsByEmail()
{
    const auto player = PlayerProxy::Instance();
    const std::string name = player ? player->Name().Raw() : std::string();
    const int32_t userId = player ? player->UserId : 0;
    engine::SystemServices::OpenURL(MailLink(SupportMail(), MailSubject(name, userId), ""));
}

void GameSupportManager::ShowNativeAppRating()
{
    const std::string& url = NetAPI::UPGRADE_SERVER;
    ZRLog::Printf("Open App Rating: " + url);
    // The address comes from the line server: nothing but a store or https page opens.
    if (!NetRTS::IsStoreUrl(url)) {
        ZRLog::PrintfWarning("app rating address refused: not https or a store");
        return;
    }
    engine::SystemServices::OpenURL(url);
}

void GameSupportManager::ShowInGameAppRating()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::SHOW_RATE_DIALOG), std::string(ContentID::SHOW_RATE_CONTENT), {}, std::string(WindowStyle::TRANSFORM_WINDOW));
}

bool GameSupportManager::isCurrentVersionRated() const { return engine::PlayerPrefs::GetInt(RatedFlagKey(ZRVersion::GAME_VERSION()), 0) == 1; }

void GameSupportManager::setCurrentVersionRated(bool rated) const
{
    engine::PlayerPrefs::SetInt(RatedFlagKey(ZRVersion::GAME_VERSION()), rated ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void GameSupportManager::CheckIfOpenAppRating()
{
    if (isCurrentVersionRated())
        return;
    const int32_t n = GameConfigGDS::app_rate_count();
    if (n < 1)
        return;
    ++currCount;
    if (currCount == n) {
        setCurrentVersionRated(true);
        ShowInGameAppRating();
    }
}
