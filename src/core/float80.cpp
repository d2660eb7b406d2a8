// Float80 arithmetic: every result is worked out exactly (in 128 bits and a
// sticky bit, or in a big integer for the decimal digits) and rounded once.
//
// The x87 keeps what it is given: an operation on a NaN returns that NaN
// made quiet (of two NaNs, the one with the larger significand), and an
// invalid operation (inf - inf, 0 x inf, 0 / 0, inf / inf, or an operand
// the x87 does not support) returns the negative quiet "indefinite" NaN.
#include "core/float80.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace kulomir {

namespace {

constexpr int kBias = 16383;
constexpr int kMaxBiased = 0x7FFF;
constexpr std::uint64_t kIntegerBit = 1ULL << 63;
constexpr std::uint64_t kQuietBit = 1ULL << 62;
constexpr std::uint16_t kSignBit = 0x8000;
constexpr Float80 kIndefinite = Float80::FromBits(0xFFFF, 0xC000000000000000ULL);

// std::bit_cast, which the WebAssembly build's C++ library lacks.
template <typename To, typename From> To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

enum class Kind { Zero, Finite, Infinity, NaN, Unsupported };

// A value taken apart: for a finite one, magnitude = m x 2^(e - 63) with the
// top bit of m set, subnormals included.
struct Parts {
    Kind kind;
    bool negative;
    int e;
    std::uint64_t m;
};

Parts Unpack(Float80 x) {
    const bool negative = (x.SignExponent() & kSignBit) != 0;
    const int biased = x.SignExponent() & kMaxBiased;
    const std::uint64_t m = x.Significand();
    if (biased == kMaxBiased) {
        if ((m & kIntegerBit) == 0)
            return {Kind::Unsupported, negative, 0, m}; // pseudo-infinity, pseudo-NaN
        return {(m << 1) == 0 ? Kind::Infinity : Kind::NaN, negative, 0, m};
    }
    if (biased == 0) {
        if (m == 0)
            return {Kind::Zero, negative, 0, 0};
        // Subnormal (or pseudo-subnormal): m x 2^(1 - bias - 63).
        const int shift = std::countl_zero(m);
        return {Kind::Finite, negative, 1 - kBias - shift, m << shift};
    }
    if ((m & kIntegerBit) == 0)
        return {Kind::Unsupported, negative, 0, m}; // unnormal
    return {Kind::Finite, negative, biased - kBias, m};
}

std::uint16_t SignField(bool negative) { return negative ? kSignBit : 0; }
Float80 Zero(bool negative) { return Float80::FromBits(SignField(negative), 0); }
Float80 Infinity(bool negative) {
    return Float80::FromBits(static_cast<std::uint16_t>(SignField(negative) | kMaxBiased), kIntegerBit);
}
Float80 Quiet(Float80 x) { return Float80::FromBits(x.SignExponent(), x.Significand() | kQuietBit); }

// The NaN an operation on a and b gives, when at least one is a NaN or not
// supported.
Float80 PropagateNaN(Float80 a, const Parts& pa, Float80 b, const Parts& pb) {
    if (pa.kind == Kind::Unsupported || pb.kind == Kind::Unsupported)
        return kIndefinite;
    if (pa.kind == Kind::NaN && pb.kind == Kind::NaN) {
        const std::uint64_t ma = a.Significand() | kQuietBit;
        const std::uint64_t mb = b.Significand() | kQuietBit;
        if (ma != mb)
            return Quiet(ma > mb ? a : b);
        // Equal significands: the positive one.
        return Quiet((a.SignExponent() & kSignBit) == 0 ? a : b);
    }
    return Quiet(pa.kind == Kind::NaN ? a : b);
}

// Rounds hi:lo x 2^(e - 127), with `sticky` for anything nonzero below lo,
// to the format: to nearest, ties to even; gradual underflow; overflow to
// infinity. hi has its top bit set.
Float80 Round(bool negative, int e, std::uint64_t hi, std::uint64_t lo, bool sticky) {
    int biased = e + kBias;
    if (biased < 1) {
        // Subnormal: the significand moves right until the exponent is that
        // of the smallest normal number.
        const int shift = 1 - biased;
        if (shift >= 128) {
            sticky = sticky || hi != 0 || lo != 0;
            hi = 0;
            lo = 0;
        } else if (shift >= 64) {
            const int s = shift - 64;
            sticky = sticky || lo != 0 || (s > 0 && (hi << (64 - s)) != 0);
            lo = s == 0 ? hi : hi >> s;
            hi = 0;
        } else {
            sticky = sticky || (lo << (64 - shift)) != 0;
            lo = (lo >> shift) | (hi << (64 - shift));
            hi >>= shift;
        }
        biased = 0;
    }
    const bool guard = (lo >> 63) != 0;
    const bool rest = (lo << 1) != 0 || sticky;
    if (guard && (rest || (hi & 1) != 0)) {
        ++hi;
        if (hi == 0) { // carried out of the top: 1.000... at the next exponent
            hi = kIntegerBit;
            ++biased;
        } else if (biased == 0 && (hi & kIntegerBit) != 0) {
            biased = 1; // a subnormal rounded up to the smallest normal number
        }
    }
    if (biased >= kMaxBiased)
        return Infinity(negative);
    return Float80::FromBits(static_cast<std::uint16_t>(SignField(negative) | biased), hi);
}

// Shifts hi:lo left until the top bit of hi is set; returns the shift.
int Normalize(std::uint64_t& hi, std::uint64_t& lo) {
    if (hi == 0) {
        const int shift = 64 + std::countl_zero(lo);
        hi = shift == 64 ? lo : lo << (shift - 64);
        lo = 0;
        return shift;
    }
    const int shift = std::countl_zero(hi);
    if (shift > 0) {
        hi = (hi << shift) | (lo >> (64 - shift));
        lo <<= shift;
    }
    return shift;
}

// The 128-bit product of two 64-bit numbers, from 32-bit halves.
void Multiply64(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo) {
    const std::uint64_t a0 = a & 0xFFFFFFFFU, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFU, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFU) + (p10 & 0xFFFFFFFFU);
    lo = (middle << 32) | (p00 & 0xFFFFFFFFU);
    hi = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

// (u1:u0) / v for u1 < v and v with its top bit set; the remainder goes to r.
// Two steps of schoolbook division in 32-bit digits.
std::uint64_t Divide128(std::uint64_t u1, std::uint64_t u0, std::uint64_t v, std::uint64_t& r) {
    constexpr std::uint64_t b = 1ULL << 32;
    const std::uint64_t vn1 = v >> 32, vn0 = v & 0xFFFFFFFFU;
    const std::uint64_t un1 = u0 >> 32, un0 = u0 & 0xFFFFFFFFU;
    std::uint64_t q1 = u1 / vn1;
    std::uint64_t rhat = u1 - q1 * vn1;
    while (q1 >= b || q1 * vn0 > b * rhat + un1) {
        --q1;
        rhat += vn1;
        if (rhat >= b)
            break;
    }
    const std::uint64_t un21 = u1 * b + un1 - q1 * v;
    std::uint64_t q0 = un21 / vn1;
    rhat = un21 - q0 * vn1;
    while (q0 >= b || q0 * vn0 > b * rhat + un0) {
        --q0;
        rhat += vn1;
        if (rhat >= b)
            break;
    }
    r = un21 * b + un0 - q0 * v;
    return q1 * b + q0;
}

// a + b, or a - b when `subtract`.
Float80 Add(Float80 a, Float80 b, bool subtract) {
    const Parts pa = Unpack(a);
    Parts pb = Unpack(b);
    if (pa.kind >= Kind::NaN || pb.kind >= Kind::NaN)
        return PropagateNaN(a, pa, b, pb);
    pb.negative = pb.negative != subtract;
    if (pa.kind == Kind::Infinity || pb.kind == Kind::Infinity) {
        if (pa.kind == Kind::Infinity && pb.kind == Kind::Infinity && pa.negative != pb.negative)
            return kIndefinite;
        return Infinity(pa.kind == Kind::Infinity ? pa.negative : pb.negative);
    }
    if (pb.kind == Kind::Zero) {
        // x + 0 is x; -0 + -0 is -0 and +0 + -0 is +0.
        if (pa.kind == Kind::Zero)
            return Zero(pa.negative && pb.negative);
        return a;
    }
    if (pa.kind == Kind::Zero)
        return subtract ? -b : b;

    // The larger magnitude first.
    const bool swap = pb.e > pa.e || (pb.e == pa.e && pb.m > pa.m);
    const Parts& big = swap ? pb : pa;
    const Parts& small = swap ? pa : pb;
    const int d = big.e - small.e;

    // The smaller significand shifted right by d into 128 bits; what falls
    // off the end is kept as a sticky bit in the lowest place.
    std::uint64_t shi = small.m, slo = 0;
    if (d >= 128) {
        shi = 0;
        slo = 1;
    } else if (d >= 64) {
        const int s = d - 64;
        const bool lost = s > 0 && (small.m << (64 - s)) != 0;
        slo = (s == 0 ? small.m : small.m >> s) | (lost ? 1U : 0U);
        shi = 0;
    } else if (d > 0) {
        slo = small.m << (64 - d);
        shi = small.m >> d;
    }

    std::uint64_t hi = big.m, lo = 0;
    int e = big.e;
    bool sticky = false;
    if (big.negative == small.negative) {
        lo = slo;
        hi += shi;
        if (hi < shi) { // carry out: one place to the right
            sticky = (lo & 1) != 0;
            lo = (lo >> 1) | (hi << 63);
            hi = (hi >> 1) | kIntegerBit;
            ++e;
        }
    } else {
        lo = 0 - slo;
        hi = hi - shi - (slo != 0 ? 1U : 0U);
        if (hi == 0 && lo == 0)
            return Zero(false); // exact cancellation gives +0
        e -= Normalize(hi, lo);
    }
    return Round(big.negative, e, hi, lo, sticky);
}

// A nonnegative integer of any size, in 32-bit digits, least significant
// first: just what the decimal digits need.
class BigNat {
  public:
    explicit BigNat(std::uint64_t value) {
        digits_.push_back(static_cast<std::uint32_t>(value));
        digits_.push_back(static_cast<std::uint32_t>(value >> 32));
        Trim();
    }

    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& d : digits_) {
            const std::uint64_t t = static_cast<std::uint64_t>(d) * factor + carry;
            d = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0)
            digits_.push_back(static_cast<std::uint32_t>(carry));
    }

    void MultiplyByPowerOf5(int n) {
        for (; n >= 13; n -= 13)
            Multiply(1220703125U); // 5^13
        std::uint32_t rest = 1;
        for (; n > 0; --n)
            rest *= 5;
        Multiply(rest);
    }

    void ShiftLeft(int bits) {
        const std::size_t words = static_cast<std::size_t>(bits / 32);
        const int b = bits % 32;
        if (b != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& d : digits_) {
                const std::uint32_t next = d >> (32 - b);
                d = (d << b) | carry;
                carry = next;
            }
            if (carry != 0)
                digits_.push_back(carry);
        }
        digits_.insert(digits_.begin(), words, 0U);
    }

    void ShiftRightOne() {
        for (std::size_t i = 0; i < digits_.size(); ++i) {
            const std::uint32_t high = i + 1 < digits_.size() ? digits_[i + 1] << 31 : 0U;
            digits_[i] = (digits_[i] >> 1) | high;
        }
        Trim();
    }

    friend int Compare(const BigNat& a, const BigNat& b) {
        if (a.digits_.size() != b.digits_.size())
            return a.digits_.size() < b.digits_.size() ? -1 : 1;
        for (std::size_t i = a.digits_.size(); i-- > 0;)
            if (a.digits_[i] != b.digits_[i])
                return a.digits_[i] < b.digits_[i] ? -1 : 1;
        return 0;
    }

    // *this -= b, for b <= *this.
    void Subtract(const BigNat& b) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < digits_.size(); ++i) {
            std::int64_t t = static_cast<std::int64_t>(digits_[i]) - borrow -
                             (i < b.digits_.size() ? static_cast<std::int64_t>(b.digits_[i]) : 0);
            borrow = t < 0 ? 1 : 0;
            digits_[i] = static_cast<std::uint32_t>(t + (borrow << 32));
        }
        Trim();
    }

    bool IsZero() const { return digits_.empty(); }

  private:
    void Trim() {
        while (!digits_.empty() && digits_.back() == 0)
            digits_.pop_back();
    }

    std::vector<std::uint32_t> digits_;
};

