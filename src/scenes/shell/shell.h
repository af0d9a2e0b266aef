#pragma once

#include "engine/core/object.h"

namespace pg {

class ScreenManager;

// Gives the scene that is being built its registry, with the courses and the popups that any scene may need.
ScreenManager& AddScreenManager();

// The profile and the inbox store with its banner. Call it after `AddScreenManager`; they stay for the rest of the
// run, so only the first scene that brings them gets any.
void AddPersistentObjects();

// The first scene, which asks for consent.
void RegisterLoader();

}  // namespace pg
