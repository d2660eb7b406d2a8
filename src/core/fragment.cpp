// The link's fragment, read as the page reads its address.
#include "core/fragment.h"

#include "core/sim_state.h"

#include <cstddef>

namespace kulomir {

namespace {

// Returns the value 0 to 15 of a hex digit in either case, or -1 for other characters, which
// Decoded turns into a refusal of the whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Whether `bytes` is UTF-8 as decodeURIComponent takes it: no overlong
// form, no surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int more = 0;
        unsigned int code = 0;
        unsigned int least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Leads start at C2 because C0 and C1 could only begin overlong forms of values below
        // 0x80. A stray continuation byte (80 to BF) or a lead above F4 falls to the last branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1, code = lead & 0x1Fu, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2, code = lead & 0x0Fu, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3, code = lead & 0x07u, least = 0x10000;
        } else {
            return false;
        }
        // The lead and its `more` continuation bytes must all be present, so a sequence cut off at
        // the end is refused before the loop below reads past it.
        if (bytes.size() - i <= static_cast<std::size_t>(more))
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0u) != 0x80u)
                return false;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            code = (code << 6) | (next & 0x3Fu);
        }
        // The lead alone can't rule these out: E0 80 80 gives 0, below 0x800; ED A0 80 gives the
        // surrogate 0xD800; F4 90 80 80 gives 0x110000.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

// decodeURIComponent: nothing for a malformed escape or bytes that are not
// UTF-8.
std::optional<std::string> Decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (text.size() - i < 3)
            return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // One escape is one byte, not one character: "%C5%82" is a single letter. UTF-8 can
        // therefore be checked only once the whole text is decoded.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (!IsUtf8(out))
        return std::nullopt;
    return out;
}

// A number as the page's FragmentNumber reads it, kept as its digits:
// [+-]?(\d+([.,]\d*)?|[.,]\d+), at most 16 characters; the fraction without
// its trailing zeros, and zero without a sign.
struct Decimal {
    bool negative = false;
    long long whole = 0;
    std::string fraction;
};

std::optional<Decimal> ReadDecimal(std::string_view text) {
    // The length limit also keeps `whole` below 10^16, so the accumulation below can't overflow a
    // long long.
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    Decimal d;
    std::size_t i = 0;
    if (text[0] == '+' || text[0] == '-') {
        d.negative = text[0] == '-';
        ++i;
    }
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t wholeDigits = 0;
    for (; i < text.size() && digit(text[i]); ++i, ++wholeDigits)
        d.whole = d.whole * 10 + (text[i] - '0');
    bool point = false;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        point = true;
        ++i;
    }
    for (; i < text.size() && digit(text[i]); ++i)
        d.fraction += text[i];
    // Refuses leftover characters and input without digits: "5." and ".5" pass, while ".", "+" and
    // "1e0" don't.
    if (i != text.size() || (wholeDigits == 0 && (!point || d.fraction.empty())))
        return std::nullopt;
    // Equal numbers must end up with equal fields: "0.250" keeps "25" and "4.0" keeps nothing.
    // Leading zeros stay, since .05 is not .5.
    while (!d.fraction.empty() && d.fraction.back() == '0')
        d.fraction.pop_back();
    // Needs the stripped fraction, so that "-0.0" also loses its sign and equals "0".
    if (d.whole == 0 && d.fraction.empty())
        d.negative = false;
    return d;
}

// Accepts "4.0" as 4, because ReadDecimal has already dropped the zero fraction. A null `text`
// means the name was absent.
std::optional<int> WholeNumberIn(const std::string* text, int min, int max) {
    if (text == nullptr)
        return std::nullopt;
    const std::optional<Decimal> d = ReadDecimal(*text);
    if (!d || !d->fraction.empty())
        return std::nullopt;
    const long long value = d->negative ? -d->whole : d->whole;
    // Compared as long long before narrowing; 4294967297 cast to a 32-bit int first could pass as
    // 1.
    if (value < min || value > max)
        return std::nullopt;
    return static_cast<int>(value);
}

// Returns the index of the matching entry, not its value. Both sides go through ReadDecimal and
// are compared digit for digit, without floating-point rounding: "0,50" and ".5" both match an
// entry written "0.5".
std::optional<int> RestitutionEntry(const std::string* text) {
    if (text == nullptr)
        return std::nullopt;
    const std::optional<Decimal> d = ReadDecimal(*text);
    if (!d)
        return std::nullopt;
    for (int i = 0; i < kRestitutionEntries; ++i) {
        const std::optional<Decimal> entry = ReadDecimal(kRestitutionEntryTexts[i]);
        if (entry && entry->negative == d->negative && entry->whole == d->whole && entry->fraction == d->fraction)
            return i;
    }
    return std::nullopt;
}

} // namespace

std::string_view FragmentOfLink(std::string_view link) {
    const std::size_t hash = link.find('#');
    return hash == std::string_view::npos ? link : link.substr(hash + 1);
}

std::map<std::string, std::string, std::less<>> FragmentValues(std::string_view fragment) {
    std::map<std::string, std::string, std::less<>> values;
    if (!fragment.empty() && fragment.front() == '#')
        fragment.remove_prefix(1);
    std::size_t begin = 0;
    // With `<=`, an empty last pair still gets a pass; `begin` then becomes size + 1 and ends the
    // loop. An empty fragment thus yields one empty name with an empty value.
    while (begin <= fragment.size()) {
        const std::size_t ampersand = fragment.find('&', begin);
        const std::size_t end = ampersand == std::string_view::npos ? fragment.size() : ampersand;
        const std::string_view pair = fragment.substr(begin, end - begin);
        begin = end + 1;
        const std::size_t equals = pair.find('=');
        // Splitting comes before decoding, so an escaped "%26" or "%3D" stays part of its name or
        // value. Without '=', `equals` is npos and the whole pair is the name.
        const std::optional<std::string> name = Decoded(pair.substr(0, equals));
        const std::optional<std::string> value =
            Decoded(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        // A dropped pair doesn't claim its name: "v1=%&v1=4" gives "4".
        if (name && value)
            values.emplace(*name, *value); // the first value of a name stays
    }
    return values;
}

PreparedCase ParsePrepared(std::string_view fragment) {
    const auto values = FragmentValues(fragment);
    // The pointers lead into `values`, which must outlive the reads below.
    const auto get = [&values](std::string_view name) -> const std::string* {
        const auto found = values.find(name);
        return found == values.end() ? nullptr : &found->second;
    };
    // Positional, in the order of PreparedCase's fields: swapping two would still compile. Each
    // field is read independently, so a bad one leaves the others set.
    return {WholeNumberIn(get("v1"), kVelocityMin, kVelocityMax), WholeNumberIn(get("v2"), kVelocityMin, kVelocityMax),
            WholeNumberIn(get("m1"), kMassMin, kMassMax), WholeNumberIn(get("m2"), kMassMin, kMassMax),
            RestitutionEntry(get("e"))};
}

PredictionLink PredictionOfFragment(std::string_view fragment) {
    const auto values = FragmentValues(fragment);
    // Unlike a missing name, a name with an empty value gives an engaged, empty view. The views
    // point into `values`, which stays alive during the call below.
    const auto get = [&values](std::string_view name) -> std::optional<std::string_view> {
        const auto found = values.find(name);
        if (found == values.end())
            return std::nullopt;
        return std::string_view(found->second);
    };
    return ParsePredictionLink(get("przewiduj"), get("poziom"), get("zadania"));
}

} // namespace kulomir
