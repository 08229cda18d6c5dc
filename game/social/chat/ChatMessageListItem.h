#pragma once
#include "core/text/OutsideText.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ZRView {
struct ChatVO;
}
namespace ZRClient {
class PrivateContent;
}
class ITranslator;
class PrivateMessageTooltipMenu;
class TranslationIcon;

// One bubble of a chat channel or a private conversation. Its coordinates are links; a
// tap follows the link under it (map, shared report, shared rally) or opens the menu.
class ChatMessageListItem : public engine::Cloneable<ChatMessageListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ChatMessageListItem";
    static constexpr std::string_view TEXT_COLOR = "[242217]";
    static constexpr std::string_view REPORT_CONTENT_TYPE_NOTEXIST = "toaster.war.rallycamp.notexist";
    static constexpr std::string_view TOAST_ICON = "common_tanhao";
    static constexpr int32_t RALLY_LINK = 99999;
    // The height of a row whose text takes one line.
    static constexpr float MIN_ROW_HEIGHT = 100;

    int type { 0 };
    engine::Weak<engine::UITexture> ico_player;
    engine::Weak<engine::UISprite> chatBg;
    engine::Weak<engine::UISprite> chatarrow;
    engine::Weak<engine::UILabel> lblContent;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<PrivateMessageTooltipMenu> Tooltip;
    engine::Weak<engine::UILabel> lblName;
    std::shared_ptr<ZRClient::PrivateContent> vo;
    std::shared_ptr<ZRView::ChatVO> chatVO;
    std::shared_ptr<ITranslator> Itranslator;
    engine::Weak<TranslationIcon> _translationIcon;

    std::string Type() const override { return std::string(TYPE_NAME) + std::to_string(type); }
    std::any Data() const override { return data; }
    void SetData(const std::any& value) override;
    virtual void UpdateChatUI();
    virtual void UpdatePrivateUI();
    virtual void UpdateUI(int32_t playerAvatar, const ZR::OutsideText& content, const std::string& formatTime);
    virtual float GetItemHeight(const std::shared_ptr<ITranslator>& translatorvo);

    void UpdateText(const ZR::OutsideText& content);
    void UpdateChatBG();
    float GetHeight(const ZR::OutsideText& content);
    void ClickChatBg();
    // What a tap on the link target does; an empty target is a tap beside the links.
    void OnClickLink(const std::string& target);
    void ClickHeadIcon();
    void OnClickTranslation();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }

private:
    // Share links are the alliance channel's only.
    bool ShareLinks() const;
    // What the content label prints for content.
    std::string LineMarkup(const ZR::OutsideText& content) const;
    void OpenRally(int64_t target, int32_t start, int32_t end);
};
