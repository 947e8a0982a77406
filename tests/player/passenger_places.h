#pragma once

// The invariant that every play test keeps an eye on: each passenger is in exactly one place.

namespace Testing {

/// Each active passenger is held by exactly one of: the board's element list (on its cell, walking off it
/// or walking back to it), one dock slot, or one bus; and nothing holds a passenger whose object is gone.
/// A passenger in none has been lost, one in two has been doubled. Failures name the frame and the cell.
void ExpectEachPassengerInOnePlace();

/// Each passenger standing still on the board shows whether it can leave: the idle pose when it can and
/// the waiting pose when it cannot (or a hand-holding pose either way).
void ExpectEachPassengerOnTheBoardToLookAsFreeAsItIs();

} // namespace Testing
