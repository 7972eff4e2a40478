// The localisation table: completeness, range handling, the texts other code
// compares or measures, and the letters the game's fonts have to carry.
#include "shell/localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace {

// These are the table's language indexes, and the columns of k_measured follow the same order.
constexpr int k_english = 0, k_spanish = 1, k_norwegian = 2, k_french = 3;

// Restores the game-wide language after each test that changes it.
class LocalizationLanguage : public ::testing::Test {
protected:
    // The language is shared by the whole program. TearDown runs even when an assertion fails, so
    // a failed test cannot leave its language to the next one.
    void TearDown() override { game_language() = m_saved; }
    // Read while the fixture is constructed, before the test body can change it.
    int m_saved = game_language();
};

// Throws if the id or language has no text, which fails the calling test. The copy lets callers
// join texts with numbers.
std::string text(int id, int language) { return std::string(localization(id, language).value()); }

TEST(Localization, EveryCellHoldsAText) {
    for (int language = 0; language < k_language_count; ++language)
        for (int id = 1; id <= k_text_count; ++id) {
            auto t = localization(id, language);
            // Fatal, because the next line dereferences the optional.
            ASSERT_TRUE(t.has_value()) << "id " << id << " language " << language;
            EXPECT_FALSE(t->empty()) << "id " << id << " language " << language;
        }
}

TEST(Localization, OutOfRangeGivesNoText) {
    // Ids start at 1 and end at 141, so 0 and 142 are the nearest bad values on either side.
    const int bad_ids[] = {0, -1, 142, 1000};
    for (int id : bad_ids)
        for (int language = 0; language < k_language_count; ++language)
            EXPECT_FALSE(localization(id, language).has_value()) << "id " << id;
    const int bad_languages[] = {-1, 4, 99};
    // The ids are the first, one from the middle and the last, all valid, so the language alone
    // must cause the refusal.
    for (int language : bad_languages)
        for (int id : {1, 52, 141}) EXPECT_FALSE(localization(id, language).has_value()) << "language " << language;
}

TEST_F(LocalizationLanguage, FollowsTheGameLanguageAtEachCall) {
    game_language() = k_english;
    EXPECT_EQ(localization(52), "Press Anywhere To Start!");
    game_language() = k_norwegian;
    EXPECT_EQ(localization(51), "Høy\npoengsum: ");
    // A stored copy stays Norwegian after the switch, so code that keeps a text must fetch it
    // again when the language changes.
    std::string stored(localization(136).value());
    game_language() = k_french;
    EXPECT_EQ(localization(136), "SAUT");
    EXPECT_EQ(stored, "HOPPE");
    // The setting itself accepts any number, and the lookup has to refuse a language outside 0 to
    // 3.
    game_language() = 4;
    EXPECT_FALSE(localization(52).has_value());
    game_language() = -1;
    EXPECT_FALSE(localization(1).has_value());
}

// The view points at string literals, which live as long as the program.
struct Quoted {
    int id;
    int language;
    std::string_view text;
};

// Texts whose exact wording other code depends on: joined with numbers, compared, or quoted.
constexpr Quoted k_quoted[] = {
    {1, k_english, "Welcome to Super Brixo's World!\nWe will start with a short tutorial."},
    {1, k_french, "Bienvenue dans le Monde de Super Brixo !\nNous allons commencer par un petit tutoriel."},
    {2, k_english, "Press A to jump,\nmaintain it \nto jump higher"},
    {17, k_spanish, "Puntuación: "},
    {18, k_french, "Pièces : "},
    {27, k_english, "It really helps\nus improving\nour games!"},
    {28, k_norwegian, "Ikke nok mynter"},
    {33, k_french, "pour 250 pièces ?"},
    {33, k_english, "for 250 coins?"},
    {50, k_norwegian, "Liv: "},
    {51, k_french, "Meilleur\nscore : "},
    {67, k_english, "Tutorial - Level 1"},
    {71, k_english, "Tutorial - Level 5"},
    {72, k_english, "World 1 - Level 1"},
    {76, k_english, "World 1 - Level 5"},
    {77, k_english, "World 2 - Level 1"},
    {101, k_english, "World 6 - Level 5"},
    {102, k_spanish, "Estrellas insuficientes"},
    {106, k_norwegian, "til "},
    {107, k_french, " des étoiles ?"},
    {119, k_spanish, " monedas?"},
    {121, k_english, "Santa Claus is\ncoming, to town!\nHO HO HO!"},
    {135, k_english, "WORLD"},
    {137, k_spanish, "CORRER"},
    {139, k_english, "Would you like to close Super Brixo?"},
    {140, k_english, "Yes"},
    {141, k_english, "No"},
};

TEST(Localization, QuotedTextsAreExact) {
    // Compares the optional directly, so a missing text counts as a mismatch instead of throwing.
    for (const Quoted& q : k_quoted) EXPECT_EQ(localization(q.id, q.language), q.text) << "id " << q.id;
}

struct Lengths {
    int id;
    // Counts decide the drawing size: text 21 has 11 characters in Norwegian, more than 9, and is
    // scaled to 0.8, while its 7 in English are not. A reworded caption may cross such a limit, so
    // check the limit before updating a number here.
    std::size_t chars[k_language_count];  // English, Spanish, Norwegian, French
};

