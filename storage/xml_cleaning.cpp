#include "storage/xml_cleaning.h"

#include "storage/safe_file.h"
#include "texts/texts.h"

#include <QRegularExpression>

#include <utility>
#include <vector>

// Offset of the first byte that breaks UTF-8 (or is a NUL), or -1.
qsizetype FirstBadUtf8Byte(const QByteArray &b)
{
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData());
    const qsizetype n = b.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        int more;
        uint32_t cp;
        if (c == 0)
            return i;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            cp = c & 0x07;
        } else {
            return i;
        }
        for (int k = 1; k <= more; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += more + 1;
    }
    return -1;
}

// pugixml turns any numeric character reference into its UTF-8 bytes. For
// character 0 (`&#0;`) that ends the text it is in, and the rest is lost;
// for a surrogate (`&#xD800;`) or a number past U+10FFFF it gives bytes
// that are no UTF-8, which a kept comment or element would then carry into
// the saved file, and that file would not load again. XML allows none of
// them, so each is read as U+FFFD, which shows where it stood. Answers how
// many there were.
int ReplaceForbiddenReferences(QByteArray &Text)
{
    if (!Text.contains("&#"))
        return 0;
    static const QRegularExpression reference(QStringLiteral("&#([0-9]+|[xX][0-9A-Fa-f]+);"));
    const QString text = QString::fromUtf8(Text);
    QString out;
    qsizetype from = 0;
    int count = 0;
    for (auto m = reference.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch r = m.next();
        QStringView digits = r.capturedView(1);
        const bool hex = digits.front() == u'x' || digits.front() == u'X';
        if (hex)
            digits = digits.mid(1);
        while (digits.size() > 1 && digits.front() == u'0')
            digits = digits.mid(1);
        bool ok = false;
        const qulonglong cp = digits.size() <= 8 ? digits.toULongLong(&ok, hex ? 16 : 10) : 0;
        if (ok && cp != 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF))
            continue;
        out += QStringView(text).mid(from, r.capturedStart() - from);
        out += QLatin1String("&#xFFFD;");
        from = r.capturedEnd();
        ++count;
    }
    if (count > 0)
        Text = out.append(QStringView(text).mid(from)).toUtf8();
    return count;
}

// The general entities that a document type declares with a plain text
// value (`<!ENTITY hol "Holiday">`, character references allowed) are put in place of their references
// (`&hol;`), so that a saved file, which has no document type, keeps their
// text. Values with markup or further references, and entities from
// elsewhere (SYSTEM, PUBLIC), are not expanded. Answers the names expanded
// and those left as they stand.
std::pair<QStringList, QStringList> ExpandOwnEntities(QByteArray &Text, qint64 Limit)
{
    const qsizetype doctype = Text.indexOf("<!DOCTYPE");
    if (doctype < 0)
        return {};
    // The internal subset runs from '[' to the ']' that quotes do not hide.
    qsizetype i = doctype + 9, open = -1, end = -1;
    char quote = 0;
    for (; i < Text.size(); ++i) {
        const char c = Text[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[' && open < 0) {
            open = i;
        } else if (c == ']' && open >= 0 && end < 0) {
            end = i;
        } else if (c == '>' && (open < 0 || end >= 0)) {
            break;
        }
    }
    if (open < 0 || end < 0 || i >= Text.size())
        return {};
    const QString subset = QString::fromUtf8(Text.mid(open + 1, end - open - 1));
    static const QRegularExpression declaration(
        QStringLiteral("<!ENTITY\\s+(%?)\\s*([A-Za-z_:][A-Za-z0-9_:.-]*)\\s+(\"([^\"]*)\"|'([^']*)'|[^>]*)\\s*>"));
    std::vector<std::pair<QByteArray, QByteArray>> values;
    QStringList expanded, left;
    for (auto m = declaration.globalMatch(subset); m.hasNext();) {
        const QRegularExpressionMatch d = m.next();
        if (!d.captured(1).isEmpty())
            continue; // a parameter entity serves the declarations only
        const QString name = d.captured(2);
        const bool quoted = d.capturedStart(4) >= 0 || d.capturedStart(5) >= 0;
        const QString value = d.capturedStart(4) >= 0 ? d.captured(4) : d.captured(5);
        static const QRegularExpression characterReferences(QStringLiteral("&#([0-9]+|x[0-9A-Fa-f]+);"));
        if (!quoted || QString(value).remove(characterReferences).contains(u'&') || value.contains(u'<')) {
            left << name;
            continue;
        }
        QString escaped = value;
        escaped.replace(u'"', QStringLiteral("&quot;")).replace(u'\'', QStringLiteral("&apos;"));
        values.emplace_back((u'&' + name + u';').toUtf8(), escaped.toUtf8());
        expanded << name;
    }
    if (values.empty())
        return {expanded, left};
    QByteArray body = Text.mid(i + 1);
    for (const auto &[reference, value] : values) {
        body.replace(reference, value);
        if (body.size() > Limit)
            throw EFileError(TMessage(Text::EntitiesTooLarge, {Limit / (1024 * 1024)}));
    }
    Text = Text.left(i + 1) + body;
    return {expanded, left};
}
