#include "content/ContentServices.h"
#include "content/GDSVersionController.h"
#include "content/I18n.h"
#include "content/WordFilterSystem.h"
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
}
