#pragma once
#include "core/records/ZRViewVO.h"
#include "game/items/ItemVO.h"
#include <boost/json/value.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
class Texture;
}
namespace ZRServer {
struct ApiAllianceGiftVO;
}
struct RewardParseData;

namespace ZRView {

// The alliance gift list's record: the alliance's gift level and points, and the player's
// gifts.
struct AllianceGiftVO : ZRViewVO {
    // One gift of the player.
    struct GiftItem {
        static constexpr int32_t NOT_OPENED = 1, OPENED = 2;

        int32_t create_time { 0 };
        int32_t end_time { 0 };
        boost::json::value gift_content;
        int32_t gift_id { 0 };
        int64_t id { 0 };
        int32_t player_id { 0 };
        int32_t status { 0 };
        // The item of gift_id, looked up when seeded.
        ItemPtr item;

        GiftItem() = default;
        explicit GiftItem(const ZRServer::ApiAllianceGiftVO& gift);

        // Past its end and not opened; at the end itself not yet.
        bool IsExpired() const;
        bool HaveOpen() const { return status == OPENED; }
        bool HaveGiftContent() const { return status == OPENED; }
        int32_t leftTime() const;
        std::string ItemName() const;
        // A line a reward; "" when the content is not a list of integer lists.
        std::string Desc() const;
        // The reward lookup of the first entry, or of type 0 and id 0 without one.
        RewardParseData GetRwardIco() const;
        void SetItemIco(std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner) const;
    };

    std::vector<GiftItem> items;

    // The rows of the gift level table.
    int32_t MaxLevel() const;
    // The alliance's gift level; 1 below 2.
    int32_t Level() const;
    int32_t currentPoint() const;
    // END_POINT of the level's row; 0 (logged) without one.
    int32_t TotalPoint() const;
    // Some gift expired or opened.
    bool haveClear() const;
};

}
