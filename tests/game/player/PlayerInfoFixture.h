/*
 * Builds the profile dialog in a real frame so that tests can open it on a record and read what it
 * shows. SetUp registers the templates, fills the tables, then registers the models the dialog
 * reads; the fixture keeps those same models, so a test changes the player or the items directly
 * and the open page can follow. Open shows a record and steps one frame, after which Page, Lines
 * and On read the result. The derived fixture owns two pieces of equipment and reopens the own
 * profile with new tables for every case. A separate mediator writes down the dialogs, alerts and
 * toasts that a click causes.
 */
#pragma once
// The profile dialog on a real frame: the models it reads, the dialog opened on a profile,
// and the own profile reopened under a configuration.
#include "content/GDSManager.h"
#include "content/I18n.h"
#include "content/resources/PrefabLib.h"
#include "game/equip/EquipGemTemplates.h"
#include "content/tables/GDS.h"
#include "core/json/JsonUtil.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/Settings.h"
#include "engine/SceneDump.h"
#include "engine/Template.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIButtonOffset.h"
#include "engine/ui/UILabel.h"
#include "game/city/CityProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/items/ItemProxy.h"
#include "game/player/ChangePlayerAvatarListView.h"
#include "game/player/PlayerAvatarView.h"
#include "game/player/PlayerDescView.h"
#include "game/player/PlayerInfoTemplates.h"
#include "game/player/PlayerInfoView.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/MailTemplates.h"
#include "game/war/ThroneTitleIco.h"
#include "net/records/OtherPlayerRecords.h"
#include "tests/ui/FrameFixture.h"
#include "ui/alert/AlertVO.h"
#include "ui/frame/ZRWindow.h"
#include "ui/toast/ToasterNotification.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/popup/QuickWindow.h"
#include "ui/popup/TopWindow.h"
#include <sstream>


