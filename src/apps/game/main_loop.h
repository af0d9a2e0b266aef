#pragma once

namespace pg {

class Window;
class World;

// Feeds, steps, shows and sounds the world until the player quits.
void RunMainLoop(World& world, Window& window);

}  // namespace pg