// Captions whose font or scale is chosen by character count (spaces included).
constexpr Lengths k_measured[] = {
    {21, {7, 8, 11, 8}},   // > 9: drawn at 0.8
    {40, {4, 6, 6, 8}},    // > 7: smaller font
    {41, {5, 6, 8, 8}},
    {42, {6, 6, 6, 6}},
    {43, {6, 8, 8, 8}},
    {57, {6, 6, 6, 6}},    // > 7, > 9: smaller, smallest
    {58, {8, 8, 8, 8}},
    {59, {3, 7, 5, 7}},    // < 5: drawn larger
    {60, {5, 7, 7, 7}},
    {61, {8, 8, 7, 6}},
};

TEST(Localization, MeasuredCaptionsCountCharactersNotBytes) {
    for (const Lengths& m : k_measured)
        for (int language = 0; language < k_language_count; ++language)
            EXPECT_EQ(text_length(text(m.id, language)), m.chars[language]) << "id " << m.id << " language " << language;
}

TEST(Localization, SkillRowLabelsDifferInEveryLanguage) {
    for (int language = 0; language < k_language_count; ++language) {
        // A set drops duplicates, so a size of 3 means that all three labels differ.
        std::set<std::string> labels{text(136, language), text(137, language), text(138, language)};
        EXPECT_EQ(labels.size(), 3u) << "language " << language;
    }
}

// The dialog box closes itself when its title is text 28 or 102, and starts the
// coins video when its third line is text 33: no other title or third line may match.
TEST(Localization, ComparedDialogTextsMatchOnlyThemselves) {
    const int other_titles[] = {23, 34, 103, 125};
    const int other_third_lines[] = {26, 37, 117, 128, 131, 134};
    // Each language is checked on its own, since two texts that differ in English may share one
    // translation.
    for (int language = 0; language < k_language_count; ++language) {
        for (int title : other_titles) {
            EXPECT_NE(text(title, language), text(28, language)) << "title " << title;
            EXPECT_NE(text(title, language), text(102, language)) << "title " << title;
        }
        EXPECT_NE(text(28, language), text(102, language));
        for (int line : other_third_lines) EXPECT_NE(text(line, language), text(33, language)) << "line " << line;
        // These lines are put together around a number. 250 is used because text 33 itself
        // contains it, which makes it the number most likely to produce the same wording.
        EXPECT_NE("250" + text(119, language), text(33, language));
        EXPECT_NE(text(106, language) + "250" + text(107, language), text(33, language));
    }
    // A fixed English line matches only while the game speaks English.
    for (int language : {k_spanish, k_norwegian, k_french}) {
        EXPECT_NE(text(28, language), "Not enough coins");
        EXPECT_NE(text(33, language), "for 250 coins?");
    }
}

// Only letters the game's fonts carry: ASCII, line breaks and this short list.
TEST(Localization, UsesOnlyLettersTheFontsCarry) {
    // Stored as whole code points, so each letter is one element and can be looked up directly
    // after decoding.
    const std::u32string extra = U"¡¿áéíñóåæøÅØàâèéëîôùûÉ";
    for (int language = 0; language < k_language_count; ++language)
        for (int id = 1; id <= k_text_count; ++id) {
            const std::string t = text(id, language);
            for (std::size_t i = 0; i < t.size();) {
                // Unsigned, so that bytes from 0x80 upwards do not turn negative where char is
                // signed.
                unsigned char c = static_cast<unsigned char>(t[i]);
                char32_t cp;
                std::size_t n;
                // The lead byte's high bits give the sequence length, and its low bits start the
                // code point. For é, bytes C3 A9, this gives n = 2 and cp = 3.
                if (c < 0x80) { cp = c; n = 1; }
                else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; n = 2; }
                else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; n = 3; }
                else { cp = c & 0x07; n = 4; }
                // Must come before the next loop, which would otherwise read past the end of a
                // text cut off inside a letter.
                ASSERT_LE(i + n, t.size()) << "truncated UTF-8 in id " << id;
                // Every further byte adds six bits: for é, 3 * 64 + 0x29 is 233, or U+00E9.
                for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
                // Line breaks are the one control character allowed, so a tab or 0x7F fails.
                const bool ok = cp == U'\n' || (cp >= 0x20 && cp < 0x7F) || extra.find(cp) != std::u32string::npos;
                EXPECT_TRUE(ok) << "id " << id << " language " << language << " code point " << std::hex
                                << static_cast<unsigned>(cp);
                // Steps over the whole sequence, so the next pass starts on a lead byte.
                i += n;
            }
        }
}

// Translations keep each row's line breaks and its leading and trailing spaces,
// except the rows whose own translations deliberately differ.
TEST(Localization, TranslationsKeepTheShapeOfTheEnglish) {
    // These rows skip all three shape checks in all languages, so add an id only when its
    // translation has to differ.
    const std::set<int> own_shape{41, 43, 51, 58};
    for (int id = 1; id <= k_text_count; ++id) {
        if (own_shape.count(id)) continue;
        const std::string en = text(id, k_english);
        for (int language : {k_spanish, k_norwegian, k_french}) {
            const std::string t = text(id, language);
            // Line breaks are written into the texts by hand, so a lost or extra one changes the
            // number of lines drawn.
            EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), std::count(en.begin(), en.end(), '\n')) << "id " << id;
            // Edge spaces matter where texts are joined with numbers: without the one ending "til
            // ", the digits would touch the word. front() and back() need a non-empty text, which
            // EveryCellHoldsAText checks.
            EXPECT_EQ(t.front() == ' ', en.front() == ' ') << "id " << id << " language " << language;
            EXPECT_EQ(t.back() == ' ', en.back() == ' ') << "id " << id << " language " << language;
        }
    }
}

}  // namespace
