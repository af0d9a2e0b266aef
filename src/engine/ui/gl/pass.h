#pragma once

#include <memory>

#include "engine/render/interface_pass.h"

namespace pg::ui {

// For Renderer::SetInterfacePass. It needs the renderer's context to be current.
std::unique_ptr<InterfacePass> MakeInterfacePass();

}  // namespace pg::ui
