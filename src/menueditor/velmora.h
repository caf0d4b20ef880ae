// Velmora, the menu-name editor: its program and its one window.
#pragma once

#include "menueditor/menu_name_editor.h"
#include "menueditor/menu_names.h"
#include "menueditor/velmora_app.h"
