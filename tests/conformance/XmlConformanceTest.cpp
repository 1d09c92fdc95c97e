// The W3C XML conformance suite, run through our parser. Every applicable case of the XML 1.0
// collections must be judged right: not-wf documents rejected, valid and invalid ones accepted (we do
// not validate). The accepted ones must also give the tree that the suite's canonical output describes.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "store/xml/XmlDocument.h"

namespace vandrel::xml {
namespace {

const std::string kSuite = XMLTS_DIR;

// The suite's XML 1.0 collections (its 1.1 and namespace collections are not about XML 1.0).
const char* const kCatalogues[] = {
    "xmltest/xmltest.xml",
    "japanese/japanese.xml",
    "sun/sun-valid.xml",
    "sun/sun-invalid.xml",
    "sun/sun-not-wf.xml",
    "sun/sun-error.xml",
    "oasis/oasis.xml",
    "ibm/ibm_oasis_invalid.xml",
    "ibm/ibm_oasis_not-wf.xml",
    "ibm/ibm_oasis_valid.xml",
    "eduni/errata-2e/errata2e.xml",
    "eduni/errata-3e/errata3e.xml",
    "eduni/errata-4e/errata4e.xml",
    "eduni/misc/ht-bh.xml",
};

struct Case {
  std::string id;
  std::string type;
  std::string path;
  std::string output;  // canonical form of a valid or invalid case, when the suite gives one
};

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string attributeOf(const Node& element, const std::string& name, const std::string& absent) {
  for (const Attribute& a : element.attributes())
    if (a.name == name) return std::string(a.value);
  return absent;
}

bool listsEdition5(const std::string& editions) {
  std::istringstream words(editions);
  std::string word;
  while (words >> word)
    if (word == "5") return true;
  return false;
}

// A catalogue file is an external parsed entity (some hold several TEST elements at the top): read it as
// the content of a wrapper element, without its text declaration.
std::vector<Case> readCatalogue(const std::string& relative) {
  std::string text = readFile(kSuite + "/" + relative);
  if (text.rfind("<?xml", 0) == 0) text.erase(0, text.find("?>") + 2);
  const Document catalogue = Document::parse("<catalogue>" + text + "</catalogue>");
  const std::string folder = kSuite + "/" + relative.substr(0, relative.rfind('/') + 1);

  std::vector<Case> cases;
  std::vector<const Node*> pending{catalogue.root()};
  while (!pending.empty()) {
    const Node* node = pending.back();
    pending.pop_back();
    for (const Node* child = node->lastChild(); child; child = child->previousSibling())
      if (child->isElement()) pending.push_back(child);
    if (node->name() != "TEST") continue;
    // Defaults as the suite's testcases.dtd declares them.
    const std::string type = attributeOf(*node, "TYPE", "");
    if (attributeOf(*node, "RECOMMENDATION", "XML1.0") != "XML1.0") continue;
    const std::string edition = attributeOf(*node, "EDITION", "");
    if (!edition.empty() && !listsEdition5(edition)) continue;
    if (attributeOf(*node, "ENTITIES", "none") != "none") continue;
    if (type != "valid" && type != "invalid" && type != "not-wf") continue;
    const std::string output = attributeOf(*node, "OUTPUT", "");
    cases.push_back({attributeOf(*node, "ID", ""), type, folder + attributeOf(*node, "URI", ""),
                     output.empty() ? "" : folder + output});
  }
  return cases;
}

const std::vector<Case>& allCases() {
  static const std::vector<Case> cases = [] {
    std::vector<Case> all;
    for (const char* catalogue : kCatalogues) {
      std::vector<Case> some = readCatalogue(catalogue);
      all.insert(all.end(), some.begin(), some.end());
    }
    return all;
  }();
  return cases;
}

TEST(XmlConformance, JudgesEveryApplicableCaseOfTheXml10Collections) {
  const std::vector<Case>& cases = allCases();
  int correct = 0;
  std::string wrong;
  for (const Case& c : cases) {
    std::string verdict = "accepted";
    try {
      Document::parse(readFile(c.path));
    } catch (const ParseError& error) {
      verdict = std::string("rejected: ") + error.what();
    }
    const bool accepted = verdict == "accepted";
    if (accepted == (c.type != "not-wf"))
      ++correct;
    else
      wrong += "  " + c.id + " (" + c.type + ") " + verdict + "\n";
  }
  std::cout << "XML conformance: " << correct << "/" << cases.size() << " correct\n" << wrong;
  EXPECT_EQ(cases.size(), 1259u);
  EXPECT_EQ(correct, static_cast<int>(cases.size())) << wrong;
}

// James Clark's canonical form, the suite's OUTPUT files: attributes sorted by name, no comments, empty
// elements written as start and end tag, and these characters escaped.
void appendCanonical(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\t':
        out += "&#9;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        out += c;
    }
  }
}

void appendCanonical(std::string& out, const Node& parent) {
  for (const Node* n = parent.firstChild(); n; n = n->nextSibling()) {
    if (n->kind() == NodeKind::Text) {
      appendCanonical(out, n->value());
    } else if (n->kind() == NodeKind::ProcessingInstruction) {
      out.append("<?").append(n->name()).append(" ").append(n->value()).append("?>");
    } else if (n->isElement()) {
      std::vector<Attribute> attributes(n->attributes().begin(), n->attributes().end());
      std::sort(attributes.begin(), attributes.end(), [](auto& a, auto& b) { return a.name < b.name; });
      out.append("<").append(n->name());
      for (const Attribute& a : attributes) {
        out.append(" ").append(a.name).append("=\"");
        appendCanonical(out, a.value);
        out += "\"";
      }
      out += ">";
      appendCanonical(out, n->inlineText());
      appendCanonical(out, *n);
      out.append("</").append(n->name()).append(">");
    }
  }
}

TEST(XmlConformance, AcceptedDocumentsGiveTheTreeOfTheirCanonicalForm) {
  // The canonical form lists a processing instruction from inside this case's DTD; we keep no DTD.
  const std::set<std::string> knownDifferences{"ibm-valid-P29-ibm29v01.xml"};
  ParseOptions everything;
  everything.dropWhitespaceText = false;
  int compared = 0;
  for (const Case& c : allCases()) {
    if (c.output.empty() || knownDifferences.count(c.id)) continue;
    std::string expected = readFile(c.output);
    // The second canonical form begins with the notations, which are not part of the tree.
    if (expected.rfind("<!DOCTYPE", 0) == 0) expected.erase(0, expected.find("]>\n") + 3);
    std::string ours;
    appendCanonical(ours, Document::parse(readFile(c.path), everything).top());
    EXPECT_EQ(ours, expected) << c.id;
    ++compared;
  }
  EXPECT_EQ(compared, 261);
}

}  // namespace
}  // namespace vandrel::xml
