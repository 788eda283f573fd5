#pragma once
// Exact floor division for the rasterizers, and its walk along a row or a line: the
// quotient of a numerator that grows by a fixed step, kept with its remainder, so that
// each step costs an addition and a carry instead of a division.
#include <cstdint>

namespace platform {

inline int64_t FloorDiv(int64_t n, int64_t d) // d > 0
{
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// floor(m / a), a > 0, while m grows by s a step.
class FloorWalk {
public:
    void Start(int64_t m, int64_t s, int64_t a)
    {
        a_ = a;
        Split(m, q_, r_);
        Split(s, sq_, sr_);
    }
    int64_t Value() const { return q_; }
    // Adds k to every value: a walk that yields coordinates holds no origin beside it.
    void Shift(int64_t k) { q_ += k; }
    void Next()
    {
        q_ += sq_;
        r_ += sr_;
        if (r_ >= a_) {
            r_ -= a_;
            ++q_;
        }
    }

private:
    // n = q·a + r, 0 ≤ r < a; most numerators and steps lie within one a of zero,
    // where no division is needed.
    void Split(int64_t n, int64_t& q, int64_t& r) const
    {
        if (n >= 0)
            q = n < a_ ? 0 : n == a_ ? 1 : FloorDiv(n, a_);
        else
            q = n >= -a_ ? -1 : FloorDiv(n, a_);
        r = n - q * a_;
    }

    int64_t q_ = 0, r_ = 0, a_ = 1, sq_ = 0, sr_ = 0;
};

} // namespace platform
