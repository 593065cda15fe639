#pragma once

namespace pneumora {

// Marks a long-lived service that the service locator may hold.
class mdlIService {
public:
    virtual ~mdlIService() = default;
};

} // namespace pneumora
