// The profile dialog on a real frame: another player's profile opened from a recorded
// reply and read through the scene dump, the own profile's buttons and slots, and the
// portrait picker.
#include "tests/game/player/PlayerInfoFixture.h"

using namespace profiletest;

// Two replies make one profile: the first gives the player and the ids worn, the second the pieces
// behind those ids. The dump then shows which parts are on and what their labels read.
TEST_F(PlayerInfoViewTest, AnotherPlayersProfileFromARecordedReply)
{
    ZRServer::ServerResponseOtherPlayerInfo info;
    ASSERT_TRUE(JsonUtil::FillObject(REPLY_13102, info, "13102"));
    ZRServer::OtherPlayerEquipInfo worn;
    ASSERT_TRUE(JsonUtil::FillObject(REPLY_13099, worn, "13099"));
    // The record is made first because the equipment is filled into it.
    auto record = player->getOtherPlayerInfo(info);
    player->setOtherPlayerEquipInfo(*record, worn);
    // What the dump shows follows from the reply: 1 attack won out of 1 + 1 + 0 + 1 = 3 battles
    // gives 33%, and power 1234567 is grouped as 1,234,567. No level configuration is set, so the
    // locks use their defaults.
    Open(record);
    auto page = Page();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isOwn);
    ASSERT_EQ(page->equipList.size(), 1u);
    // The id of the player's piece, not its type 1001.
    EXPECT_EQ(page->equipList[0]->PlayerEquipID, 9001);
    EXPECT_EQ(page->title.Get()->Text(), "DevKing");
    // Another player: message and alliance, no own buttons; the power panel gone and
    // the combat panel in its place; slot 1 worn, slot 8 locked below level 99.
    EXPECT_EQ(Lines({ "Title_changename_btn", "btnMessage", "btnAlliance", "btnSkills", "btnSendGift", "btnChangeAvatar", "btnAddStamina",
                  "expLabel", "levelLabel", "Desc_", "value7", "Value", "bottomLine", "titleGroup", "equip1", "equip2", "level (", "lock" }),
        (std::vector<std::string> {
            "Title_changename_btn [inactive] (0, 0, 0)",
            "expLabel (100, -540, 0) UILabel=\"5,400 of 90,000\"",
            "levelLabel (60, -100, 0) UILabel=\"Lv.12\"",
            "btnMessage (100, -660, 0)",
            "btnAlliance (220, -660, 0)",
            "btnSkills [inactive] (100, -660, 0)",
            "btnSendGift [inactive] (340, -660, 0)",
            "btnChangeAvatar [inactive] (400, -150, 0)",
            "btnAddStamina [inactive] (420, -580, 0)",
            "Desc_power_panel [inactive] (0, 0, 0)",
            "value7 (300, -280, 0)",
            "Desc_combat_panel (0, 0, 0)",
            "value7 (300, -280, 0) UILabel=\"33%\"",
            "powerValue (100, -70, 0) UILabel=\"1,234,567\"",
            "killsValue (320, -70, 0) UILabel=\"12,000\"",
            "vipValue (540, -70, 0) UILabel=\"2\"",
            "loyaltyValue (760, -70, 0) UILabel=\"1,500\"",
            "bottomLine (0, 0, 0)",
            "titleGroup [inactive] (300, -120, 0)",
            // The title holder panel's effect lines, hidden with the group.
            "lblBuffTitleValue0 (150, -10, 0)",
            "lblBuffTitleValue1 (150, -50, 0)",
            "equip1 (40, -150, 0)",
            "level (0, -40, 0) UILabel=\"Lv.1\"",
            "equip2 (980, -150, 0)",
            "lock [inactive] (0, 0, 0)",
            "lock (0, 0, 0)",
        }));
    // The gift button follows item 45001.
    items->SeedPlayerItem(45001, 1);
    // Makes sure the seed took effect, so that a failure in the next line points to the view. The
    // page is not reopened: the button has to follow the items while the dialog is open.
    ASSERT_TRUE(items->isPlayerItem(45001));
    EXPECT_TRUE(On(page->avatarView.Get()->btnSendGift));
    // A count of 0 is the same as not having the item.
    items->SeedPlayerItem(45001, 0);
    EXPECT_FALSE(On(page->avatarView.Get()->btnSendGift));
}


