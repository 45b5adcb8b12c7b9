#include "airtally/fold_to_oem.h"

#include <gtest/gtest.h>

#include "airtally/testing/plain_rules.h"
#include "airtally/texts.h"
#include "edge/code_pages.h"
#include "edge/testing/cp1251.h"
#include "edge/testing/guarded_bytes.h"

namespace airtally {
namespace {

using edge::test_support::Cp1251;

TEST(FoldToOemTest, EveryCyrillicLetterFoldsToItsSmallOemForm) {
  const std::string oem = edge::Cp1251ToCp866(Cp1251("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"));
  EXPECT_EQ(oem, FoldToOem(Cp1251("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ")));
  EXPECT_EQ(oem, FoldToOem(Cp1251("абвгдеёжзийклмнопрстуфхцчшщъыьэюя")));
  EXPECT_EQ("\xF1\xF1", FoldToOem("\xA8\xB8"));  // Ё ё
}

TEST(FoldToOemTest, OtherBytesStay) {
  for (int b = 0; b < 0xC0; ++b) {
    if (b == 0xA8 || b == 0xB8) continue;
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(byte, FoldToOem(byte)) << b;
  }
  EXPECT_EQ("", FoldToOem(""));
  EXPECT_EQ("ABC abc 12:30 \\_-", FoldToOem("ABC abc 12:30 \\_-"));
}

// Every byte value, at every place of a text that ends right before a page
// that cannot be read, folds as the rows of the table say.
TEST(FoldToOemTest, EveryByteFoldsAsTheTableSaysAtTheEdgeOfReadableMemory) {
  std::string every_byte;
  for (int b = 0; b < 256; ++b) every_byte.push_back(static_cast<char>(b));
  edge::test_support::GuardedBytes guarded(512);
  for (size_t offset = 0; offset < 40; ++offset) {
    for (size_t cut = 0; cut < 40; ++cut) {
      const std::string text = std::string(offset, 'x') + every_byte.substr(cut);
      ASSERT_EQ(test_support::PlainFold(text), FoldToOem(guarded.Place(text)))
          << offset << " " << cut;
    }
  }
}

TEST(FoldToOemTest, MarkerMatchesInAnyCase) {
  // \_реклама\ and \_РеКлАмА\ written in Windows-1251.
  EXPECT_EQ(FoldToOem(kAdvertisingMarker), FoldToOem("\\_\xF0\xE5\xEA\xEB\xE0\xEC\xE0\\"));
  EXPECT_EQ(FoldToOem(kAdvertisingMarker), FoldToOem("\\_\xD0\xE5\xCA\xEB\xC0\xEC\xC0\\"));
}

TEST(FoldToOemTest, YoAndYeStayApart) {
  EXPECT_NE(FoldToOem("\xB8"), FoldToOem("\xE5"));
  EXPECT_EQ(FoldToOem("\xC5"), FoldToOem("\xE5"));
}

TEST(FoldToOemTest, IsNotOneToOne) {
  // The folded л (0xAB) equals an opening guillemet, which stays as it is.
  EXPECT_EQ(FoldToOem("\xEB"), FoldToOem("\xAB"));
  // Folding twice is not folding once: the folded и (0xA8) folds again to ё.
  EXPECT_EQ("\xA8", FoldToOem("\xE8"));
  EXPECT_EQ("\xF1", FoldToOem(FoldToOem("\xE8")));
}

}  // namespace
}  // namespace airtally
