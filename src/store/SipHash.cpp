#include "store/SipHash.h"

#include <bit>
#include <random>

namespace vandrel::store {

namespace {

constexpr int kCompressionRounds = 2;
constexpr int kFinalizationRounds = 4;

void Round(std::uint64_t& v0, std::uint64_t& v1, std::uint64_t& v2, std::uint64_t& v3) {
  v0 += v1;
  v1 = std::rotl(v1, 13) ^ v0;
  v0 = std::rotl(v0, 32);
  v2 += v3;
  v3 = std::rotl(v3, 16) ^ v2;
  v0 += v3;
  v3 = std::rotl(v3, 21) ^ v0;
  v2 += v1;
  v1 = std::rotl(v1, 17) ^ v2;
  v2 = std::rotl(v2, 32);
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101;

struct AsIs {
  static unsigned char byte(unsigned char b) { return b; }
  static std::uint64_t block(std::uint64_t eightBytes) { return eightBytes; }
};

struct FoldingAsciiCase {
  static unsigned char byte(unsigned char b) {
    return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b + ('a' - 'A')) : b;
  }
  // All eight bytes at once: a byte's top bit marks whether it is from 'A' to 'Z'; the additions stay
  // inside each byte, as none of them exceeds 0xff.
  static std::uint64_t block(std::uint64_t eightBytes) {
    const std::uint64_t low = eightBytes & (0x7f * kEveryByte);
    const std::uint64_t fromA = low + (0x80 - 'A') * kEveryByte;
    const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * kEveryByte;
    const std::uint64_t letters = fromA & ~pastZ & ~eightBytes & (0x80 * kEveryByte);
    return eightBytes | letters >> 2;  // 0x80 >> 2 is the case bit
  }
};

std::uint64_t LittleEndianBlock(const char* bytes) {
  std::uint64_t block = 0;
  for (int i = 7; i >= 0; --i) block = block << 8 | static_cast<unsigned char>(bytes[i]);
  return block;
}

}  // namespace

SipKey ProcessSipKey() {
  // std::random_device is the system's source (the processor's RDRAND or rand_s with mingw-w64's C++
  // runtime, /dev/urandom on Linux), never a fixed seed.
  static const SipKey key = [] {
    std::random_device source;
    auto draw = [&] { return std::uint64_t{source()} << 32 | source(); };
    return SipKey{draw(), draw()};
  }();
  return key;
}

SipHash::SipHash(SipKey key)
    : v0_(key.k0 ^ 0x736f6d6570736575),
      v1_(key.k1 ^ 0x646f72616e646f6d),
      v2_(key.k0 ^ 0x6c7967656e657261),
      v3_(key.k1 ^ 0x7465646279746573) {}

void SipHash::compress(std::uint64_t block) {
  v3_ ^= block;
  for (int i = 0; i < kCompressionRounds; ++i) Round(v0_, v1_, v2_, v3_);
  v0_ ^= block;
}

template <typename Fold>
void SipHash::appendBytes(std::string_view bytes) {
  std::size_t at = 0;
  for (; at < bytes.size() && (length_ & 7) != 0; ++at)
    appendByte(Fold::byte(static_cast<unsigned char>(bytes[at])));
  for (; at + 8 <= bytes.size(); at += 8, length_ += 8) compress(Fold::block(LittleEndianBlock(&bytes[at])));
  for (; at < bytes.size(); ++at) appendByte(Fold::byte(static_cast<unsigned char>(bytes[at])));
}

void SipHash::appendByte(unsigned char byte) {
  pending_ |= std::uint64_t{byte} << (8 * (length_ & 7));
  if ((++length_ & 7) == 0) {
    compress(pending_);
    pending_ = 0;
  }
}

void SipHash::append(std::string_view bytes) { appendBytes<AsIs>(bytes); }

void SipHash::appendFoldingAsciiCase(std::string_view text) { appendBytes<FoldingAsciiCase>(text); }

void SipHash::append(std::uint64_t number) {
  char bytes[8];
  for (char& byte : bytes) {
    byte = static_cast<char>(number & 0xff);
    number >>= 8;
  }
  append(std::string_view(bytes, sizeof bytes));
}

std::uint64_t SipHash::finish() const {
  std::uint64_t v0 = v0_, v1 = v1_, v2 = v2_, v3 = v3_;
  const std::uint64_t last = length_ << 56 | pending_;
  v3 ^= last;
  for (int i = 0; i < kCompressionRounds; ++i) Round(v0, v1, v2, v3);
  v0 ^= last;
  v2 ^= 0xff;
  for (int i = 0; i < kFinalizationRounds; ++i) Round(v0, v1, v2, v3);
  return v0 ^ v1 ^ v2 ^ v3;
}

}  // namespace vandrel::store
