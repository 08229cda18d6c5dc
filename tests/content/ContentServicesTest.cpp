// What core reads of content through its service interfaces once content is installed:
// the language direction, the game configuration with its defaults, the gold price rows
// and the resource icons, always from the static data store registered now.
#include "tests/support/GDSFixture.h"
#include "content/ContentServices.h"
#include "content/LanguageManager.h"
#include "content/resources/ResourceManager.h"
#include "content/sound/SoundManager.h"
#include "content/tables/GDSError.h"
#include "core/mvc/Facade.h"
#include "core/services/IGameConfigGDS.h"
#include "core/services/ILanguageManager.h"
#include "core/services/IResourceManager.h"
#include "core/services/ISoundManager.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/CoreTempFolder.h"

namespace contenttest {

namespace {
class ContentServices : public GDSTest {
protected:
    void SetUp() override
    {
        GDSTest::SetUp();
        InstallContentServices();
        config = Service<IGameConfigGDS>::Get();
        ASSERT_NE(config, nullptr);
    }
    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        GDSTest::TearDown();
    }
    // A new store in the facade, as a soft restart leaves it.
    std::shared_ptr<GDSManager> Register(const std::string& configRows)
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveAllProxy();
        auto store = std::make_shared<GDSManager>();
        store->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n" + configRows);
        facade.RegisterProxy(store);
        return store;
    }
    CoreTempFolder folder;
    std::shared_ptr<IGameConfigGDS> config;
};
}

TEST_F(ContentServices, LanguageDirectionFollowsTheGameLanguage)
{
    auto language = Service<ILanguageManager>::Get();
    ASSERT_NE(language, nullptr);
    for (auto [lang, rtl] : { std::pair { LanguageConstants::en, false }, std::pair { LanguageConstants::ar, true },
             std::pair { LanguageConstants::fa, true }, std::pair { LanguageConstants::zh_cn, false } }) {
        LanguageManager::SetCurrentLanguage(lang);
        EXPECT_EQ(language->isGameLangRTL(), rtl) << static_cast<int>(lang);
    }
}

TEST_F(ContentServices, ConfigurationComesFromTheStoreRegisteredNow)
{
    // No store: the built-in defaults, and no price rows.
    EXPECT_EQ(config->chat_wait_time(), 5);
    EXPECT_EQ(config->gold_formula_first(), 190);
    EXPECT_FLOAT_EQ(config->gold_formula_second(), -0.16f);
    EXPECT_EQ(config->gold_formula_percent_limit(), 40);
    EXPECT_EQ(config->TimeResGold("Time"), std::nullopt);

    Register("104020,CHAT_WAIT_TIME,9\n130001,GOLD_FORMULA_FIRST,200\n130002,GOLD_FORMULA_SECOND,-0.5\n130003,GOLD_FORMULA_PERCENT_LIMIT,30\n");
    EXPECT_EQ(config->chat_wait_time(), 9);
    EXPECT_EQ(config->gold_formula_first(), 200);
    EXPECT_FLOAT_EQ(config->gold_formula_second(), -0.5f);
    EXPECT_EQ(config->gold_formula_percent_limit(), 30);
    // The first row of a name wins; a name without a row has no price.
    EXPECT_EQ(config->TimeResGold("Time"), 0.02f);
    EXPECT_EQ(config->TimeResGold("Food"), 0.01f);
    EXPECT_EQ(config->TimeResGold("Ore"), std::nullopt);

    Register("104020,CHAT_WAIT_TIME,3\n");
    EXPECT_EQ(config->chat_wait_time(), 3);
    EXPECT_EQ(config->gold_formula_first(), 190);
}

TEST_F(ContentServices, AnUnreadableConfigurationValueIsAStaticDataError)
{
    Register("104020,CHAT_WAIT_TIME,soon\n");
    EXPECT_THROW(config->chat_wait_time(), GDSError);
}

TEST_F(ContentServices, ResourceIconsAreTheResourceManagers)
{
    auto resources = Service<IResourceManager>::Get();
    ASSERT_NE(resources, nullptr);
    for (int32_t type : { 1, 2, 3, 4, 6, 0, 99 })
        EXPECT_EQ(resources->GetResourceIco(type), ResourceManager::Instance().GetResourceIco(type)) << type;
    EXPECT_EQ(resources->GetResourceIco(1), "ico_food");
}

TEST_F(ContentServices, StoppingAllSoundStopsThePlayersSoundsAndNeedsNoPlayer)
{
    auto sound = Service<ISoundManager>::Get();
    ASSERT_NE(sound, nullptr);
    sound->StopAllSound();

    engine::Application app { engine::Clock::Mode::Manual };
    engine::Resources::Register<engine::AudioClip>("Audio/tap", std::make_shared<engine::AudioClip>("tap", 0.5f));
    engine::Resources::Register<engine::AudioClip>("Audio/bgm", std::make_shared<engine::AudioClip>("bgm", 60.0f));
    auto object = engine::SceneObject::Create("SoundManager");
    auto player = object->AddComponent<SoundManager>();
    player->SoundLocationRootPath = "Audio/";
    ASSERT_TRUE(player->PlaySound("bgm", "bgm", 0, true));
    app.Step();
    ASSERT_TRUE(player->PlaySound("tap"));
    ASSERT_EQ(player->Sounds().size(), 2u);
    sound->StopAllSound();
    EXPECT_TRUE(player->Sounds().empty());
    engine::SceneObject::DestroyImmediate(object);
    engine::Resources::Clear();
}

}
