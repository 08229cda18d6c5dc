#include "content/ContentServices.h"
#include "content/GDSVersionController.h"
#include "content/I18n.h"
#include "content/WordFilterSystem.h"
#include "content/bundles/AssetBundle.h"
#include "core/CoroutineSystem.h"
#include "core/ZRLog.h"
#include "core/services/IGDSVersionController.h"
#include "core/services/II18n.h"
#include "core/services/IWordFilterSystem.h"
#include "core/services/Service.h"

namespace {

class I18nService final : public II18n {
public:
    std::string T(std::string_view key, const std::map<std::string, std::string>& pair) override
    {
        ZR::I18N::I18n::Pair ordered(pair.begin(), pair.end());
        return ZR::I18N::I18n::T(key, ordered);
    }
    bool Contain(std::string_view key) override { return ZR::I18N::I18n::Contain(key); }
};

class VersionService final : public IGDSVersionController {
public:
    void Clear() override { GDSVersionController::Clear(); }
};

}

void InstallContentServices()
{
    Service<II18n>::Install(std::make_shared<I18nService>());
    Service<IWordFilterSystem>::Install(WordFilterSystem::Ins());
    Service<IGDSVersionController>::Install(std::make_shared<VersionService>());
    CoroutineSystem::BundleReader = [](const std::vector<uint8_t>& bytes, const std::string& shownUrl) -> std::any {
        std::string error;
        auto bundle = ZR::AssetBundles::AssetBundle::LoadFromMemory(bytes, &error);
        if (!bundle) {
            ZRLog::PrintfWarning("download from=>" + shownUrl + " is no content bundle: " + error);
            return {};
        }
        return bundle;
    };
}
