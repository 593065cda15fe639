#pragma once

#include <QList>
#include <functional>

namespace pneumora {

// Inserting into a list that is already sorted, by binary search. A value equal to an element goes before
// the equal element that the search meets.
class IListInsertIntoSortedListExtensions {
public:
    // comparison(element, value) is negative, zero or positive.
    template <typename T, typename Comparison>
    static void InsertIntoSortedList(QList<T>& list, T value, Comparison comparison) {
        qsizetype lo = 0;
        qsizetype hi = list.size();
        while (lo < hi) {
            const qsizetype mid = lo + (hi - lo) / 2;
            const int c = comparison(list[mid], value);
            if (c < 0) {
                lo = mid + 1;
            } else if (c > 0) {
                hi = mid;
            } else {
                lo = mid;
                break;
            }
        }
        list.insert(lo, std::move(value));
    }

    // By the elements' own comparison, `element.CompareTo(&value)`.
    template <typename T> static void InsertIntoSortedList(QList<T>& list, T value) {
        InsertIntoSortedList(list, std::move(value),
                             [](const T& element, const T& other) { return element.CompareTo(&other); });
    }
};

} // namespace pneumora
