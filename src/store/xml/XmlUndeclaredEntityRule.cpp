#include "store/xml/XmlUndeclaredEntityRule.h"

#include "store/xml/XmlScanner.h"

namespace vandrel::xml {

namespace {

std::string undeclared(std::string_view name) {
  return "entity " + Scanner::quote(name) + " is not declared";
}

}  // namespace

void UndeclaredEntityRule::onReference(const Scanner& scanner, std::string_view name,
                                       const char* referenceStart) {
  switch (mode_) {
    case Mode::Fail:
      scanner.failAt(referenceStart, undeclared(name));
    case Mode::Skip:
      return;
    case Mode::Remember:
      if (!rememberedAt_) {
        rememberedName_ = name;
        rememberedAt_ = scanner.positionInDocument(referenceStart);
      }
      return;
  }
}

void UndeclaredEntityRule::failOnRemembered(const Scanner& scanner) const {
  if (rememberedAt_) scanner.failAt(rememberedAt_, undeclared(rememberedName_));
}

}  // namespace vandrel::xml
