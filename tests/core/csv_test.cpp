// The one CSV field writer, for the trace's commas and the saved table's
// semicolons alike.
#include "core/csv.h"

#include <gtest/gtest.h>

namespace kulomir {
namespace {

// Quoted exactly when the field holds the separator in use, a quote or a
// line break; its quotes doubled.
TEST(CsvFieldTest, QuotedOnlyForTheSeparatorInUseAQuoteOrALineBreak) {
    const struct {
        const char* field;
        char separator;
        const char* written;
    } cases[] = {
        {"4,00", ',', "\"4,00\""},         {"4,00", ';', "4,00"}, // a decimal comma between semicolons stands as it is
        {"a;b", ';', "\"a;b\""},           {"a;b", ',', "a;b"},
        {"Zderzenie", ';', "Zderzenie"},   {"say \"hi\"", ';', "\"say \"\"hi\"\"\""},
        {"\"", ',', "\"\"\"\""},           {"two\r\nlines", ';', "\"two\r\nlines\""},
        {"cr\ronly", ',', "\"cr\ronly\""}, {"", ';', ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        std::string out = "x";
        AppendCsvField(out, c.field, c.separator);
        EXPECT_EQ(out, std::string("x") + c.written) << "appended after what was there";
    }
}

} // namespace
} // namespace kulomir
