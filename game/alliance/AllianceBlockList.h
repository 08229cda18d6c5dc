/*
 * Declares the page that shows whom an alliance has blocked, as a section of players and a section
 * of alliances. The page is given its alliance id through initData and both record lists through
 * UpdateAllianceBlackList, while the sections keep those records and fill their rows from them. An
 * unblock request travels as one AllianceUnBlock value to OnUnBlock and the handler slot. The
 * mediator works on the page through a checked cast. Page and rows ask for no per-frame update, so
 * what they show changes through these calls.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/AllianceBlock.h"
#include "game/alliance/AllianceSection.h"
#include "net/records/BlockListRecords.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
class UIGrid;
class UILabel;
class UITexture;
class UIWidget;
}
class AllianceBadge;

// One blocked player or alliance; a tap lifts the block through the enclosing list.
class AllianceBlockItem final : public engine::Cloneable<AllianceBlockItem> {
public:
    engine::Weak<AllianceBadge> badge;
    engine::Weak<engine::UITexture> portrait;
    engine::Weak<engine::UILabel> UpName, DownName;
    ZRServer::ApiBlackList_player player;
    ZRServer::ApiBlackList_alliance alliance;
    // Tells which of the two records above the row stands for. It starts at NONE, so a row that
    // has not been filled names neither kind.
    BLACK_LIST_SUBCHANNEL EnumType { BLACK_LIST_SUBCHANNEL::NONE };

    void SetPlayer(const ZRServer::ApiBlackList_player& vo);
    void SetAlliance(const ZRServer::ApiBlackList_alliance& vo);
    void OnClick();

    const engine::MethodTable& Methods() const override;
    // The references above point at parts of this row's own scene object. A clone has to be mapped
    // to its own parts, or filling it would write to the row it was copied from.
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceBlockItem"; }
    bool WantsUpdate() const override { return false; }
};

// One section of the block list: players or alliances, two to a line, opened by its title.
class AllianceBlackRank final : public engine::Cloneable<AllianceBlackRank, AllianceSection<AllianceBlockItem>> {
public:
    std::vector<ZRServer::ApiBlackList_player> PlayerList;
    std::vector<ZRServer::ApiBlackList_alliance> AllianceList;
    // Tells which of the two lists the section stands for; the starting value, false, means
    // players.
    bool holdsAlliances { false };

    void initData();
    void setPlayerData(const std::vector<ZRServer::ApiBlackList_player>& list);
    void setAllianceData(const std::vector<ZRServer::ApiBlackList_alliance>& list);
    void setNumber(int32_t value);
    void setExtend();
    void setGrid();
    // The rows that came into view made or reused; the rows still in view as they were.
    void ShowRowsInView();
    void refreshData();
    int32_t getCount() const;
    void onClickTitle();

    std::string_view TypeName() const override { return "AllianceBlackRank"; }

private:
    // Const, so filling changes the row and leaves the section's lists alone. That lets a reused
    // row be filled again for another index.
    void Fill(AllianceBlockItem& row, size_t i) const;
};

// The players and alliances an alliance blocked on its comment board.
class AllianceBlockList final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::ALLIANCE_BLOCK_LIST;
    static constexpr float LINE_SPACE = 4;
    static constexpr float COUNT_GAP = 10;

    // Stays 0 until initData names the alliance.
    int64_t AllianceID { 0 };
    // 0 players, 1 alliances.
    std::array<engine::Weak<AllianceBlackRank>, 2> ranks;
    // Empty until someone assigns it. Calling an empty std::function throws, so test it before the
    // call.
    std::function<void(const AllianceUnBlock&)> OnUnBlockHandler;

    void initData(int64_t allianceId);
    // Both lists come in one call, so the two sections are brought up to date from the same
    // answer.
    void UpdateAllianceBlackList(const std::vector<ZRServer::ApiBlackList_player>& players,
        const std::vector<ZRServer::ApiBlackList_alliance>& alliances);
    void DeleteBlackData(const ZRServer::ApiAddOrDeleteBlackResponse& reply);
    void setRanksTransform();
    void ShowRowsInView();
    void OnClickPlayer();
    void OnClickAlliance();
    void OnUnBlock(const AllianceUnBlock& unblock);
    void getName() { }

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceBlockList"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class AllianceBlockListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceBlockListMediator";
    explicit AllianceBlockListMediator(const std::shared_ptr<AllianceBlockList>& view) : ZRContentMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    // Casts afresh on each call and holds nothing. The result is null when there is no page or it
    // is of another type, so callers must test it.
    std::shared_ptr<AllianceBlockList> View() const { return std::dynamic_pointer_cast<AllianceBlockList>(Page()); }
};
