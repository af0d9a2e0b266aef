#pragma once

namespace pg {

class Object;

// Lets a ball catch fire.
void AddBallItems(Object& ball);

}  // namespace pg
