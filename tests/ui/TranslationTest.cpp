// The window's two languages: the translation files are complete and each
// of their texts is in the language it is for, the translators load for a
// locale, and messages made from forms come out translated whole.
#include "MessageForm.h"
#include "MessageTranslation.h"
#include "TranslationFiles.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using TKey = std::tuple<QString, QString, QString>;

// Keys each entry by context, source and comment, which together tell one message from another. A
// second entry with the same key keeps the first and fails the test.
std::map<TKey, TTsEntry> ByKey(const std::vector<TTsEntry>& Entries)
{
    std::map<TKey, TTsEntry> Keyed;
    for (const TTsEntry& Entry : Entries) {
        const bool New = Keyed.emplace(TKey{Entry.Context, Entry.Source, Entry.Comment}, Entry).second;
        EXPECT_TRUE(New) << "twice: " << Entry.Source.toStdString();
    }
    return Keyed;
}

// Gathers the placeholders %1 to %9 into a set, so order and repetition don't count: "%2 of %1,
// %1" gives {%1, %2}.
std::set<QString> Placeholders(const QString& Text)
{
    std::set<QString> Found;
    for (auto Match = QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(Text); Match.hasNext();)
        Found.insert(Match.next().captured());
    return Found;
}

} // namespace

TEST(TTranslationFilesTest, EveryTextIsTranslatedIntoBothLanguages)
{
    const std::map<TKey, TTsEntry> English = ByKey(ReadTs("en"));
    const std::map<TKey, TTsEntry> Czech = ByKey(ReadTs("cs"));
    ASSERT_FALSE(English.empty());
    std::set<TKey> EnglishKeys, CzechKeys;
    for (const auto& [Key, Entry] : English) EnglishKeys.insert(Key);
    for (const auto& [Key, Entry] : Czech) CzechKeys.insert(Key);
    // Keys found in only one file fail here, so the loop below checks only keys that both files
    // hold.
    EXPECT_EQ(EnglishKeys, CzechKeys) << "both files hold the same source texts";

    for (const auto& [Key, En] : English) {
        const std::string Source = En.Source.toStdString();
        const auto Cs = Czech.find(Key);
        if (Cs == Czech.end()) continue;
        for (const TTsEntry* Entry : {&En, &Cs->second}) {
            // An entry with any type attribute, as Qt Linguist marks unfinished or obsolete ones,
            // fails, whatever its text.
            EXPECT_TRUE(Entry->Type.isEmpty()) << Source << ": " << Entry->Type.toStdString();
            EXPECT_FALSE(Entry->Translation.isEmpty()) << Source;
            // Both translations must use the same placeholders as the source, or filling the
            // message would lose a part or leave a bare %N.
            EXPECT_EQ(Placeholders(Entry->Translation), Placeholders(En.Source)) << Source;
        }
        // Czech letters in the English translation show Czech text that was left untranslated.
        EXPECT_FALSE(En.Translation.contains(CzechLetters)) << Source;
        // A text is in one of the languages already: the other one turns
        // it into its own.
        EXPECT_TRUE(En.Translation != En.Source || Cs->second.Translation != En.Source) << Source;
    }
}

// Each message form's text must be in the English file under the message context with an empty
// comment, since that is the key the lookup builds.
TEST(TTranslationFilesTest, EveryMessageFormIsTranslated)
{
    const std::map<TKey, TTsEntry> English = ByKey(ReadTs("en"));
    for (const TMessageForm* Form : AllMessageForms)
        EXPECT_TRUE(English.contains(TKey{MessageContext, QString::fromUtf8(Form->Text), QString()})) << Form->Text;
}

// --- Loading ------------------------------------------------------------------------------

struct TLocaleCase {
    // Names the case in test names and, through PrintTo, in failure output.
    const char* Name;
    QLocale::Language Language;
    QLocale::Territory Territory;
    // The language code that Language() must report, which also picks the default locale expected
    // afterwards.
    const char* Spoken;
    // What Qt's own Save As dialog is called then.
    const char* SaveAs;
};

