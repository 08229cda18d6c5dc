#pragma once
// What the alliance dialog tests set up alike before their own models: the frame and alliance
// templates as the built-in prefab library, the prefab manager and the request catalogue.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/mvc/Facade.h"
#include "engine/Resources.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/catalogue/NetProxy.h"
#include "ui/frame/FrameTemplates.h"
#include <memory>
#include <string>

namespace alliancetest {

inline void InstallTemplatesAndCatalogue()
{
    FrameTemplates::Register();
    AllianceTemplates::Register();
    auto lib = std::make_shared<PrefabLib>();
    FrameTemplates::AddTo(*lib);
    AllianceTemplates::AddTo(*lib);
    engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterProxy(std::make_shared<PrefabManager>());
    facade.RegisterProxy(std::make_shared<NetProxy>());
}

}
