#pragma once
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include <memory>
#include <string>

namespace testsupport {

// A 1 x 1 texture among the built-in resources under its path, named after it.
inline std::shared_ptr<engine::Texture2D> BuiltInTexture(const std::string& path)
{
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->SetName(path);
    engine::Resources::Register<engine::Texture2D>(path, texture);
    return texture;
}

}
