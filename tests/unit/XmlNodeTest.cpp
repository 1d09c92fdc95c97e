#include <gtest/gtest.h>

#include <cstring>

#include "XmlTreeText.h"
#include "store/xml/XmlDocument.h"
#include "store/xml/XmlNode.h"

namespace vandrel::xml {

TEST(XmlNode, AppendFindRemoveKeepSiblingLinks) {
  Document document;
  Node& root = document.createRoot("vandel");
  Node& a = document.appendElement(root, "a");
  document.setText(document.appendElement(root, "b"), "two");
  Node& c = document.appendElement(root, "c");
  EXPECT_EQ(root.childCount(), 3u);
  EXPECT_EQ(root.findChild("b")->text(), "two");
  EXPECT_EQ(root.findChild("B"), nullptr);
  root.removeChild(1);
  EXPECT_EQ(a.nextSibling(), &c);
  EXPECT_EQ(c.previousSibling(), &a);
  EXPECT_EQ(a.previousSibling(), nullptr);
  root.removeChild(c);
  EXPECT_EQ(root.lastChild(), &a);
  EXPECT_EQ(a.nextSibling(), nullptr);
  root.removeChild(7);  // out of range: nothing happens
  EXPECT_EQ(root.childCount(), 1u);
  Node& first = root.insertBefore(&a, document.createNode(NodeKind::Element, "first"));
  EXPECT_EQ(root.firstChild(), &first);
  EXPECT_EQ(a.previousSibling(), &first);
  EXPECT_EQ(root.lastChild(), &a);
  root.removeChild(first);
  EXPECT_EQ(root.firstChild(), &a);
  EXPECT_EQ(root.lastChild(), &a);
}

TEST(XmlNode, TextJoinsDescendantsAndSetTextReplacesContent) {
  Document document;
  Node& e = document.createRoot("path");
  EXPECT_EQ(e.text(), "");
  EXPECT_EQ(document.textOf(e), "");
  e.appendChild(document.createNode(NodeKind::Text, "", "C:\\"));
  EXPECT_EQ(document.textOf(e), "C:\\");
  document.setText(document.appendElement(e, "b"), "x");
  e.appendChild(document.createNode(NodeKind::Comment, "", "ignored"));
  EXPECT_EQ(e.text(), "C:\\x");
  EXPECT_EQ(document.textOf(e), "C:\\x");
  EXPECT_TRUE(e.hasElementChildren());
  document.setText(e, "");
  EXPECT_FALSE(e.hasChildren());
}

TEST(XmlNode, AttributesGrowPastTheirRoomInOrder) {
  Document document;
  Node& e = document.createRoot("e");
  for (int i = 0; i < 9; ++i) document.addAttribute(e, "a" + std::to_string(i), std::to_string(i * i));
  ASSERT_EQ(e.attributes().size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(e.attributes()[i].name, "a" + std::to_string(i));
    EXPECT_EQ(e.attributes()[i].value, std::to_string(i * i));
  }
}

TEST(XmlNode, TextOfADeepTreeIsReadWithoutRecursion) {
  Document document;
  Node* n = &document.createRoot("r");
  for (int i = 0; i < 1000000; ++i) n = &document.appendElement(*n, "d");
  document.setText(*n, "leaf");
  EXPECT_EQ(document.root()->text(), "leaf");
}

// Names and texts are views into the parsed bytes; a document short enough for the bytes to sit inside
// a string object must not leave them behind when it moves.
TEST(XmlDocument, ViewsIntoTheParsedBytesSurviveMoves) {
  for (const char* xml : {"<a>x</a>", "\xEF\xBB\xBF<b>y</b>", "\xFF\xFE<\0c\0/\0>\0"}) {
    Document parsed = Document::parse(std::string(xml, xml[0] == '\xFF' ? 10 : std::strlen(xml)));
    Document moved(std::move(parsed));
    Document assigned;
    assigned = std::move(moved);
    std::string_view expected = xml[0] == '<' ? "a(\"x\")" : xml[0] == '\xEF' ? "b(\"y\")" : "c";
    EXPECT_EQ(treeText(*assigned.root()), expected);
  }
}

}  // namespace vandrel::xml