// floor(num / den), which must be below 2^64; num becomes the remainder.
std::uint64_t DivideSmallQuotient(BigNat& num, BigNat den) {
    den.ShiftLeft(63);
    std::uint64_t q = 0;
    for (int bit = 63; bit >= 0; --bit) {
        if (Compare(num, den) >= 0) {
            num.Subtract(den);
            q |= 1ULL << bit;
        }
        den.ShiftRightOne();
    }
    return q;
}

constexpr std::uint64_t kTen17 = 100000000000000000ULL;
constexpr std::uint64_t kTen18 = 1000000000000000000ULL;

} // namespace

Float80::Float80(int value) {
    if (value == 0)
        return;
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value)) : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    se_ = static_cast<std::uint16_t>(SignField(negative) | (63 - shift + kBias));
    m_ = magnitude << shift;
}

Float80::Float80(double value) {
    const std::uint64_t bits = BitCast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
    if (exponent == 0x7FF) {
        // Infinity, or a NaN made quiet with its payload kept.
        se_ = static_cast<std::uint16_t>(SignField(negative) | kMaxBiased);
        m_ = fraction == 0 ? kIntegerBit : kIntegerBit | kQuietBit | (fraction << 11);
        return;
    }
    se_ = SignField(negative);
    if (exponent == 0) {
        if (fraction == 0)
            return;
        const int shift = std::countl_zero(fraction);
        se_ = static_cast<std::uint16_t>(se_ | (-1011 - shift + kBias));
        m_ = fraction << shift;
        return;
    }
    se_ = static_cast<std::uint16_t>(se_ | (exponent - 1023 + kBias));
    m_ = kIntegerBit | (fraction << 11);
}

