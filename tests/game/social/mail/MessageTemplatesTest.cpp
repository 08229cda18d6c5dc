// A table of mail list templates lands under the paths the mailbox loads each type from.
#include "game/social/mail/MessageTemplates.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "game/social/mail/MessageContentType.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using T = MessageContentType;
using Obj = std::shared_ptr<engine::SceneObject>;

class MessageTemplatesTest : public ::testing::Test {
protected:
    // Registered templates sit in state shared by the whole process, so they are cleared on both
    // sides of a test: a path left over from one test could answer the lookup of another.
    void SetUp() override { engine::Resources::Clear(); }
    void TearDown() override { engine::Resources::Clear(); }

    // The name of the single child the template at path builds, or "" where there is none.
    static std::string BuiltChild(const std::string& path)
    {
        auto tmpl = engine::Resources::LoadTemplate(path);
        if (!tmpl)
            return {};
        auto copy = engine::SceneObject::Instantiate(*tmpl);
        // Two or more children give an empty string as well, so a builder that ran twice on one
        // root does not pass for a single run.
        const auto& children = copy->Children();
        return children.size() == 1 ? children.front()->Name() : std::string();
    }

    engine::Application app { engine::Clock::Mode::Manual };
};

// The two builders name their child differently, which lets the test tell which of them stands
// under a path.
void BuildScout(const Obj& root) { engine::SceneObject::Create("scout", root); }
void BuildTransport(const Obj& root) { engine::SceneObject::Create("transport", root); }

TEST_F(MessageTemplatesTest, ATypesTemplateStandsUnderTheMessageFolderByItsTemplateName)
{
    const std::vector<std::pair<int64_t, std::string>> cases {
        { T::SCOUT, "Prefabs/UI/Message/ScoutTemplate" },
        { T::TRANSPORT, "Prefabs/UI/Message/Report/TransportTemplate" },
        // Both tower mails share one template.
        { T::VIEWTOWER_ATTACKED, "Prefabs/UI/Message/MapTowerTemplate" },
        { T::VIEWTOWER_DESTROYED, "Prefabs/UI/Message/MapTowerTemplate" },
    };
    for (const auto& [type, path] : cases)
        EXPECT_EQ(MessageTemplates::PathOf(type), path) << type;
}

TEST_F(MessageTemplatesTest, EachRowsBuilderIsRegisteredUnderItsTypesPathAndNoOther)
{
    // The lookups go through PathOf, so a builder that Register put under another type's path
    // shows up as a wrong or empty child name.
    constexpr MessageTemplates::Template TEMPLATES[] { { T::SCOUT, &BuildScout }, { T::TRANSPORT, &BuildTransport } };
    MessageTemplates::Register(TEMPLATES);
    EXPECT_EQ(BuiltChild(MessageTemplates::PathOf(T::SCOUT)), "scout");
    EXPECT_EQ(BuiltChild(MessageTemplates::PathOf(T::TRANSPORT)), "transport");
    // RESIDE is not in the table, so its path must load nothing.
    EXPECT_FALSE(engine::Resources::LoadTemplate(MessageTemplates::PathOf(T::RESIDE)));
}

}
