#include "MessageTranslation.h"

#include "MessageForm.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <optional>
#include <vector>

namespace {

QString Translated(const QString& Source)
{
    return QCoreApplication::translate(MessageContext, Source.toUtf8().constData());
}

// The pattern that matches the texts Form makes: its own text literally,
// each %N a part, which takes as little as it can or, Greedy, as much.
QRegularExpression PatternOf(const TMessageForm& Form, bool Greedy)
{
    static const QRegularExpression Placeholder(QStringLiteral("%([1-9])"));
    const QString Text = QString::fromUtf8(Form.Text);
    QString Pattern = QStringLiteral("^");
    qsizetype At = 0;
    for (auto Match = Placeholder.globalMatch(Text); Match.hasNext();) {
        const QRegularExpressionMatch Found = Match.next();
        Pattern += QRegularExpression::escape(Text.mid(At, Found.capturedStart() - At));
        Pattern += QStringLiteral("(?<p%1>.*%2)").arg(Found.captured(1), Greedy ? "" : "?");
        At = Found.capturedEnd();
    }
    Pattern += QRegularExpression::escape(Text.mid(At)) + QStringLiteral("$");
    return QRegularExpression(Pattern, QRegularExpression::DotMatchesEverythingOption);
}

QString TranslatedParagraph(const QString& Paragraph);

// Form's parts in Paragraph, the message among them translated; nothing
// when Form did not make Paragraph. Where a name, or a file's text, holds
// the form's own punctuation, the parts can be cut in more than one way: the
// cut that leaves a message that translates is the right one.
std::optional<std::vector<std::string>> PartsOf(const TMessageForm& Form, const QString& Paragraph)
{
    std::optional<std::vector<std::string>> First;
    for (const bool Greedy : {false, true}) {
        const QRegularExpressionMatch Match = PatternOf(Form, Greedy).match(Paragraph);
        if (!Match.hasMatch()) return std::nullopt;
        std::vector<std::string> Parts;
        bool Translates = Form.MessagePart == 0;
        for (int Number = 1; Number <= 9; ++Number) {
            const QString Name = QStringLiteral("p%1").arg(Number);
            if (Match.capturedStart(Name) < 0) break;
            QString Part = Match.captured(Name);
            if (Number == Form.MessagePart) {
                const QString Translation = TranslatedParagraph(Part);
                Translates = Translation != Part;
                Part = Translation;
            }
            Parts.push_back(Part.toStdString());
        }
        if (Translates) return Parts;
        if (!First) First = Parts;
    }
    return First;
}

// Paragraph filled in from Form, translated; nothing when Form did not make it.
std::optional<QString> TranslatedFromForm(const TMessageForm& Form, const QString& Paragraph)
{
    const std::optional<std::vector<std::string>> Parts = PartsOf(Form, Paragraph);
    if (!Parts) return std::nullopt;
    const std::string Translation = Translated(QString::fromUtf8(Form.Text)).toStdString();
    return QString::fromStdString(FillForm(Translation.c_str(), *Parts));
}

QString TranslatedParagraph(const QString& Paragraph)
{
    const QString Whole = Translated(Paragraph);
    if (Whole != Paragraph) return Whole;
    for (const TMessageForm* Form : AllMessageForms)
        if (const std::optional<QString> Filled = TranslatedFromForm(*Form, Paragraph)) return *Filled;
    return Paragraph;
}

} // namespace

QString TranslatedMessage(const std::string& Text)
{
    QStringList Paragraphs = QString::fromStdString(Text).split(QStringLiteral("\n\n"));
    for (QString& Paragraph : Paragraphs) Paragraph = TranslatedParagraph(Paragraph);
    return Paragraphs.join(QStringLiteral("\n\n"));
}
