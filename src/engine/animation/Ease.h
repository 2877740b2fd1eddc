#pragma once

namespace Tumbo {

// How a change is paced. "In" starts slowly, "Out" ends slowly, "Back" overshoots, and Step jumps at the very end.
enum class Ease { Linear, Step, In, Out, InOut, InCubic, OutCubic, InOutCubic, InBack, OutBack, OutBounce, OutElastic };

// Maps progress, held to 0..1, to a blend factor that runs from exactly 0 to exactly 1.
float Eased(Ease ease, float progress);

} // namespace Tumbo
