#pragma once

namespace pg {

// "Back" curves overshoot: InBack winds up before it leaves, OutBack passes its target and returns.
enum class Ease { Linear, InQuad, OutQuad, InOutSine, InQuint, OutQuint, OutExpo, InBack, OutBack };

// Maps progress in 0..1 onto the curve. Every curve gives exactly 0 at 0 and 1 at 1.
float ApplyEase(Ease ease, float progress);

}  // namespace pg
