#include <gtest/gtest.h>

#include <string>

#include "store/SipHash.h"

namespace vandrel::store {
namespace {

// The authors' reference vectors: key 00 01 .. 0f, message 00 01 .. (n - 1) for n = 0 to 63, the hash
// as its eight bytes, least significant first.
constexpr const char* kReferenceHashes[64] = {
    "310e0edd47db6f72", "fd67dc93c539f874", "5a4fa9d909806c0d", "2d7efbd796666785", "b7877127e09427cf",
    "8da699cd64557618", "cee3fe586e46c9cb", "37d1018bf50002ab", "6224939a79f5f593", "b0e4a90bdf82009e",
    "f3b9dd94c5bb5d7a", "a7ad6b22462fb3f4", "fbe50e86bc8f1e75", "903d84c02756ea14", "eef27a8e90ca23f7",
    "e545be4961ca29a1", "db9bc2577fcc2a3f", "9447be2cf5e99a69", "9cd38d96f0b3c14b", "bd6179a71dc96dbb",
    "98eea21af25cd6be", "c7673b2eb0cbf2d0", "883ea3e395675393", "c8ce5ccd8c030ca8", "94af49f6c650adb8",
    "eab8858ade92e1bc", "f315bb5bb835d817", "adcf6b0763612e2f", "a5c91da7acaa4dde", "716595876650a2a6",
    "28ef495c53a387ad", "42c341d8fa92d832", "ce7cf2722f512771", "e37859f94623f3a7", "381205bb1ab0e012",
    "ae97a10fd434e015", "b4a31508beff4d31", "81396229f0907902", "4d0cf49ee5d4dcca", "5c73336a76d8bf9a",
    "d0a704536ba93e0e", "925958fcd6420cad", "a915c29bc8067318", "952b79f3bc0aa6d4", "f21df2e41d4535f9",
    "87577519048f53a9", "10a56cf5dfcd9adb", "eb75095ccd986cd0", "51a9cb9ecba312e6", "96afadfc2ce666c7",
    "72fe52975a4364ee", "5a1645b276d592a1", "b274cb8ebf87870a", "6f9bb4203de7b381", "eaecb2a30b22a87f",
    "9924a43cc1315724", "bd838d3aafbf8db7", "0b1a2a3265d51aea", "135079a3231ce660", "932b2846e4d70666",
    "e1915f5cb1eca46c", "f325965ca16d629f", "575ff28e60381be5", "724506eb4c328a95",
};

constexpr SipKey kReferenceKey{0x0706050403020100, 0x0f0e0d0c0b0a0908};

std::string BytesUpTo(std::size_t n) {
  std::string bytes;
  for (std::size_t i = 0; i < n; ++i) bytes += static_cast<char>(i);
  return bytes;
}

std::string LittleEndianHex(std::uint64_t hash) {
  std::string hex;
  for (int i = 0; i < 8; ++i, hash >>= 8) {
    constexpr char kDigits[] = "0123456789abcdef";
    hex += kDigits[(hash >> 4) & 0xf];
    hex += kDigits[hash & 0xf];
  }
  return hex;
}

// Every length from an empty message to almost eight blocks, and each split into two pieces, which must
// hash as the message whole.
TEST(SipHash, GivesTheReferenceVectorsWholeAndInPieces) {
  for (std::size_t n = 0; n < 64; ++n) {
    const std::string message = BytesUpTo(n);
    SipHash whole(kReferenceKey);
    whole.append(message);
    EXPECT_EQ(LittleEndianHex(whole.finish()), kReferenceHashes[n]) << n << " bytes";
    for (std::size_t split = 1; split < n; ++split) {
      SipHash pieces(kReferenceKey);
      pieces.append(std::string_view(message).substr(0, split));
      pieces.append(std::string_view(message).substr(split));
      ASSERT_EQ(LittleEndianHex(pieces.finish()), kReferenceHashes[n]) << n << " bytes split at " << split;
    }
  }
}

TEST(SipHash, ANumberIsItsEightBytesLeastSignificantFirst) {
  SipHash number(kReferenceKey);
  number.append(std::uint64_t{0x0706050403020100});
  EXPECT_EQ(LittleEndianHex(number.finish()), kReferenceHashes[8]);
}

// Only A to Z fold: every byte, alone and as a whole block of eight (which folds all at once), hashes as
// its lower case when it is from A to Z and as itself otherwise, so that bytes with their top bit set
// (0xC1 is 'A' + 0x80) and the neighbours of the letters stay as they are.
TEST(SipHash, FoldingMakesOnlyAToZHashAsTheirLowerCase) {
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const char expected = b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : byte;
    for (std::size_t length : {1, 8, 11}) {
      SipHash folded(kReferenceKey), plain(kReferenceKey);
      folded.appendFoldingAsciiCase(std::string(length, byte));
      plain.append(std::string(length, expected));
      ASSERT_EQ(folded.finish(), plain.finish()) << "byte " << b << ", " << length << " of them";
    }
  }
  SipHash folded(kReferenceKey), plain(kReferenceKey);
  folded.appendFoldingAsciiCase("C:\\PROGRAM Files\\Tool 1\\\xC3\x84.EXE");
  plain.append("c:\\program files\\tool 1\\\xC3\x84.exe");
  EXPECT_EQ(folded.finish(), plain.finish());
}

TEST(SipHash, TheKeyChangesTheHashAndTheProcessKeyStaysTheSame) {
  SipHash a(kReferenceKey), b(SipKey{kReferenceKey.k0, kReferenceKey.k1 ^ 1});
  a.append("mail");
  b.append("mail");
  EXPECT_NE(a.finish(), b.finish());
  const SipKey first = ProcessSipKey(), second = ProcessSipKey();
  EXPECT_EQ(first.k0, second.k0);
  EXPECT_EQ(first.k1, second.k1);
  EXPECT_FALSE(first.k0 == 0 && first.k1 == 0);
}

}  // namespace
}  // namespace vandrel::store