Float80::operator double() const {
    const Parts p = Unpack(*this);
    const std::uint64_t sign = p.negative ? 1ULL << 63 : 0;
    switch (p.kind) {
    case Kind::Zero:
        return BitCast<double>(sign);
    case Kind::Infinity:
        return BitCast<double>(sign | (0x7FFULL << 52));
    case Kind::NaN:
        return BitCast<double>(sign | (0x7FFULL << 52) | (1ULL << 51) | ((m_ >> 11) & ((1ULL << 52) - 1)));
    case Kind::Unsupported:
        return BitCast<double>(0xFFF8000000000000ULL);
    case Kind::Finite:
        break;
    }
    int e = p.e;
    // Bits of the significand that go: 11 for a normal double, more for a
    // subnormal one.
    const int drop = e >= -1022 ? 11 : 11 + (-1022 - e);
    std::uint64_t kept;
    bool guard;
    bool rest;
    if (drop >= 65) {
        kept = 0;
        guard = false;
        rest = true;
    } else if (drop == 64) {
        kept = 0;
        guard = (p.m >> 63) != 0;
        rest = (p.m << 1) != 0;
    } else {
        kept = p.m >> drop;
        guard = ((p.m >> (drop - 1)) & 1) != 0;
        rest = drop > 1 && (p.m << (65 - drop)) != 0;
    }
    if (guard && (rest || (kept & 1) != 0))
        ++kept;
    if (e < -1022) // subnormal, or the smallest normal reached by rounding up
        return BitCast<double>(sign | kept);
    if (kept == (1ULL << 53)) {
        kept >>= 1;
        ++e;
    }
    if (e > 1023)
        return BitCast<double>(sign | (0x7FFULL << 52));
    return BitCast<double>(sign | (static_cast<std::uint64_t>(e + 1023) << 52) | (kept & ((1ULL << 52) - 1)));
}

