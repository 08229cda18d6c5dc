/*
 * Declares the list item that shows one page of emoji buttons and passes their taps on through
 * clickEmoji.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ChatEmojiElement;

// One page of the emoji picker: three rows of seven buttons.
class ChatEmojiPageItem final : public engine::Cloneable<ChatEmojiPageItem, ViewListItem> {
public:
    // Also the reuse key: Type() returns it and ChatEmojiPanel dequeues by it, so the two must
    // stay the same.
    static constexpr std::string_view TYPE_NAME = "ChatEmojiPageItem";
    static constexpr int PER_ROW = 7;
    static constexpr float STEP_X = 90;
    static constexpr float STEP_Y = 76;

    std::function<void(const std::string&)> clickEmoji;
    // The buttons made by the last Create; Clear destroys the objects in this list.
    std::vector<std::shared_ptr<ChatEmojiElement>> emojiList;
    engine::Weak<ChatEmojiElement> emojiItemTemplate;

    void Create(int pageIndex, int pageCount);
    void Clear();
    void ClickEmojiHandler(const std::string& spriteName);
    // "#" and three digits.
    static std::string Code(int number);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
