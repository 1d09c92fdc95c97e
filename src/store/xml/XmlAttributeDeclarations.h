#pragma once
// What the internal subset's attribute-list declarations say about each element's attributes, as far as
// the tree needs it: default values to supply, and which attributes are tokens (not CDATA), whose values
// lose leading, trailing and repeated spaces. Applying them here keeps a saved document, which has no
// DTD, equal to the one that was read.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "store/xml/XmlDocument.h"

namespace vandrel::xml {

class AttributeDeclarations {
 public:
  // `memory` is charged for what the declarations hold (XmlArena.h).
  explicit AttributeDeclarations(Arena& memory) : memory_(memory) {}

  struct Declaration {
    std::string name;
    bool isTokens = false;  // any type but CDATA
    bool hasDefault = false;
    std::string defaultValue;  // normalised for its type
  };

  bool empty() const { return byElement_.empty(); }
  // The first declaration of an attribute of an element binds; later ones are ignored.
  void declare(std::string_view element, Declaration declaration);
  // Normalises the token attributes of `element` and adds the defaults of those it lacks. Gives the
  // bytes added, which count towards the parser's expansion limit: a short tag could otherwise gain
  // thousands of attributes. Time is that of the attributes given and added, not of all declared.
  // `document` holds the element and takes the new texts.
  std::size_t apply(Node& element, Document& document);

 private:
  struct ElementDeclarations {
    std::vector<Declaration> declarations;
    std::map<std::string, std::size_t, std::less<>> byName;
    std::vector<std::size_t> withDefaults;
  };

  Arena& memory_;
  std::map<std::string, ElementDeclarations, std::less<>> byElement_;
  std::vector<char> defaultGiven_;
  std::string collapsed_;
};

// Drops leading and trailing spaces and makes each run of spaces one, as for attributes of token types.
void collapseSpaces(std::string& value);

}  // namespace vandrel::xml