Float80 operator+(Float80 a, Float80 b) { return Add(a, b, false); }
Float80 operator-(Float80 a, Float80 b) { return Add(a, b, true); }

Float80 operator*(Float80 a, Float80 b) {
    const Parts pa = Unpack(a);
    const Parts pb = Unpack(b);
    if (pa.kind >= Kind::NaN || pb.kind >= Kind::NaN)
        return PropagateNaN(a, pa, b, pb);
    const bool negative = pa.negative != pb.negative;
    if (pa.kind == Kind::Infinity || pb.kind == Kind::Infinity) {
        if (pa.kind == Kind::Zero || pb.kind == Kind::Zero)
            return kIndefinite;
        return Infinity(negative);
    }
    if (pa.kind == Kind::Zero || pb.kind == Kind::Zero)
        return Zero(negative);
    std::uint64_t hi, lo;
    Multiply64(pa.m, pb.m, hi, lo);
    int e = pa.e + pb.e + 1;
    if ((hi & kIntegerBit) == 0) {
        hi = (hi << 1) | (lo >> 63);
        lo <<= 1;
        --e;
    }
    return Round(negative, e, hi, lo, false);
}

Float80 operator/(Float80 a, Float80 b) {
    const Parts pa = Unpack(a);
    const Parts pb = Unpack(b);
    if (pa.kind >= Kind::NaN || pb.kind >= Kind::NaN)
        return PropagateNaN(a, pa, b, pb);
    const bool negative = pa.negative != pb.negative;
    if (pa.kind == Kind::Infinity)
        return pb.kind == Kind::Infinity ? kIndefinite : Infinity(negative);
    if (pb.kind == Kind::Infinity)
        return Zero(negative);
    if (pb.kind == Kind::Zero)
        return pa.kind == Kind::Zero ? kIndefinite : Infinity(negative);
    if (pa.kind == Kind::Zero)
        return Zero(negative);
    // 128 bits of the quotient of the significands and a sticky remainder.
    std::uint64_t r1, r2;
    if (pa.m >= pb.m) {
        const std::uint64_t q1 = Divide128(pa.m - pb.m, 0, pb.m, r1);
        const std::uint64_t q2 = Divide128(r1, 0, pb.m, r2);
        return Round(negative, pa.e - pb.e, kIntegerBit | (q1 >> 1), (q1 << 63) | (q2 >> 1), (q2 & 1) != 0 || r2 != 0);
    }
    const std::uint64_t q1 = Divide128(pa.m, 0, pb.m, r1);
    const std::uint64_t q2 = Divide128(r1, 0, pb.m, r2);
    return Round(negative, pa.e - pb.e - 1, q1, q2, r2 != 0);
}

