// The drawn marks of the controls: check boxes and radio buttons, page tabs, arrow buttons,
// slider thumbs, rules and ticks, the caret and divider lines. Each draws one frame in a face.
#pragma once

#include "Face.h"
#include "PieceCanvas.h"

// Which control a check-box frame shows.
enum class BoxShape { Check, Radio };

namespace ControlPainter {

// Face roles: halo, border, fill, mark; face.mark is how much of the check or dot shows. The
// box sits at the left, centred vertically; the rest of the frame is room for the caption.
void Box(const PieceCanvas& canvas, const Face& face, BoxShape shape, int boxSize);
// A page tab: rounded top corners, no bottom border; a checked tab reaches one pixel further
// down, over the page's top border, so that it joins the page. gap pixels are left clear at
// the right. Roles: border, fill, accent (a line along the top).
void Tab(const PieceCanvas& canvas, const Face& face, bool checked, int gap);
// An arrow button: a small panel with a chevron pointing up or down. Roles: border, fill, mark.
void Arrow(const PieceCanvas& canvas, const Face& face, bool up);
// A round thumb (horizontal sliders) or a pill (vertical ones) filling the canvas less
// a pixel of halo. Roles: halo, thumb-edge, thumb.
void Thumb(const PieceCanvas& canvas, const Face& face);
// A filled canvas in one role's colour, with rounded ends along the longer side.
void Bar(const PieceCanvas& canvas, const Face& face, const char* role);
// A soft divider part: the colour fading in from the start (or out towards the end).
void DividerCap(const PieceCanvas& canvas, const Colour& colour, bool vertical, bool start);

} // namespace ControlPainter
