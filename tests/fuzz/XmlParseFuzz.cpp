// Fuzzes the XML parser and writer. Properties, each a crash when broken:
//  - the parser never crashes, leaks or runs away (sanitizers, libFuzzer's limits);
//  - the verdict does not depend on the parse options;
//  - a parsed document written out reads back as the same tree;
//  - libxml2, as a second opinion, agrees on well-formedness, except where it is known to deviate from
//    XML 1.0. Each exemption below was checked against the XML 1.0 text, and is granted only when facts
//    found here show that case (in one, noted there, together with our own diagnosis); anything else is
//    a disagreement to look into.

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "store/xml/XmlDocument.h"
#include "store/xml/XmlEncoding.h"
#include "text/Utf8Text.h"

namespace {

using vandrel::xml::Document;
using vandrel::xml::ParseError;
using vandrel::xml::ParseOptions;

struct LibxmlVerdict {
  bool wellFormed;
  // Errors and fatal errors, not warnings: libxml2 gives namespace errors as errors that still make the
  // document not well-formed.
  std::vector<xmlParserErrors> errors;
  std::vector<std::string> messages;
  bool warnedUnknownVersion = false;
};

LibxmlVerdict* collecting = nullptr;

void collectError(void*, xmlErrorPtr error) {
  if (!collecting || !error) return;
  if (error->level >= XML_ERR_ERROR) {
    collecting->errors.push_back(static_cast<xmlParserErrors>(error->code));
    collecting->messages.emplace_back(error->message ? error->message : "");
  }
  if (error->code == XML_WAR_UNKNOWN_VERSION) collecting->warnedUnknownVersion = true;
}

// libxml2 never loads anything here: no network, and no file either.
xmlParserInputPtr refuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

LibxmlVerdict libxmlVerdict(std::string_view bytes) {
  LibxmlVerdict verdict{false, {}, {}};
  collecting = &verdict;
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  // SAX1 reads names as XML 1.0 names; HUGE lifts libxml2's depth and size limits, which are not
  // well-formedness.
  xmlDocPtr document = xmlCtxtReadMemory(
      context, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE | XML_PARSE_SAX1);
  verdict.wellFormed = document && context->wellFormed;
  if (document) xmlFreeDoc(document);
  xmlFreeParserCtxt(context);
  collecting = nullptr;
  return verdict;
}

// The value of a pseudo-attribute of the XML declaration at the start of `text`, or "" without one.
std::string declared(std::string_view text, std::string_view name) {
  if (text.substr(0, 5) != "<?xml") return "";
  const std::size_t end = text.find("?>");
  const std::string_view declaration = text.substr(0, end);
  const std::size_t at = declaration.find(name);
  if (at == std::string_view::npos) return "";
  const std::size_t quote = declaration.find_first_of("\"'", at);
  if (quote == std::string_view::npos) return "";
  const std::size_t close = declaration.find(declaration[quote], quote + 1);
  if (close == std::string_view::npos) return "";
  return std::string(declaration.substr(quote + 1, close - quote - 1));
}

// `text` with its XML declaration naming UTF-8 as its encoding; `text` itself when it names none.
std::string withUtf8Declared(const std::string& text) {
  const std::size_t end = text.substr(0, 5) == "<?xml" ? text.find("?>") : std::string::npos;
  const std::size_t at = end == std::string::npos ? end : text.rfind("encoding", end);
  const std::size_t quote = at == std::string::npos ? at : text.find_first_of("\"'", at);
  const std::size_t close = quote == std::string::npos ? quote : text.find(text[quote], quote + 1);
  if (close == std::string::npos || close > end) return text;
  return text.substr(0, quote + 1) + "UTF-8" + text.substr(close);
}

std::string lowerCase(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool isVersion1x(const std::string& version) {
  if (version.size() < 3 || version.substr(0, 2) != "1.") return false;
  for (std::size_t i = 2; i < version.size(); ++i)
    if (version[i] < '0' || version[i] > '9') return false;
  return true;
}

// Whether UTF-16 `bytes` (after their byte order mark) hold a surrogate without its partner, or U+0000.
bool hasUnpairedSurrogateOrNul(std::string_view bytes) {
  const bool bigEndian = bytes[0] == '\xFE';
  std::vector<char16_t> units;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]),
               second = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first));
  }
  for (std::size_t i = 0; i < units.size(); ++i) {
    const bool high = units[i] >= 0xD800 && units[i] <= 0xDBFF;
    const bool low = units[i] >= 0xDC00 && units[i] <= 0xDFFF;
    if (units[i] == 0 || low) return true;
    if (high && (i + 1 == units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)) return true;
    if (high) ++i;
  }
  return false;
}

