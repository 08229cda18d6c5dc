// The leader's alliance settings against the devserver: the folded sections, the save
// buttons, the paid changes and their gold, recruitment and the language.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/alliance/AllianceSettings.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/alliance/DataPicker.h"
#include "game/alliance/DataPickerList.h"
#include "tests/game/alliance/AllianceFrameFixture.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/FrameTemplates.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

// The one window name behind showing the dialog, finding its content and reading its title, so
// these can't drift apart.
constexpr std::string_view WINDOW = "alliance_dialog";

// Opens the settings as the content of a framed dialog for alliance 77. Tests then call the view's
// handlers directly and compare the requests that reach the devserver with the state of the
// alliance and the widgets.
class AllianceSettingsTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    // The order matters: the templates are installed before the frame is made, and the alliance is
    // filled before Show, which hands it to the content. The view is fetched after the requests
    // have settled and the application has stepped once.
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        alliancetest::InstallTemplatesAndCatalogue();
        MakeFrame();
        Settle();
        player->playerVO->setAllianceID(77);
        auto& a = *alliance->alliance;
        a.Id = 77;
        a.Name = "Dev Guard";
        a.tag = "DVG";
        a.badge = ZRClient::AllianceBadgeVO("010101");
        a.Language = "en";
        a.recruitment = false;
        ZRFrameManager::Instance()->Show(std::string(WINDOW), std::string(AllianceSettings::CONTENT_ID), std::any(alliance->alliance), "popbigwindow");
        Settle();
        app.Step();
        view = Current<AllianceSettings>(WINDOW);
        ASSERT_TRUE(view);
    }
    // The scene objects go first, while the proxies and the server of the base fixture still
    // exist. The loaded resources are cleared last.
    void TearDown() override
    {
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    int Count(int32_t code) const
    {
        const auto sent = Sent();
        return static_cast<int>(std::count(sent.begin(), sent.end(), code));
    }
    // Finds a toggle by its object's name, which is the language code. An unknown code gives null,
    // and the tests use the result without a check, so they must ask for a listed language.
    std::shared_ptr<engine::UIToggle> Language(std::string_view code)
    {
        for (const auto& t : view->languageToggles)
            if (t.Get()->Object()->Name() == code)
                return t.Get();
        return nullptr;
    }

    std::shared_ptr<AllianceSettings> view;
};

TEST_F(AllianceSettingsTest, EverySectionOpensFoldedWithThePickerHidden)
{
    EXPECT_EQ(Title(WINDOW), "dialogs.alliancesettings.title");
    for (size_t i = 0; i < AllianceSettings::COUNT; ++i) {
        const auto& s = view->sections[i];
        EXPECT_TRUE(s.folded) << i;
        EXPECT_EQ(s.border.Get()->Height(), 60) << i;
        EXPECT_EQ(s.bg.Get()->Height(), 0) << i;
        // A folded section's group is moved far to the left instead of being judged by its active
        // flag, so its position is what tells folded from open.
        EXPECT_EQ(s.group.Get()->LocalPosition().x, -1500) << i;
        EXPECT_FLOAT_EQ(s.folder.Get()->LocalEulerAngles().z, 90) << i;
    }
    for (const auto& panel : view->pickerPanels)
        EXPECT_EQ(panel.Get()->Alpha(), 0.f);
    // A folded section is its 60 high header, and sections are 10 apart, so neighbours differ by
    // 70. Five headers and four gaps give a height of 5 * 60 + 4 * 10 = 340.
    EXPECT_FLOAT_EQ(view->sections[1].root.Get()->LocalPosition().y, view->sections[0].root.Get()->LocalPosition().y - 70);
    EXPECT_FLOAT_EQ(view->height, 5 * 60 + 4 * 10);

    view->OnToggleBadge();
    const auto& badge = view->sections[AllianceSettings::BADGE];
    EXPECT_FALSE(badge.folded);
    EXPECT_EQ(badge.border.Get()->Height(), badge.unfoldedHeight);
    // The border spans the whole unfolded section, while the background covers what is left under
    // the 60 high header.
    EXPECT_EQ(badge.bg.Get()->Height(), badge.unfoldedHeight - 60);
    for (const auto& panel : view->pickerPanels)
        EXPECT_EQ(panel.Get()->Alpha(), 1.f);
    EXPECT_EQ(view->picker.Get()->left.Get()->CurrentIndex, 1) << "the wheels on the alliance's badge";
    // Opening the badge section pushes down what follows it: the next one starts after the full
    // unfolded height and the gap of 10.
    EXPECT_FLOAT_EQ(view->sections[3].root.Get()->LocalPosition().y,
        view->sections[2].root.Get()->LocalPosition().y - static_cast<float>(badge.unfoldedHeight) - 10);
    EXPECT_TRUE(Language("en")->Value());
    EXPECT_FALSE(Language("fr")->Value());
    // The flag runs opposite to the toggle: recruitment is false in SetUp, which means open, so
    // the toggle is on. True means that joining needs approval.
    EXPECT_TRUE(view->cbxon.Get()->Value()) << "open recruitment";
    EXPECT_TRUE(Shown(view->lblOn));
    EXPECT_FALSE(Shown(view->lblOff));
    EXPECT_EQ(Text(view->lblNameCost), "500");
    EXPECT_EQ(Text(view->lblBadgeCost), "1000");
}

