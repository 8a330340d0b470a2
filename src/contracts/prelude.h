/*
 * Gathers what the message headers share, and makes the names of `core` usable inside `contracts`
 * without a prefix.
 */
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "framework/bus/messages.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/node.h"

namespace platform {
class AudioClip;
class Sprite;
class Template;
}  // namespace platform

namespace contracts {
using namespace core;
}