namespace profiletest {


// XP_REQUIRED and STAMINA_MAX give the right-hand numbers of the profile: level 12 with 5400
// experience reads 5,400 of 90,000, and level 1 with 50 stamina reads 50/100.
constexpr const char* HERO = "LEVEL,XP_REQUIRED,POWER_GAIN,STAMINA_MAX\n1,100,50,100\n2,300,80,105\n12,90000,900,140\n";
// C is the key that the C column of EQUIPS points to, and T is the slot: piece 1001 has C 10 and
// so belongs to slot 1, piece 7001 has C 70 and so belongs to slot 7.
constexpr const char* CLASSES = "C,T,L,N,TIME,S,M,O,G,GO,OPEN,EFF\n10,1,1,n,600,10,[],0,,0,1,0\n70,7,1,n,600,10,[],0,,0,1,0\n";
constexpr const char* EQUIPS = "ID,C,Q,ICON,BG,BUFF,RT,DEC,P,SET,H1,H2,H3,H4\n1001,10,3,icon_sword,bg,[],,[],25,0,0,0,0,0\n"
                               "7001,70,1,icon_ring,bg,[],,[],5,0,0,0,0,0\n";
// The gift button of another player's profile depends on owning 45001, so that row has to stay.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "45001,401,0,item.gift,Textures/Item/gift,,,,,1,1,1,,0,0\n"
                              "40101,401,0,item.rename,Textures/Item/rename,,,,,1,1,1,,0,0\n"
                              "20301,203,10,item.stamina,Textures/Item/stamina,,,,,1,1,1,,0,0\n";
// As the devserver's world records them.
constexpr const char* REPLY_13102 = R"({"player_id":2002,"alliance_id":88,"player_name":"DevKing","avatar":3,"level":12,"exp":5400,"stamina":80,)"
                                    R"("vip_level":2,"power":1234567,"clan_point":1500,"title":0,"attacks_won":1,"attacks_lost":1,"defenses_won":0,)"
                                    R"("defenses_lost":1,"troops_killed":12000,"equip_player_list":{"1":9001}})";
// Must agree with the reply above: id 9001 is the piece named there for slot 1, and e_type_id 1001
// is a row of EQUIPS.
constexpr const char* REPLY_13099 = R"({"equip_list":[{"id":9001,"e_type_id":1001,"status":1,"h_1":3,"g_1":0,"job_id":0,"job_end_time":0}]})";
// Differs from player 2002 of the recorded reply; with equal ids that profile would count as the
// own one.
constexpr int32_t OWN_ID = 7;

class PlayerInfoViewTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The placeholders are filled by position or by name, which is how the level and
        // experience texts in the tests come out whole.
        ZR::I18N::I18n::Init({ { "common.exp.value", "{0} of {1}" }, { "common.lv", "Lv." }, { "common.sendmessage", "To #{playername}" } });
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        ASSERT_TRUE(lib);
        PlayerInfoTemplates::Register();
        PlayerInfoTemplates::AddTo(*lib);
        // The equipment slots lead to the player's pieces of a kind.
        EquipGemTemplates::Register();
        EquipGemTemplates::AddTo(*lib);
        MailTemplates::Register();
        MailTemplates::AddTo(*lib);
        // Kept as members because tests look into these windows directly; renaming, for one, puts
        // its content into quick and not into the profile's window.
        top = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::TOP_WINDOW)))->GetComponent<TopWindow>();
        quick = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW)))->GetComponent<QuickWindow>();
        // Equal to staminaTime below, so no time has passed since the stamina was recorded and it
        // stays at 50.
        Settings::SetServerTime(1000);
        gds->SetGDSText(GDS::GDS_hero, HERO);
        gds->SetGDSText(GDS::GDS_equip_class, CLASSES);
        gds->SetGDSText(GDS::GDS_equip, EQUIPS);
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        auto& facade = ZR::MVC::Facade::Instance();
        // The list type is spelled out because the five pointers have different types, from which
        // a bare braced list could not be deduced; each converts to ProxyPtr.
        for (const ZR::MVC::ProxyPtr& p : std::initializer_list<ZR::MVC::ProxyPtr> { gds, player, items, equip, city })
            facade.RegisterProxy(p);
        auto& vo = *player->playerVO;
        vo.id = OWN_ID;
        vo.name = "Ann";
        vo.level = 1;
        vo.stamina = 50;
        vo.staminaTime = 1000;
        app.Step();
    }
    void TearDown() override
    {
        // The translations are static and would otherwise stay for the next test.
        ZR::I18N::I18n::ResetForTests();
        FrameFixture::TearDown();
    }
    void Config(int32_t level1, int32_t level2)
    {
        gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n210001,special_equip_lord_level_1," + std::to_string(level1) + "\n210002,special_equip_lord_level_2,"
                + std::to_string(level2) + "\n");
    }
    void Open(const std::shared_ptr<ZRServer::ApiPlayerInfoVO>& record)
    {
        // The step after Show gives the frame time to build the page; Page is meant to be read
        // after it.
        Show("playerinfoview_dialog", "player_info_view", record);
        app.Step();
    }
    std::shared_ptr<PlayerInfoView> Page() const
    {
        auto window = frame->GetWindow("playerinfoview_dialog");
        auto page = window ? window->getCurrentContent() : nullptr;
        // Null when the window is missing, when it has no content, or when the content is of
        // another type, as after a slot click that put an equipment list in the same window.
        return std::dynamic_pointer_cast<PlayerInfoView>(page);
    }
    // The dump's lines under the page that hold any of the words.
    std::vector<std::string> Lines(const std::vector<std::string>& words) const
    {
        std::vector<std::string> out;
        // Page is dereferenced, so the dialog must be open. The dump also holds inactive objects,
        // marked as such.
        std::istringstream in(engine::DumpObject(*Page()->Object()));
        for (std::string line; std::getline(in, line);)
            for (const auto& w : words)
                if (line.find(w) != std::string::npos) {
                    // The indent that shows the depth is cut off, so expected lines do not depend
                    // on nesting. Matching is by case: Value finds powerValue but not value7,
                    // which needs its own word.
                    out.push_back(line.substr(line.find_first_not_of(' ')));
                    // A line that holds two of the words is still listed once.
                    break;
                }
        return out;
    }
    // Reads the object's own flag and not its parents', so a child of a hidden group can still be
    // on. An object that is gone counts as off.
    static bool On(const engine::Weak<engine::SceneObject>& o) { return o.Get() && o.Get()->ActiveSelf(); }

    // The tests and the facade share these five objects, so a change made here is what the views
    // read.
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<EquipProxy> equip { std::make_shared<EquipProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<TopWindow> top;
    std::shared_ptr<QuickWindow> quick;
};


