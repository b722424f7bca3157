/*
 * Looks texts up in the compiled English catalogue and in damaged copies of it, which must come
 * out empty rather than fail.
 */
#include "platform/language/message_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/language/english_catalogue.h"

namespace parayagi {
namespace {

TEST(MessageCatalogue, FindsTheTranslationsMsgfmtCompiled) {
  const MessageCatalogue catalogue(EnglishCatalogueImage());
  EXPECT_GT(catalogue.Size(), 1u);
  EXPECT_EQ(catalogue.Find("Gib bitte die Ziffer ein : "), "Please type in the digit : ");
  // The key must match whole: without the closing " : " it is another text.
  EXPECT_FALSE(catalogue.Find("Gib bitte die Ziffer ein"));
  EXPECT_FALSE(catalogue.Find("kein Text des Programms"));
}

TEST(MessageCatalogue, AnImageThatIsNoCatalogueHoldsNoTexts) {
  const std::string image(EnglishCatalogueImage());
  std::string wrong_magic = image;
  wrong_magic[0] = 0;
  std::string entries_outside = image;
  // Half the image keeps its header, but entries now reach past the end.
  entries_outside.resize(image.size() / 2);
  for (const std::string& broken :
       {std::string(), std::string("short"), wrong_magic, entries_outside}) {
    const MessageCatalogue catalogue(broken);
    EXPECT_EQ(catalogue.Size(), 0u);
    EXPECT_FALSE(catalogue.Find("Gib bitte die Ziffer ein : "));
  }
}

}  // namespace
}  // namespace parayagi
