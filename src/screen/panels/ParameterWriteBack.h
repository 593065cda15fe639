#pragma once

#include "VentilatorParameterType.h"

#include <functional>
#include <map>

namespace pneumora {

// Writes the store's setting changes into the device's current settings table: a plain write that raises
// no event and queues nothing. While a newly selected mode waits for its confirmation the writes are
// held, so a preview never reaches the settings the breath engine reads; confirming releases them (the last
// value of each setting), cancelling drops them.
class ParameterWriteBack {
public:
    using Writer = std::function<void(mdlVentilatorParameterType, float)>;

    // By default the scene's settings model.
    explicit ParameterWriteBack(Writer writer = {});

    void Write(mdlVentilatorParameterType type, float value);

    void Hold();
    void Release();
    void Drop();
    bool IsHolding() const { return _holding; }

private:
    Writer _writer;
    bool _holding = false;
    std::map<mdlVentilatorParameterType, float> _held;
};

} // namespace pneumora
