/*
 * Builds the dump in one string by walking each tree depth first, skipping destroyed objects and
 * components but keeping inactive ones, which are marked.
 */
#include "engine/SceneDump.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include <fmt/format.h>

namespace engine {

namespace {
void DumpInto(std::string& out, const SceneObject& o, int depth)
{
    Vector3 p = o.LocalPosition();
    // The indent is an empty string padded to depth * 2 columns, so depth 3 starts with six
    // spaces.
    out += fmt::format("{:{}}{}{} ({:g}, {:g}, {:g})", "", depth * 2, o.Name(), o.ActiveSelf() ? "" : " [inactive]", p.x, p.y, p.z);
    for (auto& c : o.AllComponents()) {
        if (c->IsDestroyed())
            continue;
        auto text = c->DumpText();
        if (!text.empty())
            out += fmt::format(" {}=\"{}\"", c->TypeName(), text);
    }
    out += '\n';
    for (auto& child : o.Children())
        if (!child->IsDestroyed())
            DumpInto(out, *child, depth + 1);
}
}

std::string DumpObject(const SceneObject& object)
{
    std::string out;
    DumpInto(out, object, 0);
    return out;
}

std::string DumpScenes(SceneManager& scenes)
{
    std::string out;
    auto dumpScene = [&](Scene& s) {
        out += fmt::format("scene {}\n", s.Name());
        for (auto& r : s.RootObjects())
            if (!r->IsDestroyed())
                DumpInto(out, *r, 1);
    };
    for (auto& s : scenes.Scenes())
        dumpScene(*s);
    // The kept scene is held apart from Scenes(), so it needs its own pass; with no roots even its
    // header is left out.
    if (!scenes.KeptAcrossLoads().RootObjects().empty())
        dumpScene(scenes.KeptAcrossLoads());
    return out;
}

}
