#pragma once
// Exact arithmetic for the fuzz checks: whole numbers of any size, and values of
// the form n * 2^a * 10^b, so that a written decimal and a binary value can be
// compared without a rounding of their own.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/arithmetic.h"

namespace fuzz {

// A whole number >= 0 in base 2^32, least significant limb first, no leading zero limbs.
class Natural {
public:
    Natural() = default;
    explicit Natural(std::uint64_t value) {
        for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    bool IsZero() const { return limbs_.empty(); }

    Natural& MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
        return *this;
    }

    Natural& MultiplyByPowerOfTen(int n) {
        for (; n >= 9; n -= 9) MultiplyBy(1000000000u);
        std::uint32_t factor = 1;
        for (; n > 0; --n) factor *= 10;
        return MultiplyBy(factor);
    }

    Natural& ShiftLeft(int bits) {
        if (IsZero() || bits == 0) return *this;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        limbs_.insert(limbs_.begin(), whole, 0u);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::size_t i = whole; i < limbs_.size(); ++i) {
                const std::uint32_t limb = limbs_[i];
                limbs_[i] = (limb << part) | carry;
                carry = limb >> (32 - part);
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        return *this;
    }

    friend int Compare(const Natural& a, const Natural& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

    friend Natural operator+(const Natural& a, const Natural& b) {
        Natural sum;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < std::max(a.limbs_.size(), b.limbs_.size()); ++i) {
            carry += static_cast<std::uint64_t>(a.Limb(i)) + b.Limb(i);
            sum.limbs_.push_back(static_cast<std::uint32_t>(carry));
            carry >>= 32;
        }
        if (carry != 0) sum.limbs_.push_back(static_cast<std::uint32_t>(carry));
        sum.Trim();
        return sum;
    }

    // a - b for a >= b.
    friend Natural operator-(const Natural& a, const Natural& b) {
        Natural difference;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::int64_t limb = static_cast<std::int64_t>(a.Limb(i)) - b.Limb(i) - borrow;
            borrow = limb < 0 ? 1 : 0;
            if (limb < 0) limb += std::int64_t{1} << 32;
            difference.limbs_.push_back(static_cast<std::uint32_t>(limb));
        }
        difference.Trim();
        return difference;
    }

    friend Natural operator*(const Natural& a, const Natural& b) {
        Natural product;
        product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0u);
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
                carry += static_cast<std::uint64_t>(a.limbs_[i]) * b.limbs_[j] + product.limbs_[i + j];
                product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        product.Trim();
        return product;
    }

private:
    std::uint32_t Limb(std::size_t i) const { return i < limbs_.size() ? limbs_[i] : 0u; }
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;
};

// magnitude * 2^pow2 * 10^pow10, with a sign.
struct Exact {
    bool negative = false;
    Natural magnitude;
    int pow2 = 0;
    int pow10 = 0;
};

// The exact value of a finite extended number: significand * 2^exponent.
inline Exact ExactOf(core::Extended value) {
    const core::ExtendedFields fields = core::Unpack(core::ToBits(value));
    Exact exact;
    exact.negative = fields.negative;
    exact.magnitude = Natural(fields.significand);
    exact.pow2 = core::UnitExponent(fields);
    return exact;
}

namespace detail {

// The magnitude of each term brought to the common scale 2^pow2 * 10^pow10,
// which is at most each term's own.
inline Natural AtScale(const Exact& term, int pow2, int pow10) {
    Natural scaled = term.magnitude;
    scaled.MultiplyByPowerOfTen(term.pow10 - pow10);
    scaled.ShiftLeft(term.pow2 - pow2);
    return scaled;
}

}  // namespace detail

// Whether |a - b| <= the sum of the bound terms (taken by magnitude), exactly.
inline bool WithinBound(const Exact& a, const Exact& b, const std::vector<Exact>& bound) {
    int pow2 = std::min(a.pow2, b.pow2);
    int pow10 = std::min(a.pow10, b.pow10);
    for (const Exact& term : bound) {
        pow2 = std::min(pow2, term.pow2);
        pow10 = std::min(pow10, term.pow10);
    }
    const Natural x = detail::AtScale(a, pow2, pow10);
    const Natural y = detail::AtScale(b, pow2, pow10);
    Natural distance;
    if (a.negative == b.negative || x.IsZero() || y.IsZero()) {
        distance = Compare(x, y) >= 0 ? x - y : y - x;
    } else {
        distance = x + y;
    }
    Natural limit;
    for (const Exact& term : bound) limit = limit + detail::AtScale(term, pow2, pow10);
    return Compare(distance, limit) <= 0;
}

}  // namespace fuzz
