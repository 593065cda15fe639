#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace pneumora {

// Objects handed out for reuse. A returned object comes back out as it was returned, fields and all; the
// pool has no bound and keeps every object it made until it goes itself.
template <typename T> class mdlObjectPool {
public:
    T* Get() {
        const std::lock_guard lock(_lock);
        if (!_available.empty()) {
            T* object = _available.front();
            _inUse.push_back(object);
            _available.erase(_available.begin());
            return object;
        }
        _made.push_back(std::make_unique<T>());
        _inUse.push_back(_made.back().get());
        return _inUse.back();
    }

    // An object the pool never handed out simply joins the available ones (its owner keeps it alive).
    void Release(T* object) {
        const std::lock_guard lock(_lock);
        _available.push_back(object);
        const auto found = std::find(_inUse.begin(), _inUse.end(), object);
        if (found != _inUse.end()) {
            _inUse.erase(found);
        }
    }

    int AvailableCount() const { return static_cast<int>(_available.size()); }
    int InUseCount() const { return static_cast<int>(_inUse.size()); }

private:
    std::mutex _lock;
    std::vector<T*> _available;
    std::vector<T*> _inUse;
    std::vector<std::unique_ptr<T>> _made;
};

} // namespace pneumora