// Each case reopens the profile and compares one line made by Slots. A slot glows when it is open
// and an owned piece for it is not worn.
TEST_F(OwnProfileTest, SlotLocksAndGlowFollowTheLevelAndTheConfiguration)
{
    struct Case {
        const char* name;
        int32_t level, level1, level2;
        bool wearSword;
        const char* slots;
    };
    // At level 1 with limits 1 and 99, slot 7 is open because 1 reaches 1, and slot 8 is locked.
    // With limit 5, slot 7 is locked and its ring no longer makes it glow. Level 5 with limit 5
    // opens both, as reaching the limit is enough; slot 8 stays dark because no piece belongs to
    // it.
    const Case cases[] = {
        { "level 1, the defaults: slot 7 open, slot 8 locked", 1, 1, 99, false, "glow 1 7 locked 8" },
        { "slot 7 needs level 5", 1, 5, 99, false, "glow 1 locked 7 8" },
        { "both reached", 5, 5, 5, false, "glow 1 7 locked" },
        { "a worn type does not glow", 5, 5, 5, true, "glow 7 locked" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Maps the slot's name to the id of an owned piece; 55 is the sword. Seeded before the
        // dialog opens, and emptied again for cases without it.
        equip->SeedEquipedList(c.wearSword ? std::map<std::string, int64_t> { { "1", 55 } } : std::map<std::string, int64_t> {});
        auto page = Reopen(c.level, c.level1, c.level2);
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->isOwn);
        EXPECT_EQ(Slots(*page), c.slots);
    }
}

// Goes through one open page in order: what the own player sees, where the rename button sits, and
// when the fires at the sides are hidden. Later steps rely on the state the earlier ones left.
TEST_F(OwnProfileTest, TheOwnButtonsTheRenameButtonAndTheFireDecorations)
{
    auto page = Reopen(1, 1, 99);
    ASSERT_TRUE(page);
    auto avatar = page->avatarView.Get();
    // The 50 comes from the fixture's player, the 100 from the hero table's row for level 1.
    EXPECT_EQ(avatar->staminaLabel.Get()->Text(), "50/100");
    EXPECT_TRUE(On(avatar->btnAddStamina)) << "below the cap";
    EXPECT_FALSE(On(avatar->btnMessage));
    EXPECT_FALSE(On(page->bottomLine));
    // The page calls this by name again later; only that the call is pending is checked here.
    EXPECT_TRUE(page->IsInvoking("checkProperty"));

    // Beside the title: half its width (whole units) + 42, the press offset resting there.
    auto title = page->title.Get();
    ASSERT_TRUE(title);
    auto rename = page->Title_changename_btn.Get();
    ASSERT_TRUE(rename->ActiveSelf());
    // Worked out anew at each call, because the title's width changes with the name. The division
    // is between whole numbers: a width of 101 gives 50, so the button stands 92 to the right.
    const auto expected = [&] {
        // The title's place is turned into the coordinates of the button's parent, as the button's
        // local position is measured there and the title may hang under another object.
        auto at = rename->ParentPtr()->InverseTransformPoint(title->Object()->Position());
        at.x += static_cast<float>(title->Width() / 2) + 42;
        return at;
    };
    EXPECT_NEAR(rename->LocalPosition().x, expected().x, 0.01);
    // The press effect returns the button to its rest position. If only the button itself were
    // moved, the first press would send it back to the old place.
    EXPECT_NEAR(rename->GetComponent<engine::UIButtonOffset>()->RestPosition().x, expected().x, 0.01);
    // Taken before the name changes, for the comparison below.
    const float shortName = rename->LocalPosition().x;
    player->playerVO->name = "Annabelle the Long";
    // Changing the name in the model tells nobody; this notification makes the page read it again
    // and move the button.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ZR::MVC::Notification>(DefaultNotication::PLAYER_STATUS_CHANGE));
    EXPECT_EQ(title->Text(), "Annabelle the Long");
    EXPECT_GT(rename->LocalPosition().x, shortName) << "a longer name moves it right";

    // Renaming in the quick window hides the fires until it hides.
    page->clickChangeName();
    // The quick window's content is there after a frame.
    app.Step();
    EXPECT_TRUE(quick->IsShowUI());
    ASSERT_TRUE(quick->subContent);
    EXPECT_EQ(quick->subContent->TypeName(), "ChangePlayerNameWindow");
    EXPECT_FALSE(On(page->fireLeft));
    EXPECT_FALSE(On(page->fireRight));
    // The fires are looked at after one more frame, once the quick window has hidden.
    quick->forceHide();
    app.Step();
    EXPECT_TRUE(On(page->fireLeft));
    EXPECT_TRUE(On(page->fireRight));

    // The alliance dialog hides them until its close.
    page->clickSendGift();
    EXPECT_FALSE(On(page->fireLeft));
    // Sent by hand, as only the page's answer matters. It takes effect during the send, so no step
    // is needed here.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CloseWindowNotication>("playeritemdialog"));
    EXPECT_TRUE(On(page->fireLeft));
}

