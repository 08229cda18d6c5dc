/*
 * Puts the content layer's static functions and singletons behind the abstract interfaces of
 * core/services. The adapters hold no state: each call is forwarded at once to the class that does
 * the work, so nothing goes stale when that class is rebuilt. InstallContentServices registers one
 * object per interface and also gives the download system its function for turning bytes into an
 * asset bundle.
 */
#include "content/ContentServices.h"
#include "content/GDSManager.h"
#include "content/GDSVersionController.h"
#include "content/GameConfigGDS.h"
#include "content/I18n.h"
#include "content/LanguageManager.h"
#include "content/WordFilterSystem.h"
#include "content/bundles/AssetBundle.h"
#include "content/resources/ResourceManager.h"
#include "content/sound/SoundManager.h"
#include "core/download/CoroutineSystem.h"
#include "core/logging/ZRLog.h"
#include "core/services/IGDSVersionController.h"
#include "core/services/IGameConfigGDS.h"
#include "core/services/II18n.h"
#include "core/services/ILanguageManager.h"
#include "core/services/IResourceManager.h"
#include "core/services/ISoundManager.h"
#include "core/services/IWordFilterSystem.h"
#include "core/services/Service.h"

namespace {

class I18nService final : public II18n {
public:
    std::string T(std::string_view key, const std::map<std::string, std::string>& pair) override
    {
        // I18n takes its own Pair type, so the entries are copied into it, in the key order of the
        // map.
        ZR::I18N::I18n::Pair ordered(pair.begin(), pair.end());
        return ZR::I18N::I18n::T(key, ordered);
    }
    bool Contain(std::string_view key) override { return ZR::I18N::I18n::Contain(key); }
};

class VersionService final : public IGDSVersionController {
public:
    void Clear() override { GDSVersionController::Clear(); }
};

class LanguageService final : public ILanguageManager {
public:
    bool isGameLangRTL() const override { return LanguageManager::isGameLangRTL(); }
};

// The static data store is a proxy, so it is looked up on every call: a soft restart
// registers a new one.
class GameConfigService final : public IGameConfigGDS {
public:
    int32_t chat_wait_time() override { return GameConfigGDS::chat_wait_time(); }
    int32_t gold_formula_first() override { return GameConfigGDS::gold_formula_first(); }
    float gold_formula_second() override { return GameConfigGDS::gold_formula_second(); }
    int32_t gold_formula_percent_limit() override { return GameConfigGDS::gold_formula_percent_limit(); }
    // Nothing means no store or no row of that name; a table that fails to build throws GDSError
    // instead.
    std::optional<float> TimeResGold(std::string_view name) override
    {
        // The shared pointer is held for the whole walk, because the row list belongs to the
        // store.
        auto gds = GDSManager::Instance();
        if (!gds)
            return std::nullopt;
        // A linear walk in which the first row with the name wins and null rows are passed over.
        for (const auto& row : gds->timeResGoldGDS())
            if (row && row->NAME == name)
                return row->BEGOLD;
        return std::nullopt;
    }
};

class ResourceService final : public IResourceManager {
public:
    std::string GetResourceIco(int32_t type) override { return ResourceManager::Instance().GetResourceIco(type); }
};

// The player is a scene component that may not exist yet (or any more): then there is
// nothing to stop.
class SoundService final : public ISoundManager {
public:
    void StopAllSound() override
    {
        if (auto* sound = SoundManager::Find())
            sound->StopAllSound();
    }
};

}

void InstallContentServices()
{
    Service<II18n>::Install(std::make_shared<I18nService>());
    // No adapter here: the object from Ins() is registered directly, and
    // GDSManager::InitWordFilter also goes through Ins() to add its words.
    Service<IWordFilterSystem>::Install(WordFilterSystem::Ins());
    Service<IGDSVersionController>::Install(std::make_shared<VersionService>());
    Service<ILanguageManager>::Install(std::make_shared<LanguageService>());
    Service<IGameConfigGDS>::Install(std::make_shared<GameConfigService>());
    Service<IResourceManager>::Install(std::make_shared<ResourceService>());
    Service<ISoundManager>::Install(std::make_shared<SoundService>());
    CoroutineSystem::BundleReader = [](const std::vector<uint8_t>& bytes, const std::string& shownUrl) -> std::any {
        std::string error;
        auto bundle = ZR::AssetBundles::AssetBundle::LoadFromMemory(bytes, &error);
        if (!bundle) {
            ZRLog::PrintfWarning("download from=>" + shownUrl + " is no content bundle: " + error);
            // An empty any marks the failure; on success the any holds exactly the pointer type
            // LoadFromMemory returns, so a cast must name that type.
            return {};
        }
        return bundle;
    };
}
