// Float80: the x87 80-bit extended format in portable C++, bit for bit.
//
// A sign, a 15-bit exponent and a 64-bit significand with an explicit integer
// bit, laid out as the x87 stores it. Every operation rounds its exact result
// once, to nearest with ties to even, with gradual underflow and overflow to
// infinity; NaNs propagate as the x87 propagates them. No library beyond the
// standard one and no 128-bit integers, so it gives the same bits on every
// processor and in WebAssembly.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <cstring>

namespace kulomir {

// A magnitude's 18 significant decimal digits, rounded to nearest (ties to
// even), and the decimal exponent of the first: digits d0.d1...d17 x 10^exponent.
struct DecimalDigits {
    std::array<char, 18> digits{};
    int exponent = 0;
};

class Float80 {
  public:
    constexpr Float80() = default;
    Float80(int value);    // exact
    Float80(double value); // exact
#if defined(__x86_64__) && __LDBL_MANT_DIG__ == 64
    // From the x87's own type, which has the same format: exact.
    Float80(long double value) {
        static_assert(sizeof(long double) >= 10);
        std::memcpy(&m_, &value, sizeof m_);
        std::memcpy(&se_, reinterpret_cast<const unsigned char*>(&value) + sizeof m_, sizeof se_);
    }
    explicit operator long double() const {
        long double value = 0.0L;
        std::memcpy(&value, &m_, sizeof m_);
        std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof m_, &se_, sizeof se_);
        return value;
    }
#endif

    // From the stored form: sign and exponent, and the significand.
    static constexpr Float80 FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        Float80 x;
        x.se_ = signExponent;
        x.m_ = significand;
        return x;
    }
    constexpr std::uint16_t SignExponent() const { return se_; }
    constexpr std::uint64_t Significand() const { return m_; }

    // Rounded to nearest even; subnormal results and overflow to infinity.
    explicit operator double() const;

    friend Float80 operator+(Float80 a, Float80 b);
    friend Float80 operator-(Float80 a, Float80 b);
    friend Float80 operator*(Float80 a, Float80 b);
    friend Float80 operator/(Float80 a, Float80 b);
    friend Float80 operator-(Float80 a) { return FromBits(static_cast<std::uint16_t>(a.se_ ^ 0x8000U), a.m_); }
    Float80& operator+=(Float80 b) { return *this = *this + b; }
    Float80& operator-=(Float80 b) { return *this = *this - b; }
    Float80& operator*=(Float80 b) { return *this = *this * b; }
    Float80& operator/=(Float80 b) { return *this = *this / b; }

    // IEEE comparisons: a NaN is unordered with everything, -0 equals +0.
    friend bool operator==(Float80 a, Float80 b);
    friend std::partial_ordering operator<=>(Float80 a, Float80 b);

  private:
    std::uint16_t se_ = 0; // sign in bit 15, biased exponent below
    std::uint64_t m_ = 0;  // significand, integer bit in bit 63
};

Float80 Abs(Float80 x);
bool SignBit(Float80 x);
bool IsNaN(Float80 x);
bool IsInf(Float80 x);
double ToDouble(Float80 x);
// To the nearest integer, halves to even, as the x87's FISTP in its default
// mode: a NaN or a value outside the 64-bit range gives INT64_MIN.
std::int64_t RoundToInt64(Float80 x);
// Of |x|; x must be finite.
DecimalDigits Decimal18(Float80 x);

} // namespace kulomir