TEST_F(AllianceSettingsTest, TheSaveButtonsFollowTheEdits)
{
    EXPECT_FALSE(view->btnName.Get()->IsEnabled());
    view->inputName.Get()->SetValue("  Dev Guard  ");
    EXPECT_FALSE(view->btnName.Get()->IsEnabled()) << "the same name with spaces around";
    view->inputName.Get()->SetValue("Dev Wardens");
    EXPECT_TRUE(view->btnName.Get()->IsEnabled());

    EXPECT_FALSE(view->btnBadge.Get()->IsEnabled());
    auto right = view->picker.Get()->right.Get();
    // The badge code holds two digits for each part, and the right wheel sets the last pair: index
    // 7 turns 010101 into 010107.
    right->CenterOnIndex(7);
    EXPECT_TRUE(view->btnBadge.Get()->IsEnabled());
    EXPECT_EQ(view->badgeVO->Encode(), "010107");
    // The button compares the chosen badge with the saved one and doesn't remember that a wheel
    // was moved, so going back to index 1 disables it again.
    right->CenterOnIndex(1);
    EXPECT_FALSE(view->btnBadge.Get()->IsEnabled()) << "chosen back: the saved badge";
}

TEST_F(AllianceSettingsTest, ARenameCostsFiveHundredGold)
{
    view->inputName.Get()->SetValue("Dev Wardens");
    // One below the price, then exactly the price, which pins the check as "at least 500".
    player->playerVO->gold = 499;
    // Emptied so that the message found below can have come from this click alone.
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { view->OnClickName(); }), std::vector<int32_t> {});
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "gold_not_enough"), journal->lines.end());
    player->playerVO->gold = 500;
    SentBy([&] { view->OnClickName(); });
    EXPECT_EQ(Body(16004), R"({"alliance_id":77,"name":"Dev Wardens","gold":500})");
    // The local alliance takes the new name too, which is what the disabled button and the
    // unchanged case below are measured against.
    EXPECT_EQ(alliance->alliance->Name.Raw(), "Dev Wardens");
    EXPECT_FALSE(view->btnName.Get()->IsEnabled()) << "saved";
    view->inputName.Get()->SetValue("Dev Wardens");
    EXPECT_EQ(SentBy([&] { view->OnClickName(); }), std::vector<int32_t> {}) << "unchanged";
}

TEST_F(AllianceSettingsTest, RecruitmentSendsOnlyAChange)
{
    // Earlier requests, such as those from opening the dialog, are dropped so that the body read
    // below belongs to this switch.
    server.ClearReceived();
    view->cbxon.Get()->SetValue(false);
    Settle();
    // Status 1 asks for approval and 0 opens recruitment, again the reverse of the toggle's value.
    EXPECT_EQ(Body(16007), R"({"alliance_id":77,"status":1})");
    EXPECT_TRUE(alliance->alliance->recruitment) << "the reply's need_check 1";
    EXPECT_TRUE(Shown(view->lblOff));
    server.ClearReceived();
    view->cbxon.Get()->SetValue(true);
    Settle();
    EXPECT_EQ(Body(16007), R"({"alliance_id":77,"status":0})");
    // The alliance follows the reply, not the status sent: 0 went out, yet recruitment is still
    // true. Switching to approval is then no change, so nothing is sent.
    ASSERT_TRUE(alliance->alliance->recruitment);
    EXPECT_EQ(SentBy([&] { view->cbxon.Get()->SetValue(false); }), std::vector<int32_t> {}) << "approval, as the alliance already has";
}

TEST_F(AllianceSettingsTest, ALanguageSwitchSendsOneRequestNeverAnEmptyLanguage)
{
    server.ClearReceived();
    // Turning French on also turns English off, so two toggles change. Just the one turned on may
    // send, or a second request with no language would follow.
    Language("fr")->SetValue(true);
    Settle();
    EXPECT_EQ(Count(16009), 1);
    EXPECT_EQ(Body(16009), R"({"alliance_id":77,"lang":"fr"})");
    EXPECT_FALSE(Language("en")->Value());
}

}
