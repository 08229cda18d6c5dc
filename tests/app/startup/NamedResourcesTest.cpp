// Every template, template-library entry and picture the code asks for by name exists once
// start-up has registered the built-in resources: names written in the code (literals and
// the constants passed), and names built from a fixed stem and the ids of the development
// world's tables.
#include "tests/support/SourcePaths.h"
#include "app/startup/AppServices.h"
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "game/mainscene/MainScene.h"
#include "tests/support/EmptyFacade.h"
#include "content/resources/PrefabManager.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "tests/app/AppServicesReset.h"
#include "tests/support/SourceScan.h"
#include "content/resources/ResourceManager.h"
#include "content/bundles/Bundles.h"
#include "game/dragon/DragonProxy.h"
#include "game/items/ItemProxy.h"
#include "game/purchase/VIPItem.h"
#include <boost/json.hpp>
#include "game/quest/HelperProxy.h"
#include "game/quest/HelperVO.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageList.h"
#include "game/war/ThroneKingBuff.h"
#include "engine/Template.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/war/ThroneTitleIco.h"
#include "ui/frame/WindowMapping.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testsupport::CallArgument;
using testsupport::SourceFile;

std::string Trim(std::string text)
{
    const auto first = text.find_first_not_of(" \n\t");
    const auto last = text.find_last_not_of(" \n\t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

bool IsConstantName(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isupper(c) || std::isdigit(c) || c == '_'; });
}

// The source that declares a class: its header, found by the file name.
std::string FileOfClass(const std::vector<SourceFile>& sources, const std::string& className)
{
    for (const auto& source : sources) {
        const auto slash = source.path.find_last_of('/');
        if (source.path.substr(slash + 1) == className + ".h")
            return source.path;
    }
    return {};
}

// The headers a source includes by a quoted path.
std::vector<std::string> IncludedFiles(const SourceFile& source)
{
    std::vector<std::string> out;
    const std::string& text = source.text;
    for (size_t at = text.find("#include \""); at != std::string::npos; at = text.find("#include \"", at + 1)) {
        const size_t open = at + 9;
        const size_t close = text.find('"', open + 1);
        if (close != std::string::npos)
            out.push_back(text.substr(open + 1, close - open - 1));
    }
    return out;
}

const SourceFile* SourceAt(const std::vector<SourceFile>& sources, const std::string& path)
{
    for (const auto& source : sources)
        if (source.path == path)
            return &source;
    return nullptr;
}

// What an argument names when it is fixed in the code: a literal, or an upper-case
// constant (qualified or not, wrapped in std::string or not) of the file, of its class's
// header or of a header it includes. Nothing for names built at run time.
std::vector<std::string> FixedNames(const std::vector<SourceFile>& sources, const std::string& file, const std::string& argument)
{
    std::string arg = Trim(argument);
    for (const char* wrapper : { "std::string(", "std::string_view(" })
        if (const std::string w = wrapper; arg.rfind(w, 0) == 0 && arg.back() == ')')
            arg = Trim(arg.substr(w.size(), arg.size() - w.size() - 1));
    if (arg.find('+') != std::string::npos || arg.find('(') != std::string::npos)
        return {};
    if (!arg.empty() && arg.front() == '"')
        return testsupport::Literals(arg);
    std::string owner;
    std::string name = arg;
    if (const auto colon = arg.rfind("::"); colon != std::string::npos) {
        name = arg.substr(colon + 2);
        owner = arg.substr(0, colon);
        if (const auto outer = owner.rfind("::"); outer != std::string::npos)
            owner = owner.substr(outer + 2);
    }
    if (!IsConstantName(name))
        return {};
    auto found = testsupport::ConstantLiterals(sources, file, name);
    if (found.empty() && !owner.empty())
        if (const auto header = FileOfClass(sources, owner); !header.empty())
            found = testsupport::ConstantLiterals(sources, header, name);
    if (found.empty() && owner.empty())
        if (const auto* source = SourceAt(sources, file))
            for (const auto& header : IncludedFiles(*source))
                if (found.empty())
                    found = testsupport::ConstantLiterals(sources, header, name);
    return found;
}

