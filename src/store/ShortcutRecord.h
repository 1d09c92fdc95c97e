#pragma once
// One shortcut record of the document. The program always writes `path`, `param` and `commands`, but a
// file edited by hand may not hold them, so reading is tolerant and no operation fails on such a record:
// - every element child of the root is a record, whatever its name; other root children (comments,
//   processing instructions, stray text) are not records and are skipped;
// - a missing `path` or `param` reads as empty text, and is created when the record's text is written;
// - a missing `commands` means no words; adding words creates it;
// - only element children of `commands` are words; other children are skipped and left in place;
// - an element that holds markup instead of plain text reads as the character data inside it.

#include <string>
#include <string_view>
#include <vector>

#include "store/xml/XmlNode.h"

namespace vandrel::store {

class ShortcutRecord {
 public:
  static bool isRecord(const xml::Node& rootChild) { return rootChild.isElement(); }
  static bool isWord(const xml::Node& commandsChild) { return commandsChild.isElement(); }
  // Appends a new record with `path`, `param` and an empty `commands` as the last child of `root`.
  static ShortcutRecord append(xml::Node& root, std::string_view path, std::string_view param);

  explicit ShortcutRecord(xml::Node& node) : node_(&node) {}
  xml::Node& node() const { return *node_; }

  std::string path() const;
  std::string param() const;
  // The texts of the words, in document order.
  std::vector<std::string> words() const;
  // The record's `commands` element, or nullptr.
  xml::Node* commands() const;
  // The record's `commands` element, appended when there is none.
  xml::Node& ensureCommands();

  void setPath(std::string_view path);
  void setParam(std::string_view param);
  void appendWord(std::string_view word);

 private:
  std::string textOf(std::string_view childName) const;
  void setTextOf(std::string_view childName, std::string_view text);

  xml::Node* node_;
};

}  // namespace vandrel::store
