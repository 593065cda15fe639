#pragma once

#include <QString>

namespace pneumora {

// The user's data-usage choice as the account tab changes it: the opt-out (persisted at once) and the
// installation id shown beside it.
class IDataUsageChoice {
public:
    virtual ~IDataUsageChoice() = default;
    virtual bool UserOptedOut() const = 0;
    virtual void SetUserOptedOut(bool value) = 0;
    virtual QString InstallationId() const = 0;
};

} // namespace pneumora
