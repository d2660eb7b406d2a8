// Shortest round-trip decimal digits of a double with exact integer
// arithmetic (Steele and White's free-format digit generation, as in
// Dragon4), and their plain or exponent layout.
#include "core/shortest.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace kulomir {

namespace {

// A nonnegative integer in 32-bit limbs, least significant first, of a
// fixed size. The largest number the digits need is below 2^1115: ten
// times the remainder for the smallest subnormal, whose denominator is
// 2^1075, after Normalize's shift of up to 31 bits. 35 limbs; 40 leave room.
class Big {
  public:
    explicit Big(std::uint64_t value) {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = limbs_[1] != 0 ? 2 : (limbs_[0] != 0 ? 1 : 0);
    }

    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t t = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0)
            limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }

    void MultiplyByPowerOf10(int n) {
        for (; n >= 9; n -= 9)
            Multiply(1000000000U);
        std::uint32_t rest = 1;
        for (; n > 0; --n)
            rest *= 10;
        Multiply(rest);
    }

    void ShiftLeft(int bits) {
        if (size_ == 0)
            return;
        const int words = bits / 32;
        const int b = bits % 32;
        // The new top limb, then the others from the top down, so that each
        // source limb is read before it is overwritten.
        limbs_[size_ + words] = b != 0 ? limbs_[size_ - 1] >> (32 - b) : 0U;
        for (int i = size_ - 1; i >= 0; --i) {
            const std::uint32_t low = b != 0 && i > 0 ? limbs_[i - 1] >> (32 - b) : 0U;
            limbs_[i + words] = (limbs_[i] << b) | low;
        }
        for (int i = 0; i < words; ++i)
            limbs_[i] = 0;
        size_ += words + 1;
        Trim();
    }

    void Add(const Big& b) {
        const int n = size_ > b.size_ ? size_ : b.size_;
        std::uint64_t carry = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint64_t t =
                std::uint64_t{i < size_ ? limbs_[i] : 0U} + (i < b.size_ ? b.limbs_[i] : 0U) + carry;
            limbs_[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        size_ = n;
        if (carry != 0)
            limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }

    // *this -= b, for b <= *this.
    void Subtract(const Big& b) {
        std::uint32_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t take = std::uint64_t{i < b.size_ ? b.limbs_[i] : 0U} + borrow;
            borrow = take > limbs_[i] ? 1U : 0U;
            limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - take);
        }
        Trim();
    }

    friend int Compare(const Big& a, const Big& b) {
        if (a.size_ != b.size_)
            return a.size_ < b.size_ ? -1 : 1;
        for (int i = a.size_ - 1; i >= 0; --i)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

    // floor(*this / d) for a quotient below 10; *this becomes the
    // remainder. The top limb of d must be at least 2^28 (Normalize): the
    // guess from the top limbs is then at most one too small.
    int DivideDigit(const Big& d) {
        const int n = d.size_;
        if (size_ < n)
            return 0;
        const std::uint64_t top = (std::uint64_t{size_ > n ? limbs_[n] : 0U} << 32) | limbs_[n - 1];
        auto q = static_cast<std::uint32_t>(top / (std::uint64_t{d.limbs_[n - 1]} + 1));
        if (q != 0) {
            // *this -= q d
            std::uint64_t carry = 0;
            std::uint32_t borrow = 0;
            for (int i = 0; i < size_; ++i) {
                std::uint64_t take = carry + borrow;
                if (i < n)
                    take += std::uint64_t{d.limbs_[i]} * q;
                carry = take >> 32;
                const auto low = static_cast<std::uint32_t>(take);
                borrow = low > limbs_[i] ? 1U : 0U;
                limbs_[i] -= low;
            }
            Trim();
        }
        while (Compare(*this, d) >= 0) {
            Subtract(d);
            ++q;
        }
        return static_cast<int>(q);
    }

    // The shift that brings the top limb to at least 2^28 (and below 2^29).
    int NormalizingShift() const { return (std::countl_zero(limbs_[size_ - 1]) + 29) % 32; }

  private:
    void Trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0)
            --size_;
    }

    std::array<std::uint32_t, 40> limbs_{};
    int size_ = 0;
};

Big Sum(Big a, const Big& b) {
    a.Add(b);
    return a;
}

// A positive finite value and the reach of the interval of numbers that
// read back to it, all over one denominator: value = r / s, the interval
// (value - mMinus / s, value + mPlus / s), its ends included when
// `inclusive`. s also carries 10^k, chosen so that every number in the
// interval is below 10^k and not all are below 10^(k - 1): the first digit
// generated is then that of 10^(k - 1).
struct Scaled {
    Big r{0}, s{0}, mPlus{0}, mMinus{0};
    int k = 0;
    bool inclusive = false;
};

