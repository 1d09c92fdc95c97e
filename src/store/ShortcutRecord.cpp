#include "store/ShortcutRecord.h"

#include "store/CommandsFileFormat.h"

namespace vandrel::store {

ShortcutRecord ShortcutRecord::append(xml::Node& root, std::string_view path, std::string_view param) {
  xml::Node& node = root.appendElement(kShortcut);
  node.appendElement(kPath).setText(path);
  node.appendElement(kParam).setText(param);
  node.appendElement(kCommands);
  return ShortcutRecord(node);
}

std::string ShortcutRecord::path() const { return textOf(kPath); }

std::string ShortcutRecord::param() const { return textOf(kParam); }

std::vector<std::string> ShortcutRecord::words() const {
  std::vector<std::string> texts;
  if (const xml::Node* list = commands())
    for (const xml::Node* child = list->firstChild(); child; child = child->nextSibling())
      if (isWord(*child)) texts.push_back(child->text());
  return texts;
}

xml::Node* ShortcutRecord::commands() const { return node_->findChild(kCommands); }

void ShortcutRecord::setPath(std::string_view path) { setTextOf(kPath, path); }

void ShortcutRecord::setParam(std::string_view param) { setTextOf(kParam, param); }

xml::Node& ShortcutRecord::ensureCommands() {
  xml::Node* list = commands();
  return list ? *list : node_->appendElement(kCommands);
}

void ShortcutRecord::appendWord(std::string_view word) {
  ensureCommands().appendElement(kCommand).setText(word);
}

std::string ShortcutRecord::textOf(std::string_view childName) const {
  const xml::Node* child = node_->findChild(childName);
  return child ? child->text() : std::string();
}

void ShortcutRecord::setTextOf(std::string_view childName, std::string_view text) {
  xml::Node* child = node_->findChild(childName);
  if (!child) child = &node_->appendElement(childName);
  child->setText(text);
}

}  // namespace vandrel::store
