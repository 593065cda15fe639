#pragma once

namespace pneumora {

// The closed-loop controller's outputs by position of its output array, as the automatic view of a
// switchable circle button reads them.
class IClosedLoopOutputSource {
public:
    virtual ~IClosedLoopOutputSource() = default;
    virtual float getOutput(int output) const = 0;
};

} // namespace pneumora
