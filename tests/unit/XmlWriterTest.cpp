#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "XmlTreeText.h"
#include "store/xml/XmlDocument.h"

namespace vandrel::xml {
namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\"?>";

TEST(XmlWriter, WritesTheDeclarationAndTheTreeWithoutIndentation) {
  Document document;
  Node& root = document.createRoot("vandel");
  document.addAttribute(root, "xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
  document.addAttribute(root, "xsi:noNamespaceSchemaLocation", "Structure.xsd");
  Node& shortcut = document.appendElement(root, "shortcut");
  document.setText(document.appendElement(shortcut, "path"), "C:\\Windows");
  document.appendElement(shortcut, "param");
  document.setText(document.appendElement(document.appendElement(shortcut, "commands"), "command"), "win");
  EXPECT_EQ(document.serialize(),
            std::string(kDeclaration) +
                "<vandel xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                "xsi:noNamespaceSchemaLocation=\"Structure.xsd\"><shortcut><path>C:\\Windows</path><param/>"
                "<commands><command>win</command></commands></shortcut></vandel>");
}

struct EscapeCase {
  const char* name;
  std::string value;
  std::string written;
};

std::string writtenText(const std::string& text) {
  Document document;
  document.setText(document.createRoot("a"), text);
  return document.serialize();
}

std::string writtenAttribute(const std::string& value) {
  Document document;
  document.addAttribute(document.createRoot("a"), "v", value);
  return document.serialize();
}

class XmlWriterText : public testing::TestWithParam<EscapeCase> {};

TEST_P(XmlWriterText, EscapesAndReadsBack) {
  const EscapeCase& c = GetParam();
  const std::string written = writtenText(c.value);
  EXPECT_EQ(written, kDeclaration + ("<a>" + c.written + "</a>"));
  EXPECT_EQ(Document::parse(written).root()->text(), c.value);
}

const EscapeCase kTexts[] = {
    {"Markup", "a&b<c>d", "a&amp;b&lt;c&gt;d"},
    {"CdataEnd", "x]]>y", "x]]&gt;y"},
    {"CarriageReturns", "1\r\n2\r3\n", "1&#13;\n2&#13;3\n"},
    {"QuotesAndTabsStay", "\"q' \tt", "\"q' \tt"},
    {"OnlyWhiteSpaceWrittenAsReferences", " \t\n\r", "&#32;&#9;&#10;&#13;"},
    {"NonAscii", "\xC3\xA9\xF0\x9F\x98\x80", "\xC3\xA9\xF0\x9F\x98\x80"},
};

INSTANTIATE_TEST_SUITE_P(Cases, XmlWriterText, testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

class XmlWriterAttribute : public testing::TestWithParam<EscapeCase> {};

TEST_P(XmlWriterAttribute, EscapesAndReadsBack) {
  const EscapeCase& c = GetParam();
  const std::string written = writtenAttribute(c.value);
  EXPECT_EQ(written, kDeclaration + ("<a v=\"" + c.written + "\"/>"));
  const Document read = Document::parse(written);
  ASSERT_EQ(read.root()->attributes().size(), 1u);
  EXPECT_EQ(read.root()->attributes()[0].value, c.value);
}

const EscapeCase kAttributes[] = {
    {"Markup", "a&b<c>\"d'", "a&amp;b&lt;c>&quot;d'"},
    {"WhiteSpaceOtherThanSpace", " \t\n\r\n ", " &#9;&#10;&#13;&#10; "},
    {"Empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, XmlWriterAttribute, testing::ValuesIn(kAttributes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XmlWriter, ParsedDocumentsReadBackAsTheSameTree) {
  const std::string xml =
      "<?xml version='1.0' encoding='ISO-8859-1'?>\n<!-- before --><?app go?>\n"
      "<!DOCTYPE r [<!ENTITY e \"<i a='&#9;x'>&#13;&#10;</i>\"><!ATTLIST r d CDATA 'def'>]>\n"
      "<r x=\"1&#10;2\">\n  caf\xE9 &amp; <![CDATA[<raw>]]>&e;<b/> &#32;<!--c--><?p  d?>\r\n</r><!-- after "
      "-->";
  ParseOptions keepLayout;
  keepLayout.dropWhitespaceText = false;
  for (const ParseOptions& options : {ParseOptions{}, keepLayout}) {
    const Document document = Document::parse(xml, options);
    const std::string written = document.serialize();
    const Document again = Document::parse(written, options);
    EXPECT_TRUE(again.top().sameTreeAs(document.top())) << treeText(document.top()) << "\n" << written;
  }
}

TEST(XmlDocument, CreateRootReplacesTheRootInItsPlace) {
  Document document = Document::parse("<!--a--><old x='1'><c/></old><!--b-->");
  document.setText(document.createRoot("new"), "t");
  EXPECT_EQ(treeText(document.top()), "(<!--a-->,new(\"t\"),<!--b-->)");
  EXPECT_EQ(document.root()->name(), "new");
  EXPECT_EQ(Document().root(), nullptr);
}

struct RefusalCase {
  const char* name;
  std::function<void(Document&)> build;
};

class XmlWriterRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(XmlWriterRefusal, RefusesTreesXmlCannotExpress) {
  Document document;
  GetParam().build(document);
  EXPECT_THROW(document.serialize(), std::invalid_argument);
}

Node& comment(Document& document, const std::string& text) {
  return document.createRoot("a").appendChild(document.createNode(NodeKind::Comment, "", text));
}

Node& instruction(Document& document, const std::string& target, const std::string& data) {
  return document.createRoot("a").appendChild(
      document.createNode(NodeKind::ProcessingInstruction, target, data));
}

const RefusalCase kRefusals[] = {
    {"NoRoot", [](Document&) {}},
    {"TwoRoots",
     [](Document& d) {
       d.createRoot("a");
       d.appendElement(d.top(), "b");
     }},
    {"TextOutsideTheRoot",
     [](Document& d) {
       d.createRoot("a");
       d.top().appendChild(d.createNode(NodeKind::Text, "", "x"));
     }},
    {"EmptyName", [](Document& d) { d.createRoot(""); }},
    {"NameWithSpace", [](Document& d) { d.appendElement(d.createRoot("a"), "b c"); }},
    {"NameStartingWithDigit", [](Document& d) { d.addAttribute(d.createRoot("a"), "1x", ""); }},
    {"ControlCharacter", [](Document& d) { d.setText(d.createRoot("a"), "\x01"); }},
    {"InvalidUtf8", [](Document& d) { d.addAttribute(d.createRoot("a"), "v", "\xC3"); }},
    {"NonCharacter", [](Document& d) { d.setText(d.createRoot("a"), "\xEF\xBF\xBE"); }},
    {"DoubleHyphenInComment", [](Document& d) { comment(d, "a--b"); }},
    {"CommentEndingInHyphen", [](Document& d) { comment(d, "a-"); }},
    {"CarriageReturnInComment", [](Document& d) { comment(d, "a\rb"); }},
    {"XmlTarget", [](Document& d) { instruction(d, "XML", "x"); }},
    {"InstructionEndInData", [](Document& d) { instruction(d, "t", "a?>b"); }},
    {"DataStartingWithSpace", [](Document& d) { instruction(d, "t", " x"); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, XmlWriterRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vandrel::xml
