// The dragons: the dragon dialog with its pages, what its buttons and the properties' pages
// lead to, the buff dialog's talents, and the dragon of a march.
#include "tests/integration/screens/CityWalk.h"
#include "core/map/CoordUtils.h"
#include "core/records/ZRGameVO.h"
#include "game/city/DragonBuilding.h"
#include "game/hud/InMapUI.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/HexCell.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/dragon/DragonDialog.h"
#include "game/dragon/DragonPropView.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonSkillPage.h"
#include "game/dragon/DragonTalentItems.h"
#include "game/dragon/DragonTalentVO.h"
#include "game/dragon/DragonVO.h"
#include "game/hud/MenuListItemVO.h"
#include "game/property/HelperNavigation.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <string>

namespace {

using citywalk::Shown;
using citywalk::Showing;

screens::Row Row(std::string_view window, std::function<void(ScreenWalk&)> open, std::vector<screens::Page> pages = {})
{
    return { "dragon", window, [open = std::move(open)](ScreenWalk& w) {
                citywalk::KeepTutorialsAway(w);
                open(w);
            },
        std::move(pages) };
}

// The lair in the city, tapped where it stands: the dragon dialog on the default dragon.
void Lair(ScreenWalk& w)
{
    auto city = citywalk::TheCity();
    auto lair = city ? city->dragonBuilding.Get() : nullptr;
    ASSERT_NE(lair, nullptr) << "the city has no dragon lair";
    citywalk::TapInTheCity(w, lair->renderSlot().get());
    Showing(w, WindowID::DRAGON_DIALOG, ContentID::DRAGON_CONTENT);
}

std::shared_ptr<DragonDialog> Home() { return std::dynamic_pointer_cast<DragonDialog>(ScreenWalk::PageShown(WindowID::DRAGON_DIALOG)); }
std::shared_ptr<DragonPropView> Properties(std::string_view window)
{
    return std::dynamic_pointer_cast<DragonPropView>(ScreenWalk::PageShown(window));
}

// The properties view's tab, tapped where it is drawn.
void PropertiesTab(ScreenWalk& w, std::string_view window, size_t index)
{
    auto view = Properties(window);
    ASSERT_NE(view, nullptr);
    auto bar = view->tabPage.Get() ? view->tabPage.Get()->tab.Get() : nullptr;
    ASSERT_TRUE(bar && index < bar->tabs.size()) << "no tab " << index;
    w.Click(bar->tabs[index]->Object());
    w.Run(0.5f);
}

// The dragon dialog's upgrade button: the properties view on its first tab.
void ToProperties(ScreenWalk& w)
{
    Lair(w);
    w.TapIn(WindowID::DRAGON_DIALOG, "OnClickUpgrade");
    Showing(w, WindowID::DRAGON_DIALOG, ContentID::DRAGON_PROP_CONTENT);
}

// The dialog's pager moved on by its arrow, as a player taps it.
void Arrow(ScreenWalk& w, bool right)
{
    auto home = Home();
    ASSERT_NE(home, nullptr);
    auto arrow = right ? home->rightArrow.Get() : home->leftArrow.Get();
    ASSERT_NE(arrow, nullptr);
    w.Click(arrow.get());
    w.Run(0.5f); // the page's slide
}

// The egg's page of the dragon dialog, as its arrow leads there.
void EggPage(ScreenWalk& w)
{
    Lair(w);
    Arrow(w, true);
    auto home = Home();
    ASSERT_TRUE(home && w.Until([&] { return home->eggGroup.Get() && home->eggGroup.Get()->ActiveSelf(); })) << "the egg's page";
}

// The buff dialog's talent tab from the HUD's buffs.
void Talents(ScreenWalk& w)
{
    w.TapHud("OnClickBuffs");
    std::shared_ptr<HelperNavigation> buffs;
    ASSERT_TRUE(w.Until([&] { return (buffs = std::dynamic_pointer_cast<HelperNavigation>(ScreenWalk::PageShown(WindowID::PLAYER_BUFF_DIALOG))) != nullptr; }));
    w.Settle(ScreenWalk::Window(WindowID::PLAYER_BUFF_DIALOG)->Object());
    auto bar = buffs->tabPage.Get()->tab.Get();
    ASSERT_TRUE(bar && bar->tabs.size() > 1) << "the buff dialog's talent tab";
    w.Click(bar->tabs[1]->Object());
    w.Run(0.5f);
}

// On the map, as the HUD's switch leads there from the city.
void OnTheMap(ScreenWalk& w)
{
    if (ScreenWalk::MapShown())
        return;
    w.ToTheMap();
    w.Run(3); // the clouds part and the camera settles
}

// The troops' selection for a march to the world's field, as its tile menu's occupy entry
// opens it.
void MarchToTheField(ScreenWalk& w)
{
    constexpr int32_t X = 102, Y = 205;
    OnTheMap(w);
    SceneProxy::Instance()->GoToMap(X, Y, ZRGameVO::kid, true, nullptr);
    std::shared_ptr<MenuList> menu;
    const auto open = [&] {
        auto map = ScreenWalk::MapShown();
        auto ui = map ? map->mapUI.Get() : nullptr;
        menu = ui ? ui->circleMenu.Get() : nullptr;
        return menu && menu->Visible() && menu->ItemVO() && !menu->ItemVO()->titles.empty() && menu->ItemVO()->titles[0] == CoordUtils::FormatCoord2D(X, Y);
    };
    const auto explaining = [] {
        return ScreenWalk::IsOpen(std::string(WindowID::FTE_MAP_ALERT_DIALOG)) || ScreenWalk::IsOpen(std::string(WindowID::FTE_MONSTER_RES_DIALOG));
    };
    ASSERT_TRUE(w.Until([&] { return open() || explaining(); })) << "the field's tile menu";
    if (explaining()) {
        // The first field a player sees is explained first; a tap on it then opens its menu.
        w.Run(0.5f);
        w.CloseAll();
        auto map = ScreenWalk::MapShown();
        auto cell = map ? map->hexLayer.Get()->FindCell(X, Y) : nullptr;
        ASSERT_NE(cell, nullptr) << X << "," << Y << " is not drawn";
        w.TapWorld(*map->mapCamera.Get(), cell->Object()->Position());
    }
    ASSERT_TRUE(w.Until(open)) << "the field's tile menu";
    w.Settle(menu->Object());
    auto entry = menu->GetMenuItemByIcoName("ico_occpy");
    ASSERT_NE(entry, nullptr) << "no occupy entry in the field's menu";
    for (int step = 0; step < 40 && !entry->Object()->ActiveInHierarchy(); ++step)
        w.Run(0.05f);
    w.Click(entry->Object());
    Showing(w, WindowID::SELECT_TROOPS, ContentID::SELECT_TROOP_LIST);
}

const bool added = screens::Add(
    {
        Row(WindowID::DRAGON_DIALOG, Lair,
            {
                // The egg's page, then back.
                { std::string(ContentID::DRAGON_CONTENT), [](ScreenWalk& w) { Arrow(w, true); } },
                { std::string(ContentID::DRAGON_CONTENT), [](ScreenWalk& w) { Arrow(w, false); } },
                { std::string(ContentID::DRAGON_PROP_CONTENT), [](ScreenWalk& w) { w.TapIn(WindowID::DRAGON_DIALOG, "OnClickUpgrade"); } },
                { std::string(ContentID::DRAGON_PROP_CONTENT), [](ScreenWalk& w) { PropertiesTab(w, WindowID::DRAGON_DIALOG, 1); } },
                { std::string(ContentID::DRAGON_PROP_CONTENT), [](ScreenWalk& w) { PropertiesTab(w, WindowID::DRAGON_DIALOG, 2); } },
            }),
        Row(WindowID::DRAGON_TRVAL_DIALOG,
            [](ScreenWalk& w) {
                Lair(w);
                w.TapIn(WindowID::DRAGON_DIALOG, "OnTravalDragon");
            }),
        Row(WindowID::DRAGON_UPGRADE_SKILL_DIALOG,
            [](ScreenWalk& w) {
                ToProperties(w);
                PropertiesTab(w, WindowID::DRAGON_DIALOG, 1);
                auto skill = Shown<DragonSkillItem>(w, WindowID::DRAGON_DIALOG, [](const DragonSkillItem& r) { return r.btnUpgrade.Get() && r.btnUpgrade.Get()->Object()->ActiveInHierarchy(); });
                ASSERT_NE(skill, nullptr) << "the skills show no upgrade";
                w.Click(skill->btnUpgrade.Get()->Object());
            }),
        Row(WindowID::DRAGON_STEP_HELP_DIALOG,
            [](ScreenWalk& w) {
                ToProperties(w);
                PropertiesTab(w, WindowID::DRAGON_DIALOG, 2);
                w.TapIn(WindowID::DRAGON_DIALOG, "OnClickHelp");
            }),
        Row(WindowID::DRAGON_STEP_SUCCESS_DIALOG,
            [](ScreenWalk& w) {
                ToProperties(w);
                PropertiesTab(w, WindowID::DRAGON_DIALOG, 2);
                w.TapIn(WindowID::DRAGON_DIALOG, "OnClickStep");
            }),
        Row(WindowID::DRAGON_SEVENDAYS_LOGIN_DIALOG,
            [](ScreenWalk& w) {
                EggPage(w);
                w.TapIn(WindowID::DRAGON_DIALOG, "OnCallDragon");
            }),
        Row(WindowID::DRAGON_ABILITY_DIALOG,
            [](ScreenWalk& w) {
                EggPage(w);
                auto egg = Shown<DragonDialogItem>(w, WindowID::DRAGON_DIALOG, [](const DragonDialogItem& r) {
                    return r.eggTexture.Get() && r.eggTexture.Get()->Object()->ActiveInHierarchy() && r.dragon && r.dragon->IsEgg();
                });
                ASSERT_NE(egg, nullptr) << "the dialog shows no egg";
                w.Click(egg->eggTexture.Get()->Object());
            }),
        Row(WindowID::DRAGON_PROP_DIALOG,
            [](ScreenWalk& w) {
                Talents(w);
                auto talent = Shown<DragonTalentViewItem>(w, WindowID::PLAYER_BUFF_DIALOG, [](const DragonTalentViewItem& r) {
                    return r.btnGoto.Get() && r.btnGoto.Get()->Object()->ActiveInHierarchy() && r.talentVO && r.talentVO->dragon
                        && r.talentVO->dragon->IsDragon() && !r.talentVO->dragon->IsPrePare();
                });
                ASSERT_NE(talent, nullptr) << "the talents show no go-to button of a hatched dragon";
                w.Click(talent->btnGoto.Get()->Object());
            }),
        Row(WindowID::DRAGON_CONDITION_DIALOG,
            [](ScreenWalk& w) {
                // The third dragon's page, which is not open yet: its call button shows what opens it.
                EggPage(w);
                Arrow(w, true);
                auto home = Home();
                ASSERT_TRUE(home && w.Until([&] { return home->dragon && home->dragon->IsNotOpen(); })) << "the page of a dragon not open";
                w.TapIn(WindowID::DRAGON_DIALOG, "OnCallDragon");
            }),
        // The level-up as a feeding's reply that raises the level opens it.
        Row(WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG,
            [](ScreenWalk&) {
                auto dragons = DragonProxy::Instance();
                ASSERT_TRUE(dragons && dragons->getDefaultDragon());
                dragons->OpenDragonUpgradeLevel(dragons->getDefaultDragon());
            }),
        Row(WindowID::DRAGON_MARCH_SELECT_DIALOG,
            [](ScreenWalk& w) {
                MarchToTheField(w);
                w.TapIn(WindowID::SELECT_TROOPS, "OnClickDragon");
            }),
        // Last: closing it confirms the evolution, whose reply moves the dragon on a stage.
        // The evolution's result as the properties show it for a dragon whose stage job has
        // ended.
        Row(WindowID::DRAGON_STAGE_SUCCESS_DIALOG,
            [](ScreenWalk&) {
                auto dragons = DragonProxy::Instance();
                ASSERT_TRUE(dragons && dragons->getDefaultDragon());
                dragons->OpenDragonUpgradeConfirm(dragons->getDefaultDragon());
            }),
    },
    {},
    {
        { WindowID::DRAGON_STAGE_DIALOG, "no caller in the client opens it, and its page has no template" },
    });

}
