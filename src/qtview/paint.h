// Painting the controls that have no window of their own (labels, images, shapes, lines) onto the
// surface of their window or frame, back to front in the window's z-order.
#pragma once

#include <QPainter>
#include <QRect>
#include <QRegion>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"
#include "qtview/caption_layout.h"

namespace orvenda::qtview {

// The box a label lays its caption out in and cuts it at: its rectangle `r` inside its border.
QRect LabelTextBox(const forms::Label& l, const QRect& r);
// A label's caption laid out as its paint draws it, within the label's rectangle `r`; cut at
// its box unless the label sizes itself to its caption.
CaptionLayout LabelCaption(const forms::Label& l, const QRect& r);

// Whether a control is painted by its container rather than being a widget of its own.
bool IsWindowless(const forms::Control& c);

// The rectangle a windowless control paints, in its container's pixels (empty when it paints
// nothing): what must be repainted when it changes.
QRect PaintRect(const forms::Control& c);

// Paints the visible windowless controls lying directly in `container` (nullptr: the window's
// own surface), back to front; a control whose painted rectangle does not meet the region to
// paint is skipped (the region itself, not its bounding rectangle). Reads the model through its
// Peek accessors only. `painted`, when given, receives the controls painted, in order.
void PaintWindowless(QPainter& p, const forms::Form& form, const forms::Frame* container,
                     const QRegion& dirty, std::vector<const forms::Control*>* painted = nullptr);

// The window's surface within the region to paint: its back colour and its picture at the top
// left.
void PaintFormSurface(QPainter& p, const forms::Form& form, const QRegion& dirty);

// A frame's surface: back colour, etched border and caption.
void PaintFrameSurface(QPainter& p, const forms::Frame& frame, const QRect& bounds);

// The classic sunken edge, two pixels wide.
void DrawSunkenEdge(QPainter& p, const QRect& r);

}  // namespace orvenda::qtview
