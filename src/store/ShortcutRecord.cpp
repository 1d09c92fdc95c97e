#include "store/ShortcutRecord.h"

namespace vandrel::store {

ShortcutRecord ShortcutRecord::append(xml::Document& document, std::string_view path,
                                      std::string_view param) {
  xml::Node& node = document.appendElement(*document.root(), kShortcut);
  document.setText(document.appendElement(node, kPath), path);
  document.setText(document.appendElement(node, kParam), param);
  document.appendElement(node, kCommands);
  return ShortcutRecord(document, node);
}

xml::Node* ShortcutRecord::commands() const { return node_->findChild(kCommands); }

void ShortcutRecord::setPath(std::string_view path) { setTextOf(kPath, path); }

void ShortcutRecord::setParam(std::string_view param) { setTextOf(kParam, param); }

xml::Node& ShortcutRecord::ensureCommands() {
  xml::Node* list = commands();
  return list ? *list : document_->appendElement(*node_, kCommands);
}

std::string_view ShortcutRecord::appendWord(std::string_view word) {
  xml::Node& command = document_->appendElement(ensureCommands(), kCommand);
  document_->setText(command, word);
  return document_->textOf(command);
}

std::string_view ShortcutRecord::textOf(std::string_view childName) const {
  const xml::Node* child = node_->findChild(childName);
  return child ? document_->textOf(*child) : std::string_view();
}

void ShortcutRecord::setTextOf(std::string_view childName, std::string_view text) {
  xml::Node* child = node_->findChild(childName);
  if (!child) child = &document_->appendElement(*node_, childName);
  document_->setText(*child, text);
}

}  // namespace vandrel::store
