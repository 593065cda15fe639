#include "MainStore.h"

#include <algorithm>

namespace pneumora {

// One action on its way through the chain. The cursor is shared by every call of `next`, so a middleware
// appended during the dispatch is still reached, and a second call of `next` continues where the first
// one left the chain.
class MainStore::DispatchRecord {
public:
    DispatchRecord(MainStore& store, const StateAction& action)
        : _store(store)
        , _action(action)
        , _next([this] { Next(); }) {}

    void Next() {
        if (_cursor < _store._middlewares.size()) {
            // Held here so that a middleware removed during its own Process stays alive until it returns.
            const MiddlewarePointer middleware = _store._middlewares[_cursor];
            ++_cursor;
            middleware->Process(_store, _action, _next);
            return;
        }
        _store.ReduceAndNotify(_action);
    }

private:
    MainStore& _store;
    const StateAction& _action;
    std::size_t _cursor = 0;
    std::function<void()> _next;
};

MainStore::MainStore()
    : _state(std::make_shared<MainState>())
    , _reducers(storeReducers())
    , _listeners(std::make_shared<ListenerSet>()) {}

MainStore::~MainStore() = default;

void MainStore::InitializeForSimulatorScene(const VentilatorParameterTypeList& closedLoopTypes) {
    auto state = std::make_shared<MainState>();
    state->VentilatorParameterTypes[VentModeID::AKRL] = closedLoopTypes;
    _state = std::move(state);
}

void MainStore::Dispatch(const StateAction& action) {
    DispatchRecord record(*this, action);
    record.Next();
}

void MainStore::ReduceAndNotify(const StateAction& action) {
    // The copy is taken only now, so it includes every action that middlewares dispatched before.
    auto copy = std::make_shared<MainState>(*_state);
    if (const auto found = _reducers.find(action.Type); found != _reducers.end()) {
        found->second(*copy, action);
    }
    _state = std::move(copy);
    NotifyListeners();
}

void MainStore::NotifyListeners() {
    std::vector<std::shared_ptr<ListenerEntry>> snapshot;
    snapshot.reserve(_listeners->entries.size());
    for (const auto& [key, entry] : _listeners->entries) {
        snapshot.push_back(entry);
    }
    for (const auto& entry : snapshot) {
        // A listener removed earlier in this notification, by another listener or a nested dispatch, may
        // belong to an object that is gone: it is skipped.
        if (entry->removed) {
            continue;
        }
        // Each listener gets the state as it is now; a nested dispatch of an earlier listener may have
        // replaced it. The pointer keeps that snapshot alive while the listener runs.
        const StatePointer state = _state;
        entry->call(*state);
    }
}

MainStore::Unsubscribe MainStore::AddListener(Listener listener) {
    const std::uint64_t key = _listeners->nextKey++;
    _listeners->entries.emplace(key, std::make_shared<ListenerEntry>(ListenerEntry{std::move(listener)}));
    return [weakListeners = std::weak_ptr<ListenerSet>(_listeners), key] {
        const auto listeners = weakListeners.lock();
        if (!listeners) {
            return;
        }
        const auto found = listeners->entries.find(key);
        if (found == listeners->entries.end()) {
            return;
        }
        found->second->removed = true;
        listeners->entries.erase(found);
    };
}

void MainStore::Clear() {
    for (auto& [key, entry] : _listeners->entries) {
        entry->removed = true;
    }
    _listeners->entries.clear();
}

void MainStore::AddMiddleware(MiddlewarePointer middleware) {
    _middlewares.push_back(std::move(middleware));
}

void MainStore::AddMiddlewares(const std::vector<MiddlewarePointer>& middlewares) {
    _middlewares.insert(_middlewares.end(), middlewares.begin(), middlewares.end());
}

void MainStore::RemoveMiddleware(const MiddlewarePointer& middleware) {
    const auto found = std::find(_middlewares.begin(), _middlewares.end(), middleware);
    if (found != _middlewares.end()) {
        _middlewares.erase(found);
    }
}

void MainStore::RemoveMiddlewares(const std::vector<MiddlewarePointer>& middlewares) {
    for (const auto& middleware : middlewares) {
        middleware->Dispose();
        RemoveMiddleware(middleware);
    }
}

void MainStore::Dispose() {
    const std::vector<MiddlewarePointer> chain = _middlewares;
    for (const auto& middleware : chain) {
        middleware->Dispose();
    }
    _middlewares.clear();
}

} // namespace pneumora
