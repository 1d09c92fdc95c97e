#include "store/xml/XmlNode.h"

#include <gtest/gtest.h>

namespace vandrel::xml {

TEST(XmlNode, AppendFindRemoveKeepSiblingLinks) {
  Node root(NodeKind::Element, "vandel");
  Node& a = root.appendElement("a");
  root.appendElement("b").setText("two");
  Node& c = root.appendElement("c");
  EXPECT_EQ(root.childCount(), 3u);
  EXPECT_EQ(root.findChild("b")->text(), "two");
  EXPECT_EQ(root.findChild("B"), nullptr);
  root.removeChild(1);
  EXPECT_EQ(a.nextSibling(), &c);
  EXPECT_EQ(c.previousSibling(), &a);
  root.removeChild(&c);
  EXPECT_EQ(root.lastChild(), &a);
  EXPECT_EQ(a.nextSibling(), nullptr);
  root.removeChild(7);  // out of range: nothing happens
  EXPECT_EQ(root.childCount(), 1u);
}

TEST(XmlNode, TextJoinsDescendantsAndSetTextReplacesContent) {
  Node e(NodeKind::Element, "path");
  EXPECT_EQ(e.text(), "");
  e.appendChild(std::make_unique<Node>(NodeKind::Text, "", "C:\\"));
  e.appendElement("b").setText("x");
  e.appendChild(std::make_unique<Node>(NodeKind::Comment, "", "ignored"));
  EXPECT_EQ(e.text(), "C:\\x");
  EXPECT_TRUE(e.hasElementChildren());
  e.setText("");
  EXPECT_FALSE(e.hasChildren());
}

TEST(XmlNode, DestroysAMillionDeepTreeWithoutRecursion) {
  auto root = std::make_unique<Node>(NodeKind::Element, "r");
  Node* n = root.get();
  for (int i = 0; i < 1000000; ++i) n = &n->appendElement("d");
  n->setText("leaf");
  EXPECT_EQ(root->text(), "leaf");
  root.reset();
}

}  // namespace vandrel::xml
