// The editor's label styles: font, colour, shadow and alignment by the theme's slots.
#pragma once

#include <string>

namespace varnaxwidgets {
class IWidgetContainer;
class Label;
} // namespace varnaxwidgets

enum class LabelStyle { Text, ShadedText, Title, DialogTitle, Note, About };

// A label of the style at (x, y), the given width and its font's line height.
varnaxwidgets::Label* MakeLabel(varnaxwidgets::IWidgetContainer& parent, LabelStyle style,
                                const std::string& text, int x, int y, int width);
