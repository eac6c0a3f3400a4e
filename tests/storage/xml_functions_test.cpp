/*
 * Pins down how values pass between text, XML and the program: which texts count as integers and
 * booleans, how line breaks are encoded, and what the element and attribute readers and writers do
 * with a pugixml document. The first three tests run tables of cases through the plain string
 * functions; the later ones use the XmlDoc fixture to load or build a document and read it back.
 * One rule runs through them: text that does not parse gives an empty optional from a parser, and
 * the caller's default from a reader.
 */
#include "storage/xml_functions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The quotes make blanks at either end visible in a failure message, so "42 " can be told from
// "42".
std::string Show(QStringView t)
{
    return "\"" + t.toString().toStdString() + "\"";
}

TEST(XmlInt, AcceptsExactlyTheIntegerForms)
{
    struct Case {
        const char *text;
        std::optional<int32_t> value;
    };
    // Leading spaces are taken, but a leading tab or a trailing blank is not. Hexadecimal may fill
    // all 32 bits and wraps to a negative number, so $FFFFFFFF is -1, while a decimal has to fit
    // the signed range: 2147483648 gives nothing.
    const Case cases[] = {
        {"0", 0}, {"42", 42}, {"   42", 42}, {"+7", 7}, {"-7", -7}, {"007", 7},
        {"$1F", 31}, {"$1f", 31}, {"x1F", 31}, {"X1f", 31}, {"0x1F", 31}, {"0X1f", 31},
        {"-$1F", -31}, {"-0x1f", -31}, {"$FFFFFFFF", -1}, {"0x80000000", INT32_MIN},
        {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
        {"2147483648", {}}, {"-2147483649", {}}, {"$100000000", {}},
        {"42 ", {}}, {"", {}}, {" ", {}}, {"+", {}}, {"-", {}}, {"$", {}}, {"0x", {}},
        {"1.5", {}}, {"12a", {}}, {"1F", {}}, {"\t5", {}}, {"- 5", {}}, {"1 000", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseXmlInt(QString::fromLatin1(c.text)), c.value) << Show(QString::fromLatin1(c.text));
}

TEST(XmlBool, NumbersThenWordsElseNothing)
{
    struct Case {
        const char *text;
        std::optional<bool> value;
    };
    // A number counts as true when it is not zero, fractions included, so 0.5 is true and 0.0
    // false. Of the words only true and false are taken, in any letter case and without blanks
    // after them.
    const Case cases[] = {
        {"-1", true}, {"1", true}, {"2", true}, {"0", false}, {" 0", false}, {"$0", false},
        {"0.0", false}, {"0.5", true}, {"-.25", true},
        {"True", true}, {"TRUE", true}, {"true", true}, {"False", false}, {"fAlSe", false},
        {"yes", {}}, {"", {}}, {"True ", {}}, {".", {}}, {"1e3x", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseXmlBool(QString::fromLatin1(c.text)), c.value) << Show(QString::fromLatin1(c.text));
}

TEST(LineBreaks, OnlyCrLfPairsAreEncoded)
{
    struct Case {
        QString plain, encoded;
    };
    // The text &#xD; stands for both characters of a pair. In the fourth case only the second \r
    // is followed by \n, so the first one stays, as does the \n\r at the end, which is in the
    // wrong order.
    const Case cases[] = {
        {QStringLiteral("first\r\nsecond"), QStringLiteral("first&#xD;second")},
        {QStringLiteral("a\nb"), QStringLiteral("a\nb")},
        {QStringLiteral("a\rb"), QStringLiteral("a\rb")},
        {QStringLiteral("a\r\r\nb\n\r"), QStringLiteral("a\r&#xD;b\n\r")},
        {QStringLiteral("\r\n\r\n"), QStringLiteral("&#xD;&#xD;")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EncodeLineBreaks(c.plain), c.encoded) << Show(c.plain);
        EXPECT_EQ(DecodeLineBreaks(c.encoded), c.plain) << Show(c.encoded);
    }
    EXPECT_EQ(DecodeLineBreaks(QStringLiteral("a&#xd;b")), QStringLiteral("a&#xd;b")) << "small d stays";
}

// GoogleTest makes a new fixture for each test, so `doc` starts empty every time.
class XmlDoc : public ::testing::Test {
protected:
    pugi::xml_node load(const char *xml)
    {
        // pugixml drops comments unless told otherwise; the tests need them kept, as a node
        // between two texts and as a sibling without attributes.
        const auto result = doc.load_string(xml, pugi::parse_default | pugi::parse_comments);
        EXPECT_TRUE(result) << result.description();
        return doc.document_element();
    }
    std::string saved() const
    {
        std::ostringstream out;
        // Raw and without a declaration, so the result has no added indentation or line breaks and
        // can be compared with an exact string.
        doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
        return out.str();
    }
    pugi::xml_document doc;
};

TEST_F(XmlDoc, ElementReadersTakeTheFirstChildAndFallBackToTheDefault)
{
    const pugi::xml_node s = load("<S><N>12</N><N>99</N><B>-1</B><Empty/><Nested><x>5</x></Nested>"
                                  "<Bad>12 </Bad><C><![CDATA[7]]></C><W>tRuE</W><Two>1<!--c-->2</Two></S>");
    EXPECT_EQ(ReadIntElement(s, "N", 0), 12);
    EXPECT_TRUE(ReadBoolElement(s, "B", false));
    EXPECT_TRUE(ReadBoolElement(s, "W", false));
    EXPECT_EQ(ReadIntElement(s, "C", 0), 7);
    // Each of these has to give the default: no such element, no text, a child element instead of
    // text, a blank after the number, text split by a comment, and a name in the wrong letter
    // case. Booleans are tried with both defaults, so a reader that ignored its default would
    // fail.
    for (const char *name : {"Missing", "Empty", "Nested", "Bad", "Two", "n"}) {
        EXPECT_EQ(ReadIntElement(s, name, -5), -5) << name;
        EXPECT_TRUE(ReadBoolElement(s, name, true)) << name;
        EXPECT_FALSE(ReadBoolElement(s, name, false)) << name;
    }
}

TEST_F(XmlDoc, WritersUseDecimalMinusOneAndZeroInOrder)
{
    pugi::xml_node root = doc.append_child("R");
    EXPECT_TRUE(WriteIntElement(root, "I", -42));
    EXPECT_TRUE(WriteBoolElement(root, "T", true));
    EXPECT_TRUE(WriteBoolElement(root, "F", false));
    pugi::xml_node w = root.append_child("W");
    WriteIntAttribute(w, "Top", 3);
    WriteIntAttribute(w, "Left", -4);
    WriteBoolAttribute(w, "Height", true);
    WriteStrAttribute(w, "Name", QStringLiteral("a&b\r\nc"));
    // The line break in Name is changed twice: \r\n becomes &#xD;, then pugixml escapes its
    // ampersand to &amp;#xD;. A parser therefore hands back the text &#xD; and not a bare carriage
    // return, and ReadStrAttribute can decode it to \r\n.
    EXPECT_EQ(saved(), "<R><I>-42</I><T>-1</T><F>0</F>"
                       "<W Top=\"3\" Left=\"-4\" Height=\"-1\" Name=\"a&amp;b&amp;#xD;c\"/></R>");
    EXPECT_FALSE(WriteIntElement(pugi::xml_node(), "X", 1)) << "no node, no element";
}

TEST_F(XmlDoc, StringsSurviveTheDocumentWithTheirLineBreaks)
{
    const QString values[] = {QStringLiteral("one\r\ntwo"), QStringLiteral("lone\nfeed"),
                              QStringLiteral("lone\rreturn"), QString::fromUtf16(u"\u0417\u0432\u043e\u043d\u043e\u043a \U0001F514"),
                              QStringLiteral("  blanks  "), QStringLiteral("<\"quotes\" & 'more'>")};
    pugi::xml_node root = doc.append_child("R");
    for (const QString &v : values)
        WriteStrAttribute(root.append_child("E"), "V", v);
    // Parsed anew from the saved text, so the values go through pugixml's escaping too. The
    // elements are visited in the order they were written, one for each value.
    pugi::xml_document reread;
    ASSERT_TRUE(reread.load_string(saved().c_str()));
    pugi::xml_node e = reread.document_element().first_child();
    for (const QString &v : values) {
        EXPECT_EQ(ReadStrAttribute(e, "V", QString()), v) << Show(v);
        e = e.next_sibling();
    }
}

TEST_F(XmlDoc, AttributeReadersFallBackToTheDefault)
{
    const pugi::xml_node s = load("<S><E I=\"12\" B=\"0\" Bad=\"x\" Name=\"a&amp;#xD;b\"/><!--I=\"3\"--></S>");
    const pugi::xml_node e = s.first_child();
    // The defaults here differ from the stored values, so falling back by mistake cannot pass for
    // reading.
    EXPECT_EQ(ReadIntAttribute(e, "I", 0), 12);
    EXPECT_FALSE(ReadBoolAttribute(e, "B", true));
    EXPECT_EQ(ReadIntAttribute(e, "Bad", 9), 9);
    EXPECT_TRUE(ReadBoolAttribute(e, "Bad", true));
    EXPECT_EQ(ReadIntAttribute(e, "i", 9), 9) << "names match in letter case";
    EXPECT_EQ(ReadStrAttribute(e, "Name", QString()), QStringLiteral("a\r\nb"));
    const QString raw = QStringLiteral("kept&#xD;as is");
    EXPECT_EQ(ReadStrAttribute(e, "Missing", raw), raw) << "a default is not decoded";

    const pugi::xml_node comment = e.next_sibling();
    // Checked first because a null node would also give the defaults below, and the test would
    // then pass without trying a comment. The I="3" inside it is plain comment text, not an
    // attribute.
    ASSERT_EQ(comment.type(), pugi::node_comment);
    EXPECT_EQ(ReadIntAttribute(comment, "I", 7), 7);
    EXPECT_TRUE(ReadBoolAttribute(comment, "I", true));
    EXPECT_EQ(ReadStrAttribute(comment, "I", QStringLiteral("d")), QStringLiteral("d"));
}

} // namespace
