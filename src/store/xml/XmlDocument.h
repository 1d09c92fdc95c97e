#pragma once
// An XML document in memory: parsed from bytes, changed through its nodes, written back whole. It never
// reads or writes a file by itself and never opens an external resource. The document keeps the bytes it
// was parsed from: texts that need no change are views into them, everything else (the nodes, names kept
// once each) lives in the document's arena, and all of it goes at once with the document. Asked to, it
// keeps only what the tree needs instead (ParseOptions::releaseSourceBytes).

#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "store/xml/XmlArena.h"
#include "store/xml/XmlNode.h"

namespace vandrel::xml {

// A document that is not well-formed, or that the parser refuses (encoding, limits). what() reads
// "Line 3, column 7: end tag 'b' does not match start tag 'a'".
class ParseError : public std::runtime_error {
 public:
  enum class Kind {
    NotWellFormed,
    UnsupportedEncoding,  // the text may be fine, but in an encoding this parser does not read
    LimitExceeded,        // a safety limit, such as the size of expanded entities
  };

  ParseError(std::string reason, int line, int column, Kind kind = Kind::NotWellFormed);
  const std::string& reason() const { return reason_; }
  int line() const { return line_; }
  int column() const { return column_; }
  Kind kind() const { return kind_; }

 private:
  std::string reason_;
  int line_;
  int column_;
  Kind kind_;
};

struct ParseOptions {
  // Drop text nodes that hold nothing but white space written as such (how the shortcut document is
  // read). White space given by character references or in CDATA sections is data and always kept.
  bool dropWhitespaceText = true;
  // Keep comments and processing instructions in the tree.
  bool keepComments = true;
  // Longest text node, in UTF-8 bytes: a longer one is refused before it is copied into the tree.
  std::size_t maxTextBytes = static_cast<std::size_t>(-1);
  // Copy the texts that are views into the parsed bytes into the arena and let the bytes go: for a
  // document held long, whose markup would otherwise stay in memory beside its tree.
  bool releaseSourceBytes = false;
};

// Internal entities and default attributes may add to a document at most the greater of
// kMinExpansionLimit and kExpansionFactor times its size, so that a small document cannot blow up into
// gigabytes ("billion laughs"), while a large one may use entities in proportion. This bounds the work of
// expanding them; what the expansions leave in the tree counts towards the memory limit below.
inline constexpr std::size_t kMinExpansionLimit = 1u << 20;
inline constexpr std::size_t kExpansionFactor = 4;

// While a document of N bytes is parsed, and once it is, it holds at most the greater of kMinMemoryLimit
// and kMemoryFactor times N: the text it is parsed from (as UTF-8), its nodes, names, attributes and texts,
// and the parser's own tables (declared entities and attributes, open elements), all counted as the arena
// counts them (XmlArena.h). A document that would need more is refused with ParseError::Kind::LimitExceeded,
// whatever takes the room: many small nodes, entities that expand into markup, long declarations. Beside
// that the parser works in a few buffers of at most twice ParseOptions::maxTextBytes each, and a document
// that is not UTF-8 has its bytes beside their UTF-8 while they are converted (at most three times as many).
// Later changes, and the texts that textOf() joins, are not limited.
inline constexpr std::size_t kMinMemoryLimit = 64u << 20;
inline constexpr std::size_t kMemoryFactor = 8;

class Document {
 public:
  Document();
  ~Document();
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;

  // Parses a whole document, which keeps `bytes`; throws ParseError naming the reason, line and column.
  static Document parse(std::string bytes, const ParseOptions& options = {});

  // The children of the document itself: comments and processing instructions around the root, and the
  // root element. The XML declaration and the document type declaration are not kept.
  Node& top() { return *top_; }
  const Node& top() const { return *top_; }
  // The root element, or nullptr for a document that has none yet.
  Node* root() const;
  // Makes a root element named `name` (replacing any) and returns it.
  Node& createRoot(std::string_view name);

  // A new node that belongs to no parent yet; `name` and `value` are copied.
  Node& createNode(NodeKind kind, std::string_view name, std::string_view value = {});
  // Appends a new empty element in no namespace and returns it.
  Node& appendElement(Node& parent, std::string_view name);
  // Replaces all children of `element` with one text node (none when `text` is empty).
  void setText(Node& element, std::string_view text);
  // Appends an attribute; both texts are copied.
  void addAttribute(Node& element, std::string_view name, std::string_view value);
  // The text of `element` as Node::text() gives it, as a view that lives as long as the document. Only a
  // text spread over several nodes (split by a comment, say) is copied, into the arena, on its first read;
  // later reads give that copy while the element's text is still the same, allocating nothing.
  std::string_view textOf(const Node& element);

  // The whole tree as UTF-8 bytes: XML declaration, then the nodes, without indentation, built in a
  // buffer reserved at the size of the last file read or written. Throws std::invalid_argument for a tree
  // that XML cannot express (see XmlWriter.h); parsed trees always can.
  std::string serialize() const;

  Arena& arena() { return *arena_; }

 private:
  friend class Parser;

  // An empty document whose node table is sized for `expectedNodes`.
  explicit Document(std::size_t expectedNodes);
  void releaseSource();
  // Gives `element`, which has no attributes or content yet, these (at least one); their texts must live as
  // long as the document.
  void setAttributes(Node& element, std::span<const Attribute> attributes);

  // The bytes parsed, or the UTF-8 they were converted to; held apart so that views into them survive
  // moves of the document.
  std::unique_ptr<std::string> source_;
  std::unique_ptr<Arena> arena_;
  Node* top_;
  mutable std::size_t lastFileSize_ = 0;  // only a size hint for the next buffer
  // The texts textOf() joined, by element.
  std::unordered_map<const Node*, std::string_view> joinedTexts_;
};

}  // namespace vandrel::xml
