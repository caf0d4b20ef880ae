// Tindrel, the help program: its program and its one window.
#pragma once

#include "help/help_topics.h"
#include "help/help_window.h"
#include "help/tindrel_app.h"
