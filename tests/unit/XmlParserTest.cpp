#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AllocationCounter.h"
#include "XmlTreeText.h"
#include "store/xml/XmlDocument.h"

namespace vandrel::xml {
namespace {

std::string parsedRoot(const std::string& xml, const ParseOptions& options = {}) {
  return treeText(*Document::parse(xml, options).root());
}

TEST(XmlParser, ReadsTheShortcutDocumentWithoutItsLayout) {
  const Document document = Document::parse(
      "<?xml version=\"1.0\" ?>\r\n"
      "<vandel xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:noNamespaceSchemaLocation=\"Structure.xsd\">\r\n"
      "  <shortcut>\r\n    <path>C:\\Windows\\notepad.exe</path>\r\n    <param></param>\r\n"
      "    <commands><command>notes</command> <command>n\xC3\xA4</command></commands>\r\n  </shortcut>\r\n"
      "</vandel>\r\n");
  EXPECT_EQ(treeText(*document.root()),
            "vandel[xmlns:xsi=http://www.w3.org/2001/"
            "XMLSchema-instance,xsi:noNamespaceSchemaLocation=Structure.xsd]"
            "(shortcut(path(\"C:\\Windows\\notepad.exe\"),param,commands(command(\"notes\"),command("
            "\"n\xC3\xA4\"))))");
  EXPECT_EQ(document.top().childCount(), 1u);  // neither the declaration nor the layout is kept
}

// An element holds its text itself only when that text is its whole content and it has no attributes;
// adding an attribute later moves the text into a child node, and writing gives the same XML either way.
TEST(XmlParser, AnElementHoldsItsTextItselfOnlyWhenTheTextIsItsWholeContent) {
  const struct {
    const char* xml;
    bool inlineText;
  } cases[] = {
      {"<a>x</a>", true},        {"<a>x&amp;y</a>", true},    {"<a><![CDATA[<]]></a>", true},
      {"<a v='1'>x</a>", false}, {"<a>x<!--c--></a>", false}, {"<a><b/>x</a>", false},
      {"<a>x<b/></a>", false},   {"<a> </a>", false},
  };
  // The content part of a tree text: what follows the name and the attributes.
  auto contentOf = [](const std::string& tree) {
    const std::size_t at = tree.find('(');
    return at == std::string::npos ? std::string() : tree.substr(at);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    Document document = Document::parse(c.xml, {.dropWhitespaceText = true, .keepComments = true});
    Node& root = *document.root();
    EXPECT_EQ(!root.inlineText().empty(), c.inlineText);
    const std::string tree = treeText(root);
    const std::string text = root.text();
    document.addAttribute(root, "added", "1");
    EXPECT_TRUE(root.inlineText().empty());
    EXPECT_EQ(root.text(), text);
    EXPECT_EQ(Document::parse(document.serialize()).root()->text(), text);
    EXPECT_EQ(contentOf(treeText(root)), contentOf(tree));
  }
}

struct TreeCase {
  const char* name;
  const char* xml;
  const char* tree;
  bool dropWhitespaceText = true;
  bool keepComments = true;
};

class XmlParserTree : public testing::TestWithParam<TreeCase> {};

TEST_P(XmlParserTree, GivesTheTree) {
  const TreeCase& c = GetParam();
  ParseOptions options;
  options.dropWhitespaceText = c.dropWhitespaceText;
  options.keepComments = c.keepComments;
  EXPECT_EQ(parsedRoot(c.xml, options), c.tree);
  // The same with the parsed bytes let go: a name or text left as a view into them would be read after
  // they were freed.
  options.releaseSourceBytes = true;
  EXPECT_EQ(parsedRoot(c.xml, options), c.tree);
}

const TreeCase kTrees[] = {
    {"LayoutDroppedButReferencesAndCdataAreData", "<a>\n <b> </b>&#32;<c><![CDATA[ ]]></c>\t</a>",
     "a(b,\" \",c(\" \"))"},
    {"LayoutKeptWhenAsked", "<a>\n <b/> </a>", "a(\"\\n \",b,\" \")", false},
    {"LineEndsReadAsLfAndCrReferenceKept", "<a>1\r\n2\r3\n4&#13;5&#xD;\r\n</a>",
     "a(\"1\\n2\\n3\\n4\\r5\\r\\n\")"},
    {"TextJoinsAcrossReferencesAndCdata", "<a>x &lt;&amp;&gt;&apos;&quot; &#x10000;<![CDATA[<b>&amp;]]>y</a>",
     "a(\"x <&>'\" \xF0\x90\x80\x80<b>&amp;y\")"},
    {"CommentsAndInstructionsKept", "<!--top--><?pi one?><a>x<!-- c -->y<?t  d ?></a><!--end-->",
     "a(\"x\",<!-- c -->,\"y\",<?t d ?>)"},
    {"WithoutCommentsTextJoins", "<a>x<!-- c -->y<?t d?>z</a>", "a(\"xyz\")", true, false},
    {"AttributeValuesNormalised", "<a x=\"1\t2\n3\r\n4\" y='&#9;&#10;&#13;' z=\"&quot;'\"/>",
     "a[x=1 2 3 4,y=\t\n\r,z=\"']"},
    {"InternalEntitiesExpandInContentAndAttributes",
     "<!DOCTYPE a [<!ENTITY e \"<b x='&f;'>&f;</b>\"><!ENTITY f \"1&#38;#38;2\">]><a v=\"&f;\">&e;</a>",
     "a[v=1&2](b[x=1&2](\"1&2\"))"},
    {"CharacterReferenceInEntityValueIsExpandedOnce",
     "<!DOCTYPE a [<!ENTITY lt2 \"&#38;#60;\">]><a>&lt2;</a>", "a(\"<\")"},
    {"DefaultsAppliedAndTokensCollapsed",
     "<!DOCTYPE a [<!ATTLIST a t NMTOKENS \"  x   y \" c CDATA #FIXED \" k \" r CDATA #IMPLIED>"
     "<!ATTLIST a t CDATA \"ignored\">]><a r=\" r \"/>",
     "a[r= r ,t=x y,c= k ]"},
    {"GivenTokenAttributeCollapsed", "<!DOCTYPE a [<!ATTLIST a t ID #IMPLIED>]><a t=\" x  &#32;y \"/>",
     "a[t=x y]"},
    {"ExternalEntityReferenceAddsNothing", "<!DOCTYPE a [<!ENTITY x SYSTEM \"x.xml\">]><a>1&x;2</a>",
     "a(\"12\")"},
    {"UndeclaredEntitySkippedWhenTheExternalSubsetCouldDeclareIt",
     "<!DOCTYPE a SYSTEM \"a.dtd\"><a>1&maybe;2</a>", "a(\"12\")"},
    {"DeclarationsAfterAnUnreadParameterEntityIgnored",
     "<!DOCTYPE a [<!ENTITY % p SYSTEM \"p.ent\"> %p; <!ENTITY e \"late\">]><a>&e;</a>", "a"},
    {"DeclarationsFromInternalParameterEntitiesApplied",
     "<!DOCTYPE a [<!ENTITY % p \"<!ENTITY e 'pe'>\"> %p;]><a>&e;</a>", "a(\"pe\")"},
    {"ConditionalSectionsInParameterEntities",
     "<!DOCTYPE a [<!ENTITY % p \"<![INCLUDE[<!ENTITY e 'in'>]]><![ IGNORE [<!ENTITY e 'out'><![x]]>]]>\"> "
     "%p;]>"
     "<a>&e;</a>",
     "a(\"in\")"},
    {"FirstEntityDeclarationBinds", "<!DOCTYPE a [<!ENTITY e \"1\"><!ENTITY e \"2\">]><a>&e;</a>",
     "a(\"1\")"},
    {"NamesAreXml10NamesNotNamespaceNames", "<a:b:c xmlns:a=\"\" _1=\"\" \xC3\xA9\xC2\xB7=\"\"/>",
     "a:b:c[xmlns:a=,_1=,\xC3\xA9\xC2\xB7=]"},
};

INSTANTIATE_TEST_SUITE_P(Cases, XmlParserTree, testing::ValuesIn(kTrees),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XmlParser, ErrorTextNamesReasonLineAndColumn) {
  try {
    Document::parse("<a>\n  <b>\n      </a>");
    FAIL() << "accepted";
  } catch (const ParseError& error) {
    EXPECT_STREQ(error.what(), "Line 3, column 7: end tag 'a' does not match start tag 'b'");
    EXPECT_EQ(error.reason(), "end tag 'a' does not match start tag 'b'");
    EXPECT_EQ(error.line(), 3);
    EXPECT_EQ(error.column(), 7);
    EXPECT_EQ(error.kind(), ParseError::Kind::NotWellFormed);
  }
}

struct ErrorCase {
  const char* name;
  const char* xml;
  const char* reason;  // the error's reason begins with this
  int line;
  int column;
};

class XmlParserError : public testing::TestWithParam<ErrorCase> {};

TEST_P(XmlParserError, RejectsWithReasonAndPosition) {
  const ErrorCase& c = GetParam();
  try {
    Document::parse(c.xml);
    FAIL() << "accepted";
  } catch (const ParseError& error) {
    EXPECT_EQ(error.reason().substr(0, std::string(c.reason).size()), c.reason) << error.reason();
    EXPECT_EQ(error.line(), c.line);
    EXPECT_EQ(error.column(), c.column);
  }
}

const ErrorCase kErrors[] = {
    {"Empty", "", "the document has no root element", 1, 1},
    {"UnclosedRoot", "<a>\n<b/>", "the document ends before the end tag of 'a'", 2, 5},
    {"SecondRoot", "<a/>\r\n<b/>", "only comments and processing instructions may follow the root element", 2,
     1},
    {"TextBeforeRoot", "x<a/>", "expected the root element", 1, 1},
    {"ColumnsCountCharacters", "<a>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80</b>", "end tag 'b'", 1, 7},
    {"DuplicateAttribute", "<a x='1' y='2' x='3'/>", "attribute 'x' appears twice", 1, 16},
    {"LessThanInAttribute", "<a x='<'/>", "'<' is not allowed in an attribute value", 1, 7},
    {"EntityWithLessThanInAttribute", "<!DOCTYPE a [<!ENTITY e '&#60;'>]>\n<a x='&e;'/>",
     "in entity '&e;': an entity used in an attribute value contains '<'", 2, 7},
    {"UndeclaredEntity", "<a>&nbsp;</a>", "entity 'nbsp' is not declared", 1, 4},
    {"UndeclaredEntityInStandaloneDocument",
     "<?xml version='1.0' standalone='yes'?><!DOCTYPE a SYSTEM 'a.dtd'><a>&e;</a>",
     "entity 'e' is not declared", 1, 69},
    {"UndeclaredEntityInDefaultValue", "<!DOCTYPE a [<!ATTLIST a x CDATA '&e;'><!ENTITY e 'v'>]><a/>",
     "entity 'e' is not declared", 1, 35},
    {"RecursiveEntity", "<!DOCTYPE a [<!ENTITY e '&f;'><!ENTITY f '&e;'>]>\n<a>&e;</a>",
     "in entity '&f;': entity 'e' refers to itself", 2, 4},
    {"EntityEndsInsideElement", "<!DOCTYPE a [<!ENTITY e '<b>'>]><a>&e;</b></a>",
     "in entity '&e;': element 'b' does not end in the entity it began in", 1, 36},
    {"UnparsedEntityReferenced",
     "<!DOCTYPE a [<!NOTATION n SYSTEM 'n'><!ENTITY e SYSTEM 'e' NDATA n>]><a>&e;</a>",
     "unparsed entity 'e' cannot be referenced", 1, 73},
    {"ExternalEntityInAttribute", "<!DOCTYPE a [<!ENTITY e SYSTEM 'e.xml'>]><a x='&e;'/>",
     "an attribute value cannot refer to the external entity 'e'", 1, 48},
    {"ParameterEntityInsideDeclaration", "<!DOCTYPE a [<!ENTITY % p 'x'><!ENTITY e '%p;'>]><a/>",
     "a parameter-entity reference cannot appear inside a declaration", 1, 43},
    {"CharacterReferenceToNul", "<a>&#0;</a>", "character reference '&#0;' does not stand for a character", 1,
     4},
    {"HugeCharacterReference", "<a>&#x1000000000000000041;</a>", "character reference", 1, 4},
    {"CdataEndInText", "<a>]]></a>", "']]>' is not allowed in text", 1, 4},
    {"DoubleHyphenInComment", "<a><!-- a -- b --></a>", "'--' is not allowed inside a comment", 1, 11},
    {"ReservedTarget", "<a><?XmL x?></a>", "the processing-instruction target 'XmL' is reserved", 1, 4},
    {"LateXmlDeclaration", " <?xml version='1.0'?><a/>",
     "the XML declaration is allowed only at the very start", 1, 2},
    {"BadVersion", "<?xml version='2.0'?><a/>", "version '2.0' is not an XML 1.x version", 1, 16},
    {"InvalidUtf8", "<a>\n\xC3\x28</a>", "byte 0xC3 is not valid UTF-8", 2, 1},
    {"ForbiddenControlCharacter", "<a>\x01</a>", "character U+0001 is not allowed in XML", 1, 4},
    {"NonCharacter", "<a x='\xEF\xBF\xBF'/>", "character U+FFFF is not allowed in XML", 1, 7},
    {"ConditionalSectionInTheInternalSubsetItself", "<!DOCTYPE a [<![INCLUDE[]]>]><a/>",
     "expected a markup declaration in the internal subset", 1, 14},
    {"UndeclaredParameterEntityInStandaloneDocument",
     "<?xml version='1.0' standalone='yes'?><!DOCTYPE a [%p;]><a/>", "parameter entity 'p' is not declared",
     1, 52},
    {"MixedSeparatorsInContentModel", "<!DOCTYPE a [<!ELEMENT a (b,c|d)>]><a/>",
     "a content model group cannot mix ',' and '|'", 1, 30},
    {"UnclosedInternalSubset", "<!DOCTYPE a [<!ELEMENT a ANY>", "the internal subset of the document type", 1,
     30},
};

INSTANTIATE_TEST_SUITE_P(Cases, XmlParserError, testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// Hostile input: each gives an error or a bounded result, without recursion or runaway memory.

TEST(XmlParserLimits, ReadsAMillionNestedElements) {
  constexpr int kDepth = 1000000;
  std::string xml;
  for (int i = 0; i < kDepth; ++i) xml += "<d>";
  xml += "leaf";
  for (int i = 0; i < kDepth; ++i) xml += "</d>";
  const Document document = Document::parse(xml);
  int depth = 1;
  const Node* node = document.root();
  for (; node->firstChild(); node = node->firstChild()) ++depth;
  EXPECT_EQ(depth, kDepth);
  EXPECT_EQ(node->inlineText(), "leaf");
  // Writing it back takes no recursion either.
  EXPECT_EQ(document.serialize(), "<?xml version=\"1.0\"?>" + xml);
}

TEST(XmlParserLimits, ReadsAHundredMegabyteTextNode) {
  constexpr std::size_t kSize = 100u << 20;
  std::string xml = "<a>";
  xml.append(kSize, 'x');
  xml += "</a>";
  const Document document = Document::parse(xml);
  EXPECT_EQ(document.root()->inlineText().size(), kSize);
}

TEST(XmlParserLimits, StopsExponentialEntityExpansion) {
  std::string xml = "<!DOCTYPE a [<!ENTITY l0 \"lol\">";
  for (int i = 1; i <= 10; ++i) {
    xml += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) xml += "&l" + std::to_string(i - 1) + ";";
    xml += "\">";
  }
  const std::string inContent = xml + "]><a>&l10;</a>";
  const std::string inAttribute = xml + "]><a x='&l10;'/>";
  for (const std::string& bomb : {inContent, inAttribute}) {
    try {
      Document::parse(bomb);
      FAIL() << "accepted";
    } catch (const ParseError& error) {
      EXPECT_EQ(error.kind(), ParseError::Kind::LimitExceeded);
      const std::string limit = "entities and default attributes expand the document by more than " +
                                std::to_string(kMinExpansionLimit) + " bytes";
      EXPECT_EQ(error.reason().substr(error.reason().size() - limit.size()), limit) << error.reason();
    }
  }
}

TEST(XmlParserLimits, CountsDefaultAttributesTowardsTheLimit) {
  // Many declared defaults on an element that occurs often: each short tag would gain them all.
  std::string xml = "<!DOCTYPE a [<!ATTLIST e";
  for (int i = 0; i < 2000; ++i) xml += " a" + std::to_string(i) + " CDATA 'value'";
  xml += ">]><a>";
  for (int i = 0; i < 20000; ++i) xml += "<e/>";
  xml += "</a>";
  try {
    Document::parse(xml);
    FAIL() << "accepted";
  } catch (const ParseError& error) {
    EXPECT_EQ(error.kind(), ParseError::Kind::LimitExceeded);
  }
}

// Every text the tree or the parser holds, whatever gives it its bytes, may be as long as the text limit
// and not a byte longer; the refusal names the construct and where it begins (a text: where it passes
// the limit). Whether comments are kept does not change the verdict.
struct TextLimitCase {
  const char* name;
  std::string (*document)(std::size_t length);  // with a construct of `length` bytes
  const char* reason;
  int line = 2;  // where the construct begins, or where a text passes the limit
};

class XmlParserTextLimit : public testing::TestWithParam<TextLimitCase> {};

constexpr std::size_t kSmallTextLimit = 64;

std::string repeated(std::string_view piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST_P(XmlParserTextLimit, TakesTheLimitAndRefusesOneBytePast) {
  const TextLimitCase& c = GetParam();
  for (const bool keepComments : {true, false}) {
    SCOPED_TRACE(keepComments ? "comments kept" : "comments dropped");
    const ParseOptions options{.keepComments = keepComments, .maxTextBytes = kSmallTextLimit};
    EXPECT_NO_THROW(Document::parse(c.document(kSmallTextLimit), options));
    try {
      Document::parse(c.document(kSmallTextLimit + 1), options);
      ADD_FAILURE() << "accepted";
    } catch (const ParseError& error) {
      EXPECT_EQ(error.kind(), ParseError::Kind::LimitExceeded);
      EXPECT_EQ(error.reason(), std::string(c.reason) + " is longer than 64 bytes");
      EXPECT_EQ(error.line(), c.line);
    }
  }
}

const TextLimitCase kTextLimits[] = {
    {"Text", [](std::size_t n) { return "\n<a>" + std::string(n, 'x') + "</a>"; }, "a text"},
    {"TextOfCharacterReferences", [](std::size_t n) { return "\n<a>" + repeated("&#65;", n) + "</a>"; },
     "a text"},
    // Each CR ends a line: the one past the limit is on line 2 + 64.
    {"TextOfLineEnds", [](std::size_t n) { return "\n<a>" + repeated("\r", n) + "</a>"; }, "a text", 66},
    {"TextInCdata", [](std::size_t n) { return "\n<a><![CDATA[" + std::string(n, 'x') + "]]></a>"; },
     "a text"},
    {"TextFromEntities",
     [](std::size_t n) { return "<!DOCTYPE a [<!ENTITY e 'x'>]>\n<a>" + repeated("&e;", n) + "</a>"; },
     "in entity '&e;': a text"},
    {"AttributeValue", [](std::size_t n) { return "<a\nv='" + std::string(n, 'x') + "'/>"; },
     "the attribute value"},
    {"AttributeValueOfSpaces", [](std::size_t n) { return "<a\nv='" + std::string(n, '\t') + "'/>"; },
     "the attribute value"},
    {"AttributeValueFromEntities",
     [](std::size_t n) { return "<!DOCTYPE a [<!ENTITY e 'x'>]><a\nv='" + repeated("&e;", n) + "'/>"; },
     "in entity '&e;': the attribute value"},
    {"DefaultAttributeValue",
     [](std::size_t n) { return "<!DOCTYPE a [\n<!ATTLIST a v CDATA '" + std::string(n, 'x') + "'>]><a/>"; },
     "the attribute value"},
    {"Comment", [](std::size_t n) { return "<a>\n<!--" + std::string(n, 'x') + "--></a>"; }, "the comment"},
    {"CommentOfLineEnds", [](std::size_t n) { return "<a>\n<!--" + repeated("\r\n", n) + "--></a>"; },
     "the comment"},
    {"CommentAroundTheRoot", [](std::size_t n) { return "<a/>\n<!--" + std::string(n, 'x') + "-->"; },
     "the comment"},
    {"CommentInTheInternalSubset",
     [](std::size_t n) { return "<!DOCTYPE a [\n<!--" + std::string(n, 'x') + "-->]><a/>"; }, "the comment"},
    {"ProcessingInstruction", [](std::size_t n) { return "<a>\n<?t " + std::string(n, 'x') + "?></a>"; },
     "the processing instruction"},
    {"EntityValue",
     [](std::size_t n) { return "<!DOCTYPE a [\n<!ENTITY e '" + std::string(n, 'x') + "'>]><a/>"; },
     "the entity value"},
    {"EntityValueOfCharacterReferences",
     [](std::size_t n) { return "<!DOCTYPE a [\n<!ENTITY e '" + repeated("&#65;", n) + "'>]><a/>"; },
     "the entity value"},
};

INSTANTIATE_TEST_SUITE_P(Cases, XmlParserTextLimit, testing::ValuesIn(kTextLimits),
                         [](const auto& info) { return std::string(info.param.name); });

// All expansions together may reach the expansion limit, and not pass it by a byte.
TEST(XmlParserLimits, ExpansionsReachTheLimitAndNotOneBytePast) {
  constexpr std::size_t kEntityBytes = 1024;
  const std::string entities = "<!DOCTYPE a [<!ENTITY e '" + std::string(kEntityBytes, 'x') +
                               "'><!ENTITY one 'x'>]>\n<a>" +
                               repeated("&e;", kMinExpansionLimit / kEntityBytes);
  EXPECT_NO_THROW(Document::parse(entities + "</a>"));
  try {
    Document::parse(entities + "&one;</a>");
    FAIL() << "accepted";
  } catch (const ParseError& error) {
    EXPECT_EQ(error.kind(), ParseError::Kind::LimitExceeded);
    EXPECT_EQ(error.reason(), "entities and default attributes expand the document by more than " +
                                  std::to_string(kMinExpansionLimit) + " bytes");
    EXPECT_EQ(error.line(), 2);
  }
}

// Whatever fills a document's memory, the parse stops at the memory limit: it is refused with the limit
// named, and what the parse took at its fullest, measured at operator new, stayed within that limit.
struct MemoryLimitCase {
  const char* name;
  std::string (*document)(std::size_t units);  // of `units` small pieces, about 8 MB or more in all
  std::size_t units;
};

class XmlParserMemoryLimit : public testing::TestWithParam<MemoryLimitCase> {};

// `units` pieces each made by `piece` from its number.
template <typename Piece>
std::string numbered(std::size_t units, Piece piece) {
  std::string out;
  for (std::size_t i = 0; i < units; ++i) out += piece(std::to_string(i));
  return out;
}

TEST_P(XmlParserMemoryLimit, StopsAtTheLimitWithinIt) {
  const MemoryLimitCase& c = GetParam();
  const std::string xml = c.document(c.units);
  const std::size_t limit = std::max(kMinMemoryLimit, kMemoryFactor * xml.size());
  ASSERT_GT(limit, kMinMemoryLimit) << "a document this small stays below the least limit";
  AllocationCounter counter;
  try {
    Document::parse(std::string(xml));
    ADD_FAILURE() << "accepted";
  } catch (const ParseError& error) {
    EXPECT_EQ(error.kind(), ParseError::Kind::LimitExceeded);
    EXPECT_TRUE(error.reason().ends_with("the document needs more than " + std::to_string(limit >> 20) +
                                         " MB of memory, the most one of its size may take"))
        << error.reason();
  }
  EXPECT_LE(counter.peakBytes(), limit);
}

const MemoryLimitCase kMemoryLimits[] = {
    {"EmptyElements", [](std::size_t n) { return "<a>" + repeated("<b/>", n) + "</a>"; }, 2'500'000},
    {"Attributes",
     [](std::size_t n) {
       return "<a" + numbered(n, [](const std::string& i) { return " a" + i + "=''"; }) + "/>";
     },
     1'000'000},
    {"Names",
     [](std::size_t n) {
       return "<a>" + numbered(n, [](const std::string& i) { return "<n" + i + "/>"; }) + "</a>";
     },
     1'000'000},
    {"NestedElements", [](std::size_t n) { return repeated("<d>", n); }, 3'000'000},
    {"EntityDeclarations",
     [](std::size_t n) {
       return "<!DOCTYPE a [" + numbered(n, [](const std::string& i) { return "<!ENTITY e" + i + " ''>"; }) +
              "]><a/>";
     },
     600'000},
    {"AttributeDeclarations",
     [](std::size_t n) {
       return "<!DOCTYPE a [<!ATTLIST a" +
              numbered(n, [](const std::string& i) { return " b" + i + " CDATA #IMPLIED"; }) + ">]><a/>";
     },
     500'000},
    {"EntitiesOfMarkup",
     [](std::size_t n) {
       return "<!DOCTYPE a [<!ENTITY e '" + repeated("<b/>", 256) + "'>]><a>" + repeated("&e;", n) + "</a>";
     },
     3'000'000},
};

INSTANTIATE_TEST_SUITE_P(Cases, XmlParserMemoryLimit, testing::ValuesIn(kMemoryLimits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XmlParserLimits, FindsDuplicatesAmongManyAttributesQuickly) {
  std::string xml = "<a";
  for (int i = 0; i < 100000; ++i) xml += " a" + std::to_string(i) + "=''";
  EXPECT_EQ(Document::parse(xml + "/>").root()->attributes().size(), 100000u);
  EXPECT_THROW(Document::parse(xml + " a99999=''/>"), ParseError);
}

TEST(XmlParserLimits, ReadsDeeplyNestedDeclarationsWithoutRecursion) {
  constexpr int kDepth = 1000000;
  const std::string model = std::string(kDepth, '(') + "b" + std::string(kDepth, ')');
  EXPECT_NO_THROW(Document::parse("<!DOCTYPE a [<!ELEMENT a " + model + ">]><a/>"));
  std::string entities = "<!DOCTYPE a [<!ENTITY e0 'deep'>";
  for (int i = 1; i <= 20000; ++i)
    entities += "<!ENTITY e" + std::to_string(i) + " '&e" + std::to_string(i - 1) + ";'>";
  EXPECT_EQ(parsedRoot(entities + "]><a>&e20000;</a>"), "a(\"deep\")");
}

}  // namespace
}  // namespace vandrel::xml