// Picks several portraits in one picker and watches the OK button and the lock on picking, then
// leaves by the back key.
TEST_F(OwnProfileTest, ThePortraitPickerPreviewsAndClosesByTheBackKey)
{
    // An empty builder is enough for a preview to load. Only portraits 3 and 5 are registered, and
    // the loading case further down relies on 6 having none.
    engine::Resources::RegisterTemplate("Textures/localbundle/hero_avatar_animation_3", [](const std::shared_ptr<engine::SceneObject>&) { });
    engine::Resources::RegisterTemplate("Textures/localbundle/hero_avatar_animation_5", [](const std::shared_ptr<engine::SceneObject>&) { });
    auto page = Reopen(1, 1, 99);
    ASSERT_TRUE(page);
    page->clickChangeAvatar();
    auto picker = page->changeAvatarList.Get();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->isShow());
    // The picker takes the place of the avatar view, and the bottom line, off on the own profile,
    // comes on with it.
    EXPECT_FALSE(page->avatarView.Get()->IsShown());
    EXPECT_TRUE(On(page->bottomLine));
    ASSERT_EQ(picker->icoTextures.size(), 8u);

    // The OK button shows only for a number other than the current portrait: 5 shows it, going
    // back to 3 hides it, and a name that is no number leaves it hidden.
    struct Step {
        const char* pick;
        bool okShown;
    };
    // The current portrait is 3.
    const Step steps[] = { { "3", false }, { "5", true }, { "3", false }, { "not-a-number", false } };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.pick);
        picker->clickIconNamed(s.pick);
        EXPECT_EQ(On(picker->okButton), s.okShown);
        // Picking blocks the buttons until the preview is placed, which takes more than the click
        // itself; two frames are enough for a registered template.
        app.Step();
        app.Step();
        EXPECT_TRUE(picker->ButtonsEnabled()) << "enabled again once the preview is placed";
    }
    // While a preview loads (portrait 6 has not arrived), the portraits cannot be picked.
    picker->clickIconNamed("6");
    // The same two frames as above, so the difference comes from the missing template alone.
    app.Step();
    app.Step();
    EXPECT_FALSE(picker->ButtonsEnabled());
    // The choice is taken over at the click, before its preview arrives.
    EXPECT_EQ(picker->currentId, 6);

    EXPECT_EQ(frame->OnBack(), 2);
    EXPECT_FALSE(picker->isShow());
    EXPECT_TRUE(page->avatarView.Get()->IsShown());
    EXPECT_FALSE(On(page->bottomLine));
    EXPECT_TRUE(frame->GetWindow("playerinfoview_dialog")) << "the back key closed the picker, not the window";
}


