#pragma once
// The skill and research dialogs through the scene: the catalogue's fixture (devserver,
// models, journal) with the skill and property models, the dialog templates, the top
// window, and translations of the test's own.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/property/PropertyProxy.h"
#include "game/property/ResearchDialogTemplates.h"
#include "game/property/SkillDialogTemplates.h"
#include "game/property/SkillProxy.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/TopWindow.h"
#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace propertydialogtest {

// A text of the table, else the key followed by its named arguments.
struct Texts final : II18n {
    std::map<std::string, std::string> table;
    std::string T(std::string_view key, const std::map<std::string, std::string>& pair) override
    {
        auto it = table.find(std::string(key));
        std::string text = it == table.end() ? std::string(key) : it->second;
        for (const auto& [k, v] : pair)
            text += " " + k + "=" + v;
        return text;
    }
    bool Contain(std::string_view) override { return true; }
};

class PropertyDialogTest : public cataloguetest::CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Service<II18n>::Install(texts);
        app.GetClock().SetFrameLength(0.1);
        // The devserver's heartbeats set the server clock to the system's; start there so
        // that a heartbeat moves it by a second at most.
        Settings::SetServerTime(static_cast<int32_t>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count()));
        auto& facade = ZR::MVC::Facade::Instance();
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { properties, skills, std::make_shared<NetProxy>() })
            facade.RegisterProxy(model);
        FrameTemplates::Register();
        ItemDialogTemplates::Register();
        SkillDialogTemplates::Register();
        ResearchDialogTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        ItemDialogTemplates::AddTo(*lib);
        SkillDialogTemplates::AddTo(*lib);
        ResearchDialogTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        top = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::TOP_WINDOW)))->GetComponent<TopWindow>();
        app.Step();
    }
    void TearDown() override
    {
        for (auto& o : opened)
            engine::SceneObject::DestroyImmediate(o);
        opened.clear();
        if (top)
            engine::SceneObject::DestroyImmediate(top->ObjectPtr());
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // A content made from its template and shown forward with data, as a window would.
    template <typename View>
    std::shared_ptr<View> Open(const std::string& contentId, std::any data = {})
    {
        auto tmpl = engine::Resources::LoadTemplate(FrameTemplates::ContentPath(contentId));
        if (!tmpl)
            return nullptr;
        auto object = engine::SceneObject::Instantiate(*tmpl);
        opened.push_back(object);
        auto view = object->GetComponent<View>();
        if (view)
            view->Show(data, false);
        app.Step();
        return view;
    }
    // A bare dialog window of that id: its pages are built under its own root.
    std::shared_ptr<ZRWindow> Window(const std::string& windowId)
    {
        auto o = engine::SceneObject::Create(windowId);
        opened.push_back(o);
        auto window = o->AddComponent<ZRWindow>();
        window->id = windowId;
        window->content = engine::SceneObject::Create("content", o)->AddComponent<ZRContent>();
        return window;
    }
    template <typename View>
    std::shared_ptr<View> Current(const ZRWindow& window) const
    {
        return std::dynamic_pointer_cast<View>(window.getCurrentContent());
    }
    template <typename View>
    std::shared_ptr<View> TopContent() const
    {
        return std::dynamic_pointer_cast<View>(top->subContent);
    }

    std::shared_ptr<Texts> texts { std::make_shared<Texts>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<SkillProxy> skills { std::make_shared<SkillProxy>() };
    std::shared_ptr<TopWindow> top;
    std::vector<std::shared_ptr<engine::SceneObject>> opened;
};

}
