// Sharing a battle report sends one alliance chat line linking the mail, its type and the
// sharer's side; without an alliance it sends nothing.
#include "tests/game/catalogue/SocialCatalogueFixture.h"
#include "content/LanguageManager.h"
#include "core/utils/Translate.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ReportListItem.h"
#include "game/social/reports/ReportPanelTemplates.h"
#include <memory>
#include <string>

namespace cataloguetest {
namespace {

class ReportShareTest : public SocialCatalogueTest {
public:
    // Builds a live row without opening the mail window. The id and type set here end up in the
    // shared link, and the scene object is kept in the fixture so that it outlives this function.
    std::shared_ptr<ReportListItem> Row(int64_t id, const std::string& json)
    {
        auto vo = std::dynamic_pointer_cast<ZRClient::ReportContent>(MessageContentFactory::Create(7));
        vo->id = id;
        vo->type = 7;
        vo->content(json);
        holder = engine::SceneObject::Create("report");
        auto row = ReportPanelTemplates::ReportRow(holder);
        row->ObjectPtr()->SetActive(true);
        row->content = vo;
        return row;
    }
    std::shared_ptr<engine::SceneObject> holder;
};

constexpr const char* FIGHT = R"({"a_player_id":[1001],"a_player_name":["Alf"],"a_alliance_tag":"A","d_player_id":[2002],"d_player_name":["Dora"],)"
                              R"("d_alliance_tag":"D","succ":1,"winner":0,"target_objtype":2})";

TEST_F(ReportShareTest, TheLineLinksMailTypeAndSideInBothDirections)
{
    player->playerVO->setAllianceID(77);
    auto row = Row(123, FIGHT);
    // Drops earlier requests, so that the body read below belongs to this share.
    server.ClearReceived();
    row->ConfirmShare();
    Settle();
    const std::string names = ZR::Translate("share.battlefield.name", { { "player1", row->content->attackername().Raw() }, { "player2", row->content->defendername().Raw() } });
    // The link joins its parts with asterisks: mail 123, type 7 and side 1 give 123*7*1. The names
    // stand inside the link.
    EXPECT_EQ(Body(12002), R"({"msg":"[url=123*7*1][u][9d1e0c])" + names + R"([-][/u][/url]"})");

    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    server.ClearReceived();
    row->ConfirmShare();
    // Switched back right after the share, before the expected text is translated, so that text is
    // in English. The right-to-left layout must therefore be chosen inside ConfirmShare.
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
    Settle();
    const std::string plain = ZR::Translate("share.battlefield.name", { { "player1", "Alf" }, { "player2", "Dora" } });
    // Here the names come first, without markup, and the link follows around a single space.
    EXPECT_EQ(Body(12002), R"({"msg":")" + plain + R"( [url=123*7*1][u][9d1e0c] [-][/u][/url]"})");
}

TEST_F(ReportShareTest, WithoutAnAllianceNothingIsSent)
{
    player->playerVO->setAllianceID(0);
    auto row = Row(123, FIGHT);
    server.ClearReceived();
    row->ConfirmShare();
    Settle();
    // "none" is what Body gives when no request with that code arrived.
    EXPECT_EQ(Body(12002), "none");
}

}
}
