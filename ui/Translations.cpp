#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

const QString Folder = QStringLiteral(":/i18n");

} // namespace

TTranslations::TTranslations(const QLocale& Locale)
{
    // The resource lives in a static library, whose parts are linked only
    // when something names them.
    Q_INIT_RESOURCE(translations);
    // The first of the user's languages that the program has; English
    // when it has none of them.
    if (!Program.load(Locale, QStringLiteral("voronoi"), QStringLiteral("_"), Folder) &&
        !Program.load(QStringLiteral("voronoi_en"), Folder))
        return;
    QCoreApplication::installTranslator(&Program);
    QLocale Spoken(Language());
    // The route's figures are separated by commas already.
    Spoken.setNumberOptions(QLocale::OmitGroupSeparator);
    if (Toolkit.load(Spoken, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&Toolkit);
    QLocale::setDefault(Spoken);
}

TTranslations::~TTranslations()
{
    QLocale::setDefault(Before);
    QCoreApplication::removeTranslator(&Toolkit);
    QCoreApplication::removeTranslator(&Program);
}

QString TTranslations::Language() const
{
    return Program.language().section(QLatin1Char('_'), 0, 0);
}
