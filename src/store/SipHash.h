#pragma once
// SipHash-2-4, a keyed hash: without the key nobody can make keys that collide, so texts from a file
// cannot turn the shortcut index's tables into long probe chains. Fed in pieces, it gives the hash of
// the pieces joined. Texts may be fed with A to Z folded, so that keys equal ignoring case hash alike,
// without a folded copy.

#include <cstdint>
#include <string_view>

namespace vandrel::store {

struct SipKey {
  std::uint64_t k0 = 0;
  std::uint64_t k1 = 0;
};

// Drawn once per process from the system's random source.
SipKey ProcessSipKey();

class SipHash {
 public:
  explicit SipHash(SipKey key);

  void append(std::string_view bytes);
  // `text` with A to Z as a to z.
  void appendFoldingAsciiCase(std::string_view text);
  void append(std::uint64_t number);  // its eight bytes, least significant first
  std::uint64_t finish() const;

 private:
  template <typename Fold>
  void appendBytes(std::string_view bytes);
  void appendByte(unsigned char byte);
  void compress(std::uint64_t block);

  std::uint64_t v0_, v1_, v2_, v3_;
  std::uint64_t pending_ = 0;  // the bytes since the last whole block, least significant first
  std::uint64_t length_ = 0;
};

}  // namespace vandrel::store
