#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContentVO.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRClient {
class NewsContent;
}
class IListItem;
class NewsListItem;
class ZRListView;

// A system mail: its one row, as tall as the row reported it is.
class NewsTemplate final : public engine::Cloneable<NewsTemplate, BaseMessageContentTemplate> {
public:
    static constexpr int ITEM_HEIGHT = 500;
    static constexpr int32_t TRANSLATION_TYPE = 1;

    engine::Weak<ZRListView> listView;
    engine::Weak<NewsListItem> newsItemTemplate;
    std::vector<ZRClient::MessageContentPtr> contents;
    int itemHeight { ITEM_HEIGHT };

    void Show(const ZRClient::MessageSummaryPtr& row) override;
    int GetTotalNum(ZRListView& list) const { return static_cast<int>(contents.size()); }
    float GetHeight(int index) const { return static_cast<float>(itemHeight); }
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    // The rows' events.
    void OnClickHandler(const std::string& url);
    void OnCollectHandler(const std::shared_ptr<ZRClient::NewsContent>& content);
    void OnHeightChange(int height);
    // Upwards from a row: the text to translate and the mail id as decimal text.
    void OnNewsTranslation(const std::vector<std::string>& args);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "NewsTemplate"; }
    void Awake() override;

private:
    void Reload();
    // The claim ended, answered or refused: the mail is claimed from now on.
    void MarkClaimed(const std::shared_ptr<ZRClient::NewsContent>& content);
};
