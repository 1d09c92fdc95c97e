#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "AllocationCounter.h"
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

// A text spread over several nodes is joined on its first read; reading it again, as every lookup of its
// record does, allocates nothing and leaves the arena as it was, and an element whose content changed
// reads as it is now.
TEST(XmlDocument, ATextSpreadOverNodesIsJoinedOnceAndReadAgainWithoutAllocating) {
  // Long enough that a copy needs blocks of its own, and a text built of it the heap.
  const std::string folder = "C:\\" + std::string(20000, 'p');
  const std::string text = folder + "Tools";
  const struct {
    std::string xml;
    std::string text;
  } cases[] = {
      {"<path>" + folder + "<!--note-->Tools</path>", text},
      {"<path>" + folder + "<?p data?>Tools</path>", text},
      {"<!DOCTYPE path [<!ENTITY note '<!--x-->'>]><path>" + folder + "&note;Tools</path>", text},
      {"<path>" + folder + "<b>To</b>ols</path>", text},
      {"<path><!--note--></path>", ""},
      {"<path>" + folder + "<![CDATA[To]]>o&#108;s</path>", text},  // one text node, copied once when parsed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml.substr(c.xml.size() - std::min<std::size_t>(c.xml.size(), 40)));
    Document document = Document::parse(c.xml, {.releaseSourceBytes = true});
    Node& path = *document.root();
    EXPECT_EQ(document.textOf(path), c.text);
    const std::size_t held = document.arena().bytesHeld();
    {
      AllocationCounter counter;
      for (int read = 0; read < 100; ++read) ASSERT_EQ(document.textOf(path), c.text);
      EXPECT_EQ(counter.allocations(), 0u);
    }
    EXPECT_EQ(document.arena().bytesHeld(), held);
    if (!path.firstChild()) continue;  // the text is the element's own
    path.appendChild(document.createNode(NodeKind::Text, {}, "2"));
    EXPECT_EQ(document.textOf(path), c.text + "2");
    path.removeChild(*path.firstChild());
    EXPECT_EQ(document.textOf(path), path.text());
  }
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

// Nodes live in chunks of 2,047 and link to each other by number: thousands of siblings, inserted before
// and removed from places in other chunks in a random order, must read the same both ways as a plain
// list of the same edits.
TEST(XmlNode, SiblingLinksHoldAcrossChunksUnderRandomEdits) {
  Document document;
  Node& root = document.createRoot("r");
  std::vector<Node*> model;
  std::mt19937 random(20261226);
  const auto pick = [&](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  for (int step = 0; step < 30000; ++step) {
    const std::size_t choice = model.empty() ? 0 : pick(10);
    if (choice < 6) {
      Node& made = document.createNode(NodeKind::Text, "", std::to_string(step));
      const std::size_t at = model.empty() ? 0 : pick(model.size() + 1);
      root.insertBefore(at == model.size() ? nullptr : model[at], made);
      model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), &made);
    } else {
      const std::size_t at = pick(model.size());
      root.removeChild(*model[at]);
      EXPECT_EQ(model[at]->parent(), nullptr);
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
  ASSERT_GT(model.size(), 5000u);
  std::vector<Node*> forward;
  for (Node* c = root.firstChild(); c; c = c->nextSibling()) {
    ASSERT_EQ(c->parent(), &root);
    forward.push_back(c);
  }
  std::vector<Node*> backward;
  for (Node* c = root.lastChild(); c; c = c->previousSibling()) backward.push_back(c);
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(forward, model);
  EXPECT_EQ(backward, model);
}

// The table is the document's own: a document parsed across many chunks and moved (constructed, then
// assigned) keeps every node where it was, and each still finds its names, texts and neighbours.
TEST(XmlDocument, MovedLargeDocumentKeepsItsNodes) {
  std::string xml = "<list>";
  for (int i = 0; i < 3000; ++i)
    xml += "<item n=\"" + std::to_string(i) + "\"><w>" + std::to_string(i) + "</w></item>";
  xml += "</list>";
  Document parsed = Document::parse(xml, {.releaseSourceBytes = true});
  Node* const root = parsed.root();
  Node* const last = root->lastChild();
  Document moved(std::move(parsed));
  Document assigned;
  assigned = std::move(moved);
  ASSERT_EQ(assigned.root(), root);
  EXPECT_EQ(root->lastChild(), last);
  EXPECT_EQ(root->childCount(), 3000u);
  EXPECT_EQ(last->findChild("w")->inlineText(), "2999");
  EXPECT_EQ(last->attributes()[0].value, "2999");
  EXPECT_EQ(last->previousSibling()->findChild("w")->parent()->name(), "item");
  EXPECT_EQ(assigned.serialize(), "<?xml version=\"1.0\"?>" + xml);
}

// Names are kept once each, however they came in (parsed, from an entity, made), and names alike in
// length and end letters stay apart.
TEST(XmlDocument, NamesAreKeptOnceAndReadBackApart) {
  const std::string xml =
      "<!DOCTYPE r [<!ENTITY e \"<path/><pith/>\">]><r><path/>&e;<poth/><pith/><path/><?path x?></r>";
  for (const bool release : {false, true}) {
    Document document = Document::parse(xml, {.releaseSourceBytes = release});
    Node& root = *document.root();
    document.appendElement(root, "pith");
    std::vector<std::string_view> names;
    for (const Node* c = root.firstChild(); c; c = c->nextSibling()) names.push_back(c->name());
    ASSERT_EQ(names, (std::vector<std::string_view>{"path", "path", "pith", "poth", "pith", "path", "path",
                                                    "pith"}));
    for (const std::string_view name : names) {
      const auto first = std::find(names.begin(), names.end(), name);
      EXPECT_EQ(name.data(), first->data()) << name;
    }
    EXPECT_EQ(document.serialize(),
              "<?xml version=\"1.0\"?>"
              "<r><path/><path/><pith/><poth/><pith/><path/><?path x?><pith/></r>");
  }
}

}  // namespace vandrel::xml
