/*
 * Reads one language's translation file with a streaming XML reader. It keeps the last context
 * name seen and opens a fresh entry at each message element, which the source, comment and
 * translation elements after it then fill. A file that won't open or parse is recorded as a
 * non-fatal test failure, so the caller still gets a list, possibly an empty one.
 */
#pragma once
// The translation sources as the tests read them: every entry of
// ui/translations/voronoi_LANGUAGE.ts.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

struct TTsEntry {
    QString Context, Source, Comment, Translation, Type;
};

inline std::vector<TTsEntry> ReadTs(const QString& Language)
{
    QFile File(QStringLiteral(VORONOI_TRANSLATIONS_DIR "/voronoi_%1.ts").arg(Language));
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << File.fileName().toStdString();
    std::vector<TTsEntry> Entries;
    QString Context;
    QXmlStreamReader Xml(&File);
    while (!Xml.atEnd()) {
        if (Xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString Name = Xml.name().toString();
        // The source, comment and translation elements below all write into the newest entry, so
        // they must only come inside a message.
        if (Name == u"message") Entries.push_back({Context, {}, {}, {}, {}});
        // The type attribute is taken first, because reading the element's text below moves the
        // reader past its start tag and attributes.
        if (Name == u"translation") Entries.back().Type = Xml.attributes().value("type").toString();
        if (Name == u"name") Context = Xml.readElementText();
        if (Name == u"source") Entries.back().Source = Xml.readElementText();
        if (Name == u"comment") Entries.back().Comment = Xml.readElementText();
        if (Name == u"translation") Entries.back().Translation = Xml.readElementText();
    }
    EXPECT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
    return Entries;
}

// A letter that only Czech, of the two languages, writes.
inline const QRegularExpression CzechLetters(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
