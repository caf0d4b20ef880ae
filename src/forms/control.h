// Controls of a window, every kind: include this where a window's design or its handlers use
// them. Each family has its own header: the base (control_base.h), text (text_controls.h), lists
// (list_controls.h), buttons and the scroll bar (button_controls.h), frames, images, shapes and
// lines (picture_controls.h), and the controls without a place on the window: timer, sound
// player, open-file dialog (invisible_controls.h).
#pragma once

#include "forms/button_controls.h"
#include "forms/control_base.h"
#include "forms/invisible_controls.h"
#include "forms/list_controls.h"
#include "forms/picture_controls.h"
#include "forms/text_controls.h"
