// The catalogue as the program reads it: every text the core names, in every
// language, has a translation that keeps what the program relies on: the
// places of the numbers (%1, %2), one mnemonic where the Polish has one, the
// space that ends a run or a line of the terms of use, and the letters of its
// own language only.
#include "core/language.h"
#include "core/texts.h"
#include "model/description.h"

#include <QRegularExpression>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kulomir {

// Test output names the language by its code.
static void PrintTo(Language language, std::ostream* os) { *os << LanguageCode(language); }

namespace {

// Every Polish text the core names: the windows' texts, the information
// windows' texts and the runs of the description.
std::vector<std::string_view> CoreTexts() {
    std::vector<std::string_view> texts;
    for (int id = 0; id < static_cast<int>(TextId::Count); ++id)
        texts.push_back(TextOf(static_cast<TextId>(id)));
    for (const RichTextCall& call : DescriptionCalls())
        if (call.text)
            texts.push_back(TextOf(*call.text));
    return texts;
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The %1, %2, ... of a text, in order.
QStringList Placeholders(const QString& text) {
    QStringList found;
    for (const auto& match : QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// Mnemonic marks: a lone "&" ("&&" is an ampersand).
int Mnemonics(QString text) { return static_cast<int>(text.remove(QStringLiteral("&&")).count(QLatin1Char('&'))); }

bool HasLatin(const QString& word) {
    return std::any_of(word.begin(), word.end(),
                       [](QChar c) { return c.isLetter() && c.script() == QChar::Script_Latin; });
}
bool HasCyrillic(const QString& word) {
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

class Catalogue : public ::testing::TestWithParam<Language> {
  protected:
    void SetUp() override {
        const QString file = QStringLiteral("kulomir_") + QString::fromLatin1(LanguageCode(GetParam()));
        ASSERT_TRUE(translator_.load(file, QStringLiteral(":/i18n"))) << file.toStdString();
    }
    QString Translation(std::string_view source) const {
        return translator_.translate(std::string(kTextContext).c_str(), std::string(source).c_str());
    }

  private:
    QTranslator translator_;
};

TEST_P(Catalogue, EveryTextTheCoreNamesHasATranslation) {
    const std::vector<std::string_view> texts = CoreTexts();
    ASSERT_GT(texts.size(), 150u);
    for (std::string_view source : texts) {
        SCOPED_TRACE(std::string(source));
        EXPECT_FALSE(Translation(source).isEmpty());
    }
}

TEST_P(Catalogue, TranslationsKeepNumbersMnemonicsAndTheEndingSpace) {
    const QRegularExpression polishLetters(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    for (std::string_view text : CoreTexts()) {
        const QString source = FromUtf8(text);
        const QString translation = Translation(text);
        SCOPED_TRACE(source.toStdString() + " -> " + translation.toStdString());
        EXPECT_EQ(Placeholders(translation), Placeholders(source));
        EXPECT_EQ(Mnemonics(translation), Mnemonics(source));
        // Runs follow each other and lines of the terms of use end with a
        // space: a lost space glues two words, an added one shows.
        EXPECT_EQ(translation.endsWith(QLatin1Char(' ')), source.endsWith(QLatin1Char(' ')));
        if (!source.startsWith(QLatin1Char(' '))) {
            EXPECT_FALSE(translation.startsWith(QLatin1Char(' ')));
        }
        EXPECT_FALSE(translation.contains(QStringLiteral("  ")) && !source.contains(QStringLiteral("  ")));
        EXPECT_FALSE(translation.contains(polishLetters));
        for (const QString& word : translation.split(QRegularExpression(QStringLiteral("[^\\w’']+")))) {
            if (GetParam() == Language::English) {
                EXPECT_FALSE(HasCyrillic(word)) << word.toStdString();
            } else {
                // A Latin letter inside a Cyrillic word looks right and reads
                // wrong: a screen reader spells it, a search misses it.
                EXPECT_FALSE(HasCyrillic(word) && HasLatin(word)) << word.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Translated, Catalogue, ::testing::Values(Language::Ukrainian, Language::English),
                         [](const ::testing::TestParamInfo<Language>& param) {
                             return std::string(LanguageCode(param.param));
                         });

} // namespace
} // namespace kulomir
