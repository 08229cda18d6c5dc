#pragma once

// The built-in font template "Atlas/Fonts/FontManager": an object carrying a
// ZRFontManager with its static, dynamic and Arabic fonts.
namespace FontTemplate {

void Register();

}
