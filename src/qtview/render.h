// Pictures of windows: a window of the model rendered off screen as it stands, shown or
// hidden, for screenshots and tests. Needs a QApplication; works whatever desktop the
// program runs on (the virtual one included), reading the model without changing it.
#pragma once

#include <QImage>
#include <string>

#include "forms/form.h"

namespace orvenda::qtview {

// The window's client area under a title bar in the desktop's classic look (windows without a
// border: the client area alone), at the window's size. A null image when the window is not
// loaded or no QApplication exists.
QImage RenderForm(forms::Form& form);

// RenderForm written as a PNG file; false when nothing could be rendered or written.
bool RenderFormToPng(forms::Form& form, const std::string& pngPath);

}  // namespace orvenda::qtview
