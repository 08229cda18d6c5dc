#pragma once
// The dialogs of one owned piece on a real frame against the devserver, over small tables
// of their own.
#include "core/reward/DisplayLookups.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/equip/EquipDisassembleView.h"
#include "game/equip/EquipGemTemplates.h"
#include "game/equip/EquipInlay.h"
#include "game/equip/EquipInlayDetail.h"
#include "game/equip/EquipTypeItem.h"
#include "game/equip/EquipmentDetailView.h"
#include "game/equip/GemSelectView.h"
#include "game/equip/PlayerEquipListView.h"
#include "engine/tween/TweenColor.h"
#include "tests/game/equip/CraftDialogFixture.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/EquipmentDetailData.h"
#include "ui/widgets/RewardListItem.h"
#include <algorithm>

namespace equipgemtest {

using crafttest::CraftDialogTest;
using Slots = ZRClient::EquipVO::Slots;

// Class 10 (a weapon of level 5): 1001 with two bonuses and nothing to give back, 1003
// giving two kinds of items (a triple of item 0 between them) and 1005 of a set; 1101 a
// level-8 weapon, 4301 a level-10 event piece (outer 1).
inline constexpr const char* EQUIPS = "EQUIP_ID,EQUIP_CLASS,EQUIP_QUALITY,ICON_NAME,ICON_BG,EQUIP_BUFF,REWARD_TYPE,EQUIP_DECOMPOSE_REWARD,REWARD_POWER,"
                               "EQUIP_SET_ID,HOLE_1,HOLE_2,HOLE_3,HOLE_4\n"
                               "1001,10,1,i,bg,\"{{3010011,100},{3010020,2.5}}\",,[],5,0,3,0,0,0\n"
                               "1003,10,3,i,bg,[],,\"{{1,4001,2},{1,0,5},{1,4002,3}}\",5,0,0,0,0,0\n"
                               "1005,10,5,i,bg,[],,[],5,0,0,0,0,0\n"
                               "1101,11,1,i,bg,[],,[],5,0,0,0,0,0\n"
                               "4301,43,1,i,bg,[],,[],5,0,0,0,0,0\n";
inline constexpr const char* SETS = "EQUIP_SET_ID,EQUIP_SET,INCLUDE_EQUIP,EQUIP_SET_BUFF_2,EQUIP_SET_BUFF_4,EQUIP_SET_BUFF_6,EQUIP_SET_POWER_2,"
                             "EQUIP_SET_POWER_4,EQUIP_SET_POWER_6,SET_ICON_NAME\n"
                             "1,5,\"{{1005}}\",\"{{3010011,6}}\",,,0,0,0,s5\n";
// 50101 of shape 1 with two bonuses, 50102 of shape 3 with none, 50201 of shape 3.
inline constexpr const char* GEMS = "GEM_ID,GEM_CLASS,GEM_CLASS_NAME,SHAPE,GEM_BUFF,GEM_POWER,GEM_LEVEL,COMPOSE_TO_ID\n"
                             "50101,501,gem.class.ruby,1,\"{{3010020,3},{3010031,40}}\",15,1,0\n"
                             "50102,501,gem.class.ruby,3,[],30,2,0\n"
                             "50201,502,gem.class.opal,3,\"{{3010011,5}}\",30,4,0\n";
inline constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "4001,401,1,item.a,icon_a,,,,,1,1,0,,0,0\n"
                              "4002,401,1,item.b,icon_b,,,,,1,1,0,,0,0\n"
                              "50101,10,0,item.ruby,gem_ruby,,,,,1,1,1,,0,0\n"
                              "50102,10,0,item.ruby2,gem_ruby2,,,,,1,1,1,,0,0\n"
                              "50201,10,0,item.opal,gem_opal,,,,,1,1,1,,0,0\n";

class EquipGemDialogsTest : public CraftDialogTest {
public:
    void SetUp() override
    {
        CraftDialogTest::SetUp();
        EquipGemTemplates::Register();
        // The contents join the library the frame already reads.
        if (auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH)))
            EquipGemTemplates::AddTo(*lib);
        gds->SetGDSText(GDS::GDS_equip, EQUIPS);
        gds->SetGDSText(GDS::GDS_equip_set, SETS);
        gds->SetGDSText(GDS::GDS_equip_gem, GEMS);
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        // The world's player, as its equipment replies describe him.
        player->playerVO->setAllianceID(77);
    }

    std::shared_ptr<ZRClient::EquipVO> Own(int64_t id, int32_t equipId, Slots holes = {}, Slots gems = {})
    {
        equip->SeedPlayerEquip(equipId, id, holes, gems, 1, 0, 0);
        return equip->getPlayerEquipVO(id);
    }
    template <typename V>
    std::shared_ptr<V> Open(std::string_view window, std::string_view content, std::any data, std::string_view style)
    {
        ZRFrameManager::Open(window, content, std::move(data), style);
        app.Step();
        return Current<V>(window);
    }
    static std::vector<bool> Active(const std::vector<std::shared_ptr<engine::SceneObject>>& objects)
    {
        std::vector<bool> out;
        for (const auto& o : objects)
            out.push_back(o && o->ActiveSelf());
        return out;
    }
    // The manual clock moved on in frames of 1/64 s; between waits frames take no time, as
    // the server fixture's pumping needs.
    void Wait(double seconds)
    {
        app.GetClock().SetFrameLength(1.0 / 64);
        app.StepFor(seconds);
        app.GetClock().SetFrameLength(0);
    }
    static float X(const engine::Weak<engine::UIButton>& b) { return b.Get()->Object()->LocalPosition().x; }
    static std::string Sprite(const engine::Weak<engine::UISprite>& s) { return s.Get() ? s.Get()->SpriteName() : "?"; }
};

}
