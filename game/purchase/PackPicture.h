#pragma once
#include "content/bundles/AssetOwner.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string>

namespace engine {
class UITexture;
}

// A pack row's large picture ("<pack picture>_l") on its texture. The row holds one use of
// the picture it shows: the same picture again takes none, the one before is let go when
// it shows another (or none), and the last when the row goes.
class PackPicture final {
public:
    // picture: the pack's picture name, empty for none.
    void Show(const std::shared_ptr<engine::SceneObject>& row, const std::shared_ptr<engine::UITexture>& texture, const std::string& picture);
    void Release();

private:
    std::string m_name;
    ZR::AssetBundles::AssetOwner m_owner;
};
