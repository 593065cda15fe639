/*
 * Keeps items in a vector used as a ring, with a head slot for the oldest item, a tail slot for
 * the next write and a separate item count. Puts move the tail, gets and skips move the head, and
 * GetLast moves the tail back; each wraps at the capacity. Peeks, copies, searches and iteration
 * read from the head without changing anything. No method takes the mutex from SyncRoot, so
 * threads sharing a buffer must hold it themselves around each use.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace pneumora {

// A ring buffer of a fixed number of slots. Items go in at `Tail` and come out at `Head`, oldest first;
// with `AllowOverwrite` a put into a full buffer replaces the oldest item instead of failing. Misuse
// (a negative capacity, reading an empty buffer, overfilling without overwrite) throws.
template <typename T> class mdlCircularBuffer {
public:
    explicit mdlCircularBuffer(int capacity, bool allowOverwrite = true)
        : _capacity(capacity)
        , _allowOverwrite(allowOverwrite) {
        // Must come before the resize, where a negative capacity cast to size_t would become a
        // huge size.
        if (capacity < 0) {
            throw std::invalid_argument(
                "capacity: The buffer capacity must be greater than or equal to zero.");
        }
        _buffer.resize(static_cast<std::size_t>(capacity));
    }

    int Capacity() const { return _capacity; }
    void SetCapacity(int value) {
        if (value == _capacity) {
            return;
        }
        // Shrinking never drops items: a buffer holding 4 accepts a capacity of 4 but not 3.
        if (value < _size) {
            throw std::out_of_range("value (" + std::to_string(value) +
                                    "): The new capacity must be greater than or equal to the buffer size.");
        }
        std::vector<T> storage(static_cast<std::size_t>(value));
        // Unrolls the ring so that the oldest item lands in slot 0. It has to run while the old
        // storage, capacity and head are still in place, since the wrapping depends on them.
        CopyTo(_head, storage, 0, _size);
        _buffer = std::move(storage);
        _capacity = value;
        _head = 0;
        // The tail must stay a valid slot: 3 items in a capacity of 5 give tail 3, but 3 items in
        // a capacity of 3 wrap it to 0.
        _tail = _size == value ? 0 : _size;
    }
    int Head() const { return _head; }
    int Tail() const { return _tail; }
    int Size() const { return _size; }
    int Count() const { return _size; }
    bool AllowOverwrite() const { return _allowOverwrite; }
    void SetAllowOverwrite(bool allow) { _allowOverwrite = allow; }
    bool IsEmpty() const { return _size == 0; }
    // With overwriting allowed this is false even when every slot is taken, because a put still
    // succeeds; compare Size with Capacity to detect that state.
    bool IsFull() const { return !_allowOverwrite && _size == _capacity; }
    bool IsReadOnly() const { return false; }
    bool IsSynchronized() const { return false; }
    // A lock for callers that share the buffer; the buffer itself never locks.
    std::mutex& SyncRoot() {
        // call_once makes concurrent first callers end up with the same mutex.
        std::call_once(_syncRootMade, [this] { _syncRoot = std::make_unique<std::mutex>(); });
        return *_syncRoot;
    }

    void Put(const T& item) {
        if (!_allowOverwrite && _size == _capacity) {
            throw std::logic_error("The buffer does not have sufficient capacity to put new items.");
        }
        // Reached only with overwriting allowed; a buffer without slots then drops the item
        // silently.
        if (_capacity == 0) {
            return;
        }
        // Read before the tail moves, as it decides whether the write replaced the oldest item.
        // With capacity 3, all slots taken and head and tail at 0, the item goes into slot 0 and
        // both move to 1, making slot 1 the oldest.
        const bool wasFull = _size == _capacity;
        _buffer[static_cast<std::size_t>(_tail)] = item;
        _tail = advance(_tail, 1);
        if (wasFull) {
            _head = advance(_head, 1);
        } else {
            ++_size;
        }
    }
    int Put(std::span<const T> items, int arrayIndex, int count) {
        // Checked for the whole batch up front, so a refused batch stores nothing: capacity 5 with
        // 3 items refuses 3 more.
        if (!_allowOverwrite && _capacity - _size < count) {
            throw std::logic_error("The buffer does not have sufficient capacity to put new items.");
        }
        for (int index = arrayIndex; index < arrayIndex + count; ++index) {
            Put(items[static_cast<std::size_t>(index)]);
        }
        // Counts the items put, not those kept: 5 items into a capacity of 3 return 5, and the
        // last 3 remain.
        return count;
    }
    int Put(std::span<const T> items) { return Put(items, 0, static_cast<int>(items.size())); }
    void Add(const T& item) { Put(item); }

    T Get() {
        requireItems();
        // The slot keeps its old value after the copy, so whatever the item owns is held until the
        // slot is overwritten or Clear runs.
        T item = _buffer[static_cast<std::size_t>(_head)];
        _head = advance(_head, 1);
        --_size;
        return item;
    }
    int Get(std::span<T> items, int arrayIndex, int count) {
        // Unlike the single Get, an empty buffer gives 0 here instead of throwing. The target
        // needs room for arrayIndex plus the taken items, as span indexing is not checked.
        const int taken = count <= 0 ? 0 : std::min(count, _size);
        for (int index = 0; index < taken; ++index) {
            items[static_cast<std::size_t>(arrayIndex + index)] = _buffer[static_cast<std::size_t>(_head)];
            _head = advance(_head, 1);
        }
        _size -= taken;
        return taken;
    }
    int Get(std::span<T> items) { return Get(items, 0, static_cast<int>(items.size())); }
    std::vector<T> Get(int count) {
        // The result has count elements even when fewer are stored: asking for 5 from 2 items
        // gives those 2 followed by 3 default values.
        std::vector<T> items(static_cast<std::size_t>(std::max(count, 0)));
        Get(items, 0, count);
        return items;
    }
    T GetLast() {
        requireItems();
        // The newest item lies one slot before the tail; with capacity 4 and tail 0 that is slot
        // 3.
        _tail = _tail == 0 ? _capacity - 1 : _tail - 1;
        --_size;
        return _buffer[static_cast<std::size_t>(_tail)];
    }

    T Peek() const {
        requireItems();
        return _buffer[static_cast<std::size_t>(_head)];
    }
    std::vector<T> Peek(int count) const {
        // Throws on an empty buffer even for a count of 0, unlike Get with a count. A larger count
        // is padded with default values.
        requireItems();
        std::vector<T> items(static_cast<std::size_t>(std::max(count, 0)));
        const int shown = std::min(std::max(count, 0), _size);
        for (int index = 0; index < shown; ++index) {
            items[static_cast<std::size_t>(index)] = at(index);
        }
        return items;
    }
    T PeekLast() const {
        requireItems();
        return _buffer[static_cast<std::size_t>(_tail == 0 ? _capacity - 1 : _tail - 1)];
    }

    void Skip(int count) {
        // Clamped, so skipping 5 of 3 items empties the buffer and a negative count does nothing.
        const int skipped = std::clamp(count, 0, _size);
        _head = advance(_head, skipped);
        _size -= skipped;
    }

    // Copies count items from the raw storage slot index on, wrapping at the end of the storage.
    void CopyTo(int index, std::span<T> items, int arrayIndex, int count) const {
        if (count > _size) {
            throw std::out_of_range("count (" + std::to_string(count) +
                                    "): The read count cannot be greater than the buffer size.");
        }
        int slot = index;
        for (int offset = 0; offset < count; ++offset) {
            items[static_cast<std::size_t>(arrayIndex + offset)] = _buffer[static_cast<std::size_t>(slot)];
            slot = advance(slot, 1);
        }
    }
    void CopyTo(std::span<T> items, int arrayIndex) const {
        // Limited by the room left in the target: 5 items into a span of 4 from index 1 copy the
        // oldest 3.
        CopyTo(_head, items, arrayIndex, std::min(_size, static_cast<int>(items.size()) - arrayIndex));
    }
    void CopyTo(std::span<T> items) const { CopyTo(items, 0); }
    std::vector<T> ToArray() const {
        std::vector<T> items(static_cast<std::size_t>(_size));
        CopyTo(_head, items, 0, _size);
        return items;
    }

    void Clear() {
        _size = 0;
        _head = 0;
        _tail = 0;
        // Resetting the slots also releases what the stored items own.
        _buffer.assign(static_cast<std::size_t>(_capacity), T{});
    }
    bool Contains(const T& item) const {
        for (int index = 0; index < _size; ++index) {
            if (at(index) == item) {
                return true;
            }
        }
        return false;
    }
    // Items leave only through the gets, Skip, Clear or overwriting.
    [[noreturn]] static void Remove(const T&) {
        throw std::logic_error("Cannot remove items from collection.");
    }

    // Oldest first; reads the buffer live at every step.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        Iterator(const mdlCircularBuffer* buffer, int position)
            : _owner(buffer)
            , _position(position) {}
        const T& operator*() const { return _owner->at(_position); }
        Iterator& operator++() {
            ++_position;
            return *this;
        }
        Iterator operator++(int) {
            Iterator previous = *this;
            ++_position;
            return previous;
        }
        bool operator==(const Iterator& other) const {
            // end() has no owner, so a position counts as the end once it reaches the current
            // size: with 2 items, position 2 equals end(). Items added during a loop can therefore
            // extend it.
            const bool atEnd = _owner == nullptr || _position >= _owner->_size;
            const bool otherAtEnd = other._owner == nullptr || other._position >= other._owner->_size;
            return atEnd && otherAtEnd ? true : _owner == other._owner && _position == other._position;
        }

    private:
        const mdlCircularBuffer* _owner = nullptr;
        int _position = 0;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(); }

private:
    // Steps must not be negative, since % would then give a negative slot. With capacity 4, slot 3
    // plus 2 steps is slot 1.
    int advance(int slot, int steps) const {
        if (_capacity == 0) {
            return 0;
        }
        return (slot + steps) % _capacity;
    }
    // Position counts from the oldest item and is not checked against the size.
    const T& at(int position) const { return _buffer[static_cast<std::size_t>(advance(_head, position))]; }
    void requireItems() const {
        if (_size == 0) {
            throw std::logic_error("The buffer is empty.");
        }
    }

    std::vector<T> _buffer;
    int _capacity = 0;
    // Head and tail are equal both when the buffer is empty and when every slot is taken; only
    // _size tells the two apart. The tail is always the head advanced by _size.
    int _head = 0;
    int _tail = 0;
    int _size = 0;
    bool _allowOverwrite = true;
    // A once_flag can be neither copied nor moved, so neither can the buffer.
    std::once_flag _syncRootMade;
    std::unique_ptr<std::mutex> _syncRoot;
};

} // namespace pneumora
