/*
 * Declares the view of one system mail: the widgets it writes to, the mail it shows and the
 * callbacks its owner sets. Widgets are held weakly and are tested before direct use, while the
 * mail and its rewards are kept alive by the row. The row also serves as the source of cells for
 * its own reward strip.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include "ui/widgets/RewardVO.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}
namespace ZRClient {
class NewsContent;
}
class IListItem;
class ITranslator;
class RewardListItem;
class TranslationIcon;
class ZRListView;

// The one row of a system mail: title, time, the body with its links, and the reward
// strip with its claim button and the time left to claim.
class NewsListItem final : public engine::Cloneable<NewsListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "NewsListItem";
    static constexpr float REWARD_GROUP_HEIGHT = 260;
    static constexpr float REWARD_GROUP_OFFSET_Y = 15;
    // 260 + 15 = 275: the smallest background, and also the room added below the body when the
    // mail has rewards.
    static constexpr float MIN_BG_HEIGHT = REWARD_GROUP_HEIGHT + REWARD_GROUP_OFFSET_Y;
    static constexpr float CELL_SCALE = 0.916f;
    // Seconds between Layout and the height report.
    static constexpr float HEIGHT_DELAY = 0.2f;
    static constexpr std::string_view TEXT_COLOR = "[242217]";

    // The handlers may be empty; each is tested before it is called.
    std::function<void(const std::string& url)> OnClickHandler;
    std::function<void(int height)> OnHeightChange;
    std::function<void(const std::shared_ptr<ZRClient::NewsContent>& content)> OnCollectHandler;
    engine::Weak<engine::UILabel> lblTitle, lblTime;
    engine::Weak<engine::UIButton> btnCollect;
    engine::Weak<engine::UILabel> lblCollect, lblReward;
    engine::Weak<engine::UISprite> leftBg, rightBg, bg;
    engine::Weak<RewardListItem> rewardTemplate;
    engine::Weak<engine::UILabel> lblContent;
    engine::Weak<engine::SceneObject> rewardGroup;
    engine::Weak<engine::UILabel> lblRewardTime;
    engine::Weak<ZRListView> rewardListView;
    // The strip's cell at an index shows the reward at the same index, so a change here needs a
    // reload of the strip.
    std::vector<RewardPtr> rewards;
    std::shared_ptr<ZRClient::NewsContent> content;
    // The same object as content, in the form the translation icon takes.
    std::shared_ptr<ITranslator> _itranslator;
    engine::Weak<TranslationIcon> _translationIcon;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void SetData(const std::any& value) override;
    void SetData(const std::shared_ptr<ZRClient::NewsContent>& news);
    // Bound to the body label: the link under the touch, if any, to OnClickHandler.
    void OnClick();
    // Bound to the claim button.
    void OnCollect();
    void OnClickTranslation();
    void UpdateRewardTime();
    void UpdateHeight();
    void Layout();

    // The reward strip's rows.
    int GetTotalNum(ZRListView& list) const { return static_cast<int>(rewards.size()); }
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "NewsListItem"; }
    // The countdown and the height report run on Invoke timers instead of a call per frame.
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void ShowBody();
    void ShowRewards();
    void CentreOrDrag();
};
