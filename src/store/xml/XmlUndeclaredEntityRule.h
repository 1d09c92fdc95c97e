#pragma once
// What a reference to an undeclared entity means. XML's "Entity Declared" rule makes it an error in a
// document without a DTD, with only an internal subset that uses no parameter-entity references, or
// declared standalone="yes". Otherwise the declaration may be in a part this parser does not read (the
// external subset, an external parameter entity), and the reference is skipped.

#include <string>
#include <string_view>

namespace vandrel::xml {

class Scanner;

class UndeclaredEntityRule {
 public:
  enum class Mode {
    Fail,
    Skip,
    // While the internal subset is read it is not yet known whether a parameter-entity reference follows:
    // remember the first undeclared reference and decide at the end of the subset.
    Remember,
  };

  explicit UndeclaredEntityRule(Mode mode) : mode_(mode) {}
  Mode mode() const { return mode_; }
  void setMode(Mode mode) { mode_ = mode; }

  void onReference(const Scanner& scanner, std::string_view name, const char* referenceStart);
  // Fails at the remembered reference, if there is one.
  void failOnRemembered(const Scanner& scanner) const;

 private:
  Mode mode_;
  std::string rememberedName_;
  const char* rememberedAt_ = nullptr;
};

}  // namespace vandrel::xml
