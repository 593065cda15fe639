/*
 * Subscribes one handler per event value to a bus for as long as the recorder lives, and appends
 * the value to a list when its event arrives. Each unfolds 1 .. ValueCount at compile time into
 * calls of Toggle; the constructor uses it to subscribe and the destructor to unsubscribe the same
 * handlers, so the bus must outlive the recorder.
 */
#pragma once

#include "EventManager.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pneumora::testing {

// Records every value published on a bus, in order, for values 1 .. ValueCount.
template <typename TEventType, int ValueCount> class BusRecorder {
public:
    explicit BusRecorder(EventManager<TEventType>& bus)
        : m_Bus(bus) {
        Each(std::make_integer_sequence<int, ValueCount>{}, true);
    }
    ~BusRecorder() { Each(std::make_integer_sequence<int, ValueCount>{}, false); }
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    const std::vector<TEventType>& Heard() const { return m_Heard; }
    int Count(TEventType type) const {
        return static_cast<int>(std::count(m_Heard.begin(), m_Heard.end(), type));
    }
    void Clear() { m_Heard.clear(); }

private:
    // The value is a template argument because the handler is called without any argument that
    // would tell which event arrived.
    template <int Value> void On() { m_Heard.push_back(static_cast<TEventType>(Value)); }
    template <int... Index> void Each(std::integer_sequence<int, Index...>, bool subscribe) {
        (Toggle<Index + 1>(subscribe), ...);
    }
    template <int Value> void Toggle(bool subscribe) {
        const auto type = static_cast<TEventType>(Value);
        if (subscribe) {
            m_Bus.Subscribe(type, this, &BusRecorder::template On<Value>);
        } else {
            m_Bus.Unsubscribe(type, this, &BusRecorder::template On<Value>);
        }
    }

    EventManager<TEventType>& m_Bus;
    std::vector<TEventType> m_Heard;
};

} // namespace pneumora::testing
