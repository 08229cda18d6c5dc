/*
 * Wires the process together before the first scene is loaded: it puts concrete services behind
 * the interfaces other code asks for, registers the templates and builds the prefab library.
 * StartClient calls InstallAppServices after setting the data folder and before loading the
 * loading scene. Most template sets take part twice, through Register and through AddTo, which
 * puts their entries into the one PrefabLib kept under PrefabManager::LIB_PATH. A new set
 * therefore usually needs a line in both lists, and the compiler does not notice when one is
 * forgotten.
 */
#include "app/startup/AppServices.h"
#include "game/quest/FTECommand.h"
#include "game/purchase/ReceiptVerifier.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "content/text/FontTemplate.h"
#include "core/services/IGameSupportManager.h"
#include "core/services/IQuickWindow.h"
#include "core/services/IZRAlert.h"
#include "core/services/IZRPlatform.h"
#include "core/services/IZRScreen.h"
#include "core/services/Service.h"
#include "engine/Resources.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/war/RallyViewTemplates.h"
#include "game/war/AllianceWarTemplates.h"
#include "game/war/TerritoryInfoTemplates.h"
#include "game/quest/HelperTemplates.h"
#include "game/quest/TaskViewTemplates.h"
#include "game/social/chat/ChatTemplates.h"
#include "game/social/mail/MailTemplates.h"
#include "game/map/MapResourceInfoTemplate.h"
#include "game/march/MarchLineTemplate.h"
#include "game/march/BookmarkTemplates.h"
#include "game/march/FogTemplates.h"
#include "game/march/MapInfoTemplates.h"
#include "game/march/MarchTemplates.h"
#include "game/march/WatchtowerTemplates.h"
#include "game/march/TroopSelectTemplates.h"
#include "game/quest/FTEAlertTemplates.h"
#include "game/march/MerchantTemplates.h"
#include "game/troops/WallTemplates.h"
#include "game/city/BuildDetailTemplates.h"
#include "game/city/BuildInfoTemplates.h"
#include "game/troops/TroopTemplates.h"
#include "game/city/BuildListTemplates.h"
#include "game/dragon/DragonTemplates.h"
#include "game/purchase/PurchaseTemplates.h"
#include "game/purchase/TimeCardTemplates.h"
#include "game/equip/RuneTemplates.h"
#include "game/equip/EquipCraftTemplates.h"
#include "game/equip/EquipGemTemplates.h"
#include "game/equip/MaterialsTemplates.h"
#include "game/equip/EquipTemplates.h"
#include "game/events/EventServices.h"
#include "game/events/smallgame/SmallGameTemplates.h"
#include "game/events/wheel/WheelTemplates.h"
#include "game/events/wishtree/WishTreeTemplates.h"
#include "game/hud/MenuListTemplate.h"
#include "game/map/HexLayerTemplates.h"
#include "game/hud/effects/FlyEffectTemplates.h"
#include "game/city/CityTemplates.h"
#include "game/city/CityBuildingTemplates.h"
#include "content/resources/BuiltInPictures.h"
#include "game/items/ItemBagTemplates.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/property/BuffDialogTemplates.h"
#include "game/property/ResearchDialogTemplates.h"
#include "game/property/SkillDialogTemplates.h"
#include "game/items/ItemServices.h"
#include "game/player/GameSupportManager.h"
#include "game/player/PlayerInfoTemplates.h"
#include "game/purchase/VIPTemplates.h"
#include "game/events/loginchest/LoginChestTemplates.h"
#include "game/events/sevendays/SevenDaysTemplates.h"
#include "game/events/evagift/EvaGiftTemplates.h"
#include "game/events/activity/ActivityTemplates.h"
#include "game/war/AllianceTerritoryTemplates.h"
#include "game/war/ThroneTemplates.h"
#include "game/war/TerritorySitesTemplates.h"
#include "game/player/PlayerServices.h"
#include "game/player/PlayerTemplates.h"
#include "game/player/settings/SettingsTemplates.h"
#include "platform/native/QuitPromptPlatform.h"
#include "game/player/AccountProxy.h"
#include "platform/facade/ZRPlatform.h"
#include "game/quest/TutorialTemplates.h"
#include "ui/alert/ZRAlert.h"
#include "ui/backkey/IQuitPromptPlatform.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/popup/QuickWindow.h"
#include "ui/screen/ZRScreen.h"
#include <memory>
#include <string>

