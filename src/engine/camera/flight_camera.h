#pragma once

#include "engine/camera/virtual_camera.h"

namespace pg {

// Flies from one view to another camera's, over ground that may be crowded at both ends: it climbs straight up out of
// what stands round the start, at least to the height of `over`, and comes straight down onto the goal. On the way it
// looks at the subject of `over`, and at the end it settles into the goal's own view.
class FlightCamera : public VirtualCamera {
 public:
  CameraPose from;  // Where the view sets off.
  CameraPose over;  // A view from above of where the flight goes, with a subject.
  Ref<VirtualCamera> to;
  float seconds = 1.7f;

  bool Landed() const { return elapsed >= seconds; }
  CameraPose Advance(float dt) override;

 private:
  float elapsed = 0;
};

}  // namespace pg