std::partial_ordering operator<=>(Float80 a, Float80 b) {
    const Parts pa = Unpack(a);
    const Parts pb = Unpack(b);
    if (pa.kind >= Kind::NaN || pb.kind >= Kind::NaN)
        return std::partial_ordering::unordered;
    if (pa.kind == Kind::Zero && pb.kind == Kind::Zero)
        return std::partial_ordering::equivalent;
    if (pa.negative != pb.negative)
        return pa.negative ? std::partial_ordering::less : std::partial_ordering::greater;
    // Same sign: compare magnitudes, zero below everything else.
    std::partial_ordering order = std::partial_ordering::equivalent;
    if (pa.kind == Kind::Zero || pb.kind == Kind::Zero) {
        order = pa.kind == Kind::Zero ? std::partial_ordering::less : std::partial_ordering::greater;
    } else if (pa.kind == Kind::Infinity || pb.kind == Kind::Infinity) {
        if (pa.kind != pb.kind)
            order = pa.kind == Kind::Infinity ? std::partial_ordering::greater : std::partial_ordering::less;
    } else if (pa.e != pb.e) {
        order = pa.e < pb.e ? std::partial_ordering::less : std::partial_ordering::greater;
    } else if (pa.m != pb.m) {
        order = pa.m < pb.m ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    if (!pa.negative)
        return order;
    if (order == std::partial_ordering::less)
        return std::partial_ordering::greater;
    if (order == std::partial_ordering::greater)
        return std::partial_ordering::less;
    return order;
}

bool operator==(Float80 a, Float80 b) { return (a <=> b) == std::partial_ordering::equivalent; }

Float80 Abs(Float80 x) {
    return Float80::FromBits(static_cast<std::uint16_t>(x.SignExponent() & 0x7FFF), x.Significand());
}
bool SignBit(Float80 x) { return (x.SignExponent() & kSignBit) != 0; }
bool IsNaN(Float80 x) {
    const Kind kind = Unpack(x).kind;
    return kind == Kind::NaN || kind == Kind::Unsupported;
}
bool IsInf(Float80 x) { return Unpack(x).kind == Kind::Infinity; }
double ToDouble(Float80 x) { return static_cast<double>(x); }

std::int64_t RoundToInt64(Float80 x) {
    constexpr std::int64_t kIndefiniteInteger = INT64_MIN;
    const Parts p = Unpack(x);
    if (p.kind == Kind::Zero)
        return 0;
    if (p.kind != Kind::Finite || p.e >= 64)
        return kIndefiniteInteger;
    std::uint64_t magnitude;
    if (p.e == 63) {
        magnitude = p.m;
    } else if (p.e >= -1) {
        const int shift = 63 - p.e; // 1 to 64
        magnitude = shift == 64 ? 0 : p.m >> shift;
        const bool guard = ((p.m >> (shift - 1)) & 1) != 0;
        const bool rest = shift > 1 && (p.m << (65 - shift)) != 0;
        if (guard && (rest || (magnitude & 1) != 0))
            ++magnitude;
    } else {
        magnitude = 0; // below one half
    }
    if (magnitude > (1ULL << 63) || (magnitude == (1ULL << 63) && !p.negative))
        return kIndefiniteInteger;
    if (p.negative)
        return magnitude == (1ULL << 63) ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
    return static_cast<std::int64_t>(magnitude);
}

DecimalDigits Decimal18(Float80 x) {
    DecimalDigits result;
    const Parts p = Unpack(x);
    if (p.kind != Kind::Finite) {
        result.digits.fill('0');
        return result;
    }
    // |x| = m x 2^(e - 63), at least 2^e: a first guess of its decimal
    // exponent k, corrected below when the quotient shows it off by one.
    int k = static_cast<int>(std::floor(p.e * 0.30102999566398120));
    for (;;) {
        // q = |x| x 10^(17 - k) as num / den, with the remainder left in num.
        const int power = 17 - k;
        BigNat num(p.m);
        BigNat den(1);
        if (power >= 0)
            num.MultiplyByPowerOf5(power);
        else
            den.MultiplyByPowerOf5(-power);
        const int twos = p.e - 63 + power;
        if (twos >= 0)
            num.ShiftLeft(twos);
        else
            den.ShiftLeft(-twos);
        std::uint64_t q = DivideSmallQuotient(num, den);
        if (q >= kTen18) {
            ++k;
            continue;
        }
        if (q < kTen17) {
            --k;
            continue;
        }
        // To nearest, ties to even: compare twice the remainder with den.
        num.ShiftLeft(1);
        const int half = num.IsZero() ? -1 : Compare(num, den);
        if (half > 0 || (half == 0 && (q & 1) != 0))
            ++q;
        if (q == kTen18) {
            q = kTen17;
            ++k;
        }
        for (int i = 17; i >= 0; --i) {
            result.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + q % 10);
            q /= 10;
        }
        result.exponent = k;
        return result;
    }
}

} // namespace kulomir