namespace {
// The template library: a "-PrefabLib" data asset when there is one (its entries come
// first and win), followed by the window styles and pages the frame builds itself. A
// library registered earlier stays as it is.
void RegisterPrefabLib()
{
    // The same path serves the lookup, the data asset and the final registration, so the three
    // must stay in step.
    const std::string path(PrefabManager::LIB_PATH);
    // Returns before any AddTo runs, so a library that was put in place beforehand does not get
    // the built-in entries added to it.
    if (engine::Resources::Load<PrefabLib>(path))
        return;
    auto lib = PrefabLib::Load(path);
    // Fills a copy and not the loaded object, so anyone else holding that pointer does not see it
    // grow. Without an asset the library starts empty, and the built-in sets below are all it will
    // hold. Either way lib is non-null from here on, which the dereferences below rely on.
    lib = lib ? std::make_shared<PrefabLib>(*lib) : std::make_shared<PrefabLib>();
    // The asset's entries are already in the library at this point, which is what puts them ahead
    // of the built-in ones; keep the AddTo calls below the copy.
    FrameTemplates::AddTo(*lib);
    PlayerTemplates::AddTo(*lib);
    PlayerInfoTemplates::AddTo(*lib);
    ItemDialogTemplates::AddTo(*lib);
    CityTemplates::AddTo(*lib);
    CityBuildingTemplates::AddTo(*lib);
    ItemBagTemplates::AddTo(*lib);
    BuffDialogTemplates::AddTo(*lib);
    SkillDialogTemplates::AddTo(*lib);
    ResearchDialogTemplates::AddTo(*lib);
    SettingsTemplates::AddTo(*lib);
    BuildListTemplates::AddTo(*lib);
    BuildDetailTemplates::AddTo(*lib);
    BuildInfoTemplates::AddTo(*lib);
    TroopTemplates::AddTo(*lib);
    WallTemplates::AddTo(*lib);
    // This set has an AddTo call only; InstallAppServices makes no Register call for it.
    MapResourceInfoTemplate::AddTo(*lib);
    MarchTemplates::AddTo(*lib);
    FogTemplates::AddTo(*lib);
    MapInfoTemplates::AddTo(*lib);
    WatchtowerTemplates::AddTo(*lib);
    TroopSelectTemplates::AddTo(*lib);
    FTEAlertTemplates::AddTo(*lib);
    EquipTemplates::AddTo(*lib);
    TutorialTemplates::AddTo(*lib);
    HelperTemplates::AddTo(*lib);
    TaskViewTemplates::AddTo(*lib);
    EquipCraftTemplates::AddTo(*lib);
    EquipGemTemplates::AddTo(*lib);
    MaterialsTemplates::AddTo(*lib);
    BookmarkTemplates::AddTo(*lib);
    MerchantTemplates::AddTo(*lib);
    MailTemplates::AddTo(*lib);
    ChatTemplates::AddTo(*lib);
    AllianceTemplates::AddTo(*lib);
    RallyViewTemplates::AddTo(*lib);
    AllianceWarTemplates::AddTo(*lib);
    TerritoryInfoTemplates::AddTo(*lib);
    DragonTemplates::AddTo(*lib);
    PurchaseTemplates::AddTo(*lib);
    TimeCardTemplates::AddTo(*lib);
    RuneTemplates::AddTo(*lib);
    VIPTemplates::AddTo(*lib);
    LoginChestTemplates::AddTo(*lib);
    SevenDaysTemplates::AddTo(*lib);
    EvaGiftTemplates::AddTo(*lib);
    SmallGameTemplates::AddTo(*lib);
    WishTreeTemplates::AddTo(*lib);
    WheelTemplates::AddTo(*lib);
    ActivityTemplates::AddTo(*lib);
    ThroneTemplates::AddTo(*lib);
    TerritorySitesTemplates::AddTo(*lib);
    AllianceTerritoryTemplates::AddTo(*lib);
    // Registered after the last AddTo, so a lookup through this path cannot find a half-filled
    // library.
    engine::Resources::Register<PrefabLib>(path, lib);
}
}

