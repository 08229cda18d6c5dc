/*
 * Registers atlas sprites as font symbols, each under its own sprite name, when AddEmoji is called
 * directly or by name through the method table.
 */
#include "content/text/FontEmoji.h"
#include "core/logging/ZRLog.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIFont.h"
#include <string>
#include <vector>

void FontEmoji::AddEmoji()
{
    if (!font || !font->Atlas())
        return;
    // Names are copied out first, so the loop over the atlas's sprites is finished before the font
    // is changed.
    std::vector<std::string> names;
    for (const auto& sprite : font->Atlas()->Sprites())
        if (sprite.name.find('#') != std::string::npos)
            names.push_back(sprite.name);
    for (const auto& name : names) {
        // Makes a repeated call harmless: names added earlier are skipped.
        if (font->HasSymbol(name))
            continue;
        font->AddSymbol(name, name);
        font->MarkAsChanged();
        ZRLog::Printf(name);
    }
}

const engine::MethodTable& FontEmoji::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<FontEmoji>(Component::Methods(), { { "AddEmoji", &FontEmoji::AddEmoji } });
    return t;
}
