#pragma once

namespace Tumbo {

/// Enters this room's templates and panels, and gives the backend what it needs of the room.
void RegisterServices();
/// Makes the objects that last for the run: the analytics messenger, the rewarded-ad source and the push controller.
void StartServices();

} // namespace Tumbo
