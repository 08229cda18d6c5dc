#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/MessageContentVO.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// The head row report templates put first in their lists: the report's picture from the
// content bundles, with a busy indicator over it until it arrives.
class ZRListView;

class MessageHeadItem final : public engine::Cloneable<MessageHeadItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "MessageHeadItem";
    static constexpr float HEIGHT = 183;

    engine::Weak<engine::UITexture> headbg;
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UILabel> lblId;
    // The picture name loaded, and the mail whose id it can show.
    std::string head;
    ZRClient::MessageContentPtr vo;

    // The list's head row: one back from its pool, else a shown copy of the template; filled
    // with the picture and the mail. Null without either.
    static std::shared_ptr<MessageHeadItem> Take(ZRListView& list, const engine::Weak<MessageHeadItem>& tmpl, const std::string& headName,
        const ZRClient::MessageContentPtr& mail);
    void SetData(const std::string& headName, const ZRClient::MessageContentPtr& mail);
    using ViewListItem::SetData;
    void ShowId();
    void HideId();

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MessageHeadItem"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void Unload();
};
