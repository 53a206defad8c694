#pragma once

#include <string>
#include <vector>

#include "backend/gamedata/key_reference.h"
#include "meta/shop/products/product_data.h"

namespace Brantel::Vovezur {

/// Products that are shown together.
struct ProductGroupData {
    static constexpr auto kCharacters = "characters";
    static constexpr auto kBoards = "boards";

    const std::string& JsonKey() const { return Id; }
    /// The same list at each call, with whatever was added to it. An unknown id is left out.
    ProductList& Products();
    bool ContainsProduct(const Shared<ProductData>& product);
    /// The copy builds a list of its own.
    Shared<ProductGroupData> Clone() const;

    std::string Id;
    std::string Name;
    std::string Subtitle;
    std::vector<std::string> ProductIds;

private:
    std::optional<ProductList> _products;
};

}  // namespace Brantel::Vovezur
