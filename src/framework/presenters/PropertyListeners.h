#pragma once

#include "Event.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace pneumora {

// The listener list of an observable property. Unlike an event's list, the same listener may be added
// more than once, and removing it takes away its most recent addition. A listener is a target with one of
// its methods (identified by that pair), a free function (by its address) or a callable (by the id `add`
// returns). A notification calls the listeners present when it began, in insertion order; one removed
// meanwhile is skipped, as is one whose QObject target was destroyed.
template <typename... Args> class PropertyListeners {
public:
    using Call = std::function<void(Args...)>;
    using Id = quint64;

    template <typename Target, typename Method> Id add(Target* target, Method method) {
        return append(platform::CallKey(target, method), guardOf(target),
                      [target, method](Args... args) { std::invoke(method, target, args...); });
    }
    template <typename Result, typename... Parameters> Id addFunction(Result (*function)(Parameters...)) {
        return append(platform::CallKey(nullptr, function), nullptr,
                      [function](Args... args) { std::invoke(function, args...); });
    }
    Id addCallable(Call call) { return append(platform::CallKey(), nullptr, std::move(call)); }

    template <typename Target, typename Method> bool remove(Target* target, Method method) {
        return removeLast(platform::CallKey(target, method));
    }
    template <typename Result, typename... Parameters>
    bool removeFunction(Result (*function)(Parameters...)) {
        return removeLast(platform::CallKey(nullptr, function));
    }
    bool removeId(Id id) {
        for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
            if ((*entry)->id == id) {
                erase(std::next(entry).base());
                return true;
            }
        }
        return false;
    }

    void clear() {
        for (auto& entry : _entries) {
            entry->removed = true;
        }
        _entries.clear();
    }

    void notify(Args... args) const {
        const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (entry->removed || (entry->guarded && entry->guard.isNull())) {
                continue;
            }
            entry->call(args...);
        }
    }

    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        Id id = 0;
        platform::CallKey key;
        Call call;
        QPointer<const QObject> guard;
        bool guarded = false;
        bool removed = false;
    };
    using Iterator = typename std::vector<std::shared_ptr<Entry>>::iterator;

    template <typename Target> static const QObject* guardOf(Target* target) {
        if constexpr (std::is_base_of_v<QObject, std::remove_cv_t<Target>>) {
            return target;
        } else {
            return nullptr;
        }
    }

    Id append(const platform::CallKey& key, const QObject* guard, Call call) {
        auto entry = std::make_shared<Entry>();
        entry->id = ++_lastId;
        entry->key = key;
        entry->call = std::move(call);
        entry->guard = guard;
        entry->guarded = guard != nullptr;
        _entries.push_back(std::move(entry));
        return _lastId;
    }

    bool removeLast(const platform::CallKey& key) {
        for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
            if (!(*entry)->key.isNull() && (*entry)->key == key) {
                erase(std::next(entry).base());
                return true;
            }
        }
        return false;
    }

    void erase(Iterator entry) {
        (*entry)->removed = true;
        _entries.erase(entry);
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    Id _lastId = 0;
};

} // namespace pneumora
