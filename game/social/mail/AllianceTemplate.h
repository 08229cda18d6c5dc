/*
 * Declares the row that shows one alliance notice and the template that owns the list of them. The
 * template supplies count, height and rows to the list, and gives each row it sets up three
 * handlers that lead back to its own methods. The notice is shared between the row, the template's
 * contents and a pending answer, so a status written to it is seen by all three.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContentVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UITexture;
}
namespace ZRClient {
class AllianceContent;
}
class IListItem;
class ZRListView;

// One alliance notice: who did what with which alliance, and for an invitation not yet
// answered, the buttons to view the alliance, reject or accept.
class AllianceListItem final : public engine::Cloneable<AllianceListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceListItem";
    using Handler = std::function<void(const std::shared_ptr<ZRClient::AllianceContent>&)>;

    // Set by the template when it sets up a row; an empty one makes its button do nothing.
    Handler OnViewHandler, OnRejectHandler, OnAcceptHandler;
    engine::Weak<engine::UILabel> lblTitle, lblTime;
    engine::Weak<engine::UITexture> ico_player;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::SceneObject> btnGroup;
    engine::Weak<engine::UILabel> lblView, lblReject, lblAccept;
    // The notice handed to the handlers; null until the row is filled, and again after a null
    // fill.
    std::shared_ptr<ZRClient::AllianceContent> content;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void SetData(const std::any& value) override;
    void SetData(const std::shared_ptr<ZRClient::AllianceContent>& notice);
    // The three button methods differ only in the handler they pass on.
    void OnView() { Raise(OnViewHandler); }
    void OnReject() { Raise(OnRejectHandler); }
    void OnAccept() { Raise(OnAcceptHandler); }

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceListItem"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    // Does nothing without both a handler and a notice.
    void Raise(const Handler& handler) const;
};

// The alliance notice mail: its one notice.
class AllianceTemplate final : public engine::Cloneable<AllianceTemplate, BaseMessageContentTemplate> {
public:
    // One height for every index; Awake gives the same constant to the list wiring, so a change
    // here reaches both.
    static constexpr float ITEM_HEIGHT = 196;
    static constexpr int32_t VIEW_FROM = 0;

    engine::Weak<ZRListView> listView;
    engine::Weak<AllianceListItem> itemTemplate;
    // Replaced as a whole by Show; a row index is an index into this vector.
    std::vector<ZRClient::MessageContentPtr> contents;
    bool hasContents { false };

    void Show(const ZRClient::MessageSummaryPtr& row) override;
    // Zero until Show has been given a mail, and again after a null one.
    int GetTotalNum(ZRListView& list) const { return hasContents ? static_cast<int>(contents.size()) : 0; }
    float GetHeight(int index) const { return ITEM_HEIGHT; }
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    void OnViewHandler(const std::shared_ptr<ZRClient::AllianceContent>& content);
    void OnRejectHandler(const std::shared_ptr<ZRClient::AllianceContent>& content);
    void OnAcceptHandler(const std::shared_ptr<ZRClient::AllianceContent>& content);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceTemplate"; }
    void Awake() override;

private:
    // The server's answer: kept in the mail, so that a non-zero one hides the buttons.
    std::function<void(int32_t)> Answered(const std::shared_ptr<ZRClient::AllianceContent>& content);
    // Asks the list, if it still exists, to read count and rows again; call it after changing the
    // contents.
    void Reload();
};
