/*
 * Stores items in a vector sized once, with head as the next slot to write and tail as the oldest
 * item, both wrapping at the capacity.
 */
#pragma once

#include <stdexcept>
#include <vector>

namespace pneumora {

// A fixed number of the latest items: when full, a new item replaces the oldest.
template <typename T> class RingBuffer {
public:
    explicit RingBuffer(int capacity) {
        if (capacity <= 0) {
            throw std::invalid_argument("Capacity must be positive (capacity)");
        }
        m_Items.resize(static_cast<std::size_t>(capacity));
    }

    // With capacity 3 holding a, b, c, adding d moves tail to 1, writes d in slot 0 and leaves
    // head at 1, so index 0 now reads b.
    void Enqueue(T item) {
        if (IsFull()) {
            m_Tail = (m_Tail + 1) % Capacity();
            --m_Count;
        }
        m_Items[static_cast<std::size_t>(m_Head)] = std::move(item);
        m_Head = (m_Head + 1) % Capacity();
        ++m_Count;
    }

    // The index-th oldest item.
    const T& operator[](int index) const {
        // The index must lie in 0 to Count() - 1; it is not checked.
        return m_Items[static_cast<std::size_t>((m_Tail + index) % Capacity())];
    }

    int Count() const { return m_Count; }
    int Capacity() const { return static_cast<int>(m_Items.size()); }
    bool IsFull() const { return m_Count == Capacity(); }
    bool IsEmpty() const { return m_Count == 0; }
    void Clear() {
        m_Head = m_Tail = m_Count = 0;
        // Overwriting the slots releases whatever the old items held; the capacity stays.
        std::fill(m_Items.begin(), m_Items.end(), T());
    }

private:
    std::vector<T> m_Items;
    int m_Head = 0;
    int m_Tail = 0;
    int m_Count = 0;
};

} // namespace pneumora
