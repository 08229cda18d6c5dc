/*
 * Declares the picker component, which acts as the row source of a ZRListView: the list asks it
 * for a page count and for the item at an index. The owner sets clickEmoji and calls Init on
 * opening.
 */
#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UISprite.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class ChatEmojiPageItem;
class IListItem;
class ZRListView;

// The emoji picker: 84 emoji on swipeable pages of 21 with a row of page dots. It
// reopens on the page last looked at.
class ChatEmojiPanel final : public engine::Cloneable<ChatEmojiPanel> {
public:
    static constexpr std::string_view DOT_OFF = "common_lightoff";
    static constexpr std::string_view DOT_ON = "common_lighton";
    static constexpr float DOT_STEP = 38;
    // Added to the collider width of a page to get the list's cell width.
    static constexpr float CELL_MARGIN = 30;
    static constexpr int BACKDROP_MARGIN = 100;

    std::function<void(const std::string&)> clickEmoji;
    engine::Weak<ZRListView> listView;
    engine::Weak<ChatEmojiPageItem> pageItemTemplate;
    static constexpr int eachPageNum = 21;
    static constexpr int totalNum = 84;
    // Stays 0 until Init computes it, so before that the list is told there are no pages.
    int pageCount { 0 };
    // The page whose dot is lit, -1 before the first one.
    int currentIndex { -1 };
    // Its children are named "0", "1" and so on, and are looked up by those names.
    engine::Weak<engine::SceneObject> pagePointsParent;
    float pagePointCenterX { 0 };
    float pagePointY { 0 };
    engine::Weak<engine::UISprite> pagePointTemp;
    engine::Weak<engine::UISprite> blackAlpha;

    void Init();
    void InitPagePoints();
    void ClickEmojiHandler(const std::string& spriteName);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotal(ZRListView& list) const { return pageCount; }
    int GetTotalNum(ZRListView& list) const { return pageCount; }
    void HandleOnFinished();

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ChatEmojiPanel"; }
    bool WantsUpdate() const override { return false; }

private:
    std::shared_ptr<engine::UISprite> Dot(int index) const;
};
