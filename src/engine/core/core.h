// Everything that a component needs from the engine's core.
#pragma once

#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/per_device.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/sprite.h"
#include "engine/core/strings.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
