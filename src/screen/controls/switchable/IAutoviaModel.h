#pragma once

namespace pneumora {

// Whether the closed loop runs; its state 2 is running. The automatic view turns its comet only then.
class IAutoviaModel {
public:
    virtual ~IAutoviaModel() = default;
    virtual int AutoviaState() const = 0;
    static constexpr int Running = 2;
};

} // namespace pneumora
