#pragma once
// What a const list that owns its items hands out: each item as a pointer
// to const, so that a list seen through a const reference cannot change
// what it holds (iterated as `for (const TEvent *e : list)`, or with auto).

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

template <typename T>
class TConstItems {
public:
    using Inner = typename std::vector<std::unique_ptr<T>>::const_iterator;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = const T *;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = const T *;

        iterator() = default;
        explicit iterator(Inner At) : fAt(At) {}
        const T *operator*() const { return fAt->get(); }
        iterator &operator++()
        {
            ++fAt;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++fAt;
            return before;
        }
        bool operator==(const iterator &) const = default;

    private:
        Inner fAt{};
    };

    explicit TConstItems(const std::vector<std::unique_ptr<T>> &Items) : fItems(Items) {}
    iterator begin() const { return iterator(fItems.begin()); }
    iterator end() const { return iterator(fItems.end()); }

private:
    const std::vector<std::unique_ptr<T>> &fItems;
};
