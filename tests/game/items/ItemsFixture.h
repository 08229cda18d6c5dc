#pragma once
// What the inventory tests share: a listener of stack changes, and a fixture with the
// item model registered, a manual clock and a preferences folder of its own.
#include "content/GDSManager.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "tests/support/BuiltInTexture.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace itemstest {

// Each "player_item_change" as (item id, count); a failing listener throws after noting.
struct ItemChanges final : ZR::MVC::Mediator {
    ItemChanges() : Mediator("ItemChanges") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { ItemNotication::PLAYER_ITEM_CHANGE, [this](const ZR::MVC::NotificationPtr& n) {
                      auto note = std::dynamic_pointer_cast<ItemNotication>(n);
                      ASSERT_TRUE(note && note->item);
                      seen.emplace_back(note->item->id(), note->item->count);
                      if (failing)
                          throw std::runtime_error("listener failed");
                  } } };
    }
    std::vector<std::pair<int32_t, int32_t>> seen;
    bool failing { false };
};

class ItemsTest : public ::testing::Test {
protected:
    explicit ItemsTest(const std::string& folder)
        : prefsDir(std::filesystem::temp_directory_path() / (folder + "_" + std::to_string(::getpid())))
    {
    }
    // Registers the item model and the listener; the static data is the test's own.
    void SetUp() override
    {
        Clear();
        std::filesystem::create_directories(prefsDir);
        engine::Paths::SetPersistentDataPath(prefsDir.string());
        engine::PlayerPrefs::ResetForTests();
        Service<II18n>::Install(nullptr);
    }
    void RegisterModels()
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(items);
        facade.RegisterMediator(changes);
    }
    void TearDown() override
    {
        Clear();
        engine::PlayerPrefs::ResetForTests();
        engine::Paths::SetPersistentDataPath("");
        std::filesystem::remove_all(prefsDir);
        engine::Resources::Clear();
    }
    static void Clear()
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveAllMediator();
        facade.RemoveAllProxy();
    }
    // A 1 x 1 texture under its own name among the built-in resources.
    static std::shared_ptr<engine::Texture2D> Texture(const std::string& path) { return testsupport::BuiltInTexture(path); }

    engine::Application app { engine::Clock::Mode::Manual };
    std::filesystem::path prefsDir;
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<ItemChanges> changes { std::make_shared<ItemChanges>() };
};

} // namespace itemstest
