#pragma once
#include "engine/SceneObject.h"
#include "game/social/chat/ChatVO.h"
#include "ui/frame/ZRContent.h"
#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

class Chat;
class ChatMessageListItem;
class IListItem;
class IosNativeInput;
class ZRListView;

// One chat channel's page: its lines newest first (blocked senders left out), a "load
// more" row while older lines remain, the input with its send button, and a count of the
// lines that came while the player read older ones.
class ChatView : public engine::Cloneable<ChatView, ZRContent> {
public:
    static constexpr int32_t Limit = 10;
    static constexpr int32_t MAX_UNREAD = 99;
    // A longer text is refused whole rather than cut, so nothing typed is lost.
    static constexpr int32_t MAX_LENGTH = 200;
    static constexpr float LOAD_MORE_X = 524;
    static constexpr float LOAD_MORE_HEIGHT = 120;
    static constexpr float DOING_PERIOD = 0.5f;
    // Seconds a sent line may take to come back before the send button works again.
    static constexpr int SEND_TIME_OUT = 15;
    static constexpr float TWEEN_TO_ORIGIN = 0.3f;
    static constexpr std::string_view REPEAT_TOAST = "toaster.chat.cd";
    static constexpr std::string_view LENGTH_TOAST = "common.characterlimit";
    static constexpr std::string_view TOAST_ICON = "common_tanhao";

    // Newest first; a pushed line goes in front without moving the others.
    using Lines = std::deque<std::shared_ptr<ZRView::ChatVO>>;

    engine::Weak<Chat> chat;
    Lines _ChatList;
    int32_t totalCount { 0 };
    int32_t currentCount { 0 };
    engine::Weak<IosNativeInput> iosNativeInput;
    engine::Weak<ChatMessageListItem> itemTemp;
    bool isTop { false };
    bool isButtonDoing { false };
    float resButtonLocalPosX { 0 };

    int32_t unread() const { return _unread; }
    void unread(int32_t value) { _unread = value > MAX_UNREAD ? MAX_UNREAD : value; }

    // The overridable operations, in their slot order.
    virtual void OnSend();
    virtual void OnClear();
    virtual void SendMsg(const std::shared_ptr<engine::SceneObject>& trigger) { }
    virtual void Active() { }
    virtual void OnLoadMore(const std::shared_ptr<engine::SceneObject>& trigger) { }
    virtual void OnShow(const std::any& data) { }
    virtual void OnUpdate(const ZRView::ChatList& list, int32_t maxCount);
    virtual void AddChatMsg(const std::shared_ptr<ZRView::ChatVO>& record);
    virtual void Translation(const std::string& md5, const std::string& msg);

    virtual int32_t Channel() const { return 0; }
    virtual int32_t SendCode() const { return 0; }

    void Refresh() { RefreshView(); }
    void RefreshView();
    void UpdateMessageHeight();
    void ClickHead(int32_t playerId);
    void ScrollValueChange();
    void TweenToOrigin();
    void DisplayEmojiPanel();
    void HideEmojiPanel();
    void ClickEmoji(const std::string& spriteName);
    void InitIOSInput();
    void OnRemoveNative() { OnClear(); }
    void doSearching(bool on);
    void updateButtonDoing();
    void SendTimeOut();
    // The server refused the line, or left it unanswered: sending ends and the text is
    // offered again.
    void SendFailed();
    int32_t GetPage() const;
    // The input's text; empty without an input.
    std::string InputText() const;
    void SetInputText(const std::string& text);

    int GetTotalNum(ZRListView& list) const;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    float GetHeight(int index) const;

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ChatView"; }

protected:
    // Silence, surrogates and the empty test: the text to send, or nothing.
    bool PrepareText(std::string& text);
    // The VIP flag when the player's VIP is active, then the input's text.
    std::string MarkedText() const;
    // The line goes up to the dialog as "SendChatMsg".
    void SendUp(const std::string& text, const std::shared_ptr<engine::SceneObject>& trigger);
    void LoadMoreUp(const std::shared_ptr<engine::SceneObject>& trigger);
    void ReloadList();
    void HideUnread();

private:
    int32_t _unread { 0 };
    std::string m_pendingText;
    int m_sendTicks { 0 };
    int m_showId { 0 };
    bool m_iosBound { false };
};
