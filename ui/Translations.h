#pragma once
// The languages the window speaks: Czech under a Czech locale, English under
// any other. The texts are written in the code as the window's first design
// had them, some Czech and most English; each language is a translation of
// them (ui/translations/voronoi_cs.ts and voronoi_en.ts), compiled into the
// program as :/i18n/voronoi_cs.qm and voronoi_en.qm. Under Czech, Qt's own
// translation (qtbase_cs.qm, from Qt's translations folder) makes the
// standard buttons and the file dialogs Czech too.
//
// A text the user reads is translated where it is shown: the window's own
// through tr() (context TForm1), those that travel as std::string through
// the message and dialog interfaces in the Qt layer (MessageTranslation.h,
// context Message). A new text is written in the code in either way (one
// with variable parts as a form in MessageForm.h), and goes, with its
// translation, into both voronoi_cs.ts and voronoi_en.ts (a text already in
// a file's language translates to itself); the build compiles them, and
// TranslationTest checks that both files hold the same texts, translated.
#include <QLocale>
#include <QString>
#include <QTranslator>

class TTranslations {
public:
    // Installs the translations for Locale's languages, and numbers written
    // as that language writes them; within the application object's life.
    explicit TTranslations(const QLocale& Locale);
    // Takes them out again: the texts made from then on are the source texts.
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // The language installed: "cs" or "en".
    QString Language() const;

private:
    QTranslator Program;
    QTranslator Toolkit;
    QLocale Before;
};
