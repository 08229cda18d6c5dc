/*
 * Declares the mail template that acts as row source for its list view. Show stores the mail's
 * contents, and the count, height and row methods all answer from that one vector, so they stay in
 * step with each other.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContentVO.h"
#include <memory>
#include <string_view>
#include <vector>

class IListItem;
class MessageHeadItem;
class MonsterListItem;
class NoMonsterListItem;
class ZRListView;

// The template of a monster report mail: the head row, then the report, or the
// invalid-attack row when the monster had gone.
class MonsterTemplate final : public engine::Cloneable<MonsterTemplate, BaseMessageContentTemplate> {
public:
    // Height of a full report row, and also the fallback where no monster report is found for an
    // index.
    static constexpr float ITEM_HEIGHT = 830;
    static constexpr float NO_MONSTER_HEIGHT = 200;

    // The list, followed by the three row templates that new rows are cloned from.
    engine::Weak<ZRListView> listView;
    engine::Weak<MessageHeadItem> headItemTemplate;
    engine::Weak<MonsterListItem> itemTemplate;
    engine::Weak<NoMonsterListItem> noMonsterTemplate;
    std::vector<ZRClient::MessageContentPtr> contents;
    // False until Show gets a group; the list then has only its head row.
    bool hasContents { false };

    void Show(const ZRClient::MessageSummaryPtr& message) override;
    int GetTotalNum(ZRListView& list) const;
    float GetHeight(int index) const;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    std::string_view TypeName() const override { return "MonsterTemplate"; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
