#pragma once
// One shortcut record of the document. The program always writes `path`, `param` and `commands`, but a
// file edited by hand may not hold them, so reading is tolerant and no operation fails on such a record:
// - every element child of the root is a record, whatever its name; other root children (comments,
//   processing instructions, stray text) are not records and are skipped;
// - a missing `path` or `param` reads as empty text, and is created when the record's text is written;
// - a missing `commands` means no words; adding words creates it;
// - only element children of `commands` are words; other children are skipped and left in place;
// - an element that holds markup instead of plain text reads as the character data inside it.

#include <string_view>

#include "store/CommandsFileFormat.h"
#include "store/xml/XmlDocument.h"

namespace vandrel::store {

class ShortcutRecord {
 public:
  static bool isRecord(const xml::Node& rootChild) { return rootChild.isElement(); }
  static bool isWord(const xml::Node& commandsChild) { return commandsChild.isElement(); }
  // Appends a new record with `path`, `param` and an empty `commands` as the last child of the root.
  static ShortcutRecord append(xml::Document& document, std::string_view path, std::string_view param);

  ShortcutRecord(xml::Document& document, xml::Node& node) : document_(&document), node_(&node) {}
  xml::Node& node() const { return *node_; }

  // Texts are views that live as long as the document.
  std::string_view path() const { return textOf(kPath); }
  std::string_view param() const { return textOf(kParam); }
  // Calls `visit` with the text of each word, in document order.
  template <typename Visit>
  void forEachWord(Visit visit) const {
    if (const xml::Node* list = commands())
      for (const xml::Node* child = list->firstChild(); child; child = child->nextSibling())
        if (isWord(*child)) visit(document_->textOf(*child));
  }
  // The record's `commands` element, or nullptr.
  xml::Node* commands() const;
  // The record's `commands` element, appended when there is none.
  xml::Node& ensureCommands();

  void setPath(std::string_view path);
  void setParam(std::string_view param);
  // Gives the stored word as a view that lives as long as the document.
  std::string_view appendWord(std::string_view word);

 private:
  std::string_view textOf(std::string_view childName) const;
  void setTextOf(std::string_view childName, std::string_view text);

  xml::Document* document_;
  xml::Node* node_;
};

}  // namespace vandrel::store