// The own player wears nothing at first but owns a sword for slot 1 and a ring for slot 7, so both
// slots have something to offer.
class OwnProfileTest : public PlayerInfoViewTest {
protected:
    void SetUp() override
    {
        PlayerInfoViewTest::SetUp();
        player->playerVO->avatar = 3;
        // The first number is the type from EQUIPS, the second the id of the owned piece. The
        // fifth argument is 1 for an owned piece; seeding the same id with 0 takes it away again.
        equip->SeedPlayerEquip(1001, 55, {}, {}, 1, 0, 0);
        equip->SeedPlayerEquip(7001, 56, {}, {}, 1, 0, 0);
    }
    // The dialog closed and opened again on the own profile, with that configuration.
    std::shared_ptr<PlayerInfoView> Reopen(int32_t level, int32_t level1, int32_t level2)
    {
        // The old dialog gets a frame to go away before the new one is shown, so Page cannot
        // return the page of the case before.
        ZRFrameManager::Instance()->Hide("playerinfoview_dialog");
        app.Step();
        auto& facade = ZR::MVC::Facade::Instance();
        // A new manager takes the place of the old one, so nothing read from the earlier tables
        // remains. From here on the fixture's gds is no longer the registered one, and tables set
        // on it do not reach the dialog.
        facade.RemoveProxy(std::string(GDSManager::NAME));
        auto fresh = std::make_shared<GDSManager>();
        fresh->SetGDSText(GDS::GDS_hero, HERO);
        fresh->SetGDSText(GDS::GDS_equip_class, CLASSES);
        fresh->SetGDSText(GDS::GDS_equip, EQUIPS);
        fresh->SetGDSText(GDS::GDS_items, ITEMS);
        // The first row is the level that opens slot 7, the second the level for slot 8: with 5
        // and 99, a player of level 1 finds both locked.
        fresh->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n210001,special_equip_lord_level_1," + std::to_string(level1)
                + "\n210002,special_equip_lord_level_2," + std::to_string(level2) + "\n");
        facade.RegisterProxy(fresh);
        // Set before the record is taken from the player in the next line, so that the record
        // carries it.
        player->playerVO->level = level;
        Open(player->getApiPlayerInfoVO());
        return Page();
    }
    std::string Slots(const PlayerInfoView& page) const
    {
        // Gives one line to compare, such as "glow 1 7 locked 8". Slots count from 1 and the array
        // from 0, hence the minus one.
        std::string text = "glow";
        for (int32_t slot = 1; slot <= PlayerInfoView::SLOTS; ++slot)
            if (On(page.equipeffect[static_cast<size_t>(slot - 1)]))
                text += " " + std::to_string(slot);
        text += " locked";
        if (On(page.specialEquipLock1))
            text += " 7";
        if (On(page.specialEquipLock2))
            text += " 8";
        return text;
    }
};



// Dialogs, alerts and toasts the profile opens.
struct Opened final : ZR::MVC::Mediator {
    // Has to be registered before the click under test, since it only hears what is sent
    // afterwards.
    Opened() : Mediator("ProfileOpened") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return {
            { ShowFrameNotication::NAME,
                [this](const ZR::MVC::NotificationPtr& n) {
                    auto show = std::dynamic_pointer_cast<ShowFrameNotication>(n);
                    if (!show)
                        return;
                    // Alerts and dialogs arrive by the same notification and differ in their
                    // payload: the cast by pointer gives null for anything but an alert, and the
                    // line then names the dialog and its content.
                    if (const auto* alert = std::any_cast<std::shared_ptr<ZRClient::AlertVO>>(&show->Data)) {
                        lines.push_back("alert " + (*alert)->title + " | " + (*alert)->desc + " | " + (*alert)->confirmLabel);
                        // Lets a test press the confirm button by calling the callback. A later
                        // alert replaces it, so tests reset it before each click.
                        lastAlert = *alert;
                    } else {
                        lines.push_back("show " + show->ID + "/" + show->ContentId);
                    }
                } },
            { ToasterNotification::SHOW_TOASTER,
                [this](const ZR::MVC::NotificationPtr& n) {
                    if (auto toast = std::dynamic_pointer_cast<ToasterNotification>(n))
                        lines.push_back("toast " + toast->strMsg + " | " + toast->strIcon);
                } },
        };
    }
    std::vector<std::string> lines;
    std::shared_ptr<ZRClient::AlertVO> lastAlert;
};


}