// A click on a slot can end in an alert, a toast, another dialog or nothing, depending on the
// level, the pieces owned and the buildings. Each case compares the full list of what was opened,
// in order.
TEST_F(OwnProfileTest, ASlotClickTakesItsBranch)
{
    // Short texts make the expected lines readable. The level in the first one is filled from the
    // configuration, so limit 99 reads From level 99.
    ZR::I18N::I18n::Init({ { "alert.notice.equipslot.limitlevel", "From level #{level}" }, { "common.notice", "Notice" }, { "common.confirm", "OK" },
        { "common.goto", "Go" }, { "equipment.player_equipment_empty", "Nothing to wear" }, { "toaster.unlock.forge", "Build a forge" },
        { "common.comingsoon", "Soon" } });
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ToasterProxy>());
    auto opened = std::make_shared<Opened>();
    ZR::MVC::Facade::Instance().RegisterMediator(opened);
    // Only the sword is owned here.
    equip->SeedPlayerEquip(7001, 56, {}, {}, 0, 0, 0);
    auto page = Reopen(1, 1, 99);
    ASSERT_TRUE(page);
    auto blacksmith = std::make_shared<ZRClient::BuildingVO>();
    // The type a slot click looks for when the player owns nothing for the slot; with it in the
    // city the player is offered a way on, without it a toast.
    blacksmith->type_id = 11;

    // With confirm set, the case also presses the alert's button, and lines then holds the alert
    // followed by what the button led to.
    struct Case {
        const char* name;
        const char* slot;
        bool withBlacksmith;
        bool confirm;
        std::vector<std::string> lines;
    };
    // The sword fits slot 1 only, so slots 2 and 7 have nothing to wear. For slot 2 the forge
    // decides between the toast and the alert, and confirming opens the list. Slot 7 shows the
    // same alert but ends in a toast. A name without digits does nothing.
    const Case cases[] = {
        { "slot 8 below its level", "equip8", false, false, { "alert Notice | From level 99 | OK" } },
        { "nothing owned, no forge", "equip2", false, false, { "toast Build a forge | common_tanhao" } },
        { "nothing owned, a forge: the list of the type", "equip2", true, true,
            { "alert  | Nothing to wear | Go", "show equip_type_list_dialog/equip_type_list_content" } },
        { "slot 7 without event equipment", "equip7", true, true, { "alert  | Nothing to wear | Go", "toast Soon | common_tanhao" } },
        { "a name without a slot number", "equip", false, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a new page, since confirming closes the profile.
        page = Reopen(1, 1, 99);
        city->City.buildings.clear();
        if (c.withBlacksmith)
            city->City.buildings.push_back(blacksmith);
        // Cleared after reopening, so that only what the click causes is compared.
        opened->lines.clear();
        opened->lastAlert = nullptr;
        page->clickEquipSlot(c.slot);
        if (c.confirm) {
            ASSERT_TRUE(opened->lastAlert);
            // Calling the callback is the button press; the step lets the closing and what follows
            // it happen.
            opened->lastAlert->confirmCallBack();
            app.Step();
            // Holds both when the window is gone and when it still exists but is no longer the
            // current one.
            EXPECT_FALSE(frame->GetWindow("playerinfoview_dialog") && frame->GetWindow("playerinfoview_dialog")->isCurrentWindow())
                << "the profile closes first";
        }
        EXPECT_EQ(opened->lines, c.lines);
    }
    // A type with pieces owned: its list in this window.
    page = Reopen(1, 1, 99);
    // The sword is owned, so there is no alert: the content of the same window is exchanged. That
    // is why the content is read from the window and not through Page, which would give null.
    page->clickEquipSlot("equip1");
    app.Step();
    auto shown = frame->GetWindow("playerinfoview_dialog")->getCurrentContent();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->TypeName(), "PlayerEquipListView");
}

// The group appears for a title with an icon, or when the king looks at another player. The bounds
// are tested at 17, the last title with an icon, and at 18, the first without.
TEST_F(OwnProfileTest, TheTitleGroupByTitleAndKing)
{
    struct Case {
        int32_t title;
        const char* shown; // group, icon
    };
    // The own player is the king in the last case only; titles 1..17 show their icon.
    const Case cases[] = { { 4, "group icon" }, { 17, "group icon" }, { 0, "" }, { 18, "" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Set before Reopen, which takes the record from the player.
        player->playerVO->title = c.title;
        auto page = Reopen(1, 1, 99);
        std::string shown;
        if (On(page->titleGroup))
            shown += "group";
        // The icon has its own flag, which may be on inside a hidden group, so it counts only when
        // the group is shown.
        if (On(page->titleGroup) && page->throneTitle.Get()->Object()->ActiveSelf())
            shown += " icon";
        EXPECT_EQ(shown, c.shown);
    }
    // Another player without a title, seen by the king: the group without the icon.
    player->playerVO->title = 1;
    auto other = player->getOtherPlayerInfo(ZRServer::ServerResponseOtherPlayerInfo {});
    // Reopen opens only the own profile, so the hiding and the frame after it are done here by
    // hand.
    ZRFrameManager::Instance()->Hide("playerinfoview_dialog");
    app.Step();
    Open(other);
    EXPECT_TRUE(On(Page()->titleGroup));
    EXPECT_FALSE(Page()->throneTitle.Get()->Object()->ActiveSelf());
}
