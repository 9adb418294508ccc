// The mark of the keyboard focus on the controls that paint themselves and on those the style
// leaves unmarked: a ring two pixels wide in the palette's highlight along the inside of the
// control's edge, as the style frames a focused entry. It is painted only while the control holds
// the focus, so an unfocused control looks as it always did.
#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace tk {

// Paints the ring just inside `area` (in the control's coordinates) while `control` holds the
// focus; otherwise paints nothing.
void paintFocusRing(QPainter& painter, const QWidget& control, const QRect& area);

// The same ring over a surface of one colour, such as a swatch: a one-pixel line inside it in
// black or white, whichever stands out from `colour`, keeps the ring seen where the colour is
// close to the highlight.
void paintFocusRingOnColour(QPainter& painter, const QWidget& control, const QRect& area,
                            const QColor& colour);

}  // namespace tk