void PrintTo(const TLocaleCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TLocaleTest : public ::testing::TestWithParam<TLocaleCase> {};

// German and the C locale both expect English: any locale other than Czech falls back to it.
TEST_P(TLocaleTest, SpeaksCzechUnderCzechAndEnglishUnderAnyOther)
{
    const TLocaleCase& C = GetParam();
    {
        // Made inside its own block so that the checks after the block run once the object is
        // destroyed.
        const TTranslations Translations(QLocale(C.Language, C.Territory));
        EXPECT_EQ(Translations.Language().toStdString(), C.Spoken);
        // Qt's own file dialog text is checked too, so Qt's translations must load for the locale
        // as well as the program's own.
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As").toStdString(), C.SaveAs);
        // Constructing the object also sets the default locale: Czech for Czech and English for
        // every other case here.
        EXPECT_EQ(QLocale().language(), C.Spoken == std::string("cs") ? QLocale::Czech : QLocale::English);
    }
    // Gone with the object: the source texts again.
    EXPECT_EQ(TranslatedMessage("Cesta nenalezena"), "Cesta nenalezena");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TLocaleTest,
    ::testing::Values(TLocaleCase{"Czech", QLocale::Czech, QLocale::Czechia, "cs", "Uložit jako"},
                      TLocaleCase{"English", QLocale::English, QLocale::UnitedKingdom, "en", "Save As"},
                      TLocaleCase{"German", QLocale::German, QLocale::Germany, "en", "Save As"},
                      TLocaleCase{"C", QLocale::C, QLocale::AnyTerritory, "en", "Save As"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- Messages made of paragraphs and forms --------------------------------------------------

struct TMessageCase {
    // Source is a std::string rather than a literal so that cases can be built with FillForm.
    const char* Name;
    std::string Source;
    const char* English;
    const char* Czech;
};

void PrintTo(const TMessageCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TMessageTranslationTest : public ::testing::TestWithParam<TMessageCase> {};

// The English object is destroyed before the Czech one is made, so the two are never loaded at the
// same time.
TEST_P(TMessageTranslationTest, TranslatesParagraphByParagraphAndFormsWithTheirParts)
{
    const TMessageCase& C = GetParam();
    {
        const TTranslations English(QLocale(QLocale::English));
        EXPECT_EQ(TranslatedMessage(C.Source).toStdString(), C.English);
    }
    const TTranslations Czech(QLocale(QLocale::Czech));
    EXPECT_EQ(TranslatedMessage(C.Source).toStdString(), C.Czech);
}

using namespace MessageForm;

// The cases cover a Czech source that English translates, paragraphs translated one by one, forms
// nested in paragraphs and in other forms, and parts that look like messages or hold placeholders
// or the form's own quotes and colon. Those parts stay as given, while Czech puts its own
// quotation marks around them. A text that matches no entry comes out unchanged in both languages.
INSTANTIATE_TEST_SUITE_P(
    Messages, TMessageTranslationTest,
    ::testing::Values(
        TMessageCase{"Czech", "Cesta nenalezena", "No route found", "Cesta nenalezena"},
        TMessageCase{"Paragraphs", "Cesta nenalezena\n\nStart is nearer to a point than the robot's radius.",
                     "No route found\n\nStart is nearer to a point than the robot's radius.",
                     "Cesta nenalezena\n\nStart je k některému bodu blíž, než je poloměr robota."},
        TMessageCase{"FormInAParagraph", "Cesta nenalezena\n\n" + FillForm(NoWayForRobot, {"16"}),
                     "No route found\n\nNo way between Start and Target is wide enough for a robot of radius 16.",
                     "Cesta nenalezena\n\nMezi Startem a Cílem nevede žádná cesta dost široká pro robota o "
                     "poloměru 16."},
        // The reason after the name is a message of its own, from a form too.
        TMessageCase{"FormInAForm", FillForm(CannotReadPast, {"/tmp/a.txt", "4", FillForm(LineLongerThan, {"255"})}),
                     "Cannot read \"/tmp/a.txt\" past line 4: line longer than 255 characters",
                     "Nelze číst „/tmp/a.txt“ za řádkem 4: řádek delší než 255 znaků"},
        // Names and a file's text are parts, never translated, whatever
        // they say; placeholders in them stay.
        TMessageCase{"NameThatReadsLikeAMessage", FillForm(CannotOpen, {"File not found", "File not found"}),
                     "Cannot open \"File not found\": File not found",
                     "Nelze otevřít „File not found“: soubor nebyl nalezen"},
        TMessageCase{"LineThatReadsLikeAMessage", FillForm(NotAnInteger, {"File not found"}),
                     "'File not found' is not a valid integer value", "„File not found“ není platné celé číslo"},
        TMessageCase{"PlaceholderInAName", FillForm(CannotSave, {"%2.png", "the picture cannot be made into PNG"}),
                     "Cannot save \"%2.png\": the picture cannot be made into PNG",
                     "Nelze uložit „%2.png“: obrázek nelze převést do PNG"},
        TMessageCase{"NameWithTheFormsPunctuation", FillForm(CannotOpen, {"a\": b.txt", "File not found"}),
                     "Cannot open \"a\": b.txt\": File not found", "Nelze otevřít „a\": b.txt“: soubor nebyl nalezen"},
        TMessageCase{"Unknown", "thrown by a handler", "thrown by a handler", "thrown by a handler"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
