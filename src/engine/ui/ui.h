#pragma once

// The whole interface toolkit but for the builder vocabulary (node.h).
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture_copy.h"
#include "engine/ui/pointer.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_scroller.h"
#include "engine/ui/system_alert.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
