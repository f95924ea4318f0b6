// Interface texts.
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace engine {

std::string Text::PlainText() const { return richText ? RichText::Plain(text) : text; }

}  // namespace engine