Scaled Scale(std::uint64_t bits) {
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // value = f x 2^e exactly; subnormals have no hidden bit.
    const std::uint64_t f = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int e = (biased == 0 ? 1 : biased) - 1075;
    // The reader rounds to nearest, so the interval reaches half-way to each
    // neighbour. At a power of two the neighbour below is half as far away
    // (except at the smallest normal, whose neighbour is the subnormal one
    // step below). A text exactly half-way reads back, ties to even, to this
    // double only if its significand is even.
    const bool closerBelow = fraction == 0 && biased > 1;
    Scaled v;
    v.inclusive = f % 2 == 0;
    // Everything times 2 (times 4 with a closer neighbour below) keeps the
    // half (quarter) steps whole numbers.
    const int extraBits = closerBelow ? 2 : 1;
    v.r = Big(f);
    v.r.ShiftLeft(extraBits);
    v.s = Big(1);
    v.mPlus = Big(closerBelow ? 2 : 1);
    v.mMinus = Big(1);
    if (e >= 0) {
        v.r.ShiftLeft(e);
        v.mPlus.ShiftLeft(e);
        v.mMinus.ShiftLeft(e);
    } else {
        v.s.ShiftLeft(-e);
    }
    v.s.ShiftLeft(extraBits);
    // value lies in [2^top, 2^(top + 1)), so k >= floor(top log10 2) + 1;
    // 1233 / 4096 is log10 2 within 3e-6, and one less on top of the floor
    // keeps the guess at or below the k wanted, for the loop below to raise.
    const int top = e + 63 - std::countl_zero(f);
    v.k = ((top * 1233) >> 12) - 1;
    if (v.k >= 0) {
        v.s.MultiplyByPowerOf10(v.k);
    } else {
        v.r.MultiplyByPowerOf10(-v.k);
        v.mPlus.MultiplyByPowerOf10(-v.k);
        v.mMinus.MultiplyByPowerOf10(-v.k);
    }
    for (;;) {
        const int high = Compare(Sum(v.r, v.mPlus), v.s);
        if (high < 0 || (high == 0 && !v.inclusive))
            break;
        v.s.Multiply(10);
        ++v.k;
    }
    return v;
}

// The same numbers times a power of two, for DivideDigit's guess.
void Normalize(Scaled& v) {
    const int shift = v.s.NormalizingShift();
    for (Big* b : {&v.r, &v.s, &v.mPlus, &v.mMinus})
        b->ShiftLeft(shift);
}

// The shortest digits into `digits`, their count returned: digits d1 d2 ...
// dn read as 0.d1d2...dn x 10^k. Each step takes the next digit of the
// value and stops at the first length where the digit string cut there
// (low) or that string one unit up in its last place (high) lies in the
// interval; if both do, the one nearer to the value, the even one on a
// tie. Neither can be 10: the string one up would have been in the
// interval one step earlier. At most 17 digits.
int ShortestDigits(Scaled v, char* digits) {
    Normalize(v);
    int n = 0;
    for (;;) {
        v.r.Multiply(10);
        v.mPlus.Multiply(10);
        v.mMinus.Multiply(10);
        int digit = v.r.DivideDigit(v.s);
        const int lowSide = Compare(v.r, v.mMinus);
        const int highSide = Compare(Sum(v.r, v.mPlus), v.s);
        const bool low = lowSide < 0 || (lowSide == 0 && v.inclusive);
        const bool high = highSide > 0 || (highSide == 0 && v.inclusive);
        if (low && high) {
            const int half = Compare(Sum(v.r, v.r), v.s);
            if (half > 0 || (half == 0 && digit % 2 != 0))
                ++digit;
        } else if (high) {
            ++digit;
        }
        digits[n++] = static_cast<char>('0' + digit);
        if (low || high)
            return n;
    }
}

// The exact digits of a whole value below 10^k: k of them.
void WholeDigits(Scaled v, char* digits) {
    Normalize(v);
    for (int i = 0; i < v.k; ++i) {
        v.r.Multiply(10);
        digits[i] = static_cast<char>('0' + v.r.DivideDigit(v.s));
    }
}

} // namespace

ShortestDecimal ShortestDecimalOf(double magnitude) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const Scaled v = Scale(bits & ~(std::uint64_t{1} << 63));
    char digits[24];
    ShortestDecimal out;
    out.count = ShortestDigits(v, digits);
    out.exponent = v.k;
    std::memcpy(out.digits.data(), digits, static_cast<std::size_t>(out.count));
    return out;
}

void AppendShortest(std::string& out, double value) {
    // memcpy, not std::bit_cast, which the web build's C++ library lacks.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint64_t magnitude = bits & ~(std::uint64_t{1} << 63);
    if (bits != magnitude)
        out += '-';
    if (magnitude >= 0x7FF0000000000000ULL) {
        out += magnitude == 0x7FF0000000000000ULL ? "inf" : "nan";
        return;
    }
    if (magnitude == 0) {
        out += '0';
        return;
    }
    const Scaled v = Scale(magnitude);
    char digits[24];
    const int n = ShortestDigits(v, digits);
    // The value is d1.d2...dn x 10^exponent.
    const int exponent = v.k - 1;
    const int absExponent = exponent < 0 ? -exponent : exponent;
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (absExponent >= 100 ? 3 : 2);
    const int plainLength = exponent >= n - 1 ? exponent + 1 : (exponent >= 0 ? n + 1 : n + 1 - exponent);
    if (plainLength > scientificLength) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits + 1, static_cast<std::size_t>(n - 1));
        }
        out += exponent < 0 ? "e-" : "e+";
        if (absExponent >= 100)
            out += static_cast<char>('0' + absExponent / 100);
        out += static_cast<char>('0' + absExponent / 10 % 10);
        out += static_cast<char>('0' + absExponent % 10);
    } else if (exponent >= n - 1) {
        // A whole number, written as printf's "%.0f" would: every digit of
        // the double's exact value, not the shortest digits padded with
        // zeros (the two differ from 2^53 on). The value is whole: below
        // 2^53 a fraction is at least a step from every whole number, and
        // the interval reaches only half a step. The plain form is only
        // ever shorter below 10^22, so k <= 22 digits.
        WholeDigits(v, digits);
        out.append(digits, static_cast<std::size_t>(v.k));
    } else if (exponent >= 0) {
        out.append(digits, static_cast<std::size_t>(exponent + 1));
        out += '.';
        out.append(digits + exponent + 1, static_cast<std::size_t>(n - exponent - 1));
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits, static_cast<std::size_t>(n));
    }
}

} // namespace kulomir
