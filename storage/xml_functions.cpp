/*
 * Converts single values between program types and the text of pugixml nodes. Writers format a
 * value and append it as a new child or attribute. Readers find the first match by name, take its
 * text and pass it through one of the parsers, falling back to the caller's default when a step
 * gives nothing. Booleans build on the integer parser, and strings pass through the line break
 * pair instead. Nothing replaces what is already there, so after two writes of one name the first
 * value is the one read.
 */
#include "storage/xml_functions.h"

#include <QLocale>

#include <cstring>

namespace {

// Set as plain text, so pugixml's usual escaping saves its ampersand as "&amp;" and parsing hands
// these five characters back. Left unescaped, the reference would be parsed into a bare CR that
// DecodeLineBreaks does not match.
const QString kEncodedBreak = QStringLiteral("&#xD;");
const QString kBreak = QStringLiteral("\r\n");

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The text of an element: empty without children, the one text or CDATA
// child's text, otherwise nothing.
std::optional<QString> elementText(pugi::xml_node e)
{
    pugi::xml_node first = e.first_child();
    if (!first)
        return QString();
    // A second child of whatever kind, even a comment beside the text, makes the element
    // unreadable as a single value, so the readers give their default.
    if (first.next_sibling() ||
        (first.type() != pugi::node_pcdata && first.type() != pugi::node_cdata))
        return std::nullopt;
    return text(first.value());
}

// Only elements carry attributes.
pugi::xml_attribute attributeOf(pugi::xml_node node, const char *name)
{
    return node.type() == pugi::node_element ? node.attribute(name) : pugi::xml_attribute();
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// A plain decimal fraction, "1.5" or "-.25", with "." or the user's decimal
// separator. Answers whether it is one, and whether it is zero.
std::optional<bool> parseFractionIsZero(QStringView t)
{
    qsizetype i = 0;
    while (i < t.size() && t[i] == u' ')
        ++i;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    const QString separator = QLocale().decimalPoint();
    bool digits = false, zero = true, point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            digits = true;
            zero = zero && c == u'0';
        } else if (!point && (c == u'.' || QStringView(t).mid(i).startsWith(separator))) {
            point = true;
            // The loop steps over one character itself, so only the rest of a longer separator is
            // skipped here.
            if (c != u'.')
                i += separator.size() - 1;
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or "." gets this far without a digit and is no number.
    if (!digits)
        return std::nullopt;
    return zero;
}

} // namespace

pugi::xml_node FindChild(pugi::xml_node Node, const char *Name)
{
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling())
        if (std::strcmp(c.name(), Name) == 0)
            return c;
    return {};
}

std::optional<int32_t> ParseXmlInt(QStringView t)
{
    qsizetype i = 0;
    while (i < t.size() && t[i] == u' ')
        ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < t.size() && t[i] == u'$') {
        hex = true;
        ++i;
    } else if (i < t.size() && (t[i] == u'x' || t[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // Empty text, a lone sign or a bare prefix such as "$" has no digits and is refused, not read
    // as 0.
    if (i >= t.size())
        return std::nullopt;

    uint64_t value = 0;
    // The negative decimal limit is one higher, so that "-2147483648" parses while "2147483648"
    // does not.
    const uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    for (; i < t.size(); ++i) {
        const int d = hex ? hexDigit(t[i]) : (t[i].unicode() >= u'0' && t[i].unicode() <= u'9'
                                                  ? t[i].unicode() - u'0'
                                                  : -1);
        if (d < 0)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + uint64_t(d);
        // Checked after each digit, so value is at most 32 bits wide before the next
        // multiplication and cannot overflow its 64 bits.
        if (value > limit)
            return std::nullopt;
    }
    // Two's complement: a hexadecimal value may use the sign bit.
    const uint32_t bits = negative ? uint32_t(0u - uint32_t(value)) : uint32_t(value);
    // "$FFFFFFFF" gives -1. For "-2147483648" the unsigned negation keeps 0x80000000, the smallest
    // int32_t, without signed overflow.
    return int32_t(bits);
}

std::optional<bool> ParseXmlBool(QStringView t)
{
    if (const auto n = ParseXmlInt(t))
        return *n != 0;
    // Also catches whole numbers beyond ParseXmlInt's range: "3000000000" is true. "-.25" is true
    // and "0.0" false.
    if (const auto zero = parseFractionIsZero(t))
        return !*zero;
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

QString EncodeLineBreaks(const QString &Text)
{
    // replace() edits in place, hence the copy. Only CR LF pairs are encoded; a lone CR or LF
    // stays as it is.
    QString out = Text;
    return out.replace(kBreak, kEncodedBreak);
}

QString DecodeLineBreaks(const QString &Text)
{
    QString out = Text;
    return out.replace(kEncodedBreak, kBreak, Qt::CaseSensitive);
}

bool WriteIntElement(pugi::xml_node Node, const char *Name, int32_t Value)
{
    pugi::xml_node e = Node.append_child(Name);
    // append_child gives a null node on failure, which ends the test before the text is set.
    return e && e.text().set(QByteArray::number(Value).constData());
}

bool WriteBoolElement(pugi::xml_node Node, const char *Name, bool Value)
{
    pugi::xml_node e = Node.append_child(Name);
    return e && e.text().set(Value ? "-1" : "0");
}

int32_t ReadIntElement(pugi::xml_node Node, const char *Name, int32_t Default)
{
    pugi::xml_node e = FindChild(Node, Name);
    if (!e)
        return Default;
    const auto t = elementText(e);
    const auto v = t ? ParseXmlInt(*t) : std::nullopt;
    return v.value_or(Default);
}

bool ReadBoolElement(pugi::xml_node Node, const char *Name, bool Default)
{
    pugi::xml_node e = FindChild(Node, Name);
    if (!e)
        return Default;
    const auto t = elementText(e);
    const auto v = t ? ParseXmlBool(*t) : std::nullopt;
    return v.value_or(Default);
}

void WriteIntAttribute(pugi::xml_node Node, const char *Name, int32_t Value)
{
    Node.append_attribute(Name).set_value(QByteArray::number(Value).constData());
}

void WriteBoolAttribute(pugi::xml_node Node, const char *Name, bool Value)
{
    Node.append_attribute(Name).set_value(Value ? "-1" : "0");
}

void WriteStrAttribute(pugi::xml_node Node, const char *Name, const QString &Value)
{
    Node.append_attribute(Name).set_value(EncodeLineBreaks(Value).toUtf8().constData());
}

int32_t ReadIntAttribute(pugi::xml_node Node, const char *Name, int32_t Default)
{
    pugi::xml_attribute a = attributeOf(Node, Name);
    if (!a)
        return Default;
    return ParseXmlInt(text(a.value())).value_or(Default);
}

bool ReadBoolAttribute(pugi::xml_node Node, const char *Name, bool Default)
{
    pugi::xml_attribute a = attributeOf(Node, Name);
    if (!a)
        return Default;
    return ParseXmlBool(text(a.value())).value_or(Default);
}

std::optional<QString> ReadRawAttribute(pugi::xml_node Node, const char *Name)
{
    pugi::xml_attribute a = attributeOf(Node, Name);
    if (!a)
        return std::nullopt;
    // Skips DecodeLineBreaks, so an encoded break is still "&#xD;" here, unlike in
    // ReadStrAttribute.
    return text(a.value());
}

QString ReadStrAttribute(pugi::xml_node Node, const char *Name, const QString &Default)
{
    pugi::xml_attribute a = attributeOf(Node, Name);
    if (!a)
        return Default;
    return DecodeLineBreaks(text(a.value()));
}
