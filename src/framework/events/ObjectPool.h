#pragma once

#include <QDebug>
#include <algorithm>
#include <memory>
#include <vector>

namespace pneumora {

// Spare elements kept for reuse, at most maxSize of them. Get hands out an element that the caller
// owns; Release takes it back, or frees it when the pool is already full.
template <typename T> class ObjectPool {
public:
    explicit ObjectPool(int maxSize) { setMaxSize(maxSize); }

    int maxSize() const { return m_MaxSize; }
    void setMaxSize(int maxSize) {
        m_MaxSize = std::max(maxSize, 0);
        while (Size() > m_MaxSize) {
            delete Get();
        }
    }

    int Size() const { return static_cast<int>(m_Stack.size()); }
    void Clear() { m_Stack.clear(); }

    T* Get() {
        if (m_Stack.empty()) {
            return new T();
        }
        T* element = m_Stack.back().release();
        m_Stack.pop_back();
        return element;
    }

    void Release(T* element) {
        if (!m_Stack.empty() && m_Stack.back().get() == element) {
            qCritical().noquote()
                << "Internal error. Trying to destroy object that is already released to pool.";
            return;
        }
        std::unique_ptr<T> owned(element);
        if (Size() < m_MaxSize) {
            m_Stack.push_back(std::move(owned));
        }
    }

private:
    std::vector<std::unique_ptr<T>> m_Stack;
    int m_MaxSize = 0;
};

} // namespace pneumora
