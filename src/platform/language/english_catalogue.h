#pragma once
// The English catalogue as msgfmt compiled it from po/en/*.po at build time.

#include <string_view>

namespace parayagi {

std::string_view EnglishCatalogueImage();

}  // namespace parayagi
