/*
 * Declares the content that shows the throne's tower kinds and acts as the row source of its own
 * list.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/war/ThroneVO.h"
#include "ui/frame/ZRContent.h"
#include <memory>
#include <string_view>
#include <vector>

class IListItem;
class ThroneTowerItem;
class ZRListView;

// The throne's guard towers, a row a kind.
class ThroneTowerContent final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "throne_tower_content";
    static constexpr float ROW_HEIGHT = 175;

    engine::Weak<ZRListView> listView;
    engine::Weak<ThroneTowerItem> itemTemplate;
    // A copy taken by SetData, so rows can be asked for after the ThroneVO is gone. The row index
    // is the index in this vector.
    std::vector<ZRClient::ThroneTowerType> list;

    void SetData(const ZRClient::ThroneVO& vo);

    int GetTotalNum(ZRListView& view);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& view, int index);

    std::string_view TypeName() const override { return "ThroneTowerContent"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