// The byte offset in `text` of a line and column as ParseError counts them.
std::size_t offsetOf(std::string_view text, int line, int column) {
  std::size_t i = 0;
  for (int l = 1; l < line && i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++l;
  for (int c = 1; c < column && i < text.size(); ++c) do
      ++i;
    while (i < text.size() && vandrel::IsUtf8Continuation(text[i]));
  return i;
}

// Where the document type declaration of `text` begins: after the XML declaration, comments, processing
// instructions and white space, so that "<!DOCTYPE" inside a comment or a processing instruction is not
// taken for it. npos when the prolog has none.
std::size_t doctypeStart(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r') {
      ++i;
    } else if (text.substr(i, 4) == "<!--") {
      i = text.find("-->", i + 4);
      if (i == std::string_view::npos) return i;
      i += 3;
    } else if (text.substr(i, 2) == "<?") {
      i = text.find("?>", i + 2);
      if (i == std::string_view::npos) return i;
      i += 2;
    } else {
      return text.substr(i, 9) == "<!DOCTYPE" ? i : std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

// From `i`, the first of `stops` outside quoted literals; npos when there is none.
std::size_t findOutsideLiterals(std::string_view text, std::size_t i, std::string_view stops) {
  for (; i < text.size(); ++i) {
    if (text[i] == '"' || text[i] == '\'') {
      i = text.find(text[i], i + 1);
      if (i == std::string_view::npos) return i;
    } else if (stops.find(text[i]) != std::string_view::npos) {
      return i;
    }
  }
  return std::string_view::npos;
}

// Where the internal subset of `text` opens ('['), or npos without one.
std::size_t internalSubsetStart(std::string_view text) {
  const std::size_t doctype = doctypeStart(text);
  if (doctype == std::string_view::npos) return doctype;
  const std::size_t at = findOutsideLiterals(text, doctype + 9, "[>");
  return at != std::string_view::npos && text[at] == '[' ? at : std::string_view::npos;
}

// Documents that are not well-formed but that libxml2 accepts; `error` is where we found the fault.
bool libxmlWronglyAccepts(std::string_view bytes, const LibxmlVerdict& libxml, const ParseError& error) {
  const bool utf16Mark =
      bytes.size() >= 2 && (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF");
  const bool utf8Mark = bytes.substr(0, 3) == "\xEF\xBB\xBF";
  // Bytes that are not UTF-16 make a fatal error; libxml2 stops reading there and keeps what it has:
  // half a unit left over, or a surrogate without its partner.
  if (utf16Mark && (bytes.size() % 2 == 1 || hasUnpairedSurrogateOrNul(bytes))) return true;
  std::string text;
  try {
    text = std::string(vandrel::xml::decodeDocument(bytes).text());
  } catch (const ParseError&) {
    return false;
  }
  // U+0000 is never an XML character; libxml2 takes it for the end of the input.
  if (text.find('\0') != std::string::npos) return true;
  // An encoding declaration that contradicts the byte order mark is a fatal error; libxml2 believes the
  // mark and ignores the declaration.
  const std::string encoding = lowerCase(declared(text, "encoding"));
  // libxml2 loses its place in some ISO-8859-1 documents (long runs of high bytes); the same text in UTF-8
  // tells whether it finds the fault there.
  if (encoding == "iso-8859-1" && text != bytes && !libxmlVerdict(withUtf8Declared(text)).wellFormed)
    return true;
  if (utf8Mark && !encoding.empty() && encoding != "utf-8" && encoding != "utf8") return true;
  if (utf16Mark && !encoding.empty() && encoding.rfind("utf-16", 0) != 0) return true;
  // VersionNum is '1.' followed by digits; libxml2 warns about other versions and reads on.
  if (libxml.warnedUnknownVersion && !isVersion1x(declared(text, "version"))) return true;
  // White space must follow "<!DOCTYPE"; libxml2 does not ask for it.
  const std::size_t at = offsetOf(text, error.line(), error.column());
  if (at >= 9 && text.substr(at - 9, 9) == "<!DOCTYPE" && at < text.size() && text[at] != ' ' &&
      text[at] != '\t' && text[at] != '\n' && text[at] != '\r')
    return true;
  // The internal subset goes between "[" and "]" inside the document type declaration; libxml2 also reads
  // one that follows the declaration's closing ">".
  const std::size_t doctype = doctypeStart(text);
  if (doctype != std::string_view::npos && at < text.size() && text[at] == '[') {
    const std::size_t end = findOutsideLiterals(text, doctype + 9, "[>");
    if (end != std::string_view::npos && text[end] == '>' && end + 1 == at) return true;
  }
  // In the internal subset parameter-entity references must not occur inside declarations; XML exempts
  // only external parameter entities ("PEs in Internal Subset"). libxml2 exempts the replacement text of
  // internal ones too. The case: our error lies in the text of the parameter entity referenced at `at`.
  return at < text.size() && text[at] == '%' && error.reason().rfind("in entity '%", 0) == 0 &&
         error.reason().find("a parameter-entity reference cannot appear inside a declaration") !=
             std::string::npos;
}

// Whether the internal subset of `text` holds a parameter-entity reference (outside literals, comments
// and processing instructions).
bool hasParameterEntityReference(std::string_view text) {
  std::size_t i = doctypeStart(text);
  if (i == std::string_view::npos) return false;
  bool inSubset = false;
  for (i += 9; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      i = text.find(c, i + 1);
    } else if (text.substr(i, 4) == "<!--") {
      i = text.find("-->", i + 4);
    } else if (text.substr(i, 2) == "<?") {
      i = text.find("?>", i + 2);
    } else if (c == '[') {
      inSubset = true;
    } else if (c == ']' || (c == '>' && !inSubset)) {
      return false;
    } else if (c == '%' && i + 1 < text.size()) {
      const char n = text[i + 1];
      if ((n >= 'a' && n <= 'z') || (n >= 'A' && n <= 'Z') || n == '_' || n == ':' || (n & 0x80)) return true;
    }
    if (i == std::string_view::npos) return false;
  }
  return false;
}

// libxml2 errors that are not XML 1.0 well-formedness errors in `text`.
bool isLibxmlOnlyError(xmlParserErrors code, const std::string& message, std::string_view text) {
  // Namespaces in XML is a rule on top of XML 1.0, which this parser does not apply (names are kept as
  // written); libxml2 rejects names such as "a:1" that XML 1.0 allows.
  if (code >= XML_NS_ERR_XML_NAMESPACE && code <= XML_NS_ERR_COLON) return true;
  // The same: two attributes whose prefixes name one namespace ("Attribute a in URI redefined"); XML
  // 1.0 compares attribute names as written, and libxml2 reports those as "Attribute a redefined".
  if (code == XML_ERR_ATTRIBUTE_REDEFINED && message.find(" in ") != std::string::npos) return true;
  // Validity errors (libxml2's XML_DTD_* codes, such as an element declared twice): we do not validate.
  if (code >= XML_DTD_ATTRIBUTE_DEFAULT && code <= XML_DTD_DUP_TOKEN) return true;
  // XML calls a fragment identifier in a system identifier an error, which a processor may continue
  // after, not a fatal error.
  if (code == XML_ERR_URI_FRAGMENT) return true;
  // A system identifier is any text between its quotes; libxml2 refuses some as URIs.
  if (code == XML_ERR_INVALID_URI) return true;
  // "Entity Declared" is a well-formedness constraint only in documents whose internal subset has no
  // parameter-entity references, or that are standalone="yes"; elsewhere an undeclared entity is a
  // validity error (erratum E13 of the third edition: internal references are enough). libxml2 applies
  // it to the first parameter-entity reference itself, to references after an external parameter
  // entity it does not load, and to entity values read inside a parameter entity.
  if (code == XML_ERR_UNDECLARED_ENTITY && hasParameterEntityReference(text) &&
      lowerCase(declared(text, "standalone")) != "yes")
    return true;
  // libxml2's note that it skips a reference to an undeclared entity where that is no error.
  return code == XML_WAR_UNDECLARED_ENTITY;
}

// The entity a libxml2 message says is not declared: "Entity 'e' not defined" gives "e", and
// "PEReference: %e; not found" gives "% e".
std::string undeclaredEntityIn(const std::string& message) {
  if (message.rfind("Entity '", 0) == 0 && message.find("' not defined") != std::string::npos)
    return message.substr(8, message.find("' not defined") - 8);
  if (message.rfind("PEReference: %", 0) == 0 && message.find("; not found") != std::string::npos)
    return "% " + message.substr(14, message.find("; not found") - 14);
  return "";
}

// `text` without the entity and attribute-list declarations of its internal subset that follow a reference
// to a parameter entity that is not read (external, or not declared): XML 1.0 section 5.1 says a
// processor that does not read it must not process those, since the entity might have declared the same
// names first. `text` itself when there are none, or when its subset cannot be followed.
std::string withoutUnprocessedDeclarations(const std::string& text) {
  const std::size_t subset = internalSubsetStart(text);
  if (subset == std::string::npos) return text;
  const auto past = [](std::size_t found, std::size_t length) {
    return found == std::string::npos ? found : found + length;
  };
  std::string kept = text.substr(0, subset + 1);
  std::set<std::string> internalEntities, declared;
  bool unread = false;
  std::size_t i = subset + 1;
  while (i < text.size() && text[i] != ']') {
    std::size_t end = i + 1;
    bool drop = false;
    if (text.compare(i, 4, "<!--") == 0) {
      end = past(text.find("-->", i + 4), 3);
    } else if (text.compare(i, 2, "<?") == 0) {
      end = past(text.find("?>", i + 2), 2);
    } else if (text.compare(i, 2, "<!") == 0) {
      end = past(findOutsideLiterals(text, i + 2, ">"), 1);
      if (end == std::string::npos) return text;
      const bool entity = text.compare(i, 8, "<!ENTITY") == 0;
      drop = unread && (entity || text.compare(i, 9, "<!ATTLIST") == 0);
      // "<!ENTITY % name 'value'>" declares an internal parameter entity; the first declaration binds.
      std::istringstream words(text.substr(i + 8, end - i - 9));
      std::string percent, name, value;
      if (!drop && entity && words >> percent >> name >> value && percent == "%" &&
          declared.insert(name).second && (value[0] == '"' || value[0] == '\''))
        internalEntities.insert(name);
    } else if (text[i] == '%') {
      end = past(text.find(';', i), 1);
      if (end == std::string::npos) return text;
      if (!internalEntities.count(text.substr(i + 1, end - i - 2))) unread = true;
    }
    if (end == std::string::npos) return text;
    if (!drop) kept += text.substr(i, end - i);
    i = end;
  }
  return kept + text.substr(i);
}

// Whether `text` is the very bytes of the document, a UTF-8 byte order mark aside: then a changed `text`
// is still the same kind of document to ask libxml2 about.
bool isUtf8Of(std::string_view bytes, const std::string& text) {
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  return text == bytes;
}

bool libxmlWronglyRejects(std::string_view bytes, const LibxmlVerdict& libxml, bool mayRetry = true) {
  if (libxml.errors.empty()) return false;
  const std::string text(vandrel::xml::decodeDocument(bytes).text());
  std::string declarations;
  bool allExempt = true;
  for (std::size_t i = 0; i < libxml.errors.size(); ++i) {
    if (!isLibxmlOnlyError(libxml.errors[i], libxml.messages[i], text))
      allExempt = false;
    else if (libxml.errors[i] == XML_ERR_UNDECLARED_ENTITY && !undeclaredEntityIn(libxml.messages[i]).empty())
      declarations += "<!ENTITY " + undeclaredEntityIn(libxml.messages[i]) + " \"\">";
  }
  if (allExempt) return true;
  // libxml2 misreads some ISO-8859-1 documents (long runs of high bytes in names and instructions) as if
  // they were UTF-8; the same text in UTF-8 tells whether it finds anything else.
  if (lowerCase(declared(text, "encoding")) == "iso-8859-1" && !isUtf8Of(bytes, text)) {
    const std::string utf8 = withUtf8Declared(text);
    const LibxmlVerdict again = libxmlVerdict(utf8);
    if (again.wellFormed || libxmlWronglyRejects(utf8, again, mayRetry)) return true;
  }
  // libxml2 processes declarations that follow an unread parameter entity; without them it may agree.
  const std::string processed = withoutUnprocessedDeclarations(text);
  if (processed != text && isUtf8Of(bytes, text)) {
    const LibxmlVerdict again = libxmlVerdict(processed);
    if (again.wellFormed || libxmlWronglyRejects(processed, again, mayRetry)) return true;
  }
  // Errors that follow from a wrongly rejected undeclared entity (an entity using it "failed to parse",
  // "is not well balanced"): declare those entities, empty, and ask libxml2 again. Only for UTF-8 input
  // (with or without its byte order mark), so that the text can be changed in place.
  const std::size_t subset = internalSubsetStart(text);
  if (!mayRetry || declarations.empty() || !isUtf8Of(bytes, text) || subset == std::string::npos)
    return false;
  const std::string repaired = text.substr(0, subset + 1) + declarations + text.substr(subset + 1);
  const LibxmlVerdict again = libxmlVerdict(repaired);
  return again.wellFormed || libxmlWronglyRejects(repaired, again, false);
}

[[noreturn]] void failure(const char* what, const std::string& detail) {
  std::fprintf(stderr, "XmlParseFuzz: %s\n%s\n", what, detail.c_str());
  std::abort();
}

// Parses with `options`; gives the error, or none with the document in `document`.
std::optional<ParseError> parse(std::string_view bytes, const ParseOptions& options, Document& document) {
  try {
    document = Document::parse(std::string(bytes), options);
    return std::nullopt;
  } catch (const ParseError& error) {
    return error;
  }
}

std::string describe(const std::optional<ParseError>& error) { return error ? error->what() : "accepted"; }

void checkRoundTrip(const Document& document, const ParseOptions& options) {
  const std::string written = document.serialize();
  Document again;
  const std::optional<ParseError> error = parse(written, options, again);
  if (error) failure("a written document does not read back", describe(error) + "\n" + written);
  if (!again.top().sameTreeAs(document.top()))
    failure("a written document reads back as another tree", written);
  if (again.serialize() != written) failure("writing is not stable", written);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  xmlSetExternalEntityLoader(refuseExternalEntity);
  xmlSetStructuredErrorFunc(nullptr, collectError);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  ParseOptions asStored;  // as the shortcut document is read
  ParseOptions everything;
  everything.dropWhitespaceText = false;
  ParseOptions bare;
  bare.keepComments = false;
  Document document, full, stripped;
  const std::optional<ParseError> error = parse(bytes, asStored, document);
  if (describe(parse(bytes, everything, full)) != describe(error) ||
      describe(parse(bytes, bare, stripped)) != describe(error))
    failure("the verdict depends on the parse options", describe(error));

  if (!error) {
    checkRoundTrip(document, asStored);
    checkRoundTrip(full, everything);
  }
  // Limits and encodings we do not read are not verdicts on well-formedness.
  if (error && error->kind() != ParseError::Kind::NotWellFormed) return 0;

  const LibxmlVerdict libxml = libxmlVerdict(bytes);
  if (!error == libxml.wellFormed) return 0;
  if (!error && libxmlWronglyRejects(bytes, libxml)) return 0;
  if (error && libxmlWronglyAccepts(bytes, libxml, *error)) return 0;
  std::string detail =
      error ? "we reject (" + describe(error) + "); libxml2 accepts" : "we accept; libxml2 rejects:";
  for (std::size_t i = 0; i < libxml.errors.size(); ++i)
    detail += "\n  libxml2 error " + std::to_string(libxml.errors[i]) + ": " + libxml.messages[i];
  failure("libxml2 disagrees", detail);
}