// Works in three groups: the services, the Register calls, then the prefab library. Code that asks
// for one of these services has to run after this function.
void InstallAppServices()
{
    // Each service is stateless or process-wide and finds the proxies and scene objects
    // it needs on every call, so a soft restart leaves them valid.
    Service<IZRAlert>::Install(std::make_shared<ZRAlertService>());
    Service<IZRScreen>::Install(std::make_shared<ZRScreenService>());
    Service<IQuickWindow>::Install(std::make_shared<QuickWindowService>());
    Service<IQuitPromptPlatform>::Install(std::make_shared<QuitPromptPlatform>());
    // The platform and the game support manager come from their own Instance() and are not made
    // here, so users of the interface and users of Instance() reach the same object.
    Service<IZRPlatform>::Install(ZRPlatform::Instance());
    // Only the address of LineSvrArgs is handed over. Nothing about the account is read at this
    // point, which comes before the login panel has been shown.
    ZRPlatform::Instance()->SetAccountArgs(&AccountProxy::LineSvrArgs);
    Service<IGameSupportManager>::Install(GameSupportManager::Instance());
    InstallItemServices();
    // Passes a function and not the flag's present value. The login panel changes SkipFTE later,
    // in Show and SwitchSkipFTE, and the lambda reads the static anew on each call; a plain bool
    // taken here would stay as it was before the panel opened.
    InstallPlayerServices([] { return FTECommand::SkipFTE; });
    InstallEventServices();
    InstallPurchaseServices();
    // These calls do not follow the order of the AddTo list: ChatTemplates and MailTemplates, for
    // example, come near the end here but before AllianceTemplates there.
    FrameTemplates::Register();
    PlayerTemplates::Register();
    PlayerInfoTemplates::Register();
    ItemDialogTemplates::Register();
    CityTemplates::Register();
    CityBuildingTemplates::Register();
    // Has no AddTo counterpart, and neither do MarchLineTemplate, MenuListTemplate,
    // FlyEffectTemplates, FontTemplate and BuiltInPictures, so RegisterPrefabLib takes no entries
    // from them.
    HexLayerTemplates::Register();
    ItemBagTemplates::Register();
    BuffDialogTemplates::Register();
    SkillDialogTemplates::Register();
    ResearchDialogTemplates::Register();
    SettingsTemplates::Register();
    BuildListTemplates::Register();
    BuildDetailTemplates::Register();
    BuildInfoTemplates::Register();
    TroopTemplates::Register();
    WallTemplates::Register();
    HelperTemplates::Register();
    TaskViewTemplates::Register();
    MarchTemplates::Register();
    FogTemplates::Register();
    MapInfoTemplates::Register();
    WatchtowerTemplates::Register();
    TroopSelectTemplates::Register();
    FTEAlertTemplates::Register();
    MarchLineTemplate::Register();
    EquipTemplates::Register();
    TutorialTemplates::Register();
    EquipCraftTemplates::Register();
    EquipGemTemplates::Register();
    MaterialsTemplates::Register();
    BookmarkTemplates::Register();
    MerchantTemplates::Register();
    AllianceTemplates::Register();
    RallyViewTemplates::Register();
    AllianceWarTemplates::Register();
    TerritoryInfoTemplates::Register();
    DragonTemplates::Register();
    PurchaseTemplates::Register();
    TimeCardTemplates::Register();
    RuneTemplates::Register();
    VIPTemplates::Register();
    LoginChestTemplates::Register();
    SevenDaysTemplates::Register();
    EvaGiftTemplates::Register();
    SmallGameTemplates::Register();
    WishTreeTemplates::Register();
    WheelTemplates::Register();
    ActivityTemplates::Register();
    ThroneTemplates::Register();
    TerritorySitesTemplates::Register();
    AllianceTerritoryTemplates::Register();
    MenuListTemplate::Register();
    FlyEffectTemplates::Register();
    ChatTemplates::Register();
    MailTemplates::Register();
    FontTemplate::Register();
    BuiltInPictures::Register();
    RegisterPrefabLib();
}
