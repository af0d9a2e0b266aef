#pragma once

namespace pg {

class Object;

// The floating island behind the main menu. Gives the place of the ball.
Object& BuildMenuIsland(Object& root);
// The camera that looks at it, with the sun and the sky. Gives the camera's rig.
Object& AddMenuCamera();

}  // namespace pg
