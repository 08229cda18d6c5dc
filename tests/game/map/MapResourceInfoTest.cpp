// The cell detail dialog's text and title by what the cell holds.
#include "content/tables/GDS.h"
#include "engine/ui/UILabel.h"
#include "game/map/MapResourceInfo.h"
#include "game/map/MapResourceInfoMediator.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "tests/game/map/MapObjFixture.h"

namespace {

using namespace maptest;

// Puts the real page template under a window built by hand and runs the mediator against it, so
// the tests read the same labels the mediator writes. Both tests reuse one page for a whole table
// of cells, so each row also starts from the text the row before it left.
class MapResourceInfoTest : public MapObjFixture {
protected:
    void SetUp() override
    {
        MapObjFixture::SetUp();
        // Towers by effect id: attack, defence, life, and one of another property.
        gds->SetGDSText(GDS::GDS_field_building, "FIELD_BUILDING_ID,BUILDING_TYPE,TARGET_TYPE,TARGET_PARAM1,TARGET_BONUS,BUILDING_VIEW\n"
                                                 "1,12,0,0,\"[[3010010,15]]\",0\n2,12,0,0,\"[[3010020,10]]\",0\n"
                                                 "3,12,0,0,\"[[3010030,20]]\",0\n4,12,0,0,\"[[1010010,5]]\",0\n");
        windowObject = engine::SceneObject::Create("window");
        auto window = windowObject->AddComponent<ZRWindow>();
        auto head = engine::SceneObject::Create("head", windowObject)->AddComponent<ZRHead>();
        // The title label has to be reachable as window, head, lblTitle before a cell is
        // described, as the tests read the title back from this very label.
        title = engine::SceneObject::Create("lblTitle", head->ObjectPtr())->AddComponent<engine::UILabel>();
        head->lblTitle = title;
        window->head = head;
        auto tmpl = engine::Resources::LoadTemplate(FrameTemplates::ContentPath(ContentID::MAP_RESOURCE_INFO));
        // A fatal failure here ends SetUp and skips the test body, so the template is not
        // dereferenced below when it is not registered. TearDown still runs, and the window it
        // destroys already exists.
        ASSERT_TRUE(tmpl);
        page = engine::SceneObject::Instantiate(*tmpl, windowObject)->GetComponent<MapResourceInfo>();
        page->window = window;
        page->lblContent.Get()->SetText("as the template has it");
        mediator = std::make_shared<MapResourceInfoMediator>(page);
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(windowObject);
        MapObjFixture::TearDown();
    }
    std::string Describe(const std::shared_ptr<ZRClient::MapCellVO>& cell)
    {
        // std::any gives its value back only for the exact type stored, so the cell goes in as a
        // shared_ptr to MapCellVO and not as a reference or a raw pointer.
        mediator->OnCreate(std::any(cell));
        return page->lblContent.Get()->Text();
    }
    std::shared_ptr<engine::SceneObject> windowObject;
    std::shared_ptr<engine::UILabel> title;
    std::shared_ptr<MapResourceInfo> page;
    std::shared_ptr<MapResourceInfoMediator> mediator;
};

TEST_F(MapResourceInfoTest, TheTextSaysWhatTheCellHoldsFogFirst)
{
    struct Case {
        MapTypeConstants type;
        int32_t typeId;
        bool fogged;
        const char* text;
    };
    // The first and last rows hold the same monster type 101 and differ only in the fog flag,
    // which shows that fog is decided before the kind of monster.
    const Case cases[] = {
        { MapTypeConstants::MONSTER, 101, true, "mapres.fog.detail" },
        { MapTypeConstants::GOLD, -1, false, "mapres.res.detail" },
        { MapTypeConstants::MONSTER, 102, false, "mapres.tower.detail" },
        { MapTypeConstants::MONSTER, 103, false, "mapres.merchant.detail" },
        { MapTypeConstants::MONSTER, 104, false, "mapres.merchant.station.detail" },
        { MapTypeConstants::MONSTER, 101, false, "mapres.monster.detail" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Describe(Cell(T(c.type), c.typeId, c.fogged)), c.text);
        EXPECT_EQ(title->Text(), "common.details");
    }
    // The loop has left a description in the label, so a fresh marker is needed to tell an
    // untouched text from a rewritten one.
    page->lblContent.Get()->SetText("kept");
    EXPECT_EQ(Describe(Cell(T(MapTypeConstants::CITY))), "kept") << "a kind it does not describe";
}

TEST_F(MapResourceInfoTest, AThroneTowerNamesItsEffectAndRetitlesTheWindow)
{
    struct Case {
        int32_t typeId;
        const char* text;
    };
    // The bonus pair in the table picks both text and number: row 1 holds 3010010 with 15, which
    // gives the attack text with 15%. Row 4 has a bonus of another property and 99 has no row, and
    // both empty the text yet still retitle the window.
    const Case cases[] = {
        { 1, "common.attacktower.desc value=15%" },
        { 2, "common.defensetower.desc value=10%" },
        { 3, "common.lifetower.desc value=20%" },
        { 4, "" },
        { 99, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        EXPECT_EQ(Describe(Cell(T(MapTypeConstants::THRONE_TOWER), c.typeId)), c.text);
        EXPECT_EQ(title->Text(), "dialogs.thronetowerdetails.title");
    }
}

}
