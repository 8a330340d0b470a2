#pragma once

// Tasks, waits, cancellation, events and ownership, in one include.
#include "platform/async/cancellation.h"
#include "platform/async/event.h"
#include "platform/async/handle.h"
#include "platform/async/object.h"
#include "platform/async/scope_exit.h"
#include "platform/async/task.h"
#include "platform/async/waits.h"
