#pragma once
// The rune model over a small rune table and the 25 rune items, with the real property
// calculator, the player and item models, the toasts and an echoing translator.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "game/equip/RuneProxy.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/property/PropertyProxy.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace runetest {

using Source = PropertySourceConstants;

// Set 1 (level 1): runes of levels 1..3 with blanks, attack in percent and a defence
// minus; 2 (level 1): levels 1 and 4, a food income bonus; 3 (level 2): four runes; 4
// (level 3): no runes; 5 (level 3): five runes, more than the shrine shows.
inline constexpr const char* RUNES = "RUNE_ID,LEVEL,NAME,RUNE_SET,BUFF,RUNE_POWER\n"
                                     "1,1,n,\"[70001, 70002 ,70003]\",\"{3010010,5}{3010021,-2.5}\",10\n"
                                     "2,1,n,\"[70001,70004]\",\"{2012010,10}\",20\n"
                                     "3,2,n,\"[70001,70002,70003,70004]\",\"{3010020,7}\",30\n"
                                     "4,3,n,[],,40\n"
                                     "5,3,n,\"[70001,70002,70003,70004,70005]\",,50\n";

// Rune items 70001..70025 (level = id mod 100), after one item of another type.
inline std::string RuneItems()
{
    std::string text = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                       "4001,401,1,item.a,icon_a,,,,,1,1,0,,0,0\n";
    for (int level = 1; level <= 25; ++level)
        text += std::to_string(70000 + level) + ",11,0,item.rune,rune_" + std::to_string(level) + ",,,,,1,0,1,,0,1\n";
    return text;
}

class RuneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        engine::Resources::Clear();
        gds->SetGDSText(GDS::GDS_rune, RUNES);
        gds->SetGDSText(GDS::GDS_items, RuneItems());
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { properties, player, items, runes })
            facade.RegisterProxy(proxy);
        gametest::RegisterToasts(toasts);
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
    }
    void TearDown() override
    {
        Service<II18n>::Install(nullptr);
        testsupport::EmptyFacade();
        engine::Resources::Clear();
    }

    // Held counts by rune level.
    void Hold(std::initializer_list<std::pair<int, int>> counts)
    {
        ZR::IdCounts inventory;
        for (const auto& [level, count] : counts)
            inventory[std::to_string(70000 + level)] = count;
        items->SeedPlayerItems(inventory);
    }
    void Activate(int32_t setId) { player->playerVO->activeRuneID = setId; }
    // The registered rune entries as "set:effect=value" in property order.
    std::string RuneEntries() const
    {
        std::map<std::string, int> lines;
        for (const auto& [property, sources] : properties->effectDic)
            if (auto it = sources.find(static_cast<int32_t>(Source::RUNE_SET)); it != sources.end())
                for (const auto& [id, entry] : it->second)
                    lines[std::to_string(id) + ":" + std::to_string(static_cast<int64_t>(entry[1])) + "=" + std::to_string(entry[2]).substr(0, 4)] = 1;
        std::string text;
        for (const auto& [line, _] : lines)
            text += (text.empty() ? "" : " ") + line;
        return text;
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<RuneProxy> runes { std::make_shared<RuneProxy>() };
    std::shared_ptr<gametest::Toasts> toasts { std::make_shared<gametest::Toasts>() };
};

}
