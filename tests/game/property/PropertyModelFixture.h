/*
 * Gives each test a new set of bonus, item, city and player proxies, registered with the
 * process-wide facade so that they can find one another and the small tables a test hands in.
 * SetUp empties the facade, registers the table manager ahead of the other proxies, then adds the
 * toasts, an echoing text service and a server clock at zero. TearDown empties the facade again
 * and drops the text service and the loaded resources, because they would outlive the fixture
 * object. A test hands in its table texts before anything reads those tables, then seeds the
 * proxies and asks for results.
 */
#pragma once
// The models of player bonuses over small tables handed in by each test: the calculator,
// buffs, skills, research, and the item, city and player models they ask.
#include "tests/game/GameFakes.h"
#include "tests/support/BuiltInTexture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "game/city/CityProxy.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/property/ResearchProxy.h"
#include "game/property/SkillProxy.h"
#include "net/records/CityRecords.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace propertytest {

// Counts notifications by name.
struct Heard final : ZR::MVC::Mediator {
    explicit Heard(std::initializer_list<std::string_view> names) : Mediator("PropertyModelHeard"), m_names(names.begin(), names.end()) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        // The handler counts under the name the notification carries, so one lambda serves every
        // name in the list. It captures this, so the counts go to the object that was registered.
        for (const auto& name : m_names)
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) { ++count[n->Name()]; });
        return interests;
    }
    int Of(std::string_view name) const
    {
        // Looks the name up with find, since operator[] would add an entry and could not be used
        // in a const method. A name that was never heard gives 0.
        auto it = count.find(std::string(name));
        return it == count.end() ? 0 : it->second;
    }
    std::map<std::string, int> count;

private:
    std::vector<std::string> m_names;
};

class PropertyModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears before registering as well as at the end, so a proxy or mediator left by other
        // code in the same process cannot answer for the new ones.
        Clear();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { properties, buffs, skills, research, items, city, player })
            facade.RegisterProxy(proxy);
        gametest::RegisterToasts(toasts);
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        // Now(n) passes n - 1 to this same call, so the starting clock equals Now(1).
        Settings::SetServerTime(0);
    }
    void TearDown() override
    {
        Clear();
        Service<II18n>::Install(nullptr);
        engine::Resources::Clear();
    }
    static void Clear()
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveAllMediator();
        facade.RemoveAllProxy();
    }
    // A table's text, in place of the built-in copy; before the table's first use.
    void Table(std::string_view name, std::string text) { gds->SetGDSText(name, std::move(text)); }
    // Listens from now on.
    std::shared_ptr<Heard> Listen(std::initializer_list<std::string_view> names)
    {
        auto heard = std::make_shared<Heard>(names);
        ZR::MVC::Facade::Instance().RegisterMediator(heard);
        return heard;
    }
    // The server clock reads now from here on.
    static void Now(int32_t now) { Settings::SetServerTime(now - 1); }
    // The city gets (or changes) a building of that type.
    void Building(int64_t id, int32_t type, int32_t level)
    {
        ZRServer::ApiBuildingVO b;
        b.building_id = id;
        b.type_id = type;
        b.level = level;
        // The slot is the id cut to 32 bits, so small distinct ids give distinct slots.
        b.slot = static_cast<int32_t>(id);
        b.status = 0;
        city->SeedBuilding(b, false);
    }
    // A built-in texture under its path.
    static std::shared_ptr<engine::Texture2D> Texture(const std::string& path) { return testsupport::BuiltInTexture(path); }
    // The value of one entry, or nothing.
    std::optional<float> Entry(int32_t property, PropertySourceConstants source, int64_t id) const
    {
        // FindEntry gives a null pointer when the source has no entry under that id; the value is
        // element 2 of an entry. Returning nullopt keeps a missing entry distinct from an entry
        // worth 0.
        const auto* entry = properties->FindEntry(property, source, id);
        return entry ? std::optional<float>((*entry)[2]) : std::nullopt;
    }

    // Declared first, so it is built before the proxies and destroyed after them.
    engine::Application app { engine::Clock::Mode::Manual };
    PlatformTempFolder folder;
    LogCapture log;
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<BuffProxy> buffs { std::make_shared<BuffProxy>() };
    std::shared_ptr<SkillProxy> skills { std::make_shared<SkillProxy>() };
    std::shared_ptr<ResearchProxy> research { std::make_shared<ResearchProxy>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<gametest::Toasts> toasts { std::make_shared<gametest::Toasts>() };
};

}
