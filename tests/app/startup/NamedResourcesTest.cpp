// Every template, template-library entry and picture the code asks for by name exists once
// start-up has registered the built-in resources: names written in the code (literals and
// the constants passed), and names built from a fixed stem and the ids of the development
// world's tables.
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

// What an argument names when it is fixed in the code: a literal, or an upper-case
// constant (qualified or not, wrapped in std::string or not). Nothing for names built at
// run time.
std::vector<std::string> FixedNames(const std::vector<SourceFile>& sources, const CallArgument& call)
{
    std::string arg = Trim(call.text);
    if (arg.rfind("std::string(", 0) == 0 && arg.back() == ')')
        arg = Trim(arg.substr(12, arg.size() - 13));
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
    auto found = testsupport::ConstantLiterals(sources, call.file, name);
    if (found.empty() && !owner.empty())
        if (const auto file = FileOfClass(sources, owner); !file.empty())
            found = testsupport::ConstantLiterals(sources, file, name);
    return found;
}

// The ids in the first column of a table of the development world.
std::vector<std::string> TableColumn(const std::string& table, size_t column)
{
    std::ifstream in(std::string(ZR_SOURCE_DIR) + "/tools/devserver/world/gds/" + table + ".csv");
    std::vector<std::string> values;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::stringstream cells(line);
        std::string cell;
        for (size_t i = 0; i <= column && std::getline(cells, cell, ','); ++i)
            if (i == column)
                values.push_back(cell);
    }
    return values;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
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
        sources = testsupport::ReadSources(ZR_SOURCE_DIR, { "app", "core", "content", "ui", "platform", "game" });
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
    auto names = TableColumn("GDS_buildings", 1);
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
    auto types = TableColumn("GDS_buildings", 1);
    ASSERT_GE(types.size(), 20u);
    types.emplace_back("ground");
    for (auto type : types) {
        type = Lower(type);
        const std::string name = "Textures/Building/" + type + "/" + type + "_1";
        EXPECT_NE(engine::Resources::Load<engine::Texture>(name), nullptr) << "no picture \"" << name << "\"";
    }
}
