#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace scrap {

NAMED_ENUM(HapticType, Light, Medium, Heavy, Success, Failure);

/// Vibration, where the device has it: `Haptics::Pulse(HapticType::Light)`.
namespace Haptics {

/// Does nothing while the global switch is off.
void Pulse(HapticType type);
void SetEnabled(bool enabled);
bool IsEnabled();

/// Raised for every pulse that goes out. The device listens here, and so can a test.
Event<HapticType>& OnPulse();

}  // namespace Haptics

}  // namespace scrap
