#pragma once
// A fixed table indexed First .. Last, as the settings number their pens, colours and
// line types. Lookups with a number from a drawing go through Find, which has no
// entry outside the range instead of reading past the table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

template <typename T, int First, int Last>
class TIndexTable {
    static_assert(First <= Last);

public:
    static constexpr int Low = First;
    static constexpr int High = Last;
    static constexpr std::size_t Count = Last - First + 1;

    static constexpr bool InRange(int64_t index) { return index >= First && index <= Last; }

    // Entries the program numbers itself; a number outside the range is a program error.
    T& operator[](int64_t index) { return items_[Checked(index)]; }
    const T& operator[](int64_t index) const { return items_[Checked(index)]; }

    T* Find(int64_t index) { return InRange(index) ? &items_[index - First] : nullptr; }
    const T* Find(int64_t index) const { return InRange(index) ? &items_[index - First] : nullptr; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t Checked(int64_t index)
    {
        if (!InRange(index))
            throw std::out_of_range("table index out of range");
        return static_cast<std::size_t>(index - First);
    }

    std::array<T, Count> items_{};
};
