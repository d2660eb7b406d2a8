// Reads a trace back for the tests: CSV rows split into fields (quotes as
// CSV writes them) and the numbers parsed back to the exact doubles.
#pragma once

#include "core/sim_state.h"

#include <charconv>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kulomir::cli::testing_support {

inline std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"' && fields.back().empty()) {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

template <typename Number> Number ParseNumber(const std::string& text) {
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("not a number: '" + text + "'");
    return value;
}

struct TraceRow {
    long long frame = 0;
    TSimState s; // x1, v1, x2, v2, px1, px2, tip1, tip2, collided
    std::string text1, text2;
    double p = 0.0, ke = 0.0; // total momentum and kinetic energy
};

// The rows after the header; the header is checked by the caller.
inline std::vector<TraceRow> ReadTrace(const std::string& csv, std::string* header = nullptr) {
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    if (header)
        *header = line;
    std::vector<TraceRow> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = SplitCsvLine(line);
        if (f.size() != 14)
            throw std::runtime_error("row with " + std::to_string(f.size()) + " fields: " + line);
        TraceRow row;
        row.frame = ParseNumber<long long>(f[0]);
        row.s.x1 = ParseNumber<double>(f[1]);
        row.s.v1 = ParseNumber<double>(f[2]);
        row.s.x2 = ParseNumber<double>(f[3]);
        row.s.v2 = ParseNumber<double>(f[4]);
        row.s.px1 = ParseNumber<std::int32_t>(f[5]);
        row.s.px2 = ParseNumber<std::int32_t>(f[6]);
        row.s.tip1 = ParseNumber<std::int32_t>(f[7]);
        row.s.tip2 = ParseNumber<std::int32_t>(f[8]);
        row.s.collided = ParseNumber<std::int32_t>(f[9]);
        row.text1 = f[10];
        row.text2 = f[11];
        row.p = ParseNumber<double>(f[12]);
        row.ke = ParseNumber<double>(f[13]);
        rows.push_back(row);
    }
    return rows;
}

} // namespace kulomir::cli::testing_support
