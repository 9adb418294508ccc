// Reading the HTML font tags that the HTML build writes, enough to preview them: an opening tag
// "<font color='#RRGGBB'>" (either quote, names in either case) sets the colour until its closing
// "</font>", tags nest, CR LF, CR and LF break the line, and anything else is drawn as text.
#pragma once

#include <string_view>

#include "markup/GameReader.h"

namespace markup {

// Pieces as readGameMarkup gives them; codes counts the opening tags read, resets the closing
// ones (a closing tag with no tag open is taken out and changes nothing). Colours have alpha 0xFF.
GameReading readHtmlFontTags(std::u16string_view text);

}  // namespace markup
