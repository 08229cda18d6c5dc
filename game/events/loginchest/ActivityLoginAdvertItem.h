#pragma once
#include "content/bundles/AssetOwner.h"
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
class Texture2D;
}

namespace ZRClient {

// One banner of the login dialog's carousel.
struct ActivityLoginAdvertVO {
    enum class ADVERT_TYPE : int32_t { TIMECARD = 0, CASTLE_LEVEL_ACHIEVE = 1 };

    ADVERT_TYPE type { ADVERT_TYPE::TIMECARD };
    std::string desc;
    std::string assetName;

    explicit ActivityLoginAdvertVO(ADVERT_TYPE t);
    void SetDesc();
    void SetAssetName();
    const std::string& Desc() const { return desc; }
    const std::string& AssetName() const { return assetName; }
    int32_t Mult() const;
    std::string MutexKey() const;
    // The cards always; the growth fund while the castle is below its level.
    bool isShowBanner() const;
};

using ActivityLoginAdvertPtr = std::shared_ptr<ActivityLoginAdvertVO>;

}

// A banner row: its picture from the bundles, its text and the growth fund's multiplier.
class ActivityLoginAdvertItem final : public engine::Cloneable<ActivityLoginAdvertItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ActivityLoginAdvertItem";

    engine::Weak<engine::UITexture> texture;
    engine::Weak<engine::UILabel> lblDesc, lblMult, lblButton;
    engine::Weak<engine::SceneObject> indicator;
    ZRClient::ActivityLoginAdvertPtr vo;
    std::string assetName;

    void initUI() override;
    void SetData(const ZRClient::ActivityLoginAdvertPtr& banner, int32_t depth);
    // The bundle's answer; no picture keeps the default one.
    void setBundleAssetsResult(const std::shared_ptr<engine::Texture2D>& picture);
    void OnClick();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    ZR::AssetBundles::AssetOwner m_owner;
};
