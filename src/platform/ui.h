#pragma once

/// The whole UI; each of these may also be included alone.
#include "platform/ui_canvas.h"
#include "platform/ui_controls.h"
#include "platform/ui_graphics.h"
#include "platform/ui_layout.h"
#include "platform/ui_motion.h"
#include "platform/ui_pointer.h"
