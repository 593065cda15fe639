#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Ordered callbacks with handles. A callback removed during a dispatch is skipped in that same dispatch;
// one added during a dispatch first runs in the next. A callback whose owner was destroyed is skipped and
// dropped, so a listener never outlives the object it would call into.
template <typename... Args> class ListenerList {
public:
    using Callback = std::function<void(Args...)>;
    using Handle = quint64;

    Handle add(QObject* owner, Callback callback) {
        const Handle handle = ++m_lastHandle;
        m_entries.push_back({handle, QPointer<QObject>(owner), owner != nullptr, std::move(callback)});
        return handle;
    }

    bool remove(Handle handle) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->handle == handle) {
                m_entries.erase(it);
                return true;
            }
        }
        return false;
    }

    void removeOwnedBy(const QObject* owner) {
        std::erase_if(m_entries, [owner](const Entry& entry) { return entry.owner == owner; });
    }

    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.empty(); }
    int size() const { return static_cast<int>(m_entries.size()); }

    void invoke(Args... args) {
        std::vector<Handle> order;
        order.reserve(m_entries.size());
        for (const Entry& entry : m_entries) {
            order.push_back(entry.handle);
        }
        for (Handle handle : order) {
            Entry* entry = find(handle);
            if (entry == nullptr) {
                continue;
            }
            if (entry->owned && entry->owner.isNull()) {
                remove(handle);
                continue;
            }
            // Copied: the callback may remove itself while it runs.
            Callback callback = entry->callback;
            callback(args...);
        }
    }

private:
    struct Entry {
        Handle handle;
        QPointer<QObject> owner;
        bool owned;
        Callback callback;
    };

    Entry* find(Handle handle) {
        for (Entry& entry : m_entries) {
            if (entry.handle == handle) {
                return &entry;
            }
        }
        return nullptr;
    }

    std::vector<Entry> m_entries;
    Handle m_lastHandle = 0;
};

} // namespace platform