std::vector<std::string> FixedNames(const std::vector<SourceFile>& sources, const CallArgument& call) { return FixedNames(sources, call.file, call.text); }

// The cells of one line of a table, quoted cells ("[{1,2}]") read whole.
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            cells.emplace_back();
        else if (c != '\r')
            cells.back() += c;
    }
    return cells;
}

// One column of a table of the development world, by its header, distinct values in
// table order; empty cells left out.
std::vector<std::string> TableColumn(const std::string& table, const std::string& header)
{
    std::ifstream in(std::string(testsupport::SourceDir()) + "/tools/devserver/world/gds/" + table + ".csv");
    std::string line;
    std::getline(in, line);
    const auto headers = Cells(line);
    const auto column = static_cast<size_t>(std::find(headers.begin(), headers.end(), header) - headers.begin());
    std::vector<std::string> values;
    while (column < headers.size() && std::getline(in, line)) {
        const auto cells = Cells(line);
        if (column < cells.size() && !cells[column].empty() && std::find(values.begin(), values.end(), cells[column]) == values.end())
            values.push_back(cells[column]);
    }
    return values;
}

std::vector<int32_t> TableIds(const std::string& table, const std::string& header)
{
    std::vector<int32_t> ids;
    for (const auto& value : TableColumn(table, header))
        ids.push_back(std::stoi(value));
    return ids;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A dialog page the code opens: the window it opens it in (empty where the code shows it
// in the window already open, or asks for its template alone) and its content id.
struct PageUse {
    std::string window;
    std::string content;
    std::string file;
    int line { 0 };
};

std::string Where(const PageUse& use) { return use.file + ":" + std::to_string(use.line); }

// Every page id the code opens by a fixed name: the window and page passed together to the
// frame manager or to a helper that opens them (a window id of the window table, or named by
// the window and page id tables), a page alone shown in the open window or the quick window,
// or whose template is asked for, and every page id of the page table the code names.
std::vector<PageUse> PagesTheCodeOpens(const std::vector<SourceFile>& sources)
{
    constexpr std::string_view PAGE_TABLE = "ui/frame/ContentID.h";
    std::vector<PageUse> uses;
    for (const auto& call : testsupport::Calls(sources, { "Open", "Show", "ShowWindow", "AllianceDialog" })) {
        if (call.arguments.size() < 2)
            continue;
        const auto windows = FixedNames(sources, call.file, call.arguments[0]);
        const auto contents = FixedNames(sources, call.file, call.arguments[1]);
        if (windows.size() != 1 || contents.size() != 1)
            continue;
        const bool frame = WindowMapping::Find(windows.front()) || call.arguments[0].find("WindowID::") != std::string::npos
            || call.arguments[1].find("ContentID::") != std::string::npos;
        if (frame)
            uses.push_back({ windows.front(), contents.front(), call.file, call.line });
    }
    for (const auto& call : testsupport::Calls(sources, { "ShowContent", "GetContentPath", "TopWindow::Show" }))
        for (const auto& content : FixedNames(sources, call.file, call.arguments.front()))
            uses.push_back({ {}, content, call.file, call.line });
    const std::string qualifier = "ContentID::";
    for (const auto& source : sources) {
        if (source.path == PAGE_TABLE)
            continue;
        for (size_t at = source.text.find(qualifier); at != std::string::npos; at = source.text.find(qualifier, at + 1)) {
            size_t end = at + qualifier.size();
            while (end < source.text.size() && (std::isalnum(static_cast<unsigned char>(source.text[end])) || source.text[end] == '_'))
                ++end;
            const auto name = source.text.substr(at + qualifier.size(), end - at - qualifier.size());
            const int line = 1 + static_cast<int>(std::count(source.text.begin(), source.text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
            for (const auto& content : testsupport::ConstantLiterals(sources, std::string(PAGE_TABLE), name))
                uses.push_back({ {}, content, source.path, line });
        }
    }
    return uses;
}

// Every "asset_name" a reply fixture holds, at any depth.
void AssetNames(const boost::json::value& v, std::set<std::string>& names)
{
    if (v.is_array())
        for (const auto& e : v.as_array())
            AssetNames(e, names);
    if (!v.is_object())
        return;
    for (const auto& [key, member] : v.as_object()) {
        if (key == "asset_name" && member.is_string() && !member.as_string().empty())
            names.insert(std::string(member.as_string()));
        AssetNames(member, names);
    }
}

class NamedResourcesTest : public ::testing::Test {
protected:
    // What start-up registers: the services' templates, the template library and the
    // main scene's own.
    void SetUp() override
    {
        testsupport::EmptyFacade();
        InstallAppServices();
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PrefabManager>());
        BuildMainScene();
        sources = testsupport::ReadSources(testsupport::SourceDir(), { "app", "core", "content", "ui", "platform", "game" });
        templates = PrefabManager::Instance();
    }
    void TearDown() override
    {
        const auto roots = app.Scenes().ActiveScene().RootObjects();
        for (const auto& root : roots)
            engine::SceneObject::DestroyImmediate(root);
        testsupport::EmptyFacade();
        apptest::UninstallAppServices();
        engine::Resources::Clear();
    }

    engine::Application app { engine::Clock::Mode::Manual };

    std::vector<SourceFile> sources;
    std::shared_ptr<PrefabManager> templates;
};

}

TEST_F(NamedResourcesTest, EveryTemplateTheCodeLoadsByAFixedNameIsRegistered)
{
    int checked = 0;
    for (const auto& call : testsupport::FirstArguments(sources, { "LoadTemplate" }))
        for (const auto& name : FixedNames(sources, call)) {
            ++checked;
            EXPECT_NE(engine::Resources::LoadTemplate(name), nullptr) << "no template \"" << name << "\" (" << call.file << ":" << call.line << ")";
        }
    EXPECT_GE(checked, 10) << "the scan found too few names to be reading the code";
}

TEST_F(NamedResourcesTest, EveryBuildingOfTheWorldsTableHasItsViewInTheTemplateLibrary)
{
    ASSERT_NE(templates, nullptr);
    auto names = TableColumn("GDS_buildings", "TYPE");
    ASSERT_GE(names.size(), 20u);
    for (auto& name : names)
        name = Lower(name);
    // The empty ground and the construction scaffolding.
    for (const char* more : { "ground", "BuildingAni" })
        names.emplace_back(more);
    for (const auto& name : names) {
        std::string path;
        try {
            path = templates->GetBuildingPath(name);
        } catch (const std::out_of_range&) {
            ADD_FAILURE() << "no building \"" << name << "\" in the template library";
            continue;
        }
        // The walls by picture stage, as the building factory asks for them.
        std::vector<std::string> paths { path };
        if (name == "walls")
            paths = { path + "_1", path + "_2", path + "_3", path + "_4" };
        for (const auto& p : paths)
            EXPECT_NE(engine::Resources::LoadTemplate(p), nullptr) << "building \"" << name << "\": no template at " << p;
    }
}

TEST_F(NamedResourcesTest, EveryPictureTheCodeLoadsByAFixedNameShips)
{
    int checked = 0;
    for (const auto& call : testsupport::FirstArguments(sources, { "Load<engine::Texture2D>", "Load<engine::Texture>" }))
        for (const auto& name : FixedNames(sources, call)) {
            ++checked;
            const bool ships = engine::Resources::Load<engine::Texture>(name) || engine::Resources::Load<engine::Texture2D>(name);
            EXPECT_TRUE(ships) << "no picture \"" << name << "\" (" << call.file << ":" << call.line << ")";
        }
    EXPECT_GE(checked, 5) << "the scan found too few names to be reading the code";
}

// The building pictures the views take by type: the stem and the lower-case type of every
// row of the world's building table, and of the empty ground.
TEST_F(NamedResourcesTest, EveryBuildingTypeOfTheWorldHasItsPicture)
{
    auto types = TableColumn("GDS_buildings", "TYPE");
    ASSERT_GE(types.size(), 20u);
    types.emplace_back("ground");
    for (auto type : types) {
        type = Lower(type);
        const std::string name = "Textures/Building/" + type + "/" + type + "_1";
        EXPECT_NE(engine::Resources::Load<engine::Texture>(name), nullptr) << "no picture \"" << name << "\"";
    }
}

// The pictures built from a fixed stem and an id, through the code's own path builders,
// for every item, troop, trap and dragon id the development world holds, and every kind of
// advice row.
TEST_F(NamedResourcesTest, EveryItemTroopAndDragonOfTheWorldHasItsPicture)
{
    struct Stem {
        const char* what;
        std::vector<std::string> paths;
    };
    std::vector<Stem> stems;
    auto add = [&stems](const char* what, const std::vector<int32_t>& ids, auto path) {
        Stem stem { what, {} };
        for (const int32_t id : ids)
            stem.paths.push_back(path(id));
        stems.push_back(std::move(stem));
    };
    Stem items { "item icon", {} };
    for (const auto& icon : TableColumn("GDS_items", "ICON_NAME"))
        items.paths.push_back(ItemProxy::getItemIconPath(icon));
    stems.push_back(std::move(items));
    const auto units = TableIds("GDS_units_levels", "ID");
    add("troop icon", units, [](int32_t id) { return ResourceManager::Instance().getTroopIcoPath(id); });
    add("troop avatar", units, [](int32_t id) { return ResourceManager::Instance().getTroopAvatarPath(id); });
    const auto dragons = TableIds("GDS_dragon", "DRAGON_TYPE");
    add("dragon egg", dragons, &DragonProxy::getEggPath);
    add("dragon icon", dragons, &DragonProxy::getDragonIconPath);
    add("dragon picture", dragons, &DragonProxy::getDragonUIPath);
    add("dragon skill icon", TableIds("GDS_dragon_skill", "DRAGON_SKILL_ID"), &DragonProxy::getDragonSkillIconPath);
    add("dragon talent icon", TableIds("GDS_dragon_talent", "DRAGON_TALENT_ID"), &DragonProxy::getDragonTalentIconPath);
    // The advice rows, one a kind of queue between none and the end marker.
    std::vector<int32_t> helpers;
    for (auto kind = static_cast<int32_t>(HelperConstants::NONE) + 1; kind < static_cast<int32_t>(HelperConstants::MAX); ++kind)
        helpers.push_back(kind);
    add("advice picture", helpers, [](int32_t kind) {
        ZRView::HelperVO row;
        row.type = kind;
        return row.icoPath();
    });
    for (const auto& stem : stems) {
        EXPECT_FALSE(stem.paths.empty()) << "the world holds no id for the " << stem.what;
        for (const auto& path : stem.paths)
            EXPECT_NE(engine::Resources::Load<engine::Texture2D>(path), nullptr) << stem.what << ": no picture \"" << path << "\"";
    }
}

// The pack pictures of every pack the world offers, at the sizes the pack rows (_l), event
// panels (_m) and offer buttons (_s) load, and every VIP privilege's picture.
TEST_F(NamedResourcesTest, EveryPackAndVipPrivilegeOfTheWorldHasItsPictures)
{
    std::ifstream in(std::string(testsupport::SourceDir()) + "/tools/devserver/world/requests/purchase.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto world = boost::json::parse(text.str());
    std::set<std::string> pictures;
    for (const auto& [code, reply] : world.at("replies").as_object())
        if (const auto* cfg = reply.as_object().if_contains("iap_cfg"))
            for (const auto& row : cfg->as_array())
                for (const char* field : { "iap_pic_p", "iap_pic_e" })
                    if (const auto* pic = row.as_object().if_contains(field); pic && !pic->as_string().empty())
                        pictures.insert(std::string(pic->as_string()));
    EXPECT_GE(pictures.size(), 3u) << "the featured, second featured and random packs have pictures";
    for (const auto& pic : pictures)
        for (const char* size : { "_l", "_m", "_s" }) {
            const std::string name = "Textures/localbundle/" + pic + size;
            EXPECT_NE(engine::Resources::Load<engine::Texture2D>(name), nullptr) << "no pack picture \"" << name << "\"";
        }
    int privileges = 0;
    for (int column = 1; column <= 16; ++column)
        for (const int32_t id : TableIds("GDS_vip_service", "VIP_PRIVILEGE_" + std::to_string(column)))
            if (id > 0) {
                ++privileges;
                EXPECT_NE(engine::Resources::Load<engine::Texture>(VIPPrivilegeItem::IconPath(id)), nullptr)
                    << "privilege " << id << ": no picture \"" << VIPPrivilegeItem::IconPath(id) << "\"";
            }
    EXPECT_GE(privileges, 5);
}

// Every event of the world has its banner where the event list and the preview load it:
// from the world's content bundles when their manifest lists the event's asset name, else
// from the built-in pictures.
TEST_F(NamedResourcesTest, EveryEventOfTheWorldHasItsBanner)
{
    const auto read = [](const std::string& path) {
        std::ifstream in(std::string(testsupport::SourceDir()) + path);
        std::stringstream text;
        text << in.rdbuf();
        return boost::json::parse(text.str());
    };
    std::set<std::string> bundled;
    const auto manifest = read("/tools/devserver/world/http/assets/v1.0/android/version.json");
    for (const auto& bundle : manifest.at("bundles").as_array())
        for (const auto& [key, asset] : bundle.at("content").as_object())
            bundled.insert(std::string(key));
    std::set<std::string> banners;
    AssetNames(read("/tools/devserver/world/requests/activity.json"), banners);
    EXPECT_GE(banners.size(), 4u) << "the world's events name their banners";
    auto owner = std::make_shared<int>(0);
    for (const auto& banner : banners) {
        if (bundled.count(banner))
            continue;
        std::shared_ptr<engine::Texture2D> picture;
        ZR::AssetBundles::Bundles::Instance().LoadAsset(owner, banner, typeid(engine::Texture2D),
            [&picture](const ZR::AssetBundles::AssetObject& asset) { picture = asset.As<engine::Texture2D>(); });
        EXPECT_NE(picture, nullptr) << "event banner \"" << banner << "\" is in no bundle and no built-in picture";
        ZR::AssetBundles::Bundles::Instance().UnloadAsset(banner, typeid(engine::Texture2D), owner, true);
    }
}

// A page opens only when its window lists it and the template library maps it to a
// template start-up registered; any other page leaves its dialog closed or empty.
TEST_F(NamedResourcesTest, EveryDialogPageTheCodeOpensHasItsWindowAndTemplate)
{
    ASSERT_NE(templates, nullptr);
    const auto uses = PagesTheCodeOpens(sources);
    EXPECT_GE(uses.size(), 100u) << "the scan found too few pages to be reading the code";
    std::set<std::string> missing;
    for (const auto& use : uses) {
        if (!use.window.empty()) {
            const auto* pages = WindowMapping::Find(use.window);
            if (!pages)
                ADD_FAILURE() << "window \"" << use.window << "\" is in no window table row (" << Where(use) << ")";
            else if (pages && WindowMapping::IndexOf(*pages, use.content) < 0)
                ADD_FAILURE() << "window \"" << use.window << "\" does not list page \"" << use.content << "\" (" << Where(use) << ")";
        }
        std::string path;
        try {
            path = templates->GetContentPath(use.content);
        } catch (const std::out_of_range&) {
        }
        const bool built = !path.empty() && engine::Resources::LoadTemplate(path) != nullptr;
        if (built)
            continue;
        if (missing.insert(use.content).second)
            ADD_FAILURE() << "page \"" << use.content << "\": " << (path.empty() ? "not in the template library" : "no template at " + path) << " ("
                          << Where(use) << ")";
    }
}

// Pages of the window table with no view behind them that no code opens; the check below
// holds them to that, so a page that gains an opener must gain its view.
const std::set<std::string, std::less<>> TABLE_PAGES_NO_CODE_OPENS { "build_fog_tower_list", "dragon_stage_view", "map_dialog",
    "player_changeavatar_content", "playeritem_navigation", "skill_reset_skillpoint_content", "throne_king_chest_content", "throne_king_prize_content",
    "troopdetail" };

// Every page a window of the window table lists opens with content: the template library
// maps it to a template start-up registered.
TEST_F(NamedResourcesTest, EveryPageOfTheWindowTableHasItsTemplate)
{
    ASSERT_NE(templates, nullptr);
    std::set<std::string> opened;
    for (const auto& use : PagesTheCodeOpens(sources))
        opened.insert(use.content);
    size_t checked = 0;
    for (const auto& [window, pages] : WindowMapping::windows())
        for (const auto& page : pages) {
            ++checked;
            std::string path;
            try {
                path = templates->GetContentPath(page);
            } catch (const std::out_of_range&) {
            }
            const bool built = !path.empty() && engine::Resources::LoadTemplate(path) != nullptr;
            if (TABLE_PAGES_NO_CODE_OPENS.count(page)) {
                EXPECT_FALSE(opened.count(page)) << "window \"" << window << "\": the code opens page \"" << page << "\"";
                continue;
            }
            if (!built)
                ADD_FAILURE() << "window \"" << window << "\": page \"" << page << "\" "
                              << (path.empty() ? "is not in the template library" : "has no template at " + path);
        }
    EXPECT_GE(checked, 200u);
}

// The title holder panel shows a holder's title, name, time left and effects wherever a
// template has one: the player information page, the battle report, the title dialog's king page.
TEST_F(NamedResourcesTest, EveryTitleHolderPanelHasItsLabels)
{
    ASSERT_NE(templates, nullptr);
    std::vector<std::string> paths { std::string(MessageList::TEMPLATE_ROOT) + std::string(MessageContentType::TemplatePath(MessageContentType::PVP_REPORT)) };
    for (const char* page : { "player_info_view", "throne_title_info_content" })
        paths.push_back(templates->GetContentPath(page));
    paths.push_back("Prefabs/UI/Throne/throne_title_info_king");
    int panels = 0;
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        const auto tmpl = engine::Resources::LoadTemplate(path);
        if (!tmpl)
            continue;
        const auto root = engine::SceneObject::Instantiate(*tmpl);
        for (const auto& panel : root->GetComponentsInChildren<ThroneKingBuff>(true)) {
            ++panels;
            EXPECT_TRUE(panel->lblTitle.Get() && panel->lblPlayerName.Get() && panel->lblLeftTime.Get() && panel->lblPlayerLabel.Get());
            EXPECT_FALSE(panel->lblBuffTitles.empty());
            EXPECT_EQ(panel->lblBuffTitles.size(), panel->lblBuffTitleValues.size());
            EXPECT_TRUE(panel->title.Get() && panel->btnPlayerinfo.Get());
        }
        engine::SceneObject::DestroyImmediate(root);
    }
    EXPECT_GE(panels, 2) << "the player information page's and the battle report's";
}
