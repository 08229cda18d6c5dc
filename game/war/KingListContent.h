/*
 * Holds a throne's data and serves it to a list view as rows, with a separate object to show when
 * there are no past kings.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/war/ThroneVO.h"
#include <memory>
#include <string_view>

class IListItem;
class KingListItem;
class ZRListView;

// The throne's past kings, the latest on top.
class KingListContent final : public engine::Cloneable<KingListContent> {
public:
    static constexpr float ROW_HEIGHT = 120;

    engine::Weak<ZRListView> listView;
    engine::Weak<KingListItem> itemTemplate;
    engine::Weak<engine::SceneObject> empty;
    // Rows are built from this copy whenever the list asks; its historyKings run from the latest
    // to the oldest.
    ZRClient::ThroneVO throne;
    // Filled once: later reads show no busy indicator.
    bool isInit { false };

    void SetData(const ZRClient::ThroneVO& vo);

    int GetTotalNum(ZRListView& list);
    // Null for an index out of range or when no row can be made.
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "KingListContent"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
