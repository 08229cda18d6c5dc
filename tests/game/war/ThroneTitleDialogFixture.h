#pragma once
// The title dialog on a real frame against the devserver: the kingdom's sixteen titles with
// their rows, buffs, the king's chests as items and chest rows, and helpers that read the
// pages' visible rows.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/records/ZRGameVO.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "game/catalogue/ServerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/war/ThroneTemplates.h"
#include "game/war/ThroneTitleInfo.h"
#include "net/records/KingdomRecords.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace titletest {

using Codes = std::vector<int32_t>;
constexpr int32_t NOW = 1767000000;
// The reward titles' buff: the title bonus (no line), attack +5 and defence -3, one hour.
// The punishment titles': defence -3, two hours.
constexpr int32_t REWARD_BUFF = 71, PUNISH_BUFF = 72;

class ThroneTitleDialogTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        std::string titles = "ID,NAME,ICON_NAME,BUFF,CLASS\n";
        for (int32_t id = 1; id <= 17; ++id)
            titles += std::to_string(id) + ",title." + std::to_string(id) + ",ico_" + std::to_string(id) + "," + std::to_string(id <= 9 ? REWARD_BUFF : PUNISH_BUFF)
                + "," + (id <= 9 ? "0" : "1") + "\n";
        gds->SetGDSText(GDS::GDS_title, titles);
        gds->SetGDSText(GDS::GDS_buffs, "ID,NAME,TYPE,SUBTYPE,LIFETIME,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE,EFFECT_3,EFFECT_3_VALUE,"
                                        "EFFECT_4,EFFECT_4_VALUE,EFFECT_5,EFFECT_5_VALUE\n"
                                        "71,b,1,1,3600,8010070,1,3010010,5,3010020,-3,0,0,0,0\n72,b,1,1,7200,3010020,-3,0,0,0,0,0,0,0,0\n");
        // Chests A (4 rewards), B (5) and C (9), each an item too.
        gds->SetGDSText(GDS::GDS_items, std::string(cataloguetest::ITEMS) + "1,0,0,chest.a,ico_a,,,,,1,0,0,,0,1\n2,0,0,chest.b,ico_b,,,,,1,0,0,,0,1\n"
                                                                           "3,0,0,chest.c,ico_c,,,,,1,0,0,,0,1\n");
        gds->SetGDSText(GDS::GDS_chest, "CHEST_ID,CHEST_TYPE,OPEN_TYPE,CHEST_CONTENT\n"
                                        "1,4,1,\"[{1,4001,1},{1,4002,2},{1,4003,3},{1,4004,4}]\"\n"
                                        "2,4,1,\"[{1,4001,1},{1,4002,2},{1,4003,3},{1,4004,4},{1,4001,5}]\"\n"
                                        "3,4,1,\"[{1,4001,1},{1,4002,2},{1,4003,3},{1,4004,4},{1,4001,5},{1,4002,6},{1,4003,7},{1,4004,8},{1,4001,9}]\"\n");
        gds->SetGDSText(GDS::GDS_king_chest, "CHEST_ID,CHEST_NUM\n1,10\n2,20\n3,30\n");
        FrameTemplates::Register();
        ThroneTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        ThroneTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        ZRServer::ReceiveKingDomVO list;
        ZRServer::ApiKingdomVO kingdom;
        kingdom.world_id = 1;
        kingdom.x_max = 799;
        kingdom.y_max = 799;
        list.servers.push_back(kingdom);
        kingdoms->SeedServers(list);
        facade.RegisterProxy(kingdoms);
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        server.SetServerTime(NOW);
        Settings::SetServerTime(NOW - 1);
        MakeFrame();
        SentBy([] { });
    }
    void TearDown() override
    {
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // A titles row of a holder whose title ends in `left` seconds.
    static std::string Holder(int32_t title, int32_t player, const std::string& name, int32_t left)
    {
        return R"({"title_id":)" + std::to_string(title) + R"(,"player_id":)" + std::to_string(player) + R"(,"player_name":")" + name
            + R"(","alliance_tag":"AB","player_icon":2,"end_time":)" + std::to_string(Settings::ServerTime() + left) + "}";
    }
    static std::string Titles(const std::vector<std::string>& rows)
    {
        std::string out = R"({"titles":[)";
        for (size_t i = 0; i < rows.size(); ++i)
            out += (i ? "," : "") + rows[i];
        return out + "]}";
    }
    static std::string Gifts(const std::vector<std::array<int32_t, 3>>& rows)
    {
        std::string out = R"({"king_gifts":[)";
        for (size_t i = 0; i < rows.size(); ++i)
            out += std::string(i ? "," : "") + R"({"gift_id":)" + std::to_string(rows[i][0]) + R"(,"left_num":)" + std::to_string(rows[i][1])
                + R"(,"got":)" + std::to_string(rows[i][2]) + "}";
        return out + "]}";
    }
    // Grant mode's data, as the map's city menu gives it.
    static std::any GrantData(int32_t index, int32_t playerId, int32_t title)
    {
        auto target = std::make_shared<ZRClient::PlayerVO>();
        target->id = playerId;
        target->title = title;
        return std::map<std::string, std::any> { { "index", std::any(index) }, { "type", std::any(int32_t { 1 }) }, { "playerId", std::any(target) } };
    }
    std::shared_ptr<ThroneTitleInfo> Open(const std::any& data)
    {
        ZRFrameManager::Open(ThroneTitleInfo::WINDOW_ID, ThroneTitleInfo::CONTENT_ID, data, ThroneTitleInfo::WINDOW_STYLE);
        return Current<ThroneTitleInfo>(ThroneTitleInfo::WINDOW_ID);
    }
    // The rows of T the list shows, by index.
    template <typename T>
    static std::vector<std::shared_ptr<T>> Rows(const engine::Weak<ZRListView>& list)
    {
        std::vector<std::shared_ptr<T>> rows;
        for (const auto& item : list.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<T>(item); row && row->Object()->ActiveSelf())
                rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        return rows;
    }

    std::shared_ptr<ServerProxy> kingdoms { std::make_shared<ServerProxy>() };
};

}
