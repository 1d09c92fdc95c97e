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
  root.attributes() = {{"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                       {"xsi:noNamespaceSchemaLocation", "Structure.xsd"}};
  Node& shortcut = root.appendElement("shortcut");
  shortcut.appendElement("path").setText("C:\\Windows");
  shortcut.appendElement("param");
  shortcut.appendElement("commands").appendElement("command").setText("win");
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
  document.createRoot("a").setText(text);
  return document.serialize();
}

std::string writtenAttribute(const std::string& value) {
  Document document;
  document.createRoot("a").attributes().push_back({"v", value});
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
  EXPECT_EQ(Document::parse(written).root()->attributes().at(0).value, c.value);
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
  document.createRoot("new").setText("t");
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

Node& comment(Node& parent, const std::string& text) {
  return parent.appendChild(std::make_unique<Node>(NodeKind::Comment, "", text));
}

Node& instruction(Node& parent, const std::string& target, const std::string& data) {
  return parent.appendChild(std::make_unique<Node>(NodeKind::ProcessingInstruction, target, data));
}

const RefusalCase kRefusals[] = {
    {"NoRoot", [](Document&) {}},
    {"TwoRoots",
     [](Document& d) {
       d.createRoot("a");
       d.top().appendElement("b");
     }},
    {"TextOutsideTheRoot",
     [](Document& d) {
       d.createRoot("a");
       d.top().appendChild(std::make_unique<Node>(NodeKind::Text, "", "x"));
     }},
    {"EmptyName", [](Document& d) { d.createRoot(""); }},
    {"NameWithSpace", [](Document& d) { d.createRoot("a").appendElement("b c"); }},
    {"NameStartingWithDigit",
     [](Document& d) {
       d.createRoot("a").attributes().push_back({"1x", ""});
     }},
    {"ControlCharacter", [](Document& d) { d.createRoot("a").setText("\x01"); }},
    {"InvalidUtf8",
     [](Document& d) {
       d.createRoot("a").attributes().push_back({"v", "\xC3"});
     }},
    {"NonCharacter", [](Document& d) { d.createRoot("a").setText("\xEF\xBF\xBE"); }},
    {"DoubleHyphenInComment", [](Document& d) { comment(d.createRoot("a"), "a--b"); }},
    {"CommentEndingInHyphen", [](Document& d) { comment(d.createRoot("a"), "a-"); }},
    {"CarriageReturnInComment", [](Document& d) { comment(d.createRoot("a"), "a\rb"); }},
    {"XmlTarget", [](Document& d) { instruction(d.createRoot("a"), "XML", "x"); }},
    {"InstructionEndInData", [](Document& d) { instruction(d.createRoot("a"), "t", "a?>b"); }},
    {"DataStartingWithSpace", [](Document& d) { instruction(d.createRoot("a"), "t", " x"); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, XmlWriterRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vandrel::xml
