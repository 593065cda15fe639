#pragma once

#include <stdexcept>

namespace pneumora {

// Misuse of the store: an action whose payload has the wrong type, or a reducer or selector that needs a
// record the state lacks. It abandons the action and reaches the caller of `Dispatch`; whoever dispatches
// from a Qt callback must catch it there, since exceptions must not unwind through Qt's event loop.
class StoreUsageError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace pneumora
