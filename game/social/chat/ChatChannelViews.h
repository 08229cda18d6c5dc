#pragma once
#include "engine/ui/UISprite.h"
#include "game/social/chat/ChatView.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The kingdom channel (1, sent as 12001). Its input can also send a broadcast, which
// costs a speaker item.
class ChatKingdomView final : public engine::Cloneable<ChatKingdomView, ChatView> {
public:
    static constexpr std::string_view NORMAL_BG = "common_out_bg";
    static constexpr std::string_view BROADCAST_BG = "common_in_bg";

    engine::Weak<engine::UISprite> inputBG;

    void OnSend() override;
    void SendMsg(const std::shared_ptr<engine::SceneObject>& trigger) override;
    void Active() override;
    void OnLoadMore(const std::shared_ptr<engine::SceneObject>& trigger) override;
    int32_t Channel() const override { return 1; }
    int32_t SendCode() const override { return 12001; }

    void OnSendBroadcast();
    bool IsBroadcast() const { return m_broadcast; }
    void SetBroadcast(bool on);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ChatKingdomView"; }

private:
    bool m_broadcast { false };
};

// The alliance channel (2, sent as 12002); without an alliance it shows the join tip.
class ChatAllianceView final : public engine::Cloneable<ChatAllianceView, ChatView> {
public:
    engine::Weak<engine::SceneObject> tipGroup;
    // The channel's list and input, hidden while the tip shows.
    engine::Weak<engine::SceneObject> chatGroup;

    void SendMsg(const std::shared_ptr<engine::SceneObject>& trigger) override;
    void Active() override;
    void OnLoadMore(const std::shared_ptr<engine::SceneObject>& trigger) override;
    int32_t Channel() const override { return 2; }
    int32_t SendCode() const override { return 12002; }

    void OnJoinAlliance();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ChatAllianceView"; }
};

// The cross-kingdom channel (6, sent as 12004), shown while a contest is shown; its lines
// carry the sender's home kingdom.
class ChatCrossView final : public engine::Cloneable<ChatCrossView, ChatView> {
public:
    void SendMsg(const std::shared_ptr<engine::SceneObject>& trigger) override;
    void Active() override;
    void OnLoadMore(const std::shared_ptr<engine::SceneObject>& trigger) override;
    int32_t Channel() const override { return 6; }
    int32_t SendCode() const override { return 12004; }

    std::string_view TypeName() const override { return "ChatCrossView"; }
};
